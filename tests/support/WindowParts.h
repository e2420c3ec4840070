/*
 * Looks up the main window's controls by object name so that widget tests can drive them. FindPart
 * ends the program through qFatal when a name is missing. WindowParts looks up every control in
 * its constructor, so building it checks the whole set at once. The Parts overloads accept the
 * window by reference, by pointer or as a unique_ptr.
 */
#pragma once

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <memory>

#include "gui/epochs/EpochSelector.h"
#include "gui/formats/FormatSelector.h"
#include "gui/shell/EditMenu.h"
#include "gui/widgets/Popup.h"
#include "gui/workspace/ManualEntryGroup.h"
#include "gui/workspace/ResultListModel.h"

namespace orvanta::testing {

// The one child of that type and name; a test that misses it fails at once.
template <typename Part>
Part* FindPart(const QWidget& window, const char* name) {
  // findChild searches all descendants, not just direct children, and matches type as well as
  // name: a child with the right name but another type is not found.
  Part* part = window.findChild<Part*>(QLatin1String(name));
  // qFatal ends the whole test program, not just the current test.
  if (!part) qFatal("the window has no %s", name);
  return part;
}

// The main window's controls as a test finds them: by their object names,
// as a user finds them by their captions.
struct WindowParts {
  explicit WindowParts(const QWidget& window);

  EpochSelector* fromEpoch;
  EpochSelector* toEpoch;
  FormatSelector* inFormat;
  FormatSelector* outFormat;
  QTableView* list;
  // The model is looked up as a child object named "model", separately from the table view.
  ResultListModel* model;
  // The object names need not match the field names: importLayout is "fileFormat" and exportLayout
  // is "ListFormat", and each must match the window's name exactly, case included.
  Popup* importLayout;
  QPushButton* importButton;
  ManualEntryGroup* manualEntry;
  QPushButton* clearButton;
  Popup* exportLayout;
  QPushButton* exportButton;
  QLabel* rowCountLabel;
  QLabel* outcomeLabel;
  // The menu items are QAction children of the window, found like its widgets.
  QAction* exactEpochsItem;
  QAction* undoItem;
  QAction* redoItem;
  QAction* copyItem;
  QAction* deleteItem;
  QAction* selectAllItem;
  QScrollArea* scroller;
  EditMenu* editMenu;
};

// Members are initialised in declaration order, so the lookups run in that order and the first
// missing name is the one reported.
inline WindowParts::WindowParts(const QWidget& window)
    : fromEpoch(FindPart<EpochSelector>(window, "fromEpoch")),
      toEpoch(FindPart<EpochSelector>(window, "toEpoch")),
      inFormat(FindPart<FormatSelector>(window, "inFormat")),
      outFormat(FindPart<FormatSelector>(window, "outFormat")),
      list(FindPart<QTableView>(window, "list")),
      model(FindPart<ResultListModel>(window, "model")),
      importLayout(FindPart<Popup>(window, "fileFormat")),
      importButton(FindPart<QPushButton>(window, "importButton")),
      manualEntry(FindPart<ManualEntryGroup>(window, "manualEntry")),
      clearButton(FindPart<QPushButton>(window, "clearButton")),
      exportLayout(FindPart<Popup>(window, "ListFormat")),
      exportButton(FindPart<QPushButton>(window, "exportButton")),
      rowCountLabel(FindPart<QLabel>(window, "rowCount")),
      outcomeLabel(FindPart<QLabel>(window, "outcome")),
      exactEpochsItem(FindPart<QAction>(window, "exactEpochs")),
      undoItem(FindPart<QAction>(window, "undo")),
      redoItem(FindPart<QAction>(window, "redo")),
      copyItem(FindPart<QAction>(window, "copy")),
      deleteItem(FindPart<QAction>(window, "delete")),
      selectAllItem(FindPart<QAction>(window, "selectAll")),
      scroller(FindPart<QScrollArea>(window, "scroller")),
      editMenu(FindPart<EditMenu>(window, "editMenu")) {}

inline WindowParts Parts(const QWidget& window) { return WindowParts(window); }
// The pointer form dereferences the window, so it needs a non-null window.
inline WindowParts Parts(const QWidget* window) { return WindowParts(*window); }
template <typename Window>
WindowParts Parts(const std::unique_ptr<Window>& window) {
  return WindowParts(*window);
}

}  // namespace orvanta::testing
