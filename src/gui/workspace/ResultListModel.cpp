/*
 * Presents a packed ResultTable as a Qt table model. Each row shows its table texts, with an
 * optional label column in front and kMotionColumns optional motion columns behind. The two flags
 * labelColumn and motionColumns fix the column layout, so data() and headerData() map a view
 * column back to a table column by stepping past the label and checking for the motion tail. Rows
 * come in through appendRow and appendRows, which send insertion signals, or through replaceRows
 * and clear, which reset the model. The label column is switched off only by clear or replaceRows.
 */
#include "gui/workspace/ResultListModel.h"

#include <QColor>

#include "core/conversion/ResultHeadings.h"
#include "gui/QtText.h"

namespace orvanta {
namespace {

// The headings are the system's own texts, which the copy and the export
// write as they are; the list shows their side and coordinate in the
// user's language: "Input RA (1950.0)".
QString ShownHeading(const std::string& heading) {
  const QString text = ToQString(heading);
  const qsizetype space = text.indexOf(QLatin1Char(' '));
  if (space < 0) return text;
  // Worked example: in "Input RA (1950.0)", space is 5 and end is 8, so side is "Input",
  // coordinate is "RA" and rest is " (1950.0)". With one space, as in "Output l", end is negative,
  // so coordinate runs to the end and rest is empty. A heading with no space, or with another
  // side, comes back unchanged.
  const qsizetype end = text.indexOf(QLatin1Char(' '), space + 1);
  const QString side = text.left(space);
  QString coordinate = text.mid(space + 1, end < 0 ? -1 : end - space - 1);
  const QString rest = end < 0 ? QString() : text.mid(end);
  if (coordinate == QLatin1String("RA")) coordinate = ResultListModel::tr("RA");
  if (coordinate == QLatin1String("Dec")) coordinate = ResultListModel::tr("Dec");
  if (side == QLatin1String("Input")) return ResultListModel::tr("Input %1").arg(coordinate) + rest;
  if (side == QLatin1String("Output")) return ResultListModel::tr("Output %1").arg(coordinate) + rest;
  return text;
}

}  // namespace

ResultListModel::ResultListModel(QObject* parent)
    : QAbstractTableModel(parent), headingTexts(PlainResultHeadings()) {}

int ResultListModel::rowCount(const QModelIndex& parent) const {
  // The table is flat: a valid parent is an item, and an item has no child rows.
  return parent.isValid() ? 0 : static_cast<int>(rows.rowCount());
}

int ResultListModel::columnCount(const QModelIndex& parent) const {
  // With both flags on, this is kColumns + 1 + kMotionColumns, and data() and headerData() count
  // the motion tail back from this total.
  return parent.isValid()
             ? 0
             : ResultTable::kColumns + (labelColumn ? 1 : 0) + (motionColumns ? kMotionColumns : 0);
}

const QColor& ResultListModel::stripeColour() {
  // The colour is built once, on the first call, and the same object is returned every time.
  static const QColor colour(239, 239, 239);
  return colour;
}

QString ResultListModel::cellText(int row, int column) const {
  return ToQString(rows.cell(static_cast<std::size_t>(row), column));
}

QVariant ResultListModel::data(const QModelIndex& index, int role) const {
  // This also rejects rows and columns outside the current counts, so the casts to std::size_t
  // below see only in-range values.
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
  switch (role) {
    case Qt::DisplayRole:
      // The motion columns are always the last kMotionColumns. For example, with a label column
      // and a four-column table, columnCount() is 9, so view column 7 is motion index 7 - 5 = 2
      // (parallax).
      if (motionColumns && index.column() >= columnCount() - kMotionColumns)
        return motionCell(static_cast<std::size_t>(index.row()),
                          index.column() - (columnCount() - kMotionColumns));
      if (!labelColumn) return cellText(index.row(), index.column());
      // Column 0 is the label, so each table column sits one view column to the right.
      if (index.column() == 0) return ToQString(rows.label(static_cast<std::size_t>(index.row())));
      return cellText(index.row(), index.column() - 1);
    case Qt::ToolTipRole:
      // The tooltip is the same for every column of a row.
      return motionToolTip(static_cast<std::size_t>(index.row()));
    default:
      return {};
  }
}

// Enough digits for a catalogue's motions as they were read.
constexpr int kMotionDigits = 12;

// Only a row with motion has a tooltip: the motion it was moved with.
QVariant ResultListModel::motionToolTip(std::size_t row) const {
  // A table that holds no motions is answered before motion(row) is asked for one.
  if (!rows.hasMotions()) return {};
  const StarMotion motion = rows.motion(row);
  if (!motion.any()) return {};
  return tr("Star motion applied: pmRA %1 and pmDec %2 mas a year, parallax %3 mas, RV %4 km/s")
      .arg(motion.pmRaCosDecMasPerYear, 0, 'g', kMotionDigits)
      .arg(motion.pmDecMasPerYear, 0, 'g', kMotionDigits)
      .arg(motion.parallaxMas, 0, 'g', kMotionDigits)
      .arg(motion.radialVelocityKmPerSecond, 0, 'g', kMotionDigits);
}

QVariant ResultListModel::motionCell(std::size_t row, int motionColumn) const {
  const StarMotion motion = rows.motion(row);
  // An empty string rather than an empty QVariant, so that a row without motion shows blank cells.
  if (!motion.any()) return QString();
  const double values[] = {motion.pmRaCosDecMasPerYear, motion.pmDecMasPerYear, motion.parallaxMas,
                           motion.radialVelocityKmPerSecond};
  return QString::number(values[motionColumn], 'g', kMotionDigits);
}

void ResultListModel::setShowMotions(bool shown) {
  // Toggling to the current state would send an insert or remove that does not match
  // columnCount().
  if (shown == motionColumns) return;
  const int first = ResultTable::kColumns + (labelColumn ? 1 : 0);
  if (shown) {
    // The flag changes between begin and end, so columnCount() matches what the view was told at
    // each stage.
    beginInsertColumns({}, first, first + kMotionColumns - 1);
    motionColumns = true;
    endInsertColumns();
  } else {
    beginRemoveColumns({}, first, first + kMotionColumns - 1);
    motionColumns = false;
    endRemoveColumns();
  }
}

QVariant ResultListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (motionColumns && orientation == Qt::Horizontal && section >= columnCount() - kMotionColumns) {
    const QString names[] = {tr("pmRA (mas/yr)"), tr("pmDec (mas/yr)"), tr("Parallax (mas)"),
                             tr("RV (km/s)")};
    return role == Qt::DisplayRole ? QVariant(names[section - (columnCount() - kMotionColumns)]) : QVariant();
  }
  if (labelColumn && orientation == Qt::Horizontal && section == 0)
    return role == Qt::DisplayRole ? QVariant(tr("Label")) : QVariant();
  // From here on, section is a table column. A header label section became -1 and is refused
  // below.
  if (labelColumn) --section;
  if (orientation != Qt::Horizontal || section < 0 || section >= ResultTable::kColumns) return {};
  const auto column = static_cast<std::size_t>(section);
  // Only the display is translated; headings() returns headingTexts exactly as set.
  if (role == Qt::DisplayRole) return ShownHeading(headingTexts[column]);
  if (role == Qt::ToolTipRole && !headingToolTips[column].empty()) return ToQString(headingToolTips[column]);
  return {};
}

