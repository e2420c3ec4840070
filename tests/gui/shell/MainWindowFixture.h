#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <vector>

#include "core/Platform.h"
#include "core/settings/Preferences.h"
#include "core/workspace/SavedWorkspace.h"
#include "gui/QtText.h"
#include "gui/epochs/EpochSelector.h"
#include "gui/formats/FormatSelector.h"
#include "gui/workspace/Dialogs.h"
#include "gui/shell/MainWindow.h"
#include "gui/widgets/Popup.h"
#include "gui/workspace/ManualEntryGroup.h"
#include "gui/workspace/ResultListModel.h"
#include "support/TempFolder.h"
#include "support/WindowParts.h"

// The window as main() starts it, with its dialogs answered by the test.
namespace orvanta {
namespace {

// Answers the window's dialogs the way a test says, and remembers messages.
class FakeDialogs : public Dialogs {
public:
  QString openAnswer;
  QString saveAnswer;
  QStringList messages;
  int cancelAfterUpdates = -1;

  QString openFile(QWidget*, const FileRequest& request) override {
    requests << request;
    return openAnswer;
  }
  QString saveFile(QWidget*, const FileRequest& request) override {
    requests << request;
    return saveAnswer;
  }
  QList<FileRequest> requests;
  void message(QWidget*, const QString& text) override { messages << text; }
  QString aboutText;
  void about(QWidget*, const QString&, const QString& text) override { aboutText = text; }
  QString report(QWidget*, const QString& summary, const QString& details, const QString& folder) override {
    messages << summary;
    reportDetails = details;
    reportFolder = folder;
    return reportSaveAnswer;
  }
  QString reportDetails;
  QString reportFolder;
  QString reportSaveAnswer;                           // the file the report is saved to, "" for none
  std::vector<SaveFailureChoice> saveFailureAnswers;  // taken in turn; then quit without saving
  SaveFailureChoice saveFailed(QWidget*, const QString& text) override {
    messages << text;
    if (saveFailureAnswers.empty()) return SaveFailureChoice::QuitWithoutSaving;
    const SaveFailureChoice answer = saveFailureAnswers.front();
    saveFailureAnswers.erase(saveFailureAnswers.begin());
    return answer;
  }
  QStringList questions;
  std::vector<bool> questionAnswers;  // taken in turn; then no
  bool question(QWidget*, const QString& text, const QString&, const QString&) override {
    questions << text;
    if (questionAnswers.empty()) return false;
    const bool answer = questionAnswers.front();
    questionAnswers.erase(questionAnswers.begin());
    return answer;
  }
  std::unique_ptr<Progress> progress(QWidget*, const QString&, qint64) override {
    struct Counting : Progress {
      int left;
      explicit Counting(int left) : left(left) {}
      bool update(qint64) override { return left < 0 || left-- > 0; }
    };
    return std::make_unique<Counting>(cancelAfterUpdates);
  }
  // The import preview answers OK with what it proposes, or with
  // previewChoice when set, or Cancel when cancelPreview is set.
  int previewsShown = 0;
  ImportChoice previewProposal;
  std::vector<std::string> previewFound;
  std::optional<ImportChoice> previewChoice;
  bool cancelPreview = false;
  std::optional<ImportChoice> importPreview(QWidget*, const QString&, const ImportProposal& proposal,
                                            const RADecFormat&) override {
    ++previewsShown;
    previewProposal = proposal.choice;
    previewFound = proposal.found.found;
    if (cancelPreview) return std::nullopt;
    return previewChoice.value_or(previewProposal);
  }
};

class MainWindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    platform::setApplicationDataFolder(folder.path());
    platform::setClock([] { return CalendarDateTime{2026, 12, 13, 10, 30, 0}; });
  }
  void TearDown() override {
    if (window) quit();
    platform::setClock(nullptr);
    platform::setApplicationDataFolder({});
  }

  // Starts the program as main() does, with the saved list restored at once.
  void start() {
    startBeforeTheList();
    window->restoreRows();
    settle();
  }

  // The same up to the saved list, which is left for the test to restore.
  void startBeforeTheList() {
    workspace = SavedWorkspace::Open();
    workspace->settings().MakeFolder();
    window = std::make_unique<MainWindow>(*workspace, decimalSeparator);
    auto fake = std::make_unique<FakeDialogs>();
    dialogs = fake.get();
    window->setDialogs(std::move(fake));
    window->open();
    window->show();
  }

  // The masks and cue texts follow the input format 10 ms after a change.
  void settle() {
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return !testing::Parts(window).manualEntry->maskTimer.isActive(); }));
  }

  // Shortcuts reach only the active window.
  void activate() {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  QAction* menuItem(const QString& text) {
    for (QAction* menu : window->menuBar()->actions())
      for (QAction* item : menu->menu()->actions())
        if (item->text() == text) return item;
    return nullptr;
  }

  QString outcome() const { return testing::Parts(window).outcomeLabel->text(); }

  void quit() {
    window->close();
    window.reset();
    workspace->settings().Close();
    workspace.reset();
  }

  std::filesystem::path settingsFile() const { return folder / "Orvanta" / "Preferences.xml"; }
  QLineEdit& ra() { return *testing::Parts(window).manualEntry->raManual; }
  QLineEdit& dec() { return *testing::Parts(window).manualEntry->decManual; }
  QPushButton& enter() { return *testing::Parts(window).manualEntry->enterButton; }
  QString cell(int row, int column) { return testing::Parts(window).model->cellText(row, column); }
  QString heading(int column) {
    return testing::Parts(window).model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
  }

  void enterPair(const QString& raText, const QString& decText) {
    ra().setText(raText);
    dec().setText(decText);
    QTest::mouseClick(&enter(), Qt::LeftButton);
  }

  testing::TempFolder folder;
  std::unique_ptr<SavedWorkspace> workspace;
  // The locale's decimal separator the window is made with.
  std::string decimalSeparator = ".";
  std::unique_ptr<MainWindow> window;
  FakeDialogs* dialogs = nullptr;
};

}  // namespace
}  // namespace orvanta
