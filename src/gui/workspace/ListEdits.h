#pragma once

#include <QObject>
#include <QUndoStack>
#include <cstddef>
#include <functional>
#include <vector>

#include "core/conversion/CoordinateConverter.h"
#include "core/conversion/ResultTable.h"

class QTableView;

namespace orvanta {

class ResultListModel;

// What the user does to the rows of the result list besides adding them:
// copy the selected rows, delete them, clear the list, and undo or redo
// each deletion, clearing and import as one step.
class ListEdits : public QObject {
  Q_OBJECT
public:
  // converter: the conversion the list is shown in now, for rows that come
  // back after it changed.
  ListEdits(QTableView& view, ResultListModel& model, std::function<CoordinateConverter()> converter,
            QObject* parent = nullptr);

  QUndoStack& undoStack() { return stack; }

  // The selected rows in list order.
  std::vector<std::size_t> selectedRows() const;
  // Tab-separated text for a spreadsheet: a line of headings, then one line
  // per row, every line ending in "\n"; a cell holding a TAB or a line
  // break is quoted, as spreadsheets read it.
  static QString RowsText(const ResultListModel& model, const std::vector<std::size_t>& rows);
  // Each returns how many rows it acted on; nothing happens for none.
  std::size_t copySelection();
  std::size_t deleteSelection();
  std::size_t clearAll();
  // Records count rows just added at first (an import) as one step.
  void rowsAdded(std::size_t first, std::size_t count);

  // The list was converted again: rows kept by a step are converted again too
  // when they come back.
  void conversionChanged() { ++conversion; }
  // The list was replaced as a whole; no step refers to it any more.
  void forget() { stack.clear(); }

  // For RowsCommand: take the rows at indices out of the list, or put them
  // back there, converted again when the conversion has changed since.
  int generation() const { return conversion; }
  ResultTable takeRows(const std::vector<std::size_t>& indices);
  void putRows(const std::vector<std::size_t>& indices, const ResultTable& rows, int rowsGeneration);

private:
  void select(const std::vector<std::size_t>& indices);

  QTableView& view;
  ResultListModel& model;
  std::function<CoordinateConverter()> converter;
  QUndoStack stack;
  int conversion = 0;
};

}  // namespace orvanta
