#include "gui/workspace/ResultListView.h"

#include <QHeaderView>
#include <QTableView>

#include "gui/workspace/ResultListModel.h"

namespace orvanta {

QTableView* NewResultListView(ResultListModel& model, QWidget* parent) {
  auto* list = new QTableView(parent);
  list->setObjectName(QStringLiteral("list"));
  list->setModel(&model);
  // Even rows are striped: the view paints the alternate colour on odd rows,
  // so the two colours are swapped.
  QPalette palette = list->palette();
  palette.setColor(QPalette::AlternateBase, palette.color(QPalette::Base));
  palette.setColor(QPalette::Base, ResultListModel::stripeColour());
  list->setPalette(palette);
  list->setAlternatingRowColors(true);
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  list->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  list->horizontalHeader()->setSectionsMovable(false);
  list->horizontalHeader()->setHighlightSections(false);
  list->verticalHeader()->setVisible(false);
  list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  list->verticalHeader()->setDefaultSectionSize(20);
  list->setSortingEnabled(false);
  list->setWordWrap(false);
  // Tab leaves the list for the next control instead of walking its cells.
  list->setTabKeyNavigation(false);
  return list;
}

}  // namespace orvanta
