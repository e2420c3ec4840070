#pragma once

#include <QString>
#include <optional>

#include "core/conversion/CoordinateConverter.h"
#include "core/conversion/ResultTable.h"
#include "core/lists/ListLayout.h"
#include "core/lists/ImportChoice.h"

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

// How to import the file at path: a plain two-column file that reads as the
// window is set (see ProposeImport) the way it always was, any other as the
// import preview of its first lines is answered; nullopt when the user
// cancels it. A file that cannot be read asks nothing: the import itself
// says why.
std::optional<ImportChoice> ChooseImportReading(const QString& path, ListLayout layout,
                                                const RADecFormat& inFormat, Dialogs& dialogs,
                                                QWidget* parent);

// Reads a list file into the result list in steps, with a progress dialog
// for large files, taking the columns and heading line of choice. The rows
// are added only when the whole file was read: a cancelled or failed import
// adds none, also when memory runs out. Only a regular file is read: a
// FIFO or a device (/dev/zero) is refused rather than waited for.
ImportOutcome ImportListFile(const QString& path, ListLayout layout, CoordinateConverter converter,
                             ResultListModel& model, Dialogs& dialogs, QWidget* parent,
                             const ImportChoice& choice = {});

// The first row whose label holds any of the characters: a blank, which a
// space-separated export could not read back as one field, a TAB, which
// would split a tab-separated one, or a line break, which splits any line.
std::optional<std::size_t> FirstLabelHolding(const ResultTable& rows, std::string_view characters);
// Whether a row among labelled ones has none: a space-separated export
// cannot hold an empty field.
bool LabelsMissing(const ResultTable& rows);

// Writes the headings and every row to path in the layout, each line led by
// the row's label while any row has one. The file appears
// only when all of it was written; an existing file stays as it was on
// failure or cancel. Returns the error text, "" on success or cancel.
QString ExportListFile(const QString& path, ListLayout layout, const ResultListModel& model, Dialogs& dialogs,
                       QWidget* parent);

}  // namespace orvanta
