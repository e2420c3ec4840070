#pragma once

#include <QString>

#include "core/workspace/CoordinateConverter.h"
#include "core/lists/ListLayout.h"

class QWidget;

namespace orvanta {

class Dialogs;
class ResultListModel;

struct ImportOutcome {
  std::size_t rowsAdded = 0;
  bool cancelled = false;
  QString error;     // the file could not be read: the list is as it was
  QString problems;  // lines that could not be read or were skipped: a summary
  QString details;   // and every one of them
  std::size_t linesNotRead = 0;  // unreadable and skipped lines
};

// Reads a list file into the result list in steps, with a progress dialog
// for large files. The rows are added only when the whole file was read: a
// cancelled or failed import adds none.
ImportOutcome ImportListFile(const QString& path, ListLayout layout, CoordinateConverter converter,
                             ResultListModel& model, Dialogs& dialogs, QWidget* parent);

// Writes the headings and every row to path in the layout. The file appears
// only when all of it was written; an existing file stays as it was on
// failure or cancel. Returns the error text, "" on success or cancel.
QString ExportListFile(const QString& path, ListLayout layout, const ResultListModel& model, Dialogs& dialogs,
                       QWidget* parent);

}  // namespace orvanta
