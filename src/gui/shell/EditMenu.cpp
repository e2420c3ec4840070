/*
 * Drives the Edit menu and the list's context menu. Each item has a handler for a focused line
 * edit and, optionally, one for the list. addItem's action picks between them by the window's
 * focus widget and then calls update. update sets enabled states and the Undo and Redo texts from
 * the focused field, the list's selection and the undo stack. It runs whenever the menu opens,
 * focus or selection moves, the stack's index changes or rows arrive. An application-wide event
 * filter passes Undo and Redo keys from a field with nothing of its own to undo on to the stack.
 */
#include "gui/shell/EditMenu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QUndoStack>

namespace orvanta {
namespace {

// A context menu's item with the key that does the same beside it.
QString WithKey(const QString& text, QKeySequence::StandardKey key) {
  // The tab puts the key in the menu's shortcut column, written in the platform's own notation.
  return text + QLatin1Char('\t') + QKeySequence(key).toString(QKeySequence::NativeText);
}

}  // namespace

EditMenu::EditMenu(QMenu& menu, QTableView& list, QUndoStack& steps, std::function<bool()> busy,
                   QObject* parent)
    : QObject(parent), list(list), steps(steps), busy(std::move(busy)) {
  // A field with nothing of its own to undo passes Undo on to the list.
  undoItem = addItem(
      menu, tr("&Undo"), QKeySequence::Undo,
      [this](QLineEdit& field) { field.isUndoAvailable() ? field.undo() : takeStep(true); },
      [this] { takeStep(true); });
  redoItem = addItem(
      menu, tr("&Redo"), QKeySequence::Redo,
      [this](QLineEdit& field) { field.isRedoAvailable() ? field.redo() : takeStep(false); },
      [this] { takeStep(false); });
  menu.addSeparator();
  // Cut and Paste pass no list action, so with the list focused they do nothing.
  cutItem = addItem(menu, tr("Cu&t"), QKeySequence::Cut, [](QLineEdit& field) { field.cut(); }, {});
  copyItem = addItem(
      menu, tr("&Copy"), QKeySequence::Copy, [](QLineEdit& field) { field.copy(); },
      [this] { emit copyRows(); });
  pasteItem = addItem(menu, tr("&Paste"), QKeySequence::Paste, [](QLineEdit& field) { field.paste(); }, {});
  deleteItem = addItem(
      menu, tr("&Delete"), QKeySequence::Delete, [](QLineEdit& field) { field.del(); },
      [this] { emit deleteRows(); });
  menu.addSeparator();
  selectAllItem = addItem(
      menu, tr("Select &All"), QKeySequence::SelectAll, [](QLineEdit& field) { field.selectAll(); },
      [this] { this->list.selectAll(); });

  for (const auto& [item, name] :
       {std::pair{undoItem, "undo"}, std::pair{redoItem, "redo"}, std::pair{cutItem, "cut"},
        std::pair{copyItem, "copy"}, std::pair{pasteItem, "paste"}, std::pair{deleteItem, "delete"},
        std::pair{selectAllItem, "selectAll"}})
    item->setObjectName(QLatin1String(name));
  // It is installed on the whole application, so it sees the ShortcutOverride events of whichever
  // field has focus.
  qApp->installEventFilter(this);
  connect(&menu, &QMenu::aboutToShow, this, &EditMenu::update);
  connect(qApp, &QApplication::focusChanged, this, &EditMenu::update);
  connect(list.selectionModel(), &QItemSelectionModel::selectionChanged, this, &EditMenu::update);
  connect(&steps, &QUndoStack::indexChanged, this, &EditMenu::update);
  connect(list.model(), &QAbstractItemModel::modelReset, this, &EditMenu::update);
  connect(list.model(), &QAbstractItemModel::rowsInserted, this, &EditMenu::update);
  list.setContextMenuPolicy(Qt::CustomContextMenu);
  connect(&list, &QWidget::customContextMenuRequested, this, &EditMenu::showListMenu);
  // Sets the items' states before anything has changed.
  update();
}

QAction* EditMenu::addItem(QMenu& menu, const QString& text, int keys,
                           std::function<void(QLineEdit&)> onField, std::function<void()> onList) {
  // While busy, every item does nothing. A focused field takes precedence over the list, and
  // update runs afterwards so the items reflect the change just made.
  QAction* action = menu.addAction(text, this, [this, onField, onList] {
    if (busy()) return;
    if (QLineEdit* field = focusedField())
      onField(*field);
    else if (onList)
      onList();
    update();
  });
  // keys holds a QKeySequence::StandardKey passed as an int; setShortcuts with it installs every
  // binding the platform has for that key.
  action->setShortcuts(static_cast<QKeySequence::StandardKey>(keys));
  return action;
}

// The window's own focus, which an open menu does not take.
QWidget* EditMenu::focused() const { return list.window()->focusWidget(); }

QLineEdit* EditMenu::focusedField() const { return qobject_cast<QLineEdit*>(focused()); }

bool EditMenu::listFocused() const { return focused() == &list; }

// A text field claims Undo and Redo even with nothing to undo; then the keys
// go to the list's steps instead.
bool EditMenu::eventFilter(QObject* watched, QEvent* event) {
  // Only the focused line edit's ShortcutOverride is examined; all other events pass unchanged.
  if (event->type() != QEvent::ShortcutOverride || watched != focusedField()) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  const QLineEdit& field = *focusedField();
  const bool passUndo = key->matches(QKeySequence::Undo) && !field.isUndoAvailable() && steps.canUndo();
  const bool passRedo = key->matches(QKeySequence::Redo) && !field.isRedoAvailable() && steps.canRedo();
  if (!passUndo && !passRedo) return false;
  // Ignoring the override and swallowing the event keeps the field from claiming the key, so the
  // Undo or Redo shortcut fires and takeStep acts on the list's stack.
  event->ignore();
  return true;
}

void EditMenu::takeStep(bool undo) {
  if (undo ? !steps.canUndo() : !steps.canRedo()) return;
  // The step's name is read before the undo or redo, after which the stack would name a different
  // step.
  const QString text = undo ? steps.undoText() : steps.redoText();
  if (undo)
    steps.undo();
  else
    steps.redo();
  emit stepTaken(undo ? tr("Undone: %1").arg(text) : tr("Redone: %1").arg(text));
}

void EditMenu::update() {
  if (QLineEdit* field = focusedField()) {
    const bool writable = !field->isReadOnly();
    const bool selection = field->hasSelectedText();
    // A read-only field's own undo and redo do not count, and such a field enables no Cut, Paste
    // or Delete.
    const bool fieldUndo = writable && field->isUndoAvailable();
    const bool fieldRedo = writable && field->isRedoAvailable();
    undoItem->setEnabled(fieldUndo || steps.canUndo());
    redoItem->setEnabled(fieldRedo || steps.canRedo());
    cutItem->setEnabled(writable && selection);
    copyItem->setEnabled(selection);
    // Paste is judged from the clipboard's text at the moment update runs, which includes each
    // opening of the menu.
    pasteItem->setEnabled(writable && !QApplication::clipboard()->text().isEmpty());
    deleteItem->setEnabled(writable && selection);
    selectAllItem->setEnabled(!field->text().isEmpty());
    // The step's name is shown only when the item would act on the list's stack, not on the
    // field's own edit.
    undoItem->setText(fieldUndo || !steps.canUndo() ? tr("&Undo") : tr("&Undo %1").arg(steps.undoText()));
    redoItem->setText(fieldRedo || !steps.canRedo() ? tr("&Redo") : tr("&Redo %1").arg(steps.redoText()));
    return;
  }
  // Outside a field, Copy and Delete need the list itself focused and at least one row selected.
  const bool rows = listFocused() && list.selectionModel()->hasSelection();
  undoItem->setEnabled(steps.canUndo());
  redoItem->setEnabled(steps.canRedo());
  undoItem->setText(steps.canUndo() ? tr("&Undo %1").arg(steps.undoText()) : tr("&Undo"));
  redoItem->setText(steps.canRedo() ? tr("&Redo %1").arg(steps.redoText()) : tr("&Redo"));
  cutItem->setEnabled(false);
  copyItem->setEnabled(rows);
  pasteItem->setEnabled(false);
  deleteItem->setEnabled(rows);
  selectAllItem->setEnabled(listFocused() && list.model()->rowCount() > 0);
}

// Unlike the Edit menu, this menu's items depend only on the selection and the row count, not on
// focus.
void EditMenu::showListMenu(const QPoint& at) {
  QMenu menu(&list);
  const bool rows = list.selectionModel()->hasSelection();
  menu.addAction(WithKey(tr("&Copy"), QKeySequence::Copy), this, &EditMenu::copyRows)->setEnabled(rows);
  menu.addAction(WithKey(tr("&Delete Rows"), QKeySequence::Delete), this, &EditMenu::deleteRows)
      ->setEnabled(rows);
  menu.addSeparator();
  menu.addAction(WithKey(tr("Select &All"), QKeySequence::SelectAll), &list, &QTableView::selectAll)
      ->setEnabled(list.model()->rowCount() > 0);
  // The requested point is in the viewport's coordinates, hence the mapping from the viewport;
  // exec blocks until the menu closes.
  menu.exec(list.viewport()->mapToGlobal(at));
}

}  // namespace orvanta
