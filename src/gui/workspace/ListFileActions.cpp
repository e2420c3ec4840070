#include "gui/workspace/ListFileActions.h"

#include <QFileInfo>
#include <QObject>

#include "core/lists/ListExporter.h"
#include "core/lists/ListImporter.h"
#include "gui/QtText.h"
#include "gui/DisplayText.h"
#include "gui/RowsPerStep.h"
#include "gui/shell/Dialogs.h"
#include "gui/workspace/ResultListModel.h"

namespace orvanta {
namespace {

// Lines the import preview shows.
constexpr std::size_t kPreviewLines = 20;

}  // namespace

std::optional<ImportChoice> ChooseImportColumns(const QString& path, ListLayout layout,
                                                const RADecFormat& inFormat, const RADecFormat& outFormat,
                                                Dialogs& dialogs, QWidget* parent) {
  std::string error;
  const auto lines = ReadFirstLines(ToStdString(path), kPreviewLines, error);
  if (!lines) return ImportChoice{};
  if (!ListPreview(*lines, layout).needsChoice(inFormat)) return ImportChoice{};
  // A catalogue read in the wrong layout would show as one column: the
  // preview reads it in the layout that splits it, and the import follows.
  const ListLayout previewLayout = PreviewLayout(*lines, layout);
  auto choice = dialogs.importPreview(parent, path, ListPreview(*lines, previewLayout), inFormat, outFormat);
  if (choice && previewLayout != layout) choice->layout = previewLayout;
  return choice;
}

ImportOutcome ImportListFile(const QString& path, ListLayout layout, CoordinateConverter converter,
                             ResultListModel& model, Dialogs& dialogs, QWidget* parent,
                             const ImportChoice& choice) {
  ImportOutcome outcome;
  ListImporter importer(ToStdString(path), choice.layout == ListLayout::None ? layout : choice.layout,
                        std::move(converter), choice.columns, choice.headingLine);
  if (!importer.open()) {
    outcome.error = QObject::tr("Cannot read %1: %2").arg(QuotedFileName(path), ToQString(importer.error()));
    return outcome;
  }
  const auto progress = dialogs.progress(parent, QObject::tr("Importing %1…").arg(QuotedFileName(path)),
                                         static_cast<qint64>(importer.fileSize()));
  // The rows join the list only once the whole file has been read, so a
  // cancelled or failed import leaves the list as it was.
  ResultTable rows;
  while (importer.step(kRowsPerStep, rows)) {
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
  outcome.rowsAdded = rows.rowCount();
  model.appendRows(rows);
  outcome.problems = ToQString(importer.problems().Summary());
  outcome.details = ToQString(importer.problems().Details());
  outcome.linesNotRead = importer.problems().unreadable() + importer.problems().skipped();
  return outcome;
}

bool LabelsHaveBlanks(const ResultTable& rows) {
  if (!rows.hasLabels()) return false;
  for (std::size_t row = 0; row < rows.rowCount(); ++row) {
    if (rows.label(row).find(' ') != std::string_view::npos) return true;
  }
  return false;
}

QString ExportListFile(const QString& path, ListLayout layout, const ResultListModel& model, Dialogs& dialogs,
                       QWidget* parent) {
  ListExporter exporter(ToStdString(path), layout, model.table().hasLabels());
  auto failure = [&] {
    return QObject::tr("Cannot write %1: %2").arg(QuotedFileName(path), ToQString(exporter.error()));
  };
  if (!exporter.open() || !exporter.writeHeadings(model.headings())) return failure();
  const ResultTable& table = model.table();
  const auto progress = dialogs.progress(parent, QObject::tr("Exporting to %1…").arg(QuotedFileName(path)),
                                         static_cast<qint64>(table.rowCount()));
  for (std::size_t first = 0; first < table.rowCount(); first += kRowsPerStep) {
    const std::size_t last = std::min(table.rowCount(), first + kRowsPerStep);
    if (!exporter.writeRows(table, first, last)) return failure();
    if (last < table.rowCount() && !progress->update(static_cast<qint64>(last))) {
      exporter.abort();
      return {};
    }
  }
  if (!exporter.commit()) return failure();
  return {};
}

}  // namespace orvanta
