/*
 * Undo and redo move the command's rows between the list and the command's own table through
 * ListEdits, at the stored indices. A Leave takes the rows out on redo and puts them back on undo;
 * a Join does the reverse.
 */
#include "gui/workspace/RowsCommand.h"

#include "gui/workspace/ListEdits.h"

namespace orvanta {

RowsCommand::RowsCommand(const QString& text, Change change, std::vector<std::size_t> indices,
                         ListEdits& edits)
    : QUndoCommand(text), change(change), indices(std::move(indices)), edits(edits) {}

void RowsCommand::takeOut() {
  rows = edits.takeRows(indices);
  // The generation is taken when the rows leave and is handed back to putRows when they return.
  generation = edits.generation();
}

void RowsCommand::putBack() {
  edits.putRows(indices, rows, generation);
  rows = ResultTable();
}

void RowsCommand::redo() {
  // QUndoStack::push calls redo at once. For a Join, that first call must not add the rows again.
  const bool first = !pushed;
  pushed = true;
  if (change == Change::Leave)
    takeOut();
  else if (!first)  // a Join's rows are already in the list when it is pushed
    putBack();
}

void RowsCommand::undo() {
  if (change == Change::Leave)
    putBack();
  else
    takeOut();
}

}  // namespace orvanta
