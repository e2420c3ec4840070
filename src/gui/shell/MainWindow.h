#pragma once

#include <QMainWindow>
#include <QTimer>
#include <memory>

#include "core/workspace/CoordinateConverter.h"

class QGroupBox;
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

// The one window: both epochs, both formats, the result list, manual entry,
// and the list-file choosers and buttons. It restores the whole workspace
// from the preferences when it opens and stores it when it closes.
class MainWindow : public QMainWindow {
  Q_OBJECT
public:
  static constexpr int kWidth = 893;
  static constexpr int kHeight = 550;
  static constexpr int kMinimumHeight = 500;
  static constexpr int kMaximumHeight = 32000;

  explicit MainWindow(Preferences& prefs, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The open step: every control restores its state, then the window its
  // geometry. The saved list follows 500 ms later (OpenTimer).
  void open();
  void setDialogs(std::unique_ptr<Dialogs> dialogs);

  void ConvertCoordinates(const QString& raText, const QString& decText);
  void EpochChange();
  void LoadContents();
  void SaveContents();
  void FileImportBtn_Action();
  void ExportListBtn_Action();
  void ClearListButton_Action();

  // The content area's height, which the settings keep.
  int contentHeight() const;
  void setContentHeight(int height);

  EpochSelector* fromEpoch = nullptr;
  EpochSelector* toEpoch = nullptr;
  FormatSelector* inFormat = nullptr;
  FormatSelector* outFormat = nullptr;
  QTableView* list = nullptr;
  ResultListModel* model = nullptr;
  Popup* fileFormat = nullptr;
  QPushButton* FileImportBtn = nullptr;
  ManualEntryGroup* manualEntry = nullptr;
  QPushButton* ClearListButton = nullptr;
  Popup* ListFormat = nullptr;
  QPushButton* ExportListBtn = nullptr;
  QTimer OpenTimer;

protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  class BusyGuard;
  void buildControls();
  void buildMenus();
  void connectHandlers();
  void setTabOrder();
  void layoutForHeight();
  CoordinateConverter currentConverter() const;
  void selectNewestRow();

  void fromEpoch_Open();
  void toEpoch_Open();
  void inFormat_Open();
  void outFormat_Open();
  void fileFormat_Open(Popup& chooser);
  void DataEntryMask_Open();
  void Event_Open();
  void Event_Close();
  void controlsClose();
  void OpenTimer_Action();

  Preferences& prefs;
  std::unique_ptr<Dialogs> dialogs;
  QWidget* content = nullptr;
  QGroupBox* importGroup = nullptr;
  QGroupBox* exportGroup = nullptr;
  // The saved list is only written back once it has been restored, so a
  // window closed in its first half second keeps the list it was given.
  bool contentsLoaded = false;
  bool closed = false;
  bool busy = false;
};

}  // namespace orvanta
