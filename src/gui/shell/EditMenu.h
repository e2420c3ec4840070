#pragma once

#include <QObject>
#include <functional>

class QAction;
class QLineEdit;
class QMenu;
class QTableView;
class QUndoStack;
class QWidget;

namespace orvanta {

// The Edit menu and the list's own menu. In a text field the items are the
// field's editing commands. With the list focused Copy, Delete and Select All
// act on its rows; Undo and Redo take back or do again the list's steps
// anywhere but in a text field that has an edit of its own to undo. An item is enabled only where it can act,
// so that other controls keep their own keys.
class EditMenu : public QObject {
  Q_OBJECT
public:
  // busy: true while the window takes no input.
  EditMenu(QMenu& menu, QTableView& list, QUndoStack& steps, std::function<bool()> busy, QObject* parent);

  QAction* undoItem = nullptr;
  QAction* redoItem = nullptr;
  QAction* cutItem = nullptr;
  QAction* copyItem = nullptr;
  QAction* pasteItem = nullptr;
  QAction* deleteItem = nullptr;
  QAction* selectAllItem = nullptr;

  // Brings the items' enabled states and texts up to date.
  void update();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

signals:
  void copyRows();
  void deleteRows();
  // An undo or redo of the list was done; outcome says which.
  void stepTaken(const QString& outcome);

private:
  QAction* addItem(QMenu& menu, const QString& text, int keys, std::function<void(QLineEdit&)> onField,
                   std::function<void()> onList);
  void showListMenu(const QPoint& at);
  void takeStep(bool undo);
  QWidget* focused() const;
  QLineEdit* focusedField() const;
  bool listFocused() const;

  QTableView& list;
  QUndoStack& steps;
  std::function<bool()> busy;
};

}  // namespace orvanta
