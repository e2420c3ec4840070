/*
 * Copies, deletes and clears rows of the result list shown in a table view. Deletions, clears and
 * imports are recorded as RowsCommand steps on an undo stack limited to kUndoSteps. Row indices
 * travel sorted ascending: selectedRows sorts them, and takeRows and putRows walk them in one pass
 * beside the model's rows. takeRows splits the model's table into rows kept and rows taken;
 * putRows merges taken rows back at their positions, passing them through AppendConvertedAgain
 * first when their conversion generation differs from the current one. Both replace the model's
 * rows whole and then select the affected rows as ranges.
 */
#include "gui/workspace/ListEdits.h"

#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QTableView>
#include <algorithm>

#include "core/conversion/ResultHeadings.h"
#include "gui/QtText.h"
#include "gui/DisplayText.h"
#include "gui/workspace/ResultListModel.h"
#include "core/workspace/ConvertedAgain.h"
#include "gui/workspace/RowsCommand.h"

namespace orvanta {
namespace {

// A Clear of a long list keeps all of it; a few steps are what people undo.
constexpr int kUndoSteps = 20;

// Copies one row: its four text cells, its RA hours and Dec degrees, and its label.
void AppendRow(ResultTable& to, const ResultTable& from, std::size_t row) {
  const auto cells = from.row(row);
  ResultRow copied{std::string(cells[0]), std::string(cells[1]), std::string(cells[2]),
                   std::string(cells[3]), from.raHours(row),     from.decDegrees(row)};
  copied.label = from.label(row);
  to.append(copied);
}

// A cell holding a TAB or a line break goes in double quotes, its own
// doubled, as spreadsheets read pasted text, so that it stays one cell.
QString ClipboardCell(std::string_view text) {
  // For example, a cell holding a TAB and `say "x"` becomes `"say ""x""` with the TAB kept inside
  // the quotes.
  QString cell = ToQString(text);
  // Only TAB, CR and LF cause quoting; a cell that holds a double quote and none of these is
  // copied unchanged.
  if (text.find_first_of("\t\r\n") == std::string_view::npos) return cell;
  cell.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + cell + QLatin1Char('"');
}

}  // namespace

ListEdits::ListEdits(QTableView& view, ResultListModel& model, std::function<CoordinateConverter()> converter,
                     QObject* parent)
    : QObject(parent), view(view), model(model), converter(std::move(converter)) {
  // Once the stack holds kUndoSteps steps, each new push drops the oldest one.
  stack.setUndoLimit(kUndoSteps);
}

std::vector<std::size_t> ListEdits::selectedRows() const {
  std::vector<std::size_t> rows;
  // The selection model gives rows in selection order, so they are sorted for the single pass in
  // takeRows.
  for (const QModelIndex& index : view.selectionModel()->selectedRows())
    rows.push_back(static_cast<std::size_t>(index.row()));
  std::sort(rows.begin(), rows.end());
  return rows;
}

QString ListEdits::RowsText(const ResultListModel& model, const std::vector<std::size_t>& rows) {
  QStringList lines;
  QStringList headings;
  // When labels are shown, the label becomes the first column of the heading line and of every
  // row.
  const bool labelled = model.showsLabels();
  if (labelled) headings << ToQString(kLabelHeading);
  for (const std::string& heading : model.headings()) headings << ToQString(heading);
  lines << headings.join(QLatin1Char('\t'));
  for (const std::size_t row : rows) {
    QStringList cells;
    if (labelled) cells << ClipboardCell(model.table().label(row));
    for (const std::string_view cell : model.table().row(row)) cells << ClipboardCell(cell);
    lines << cells.join(QLatin1Char('\t'));
  }
  // Cells are separated by TAB, and a line break follows every line, the last one included; the
  // first line is the heading.
  return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

std::size_t ListEdits::copySelection() {
  const std::vector<std::size_t> rows = selectedRows();
  // With nothing selected the clipboard keeps what it held; the count is returned either way.
  if (!rows.empty()) QApplication::clipboard()->setText(RowsText(model, rows));
  return rows.size();
}

std::size_t ListEdits::deleteSelection() {
  std::vector<std::size_t> rows = selectedRows();
  const std::size_t count = rows.size();
  // An empty selection pushes no step, so undo never records an empty delete.
  if (count > 0)
    stack.push(new RowsCommand(tr("Delete %1").arg(RowCountText(count)), RowsCommand::Change::Leave,
                               std::move(rows), *this));
  return count;
}

std::size_t ListEdits::clearAll() {
  const std::size_t count = model.table().rowCount();
  if (count == 0) return 0;
  std::vector<std::size_t> rows(count);
  // Every row index, from 0 to count-1, in order.
  for (std::size_t i = 0; i < count; ++i) rows[i] = i;
  stack.push(new RowsCommand(tr("Clear"), RowsCommand::Change::Leave, std::move(rows), *this));
  return count;
}

void ListEdits::rowsAdded(std::size_t first, std::size_t count) {
  if (count == 0) return;
  std::vector<std::size_t> rows(count);
  // An import appended rows first to first+count-1, and they are recorded as one step.
  for (std::size_t i = 0; i < count; ++i) rows[i] = first + i;
  stack.push(new RowsCommand(tr("Import of %1").arg(RowCountText(count)), RowsCommand::Change::Join,
                             std::move(rows), *this));
}

ResultTable ListEdits::takeRows(const std::vector<std::size_t>& indices) {
  const ResultTable& table = model.table();
  ResultTable kept;
  ResultTable taken;
  auto next = indices.begin();
  // next walks the sorted indices beside the rows, so each row is tested in constant time; the
  // indices must be ascending and without duplicates, or later ones are missed.
  for (std::size_t row = 0; row < table.rowCount(); ++row) {
    const bool leaves = next != indices.end() && *next == row;
    AppendRow(leaves ? taken : kept, table, row);
    if (leaves) ++next;
  }
  // For the selection below: taking {2, 5} of 10 rows leaves 8 and selects row 2; taking {8, 9}
  // leaves 8 and selects min(8, 7) = 7, the new last row.
  model.replaceRows(kept);
  // The row that took the first removed one's place is where the user goes on.
  if (model.rowCount() > 0 && !indices.empty())
    select({std::min(indices.front(), static_cast<std::size_t>(model.rowCount()) - 1)});
  // The taken rows keep their old order, one for each entry of indices, as putRows expects.
  return taken;
}

void ListEdits::putRows(const std::vector<std::size_t>& indices, const ResultTable& rows,
                        int rowsGeneration) {
  ResultTable back;
  const ResultTable* returning = &rows;
  // Rows taken under another conversion generation are passed through AppendConvertedAgain, with a
  // converter made now, into back, and back is put in their place.
  if (rowsGeneration != conversion) {
    AppendConvertedAgain(converter(), rows, 0, rows.rowCount(), back);
    returning = &back;
  }
  const ResultTable& table = model.table();
  ResultTable merged;
  std::size_t fromList = 0;
  std::size_t fromRows = 0;
  // indices are positions in the merged table, ascending: with 8 rows listed and indices {2, 5},
  // merged rows 2 and 5 come from the returning rows, and rows 0, 1, 3, 4 and 6 to 9 come from the
  // list in order.
  const std::size_t total = table.rowCount() + returning->rowCount();
  for (std::size_t row = 0; row < total; ++row) {
    if (fromRows < indices.size() && indices[fromRows] == row)
      AppendRow(merged, *returning, fromRows++);
    else
      AppendRow(merged, table, fromList++);
  }
  model.replaceRows(merged);
  select(indices);
}

// Consecutive rows are selected as one range, so a restored million rows
// make one selection range rather than a million.
void ListEdits::select(const std::vector<std::size_t>& indices) {
  QItemSelection selection;
  // For example, indices {3, 4, 5, 9} make two ranges, rows 3 to 5 and row 9, each spanning all
  // columns.
  for (std::size_t i = 0; i < indices.size();) {
    std::size_t last = i;
    while (last + 1 < indices.size() && indices[last + 1] == indices[last] + 1) ++last;
    selection.select(model.index(static_cast<int>(indices[i]), 0),
                     model.index(static_cast<int>(indices[last]), model.columnCount() - 1));
    i = last + 1;
  }
  // With no indices nothing is selected, and indices.front() below is never reached.
  if (selection.isEmpty()) return;
  const QModelIndex first = model.index(static_cast<int>(indices.front()), 0);
  // NoUpdate moves the current index to the first row without touching the selection, which
  // ClearAndSelect then replaces whole.
  view.selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
  view.selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
  view.scrollTo(first);
}

}  // namespace orvanta
