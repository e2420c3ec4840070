/*
 * Connects list file import and export to the result list model and the dialogs. An import takes
 * two calls in order: ChooseImportReading reads at most the first 200 lines, asks ProposeImport
 * for a layout, columns and notation, and shows the preview unless the proposal is plain; then
 * ImportListFile reads the whole file in steps of kRowsPerStep into a local table under a progress
 * dialog and appends that table to the model only at the end. Export writes the headings, then the
 * rows in slices, then commits. LabelsMissing and FirstLabelHolding scan labels for the checks run
 * before an export.
 */
#include "gui/workspace/ListFileActions.h"

#include <QFileInfo>
#include <QObject>
#include <new>

#include "core/lists/ListExporter.h"
#include "core/lists/ListImporter.h"
#include "core/lists/ListPreview.h"
#include "gui/QtText.h"
#include "gui/DisplayText.h"
#include "gui/RowsPerStep.h"
#include "gui/workspace/Dialogs.h"
#include "gui/workspace/ResultListModel.h"

namespace orvanta {
namespace {

// Lines the layouts, columns and notations are found from.
constexpr std::size_t kGuessLines = 200;

}  // namespace

std::optional<ImportChoice> ChooseImportReading(const QString& path, ListLayout layout,
                                                const RADecFormat& inFormat, Dialogs& dialogs,
                                                QWidget* parent) {
  std::string error;
  std::optional<std::vector<std::string>> lines;
  try {
    lines = ReadFirstLines(ToStdString(path), kGuessLines, error);
  } catch (const std::bad_alloc&) {
    return ImportChoice{};  // the import runs out of memory too, and says so
  }
  // An unreadable file also gives an empty choice rather than nullopt, so the import goes ahead
  // and its own open() reports why; nullopt stays reserved for a cancelled preview.
  if (!lines) return ImportChoice{};
  ImportProposal proposal = ProposeImport(std::move(*lines), layout, inFormat);
  // A plain proposal skips the preview, and the default choice makes the import use the window's
  // layout.
  if (proposal.plain) return ImportChoice{};
  return dialogs.importPreview(parent, path, proposal, inFormat);
}

namespace {

ImportOutcome ReadListFile(const QString& path, ListLayout layout, CoordinateConverter converter,
                           ResultListModel& model, Dialogs& dialogs, QWidget* parent,
                           const ImportChoice& choice) {
  ImportOutcome outcome;
  // The default ImportChoice has layout None, which falls back to the layout passed in.
  ListImporter importer(ToStdString(path), choice.layout == ListLayout::None ? layout : choice.layout,
                        std::move(converter), choice.columns, choice.headingLine);
  importer.readMotionFrom(choice.motion);
  if (!importer.open()) {
    outcome.error = QObject::tr("Cannot read %1: %2").arg(QuotedFileName(path), ToQString(importer.error()));
    return outcome;
  }
  const auto progress = dialogs.progress(parent, QObject::tr("Importing %1…").arg(QuotedFileName(path)),
                                         static_cast<qint64>(importer.fileSize()));
  // The rows join the list only once the whole file has been read, so a
  // cancelled or failed import leaves the list as it was.
  ResultTable rows;
  // The loop ends when step returns false, either at the end of the file or on an error; failed()
  // tells the two apart afterwards.
  while (importer.step(kRowsPerStep, rows)) {
    // Progress is counted in bytes against fileSize, so 250 KB read of a 1 MB file shows a
    // quarter; a false update is the user's cancel, and the rows read so far are dropped.
    if (!progress->update(static_cast<qint64>(importer.bytesRead()))) {
      outcome.cancelled = true;
      return outcome;
    }
  }
  if (importer.failed()) {
    outcome.error =
        QObject::tr("Reading %1 stopped: %2").arg(QuotedFileName(path), ToQString(importer.error()));
    return outcome;
  }
  // Counted from the local table, so this is the number of rows this file added, not the new
  // length of the list.
  outcome.rowsAdded = rows.rowCount();
  model.appendRows(rows);
  outcome.problems = ToQString(importer.problems().Summary());
  outcome.details = ToQString(importer.problems().Details());
  // For example, 3 unreadable and 2 skipped lines give 5.
  outcome.linesNotRead = importer.problems().unreadable() + importer.problems().skipped();
  return outcome;
}

}  // namespace

ImportOutcome ImportListFile(const QString& path, ListLayout layout, CoordinateConverter converter,
                             ResultListModel& model, Dialogs& dialogs, QWidget* parent,
                             const ImportChoice& choice) {
  try {
    // The rows build up in ReadListFile's local table, so an allocation failure while reading
    // leaves the model untouched.
    return ReadListFile(path, layout, std::move(converter), model, dialogs, parent, choice);
  } catch (const std::bad_alloc&) {
    ImportOutcome outcome;
    outcome.error = QObject::tr("There is not enough memory to import %1; the list is as it was.")
                        .arg(QuotedFileName(path));
    return outcome;
  }
}

bool LabelsMissing(const ResultTable& rows) {
  // A table without labels has none to miss; with labels, one empty label among any number of rows
  // is enough.
  if (!rows.hasLabels()) return false;
  for (std::size_t row = 0; row < rows.rowCount(); ++row) {
    if (rows.label(row).empty()) return true;
  }
  return false;
}

std::optional<std::size_t> FirstLabelHolding(const ResultTable& rows, std::string_view characters) {
  if (!rows.hasLabels()) return std::nullopt;
  for (std::size_t row = 0; row < rows.rowCount(); ++row) {
    // Any character of the set matches: " \t" finds a blank or a TAB; the zero-based index of the
    // first matching row is returned.
    if (rows.label(row).find_first_of(characters) != std::string_view::npos) return row;
  }
  return std::nullopt;
}

QString ExportListFile(const QString& path, ListLayout layout, const ResultListModel& model, Dialogs& dialogs,
                       QWidget* parent) {
  ListExporter exporter(ToStdString(path), layout, model.table().hasLabels());
  auto failure = [&] {
    return QObject::tr("Cannot write %1: %2").arg(QuotedFileName(path), ToQString(exporter.error()));
  };
  // Open and heading failures share the message built from exporter.error() at the time of the
  // failure.
  if (!exporter.open() || !exporter.writeHeadings(model.headings())) return failure();
  const ResultTable& table = model.table();
  const auto progress = dialogs.progress(parent, QObject::tr("Exporting to %1…").arg(QuotedFileName(path)),
                                         static_cast<qint64>(table.rowCount()));
  // Slices are [first, last): with 2500 rows and a step of 1000, they would be 0–1000, 1000–2000
  // and 2000–2500.
  for (std::size_t first = 0; first < table.rowCount(); first += kRowsPerStep) {
    const std::size_t last = std::min(table.rowCount(), first + kRowsPerStep);
    if (!exporter.writeRows(table, first, last)) return failure();
    // Progress is not polled after the last slice, so no cancel can arrive once every row is
    // written; an earlier cancel aborts and returns "", as success does.
    if (last < table.rowCount() && !progress->update(static_cast<qint64>(last))) {
      exporter.abort();
      return {};
    }
  }
  if (!exporter.commit()) return failure();
  return {};
}

}  // namespace orvanta
