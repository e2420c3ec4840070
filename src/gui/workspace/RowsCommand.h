#pragma once

#include <QUndoCommand>
#include <cstddef>
#include <vector>

#include "core/conversion/ResultTable.h"

namespace orvanta {

class ListEdits;

// One undoable change of the result list: rows that leave it (Clear, Delete
// rows) or join it (an import). The rows are kept with the positions they
// were read as, so when the step is undone or redone after the epochs or
// formats changed, they come back converted as the rest of the list is.
class RowsCommand : public QUndoCommand {
public:
  enum class Change { Leave, Join };

  // indices: where the rows stand in the list while they are in it,
  // ascending. A Leave takes them out when it is pushed; a Join is pushed
  // after its rows were added.
  RowsCommand(const QString& text, Change change, std::vector<std::size_t> indices, ListEdits& edits);

  void undo() override;
  void redo() override;

private:
  void takeOut();
  void putBack();

  Change change;
  std::vector<std::size_t> indices;
  ListEdits& edits;
  ResultTable rows;  // while they are out of the list
  int generation = 0;
  bool pushed = false;
};

}  // namespace orvanta
