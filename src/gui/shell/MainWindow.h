#pragma once

#include <QMainWindow>
#include <QTimer>
#include <memory>
#include <utility>
#include <vector>

#include "core/lists/ListLayout.h"
#include "core/workspace/CoordinateConverter.h"
#include "gui/shell/WindowLayout.h"

class QAction;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableView;

namespace orvanta {

class Dialogs;
class EpochSelector;
class FormatSelector;
class ManualEntryGroup;
class Popup;
class Preferences;
class ResultListModel;
struct WorkspaceState;

// The one window: both epochs, both formats, the result list, manual entry,
// and the list-file choosers and buttons. It restores the whole workspace
// from the preferences when it opens and stores it when it closes.
class MainWindow : public QMainWindow {
  Q_OBJECT
public:
  static constexpr int kWidth = window_layout::kWidth;
  static constexpr int kHeight = window_layout::kHeight;
  static constexpr int kMinimumHeight = window_layout::kMinimumHeight;
  static constexpr int kMaximumHeight = window_layout::kMaximumHeight;

  explicit MainWindow(Preferences& prefs, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The open step: every control restores its state, then the window its
  // geometry. The saved list follows 500 ms later (restoreTimer), a step at
  // a time while the window is in use, with its progress in the status bar.
  void open();
  void setDialogs(std::unique_ptr<Dialogs> dialogs);

  // Converts a typed pair and adds it as the list's newest row.
  void convertPair(const QString& raText, const QString& decText);
  // Puts the saved rows back, converted with the current epochs and formats,
  // all at once (what is left of them when they are already arriving).
  void restoreRows();
  void importList();
  void exportList();
  void clearList();

  // The content area's height, which the settings keep.
  int contentHeight() const;
  void setContentHeight(int height);

  EpochSelector* fromEpoch = nullptr;
  EpochSelector* toEpoch = nullptr;
  FormatSelector* inFormat = nullptr;
  FormatSelector* outFormat = nullptr;
  QTableView* list = nullptr;
  ResultListModel* model = nullptr;
  Popup* importLayout = nullptr;
  QPushButton* importButton = nullptr;
  ManualEntryGroup* manualEntry = nullptr;
  QPushButton* clearButton = nullptr;
  Popup* exportLayout = nullptr;
  QPushButton* exportButton = nullptr;
  QTimer restoreTimer;
  QLabel* rowCountLabel = nullptr;
  QAction* exactEpochsItem = nullptr;  // Options > Exact Epochs

protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  class BusyGuard;
  void buildControls();
  void buildEpochsAndFormats();
  void buildList();
  void buildListFileGroups();
  void buildMenus();
  void buildOptionsMenu();
  void buildStatusBar();
  void showRowCount();
  int chromeHeight() const;
  void connectHandlers();
  void place(QWidget* widget, window_layout::Placement placement);
  void layoutForHeight();
  CoordinateConverter currentConverter() const;
  void selectNewestRow();
  void updateHeadings();
  bool layoutUsable(ListLayout layout, bool coordinatesHaveBlanks);

  // What the rows were last converted with, so a cancelled conversion can
  // put it back.
  struct Conversion {
    QString fromEpoch;
    QString toEpoch;
    RADecFormat inFormat;
    RADecFormat outFormat;
    ReferenceFrame fromFrame;
    ReferenceFrame toFrame;
    bool exactEpochs;
  };
  Conversion currentConversion() const;
  void conversionChanged();
  void frameChanged(ReferenceFrame frame);
  void exactEpochsChanged();
  void setEpochReckoning(bool exactEpochs);
  bool reconvertList();
  void revertConversion();

  class RowRestore;
  void beginRestore();
  void restoreStep();
  void restoreInSteps();
  void finishRestore();
  void restoreControls(const WorkspaceState& state);
  void restorePlace(const WorkspaceState& state);
  WorkspaceState currentState() const;
  bool saveWorkspace();

  Preferences& prefs;
  std::unique_ptr<Dialogs> dialogs;
  QWidget* content = nullptr;
  QGroupBox* importGroup = nullptr;
  QGroupBox* exportGroup = nullptr;
  std::vector<std::pair<QWidget*, window_layout::Placement>> placements;
  // The saved list is only written back once it has been restored, so a
  // window closed in its first half second keeps the list it was given.
  bool contentsLoaded = false;
  // The saved rows still arriving; every change to the list first takes the
  // rest of them in.
  std::unique_ptr<RowRestore> rowRestore;
  Conversion applied;
  bool reverting = false;
  bool closed = false;
  bool busy = false;
  bool presetsExplained = false;
};

}  // namespace orvanta
