#pragma once

#include <QMainWindow>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/epochs/EpochPresets.h"
#include "core/lists/ListLayout.h"
#include "core/conversion/CoordinateConverter.h"
#include "core/workspace/WorkspaceState.h"
#include "gui/widgets/WindowLayout.h"
#include "gui/workspace/WorkspaceRestore.h"

class QAction;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QTableView;

namespace orvanta {

class Dialogs;
class EditMenu;
class InstanceLock;
struct ImportChoice;
class EpochSelector;
class FormatSelector;
class ListEdits;
struct ImportOutcome;
class ManualEntryGroup;
class Popup;
class ResultListModel;
class SavedWorkspace;
class SettingsLockNotice;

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

  // decimalSeparator: the locale's, which localised formats, the entry
  // masks and the epochs' texts use. The window's controls have object
  // names ("fromEpoch", "inFormat", "list", "importButton" ...) by which
  // tests and accessibility tools find them.
  MainWindow(SavedWorkspace& workspace, std::string decimalSeparator, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The open step: every control restores its state, then the window its
  // geometry. The saved list follows 500 ms after the window was made, a
  // step at a time while the window is in use, with its progress in the
  // status bar.
  void open();

  // Where the saved list stands (see WorkspaceRestore::Phase).
  using RestorePhase = WorkspaceRestore::Phase;
  RestorePhase restorePhase() const { return restore->phase(); }
  void setDialogs(std::unique_ptr<Dialogs> dialogs);

  // Converts a typed pair and adds it as the list's newest row.
  void convertPair(const QString& raText, const QString& decText);
  // Puts the saved rows back, converted with the current epochs and formats,
  // all at once (what is left of them when they are already arriving);
  // nothing once the restore is over.
  void restoreRows();
  void importList();
  // Imports path in the chosen import layout, as Import... does after its
  // dialog (a dropped file, a file named on the command line).
  void importFile(const QString& path);
  void exportList();
  void clearList();
  void deleteSelectedRows();
  void copySelectedRows();
  // Says what the settings' lock found: nothing when this window holds it;
  // when another window does, that this one will not save the workspace
  // when it closes; for a lock that may be left over, asks whether to take
  // it over; for one that cannot be made, why.
  void checkSettingsLock(InstanceLock& lock);
  // Another window holds the settings (the lock file lockFile): this one
  // says so and will not save the workspace when it closes.
  void settingsHeldElsewhere(const QString& holder, const QString& lockFile);
  // The user chose to quit without saving after a failed save: the program
  // then ends with a status that says so.
  bool quitUnsaved() const { return unsavedQuit; }
  // Shrinks the window to the screen it is on when it does not fit; the
  // content then scrolls.
  void fitScreen();

  // The content area's height, which the settings keep.
  int contentHeight() const;
  void setContentHeight(int height);

signals:
  // The saved list's restore is over, sent once: its rows are all in, or
  // memory ran out (restorePhase() says which).
  void savedListRestored();

protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

private:
  class BusyGuard;
  void buildControls();
  void buildEpochsAndFormats();
  void buildList();
  void buildListFileGroups();
  QGroupBox* buildListFileGroup(const QString& title, const window_layout::ListFileGroup& places,
                                const char* chooserName, const QString& buttonText, Popup*& chooser,
                                QPushButton*& button);
  void buildMenus();
  void buildFileMenu();
  void buildEditMenu();
  void buildOptionsMenu();
  void buildHelpMenu();
  void showAbout();
  void showOutcome(const QString& text, const QString& details = {});
  void reportImport(const QString& path, const ImportOutcome& outcome);
  void showReport(const QString& summary, const QString& details);
  bool takeInputLayouts(const ImportChoice& choice);
  void chosenFile(const QString& path);
  void buildStatusBar();
  void showRowCount();
  int chromeHeight() const;
  void connectHandlers();
  void connectRestore();
  void place(QWidget* widget, window_layout::Placement placement);
  void layoutForHeight();
  // The conversion the panels and formats stand for, with "JNow" fixed at
  // this instant for both panels (and the headings following it).
  CoordinateConverter currentConverter();
  void selectNewestRow();
  void updateHeadings();
  bool fine(const std::optional<QString>& problem);
  void tellStoredProblems(const std::vector<std::string>& problems);
  bool onAScreen() const;
  void stopSaving(const QString& note, const QString& why);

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
  EpochReckoning effectiveReckoning(bool exactEpochs) const;
  std::optional<QString> longitudeLayoutProblem() const;
  void showEpochRangeNotes();
  void keepLongitudesInDegrees();
  bool reconvertList();
  void revertConversion();

  void bringInSavedRows();
  void settleSettings();
  void listRestored(const QStringList& problems);
  void restoreGivenUp();
  void restoreControls(const WorkspaceState& state);
  void restorePlace(const WorkspaceState& state);
  WorkspaceState currentState() const;
  bool saveWorkspace();
  CoordinateConverter restoreConverter();

  SavedWorkspace& workspace;
  const std::string decimalSeparator;
  std::unique_ptr<Dialogs> dialogs;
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
  QLabel* rowCountLabel = nullptr;
  QLabel* outcomeLabel = nullptr;      // the last action's outcome, in the status bar
  QAction* exactEpochsItem = nullptr;  // Options > Exact Epochs
  QScrollArea* scroller = nullptr;     // holds the content when the window is smaller than it
  ListEdits* edits = nullptr;
  EditMenu* editMenu = nullptr;
  QString lastFolder;  // where the last list file was chosen
  QWidget* content = nullptr;
  QGroupBox* importGroup = nullptr;
  QGroupBox* exportGroup = nullptr;
  std::vector<std::pair<QWidget*, window_layout::Placement>> placements;
  // Brings the saved list back; the list is only written back once it has
  // been restored, so a window closed in its first half second keeps the
  // list it was given.
  WorkspaceRestore* restore = nullptr;
  SettingsLockNotice* lockNotice = nullptr;
  // What the arriving rows are converted with, and what the list's rows were.
  Conversion arriving;
  Conversion applied;
  bool reverting = false;
  bool closed = false;
  bool busy = false;
  bool savesWorkspace = true;
  bool unsavedQuit = false;
  QString outcomeSummary;  // the status bar's outcome and what its "Details…" shows
  QString outcomeDetails;
};

}  // namespace orvanta