// The label column comes in before the rows that bring the first label, so
// the rows already there show it empty.
void ResultListModel::showLabelsFor(bool labelled) {
  // This only switches the column on. Once it is on, later unlabelled rows show an empty label.
  if (!labelled || labelColumn) return;
  // The column is inserted before the rows that carry the first label, so the view's column count
  // is already right when those rows arrive.
  beginInsertColumns({}, 0, 0);
  labelColumn = true;
  endInsertColumns();
}

void ResultListModel::appendRow(const ResultRow& row) {
  showLabelsFor(!row.label.empty());
  const int at = rowCount();
  beginInsertRows({}, at, at);
  rows.append(row);
  endInsertRows();
}

void ResultListModel::appendRows(ResultTable& batch) {
  if (batch.empty()) return;
  // Memory that runs out leaves the list as it was, and the view in step with it.
  rows.reserveFor(batch);
  showLabelsFor(batch.hasLabels());
  const int first = rowCount();
  // Example: with 100 rows listed and a batch of 50, rows 100 to 149 are announced.
  beginInsertRows({}, first, first + static_cast<int>(batch.rowCount()) - 1);
  rows.append(batch);
  endInsertRows();
  // The batch is emptied only after the view has taken the new rows.
  batch.clear();
}

void ResultListModel::clear() {
  beginResetModel();
  rows = ResultTable();
  // The motion columns stay as they were; only the label column goes back to off.
  labelColumn = false;
  endResetModel();
}

void ResultListModel::replaceRows(ResultTable& replacement) {
  beginResetModel();
  // After the swap, replacement holds the old rows. It is emptied only after endResetModel, so the
  // view never sees the table half replaced.
  std::swap(rows, replacement);
  // The label column follows the new rows, which may turn it off.
  labelColumn = rows.hasLabels();
  endResetModel();
  replacement = ResultTable();
}

void ResultListModel::setHeadings(const std::array<std::string, ResultTable::kColumns>& headings) {
  headingTexts = headings;
  // The signal covers every current column, including the label and motion sections.
  emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void ResultListModel::setHeadingToolTips(const std::array<std::string, ResultTable::kColumns>& toolTips) {
  headingToolTips = toolTips;
  emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

}  // namespace orvanta
