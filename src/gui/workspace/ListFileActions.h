#pragma once

#include <QString>
#include <optional>

#include "core/workspace/CoordinateConverter.h"
#include "core/workspace/ResultTable.h"
#include "core/lists/ListLayout.h"
#include "gui/workspace/ImportChoice.h"

class QWidget;

namespace orvanta {

class Dialogs;
class ResultListModel;

struct ImportOutcome {
  std::size_t rowsAdded = 0;
  bool cancelled = false;
  QString error;                 // the file could not be read: the list is as it was
  QString problems;              // lines that could not be read or were skipped: a summary
  QString details;               // and every one of them
  std::size_t linesNotRead = 0;  // unreadable and skipped lines
};

// How to import the file at path: a plain two-column file (see
// ListPreview::needsChoice) the way it always was, any other as the import
// preview of its first lines is answered; nullopt when the user cancels it.
// A file that cannot be read asks nothing: the import itself says why.
std::optional<ImportChoice> ChooseImportColumns(const QString& path, ListLayout layout,
                                                const RADecFormat& inFormat, const RADecFormat& outFormat,
                                                Dialogs& dialogs, QWidget* parent);

// Reads a list file into the result list in steps, with a progress dialog
// for large files, taking the columns and heading line of choice. The rows
// are added only when the whole file was read: a cancelled or failed import
// adds none.
ImportOutcome ImportListFile(const QString& path, ListLayout layout, CoordinateConverter converter,
                             ResultListModel& model, Dialogs& dialogs, QWidget* parent,
                             const ImportChoice& choice = {});

// Whether a row's label holds a blank, which a space-separated export could
// not read back as one field.
bool LabelsHaveBlanks(const ResultTable& rows);

// Writes the headings and every row to path in the layout, each line led by
// the row's label while any row has one. The file appears
// only when all of it was written; an existing file stays as it was on
// failure or cancel. Returns the error text, "" on success or cancel.
QString ExportListFile(const QString& path, ListLayout layout, const ResultListModel& model, Dialogs& dialogs,
                       QWidget* parent);

}  // namespace orvanta
