#pragma once

class QTableView;
class QWidget;

namespace orvanta {

class ResultListModel;

// The result list's view ("list"): whole rows selected, even rows striped,
// columns sharing the width, no editing, and Tab leaving it for the next
// control.
QTableView* NewResultListView(ResultListModel& model, QWidget* parent);

}  // namespace orvanta
