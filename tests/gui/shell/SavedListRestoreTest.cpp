// A long saved list comes back a step at a time while the window is in use.
// The steps must bring every row in its order, and nothing the user does or
// a close in the middle may lose or reorder saved rows.
#include <gtest/gtest.h>

#include <QStatusBar>
#include <QTableView>
#include <QTest>

#include "core/Platform.h"
#include "core/settings/Preferences.h"
#include "core/workspace/SavedWorkspace.h"
#include "core/workspace/WorkspaceState.h"
#include "gui/shell/MainWindow.h"
#include "gui/workspace/ResultListModel.h"
#include "support/TempFolder.h"
#include "support/WindowParts.h"

namespace orvanta {
namespace {

// More rows than one step restores, so that they arrive in several.
constexpr int kSavedRows = 50'000;

class SavedListRestoreTest : public ::testing::Test {
protected:
  void SetUp() override {
    platform::setApplicationDataFolder(folder.path());
    WorkspaceState saved;
    saved.rows.emplace();
    for (int i = 0; i < kSavedRows; ++i) {
      const double raHours = 24.0 * i / kSavedRows;
      const double decDegrees = -80.0 + 160.0 * i / kSavedRows;
      saved.rows->push_back({"row " + std::to_string(i), "text", true, raHours, decDegrees});
    }
    Preferences prefs("Orvanta", "Preferences.xml");
    saved.Write(prefs);
    prefs.Close();
  }
  void TearDown() override { platform::setApplicationDataFolder({}); }

  struct Window {
    std::unique_ptr<SavedWorkspace> workspace = SavedWorkspace::Open();
    std::unique_ptr<MainWindow> window = std::make_unique<MainWindow>(*workspace, ".");
    Window() {
      window->open();
      window->show();
    }
    void quit() {
      window->close();
      window.reset();
      workspace->settings().Close();
    }
  };

  // Every cell of a list restored in one go, the reference for the steps.
  std::vector<QString> RestoredAtOnce() {
    Window reference;
    reference.window->restoreRows();
    std::vector<QString> cells;
    for (int row = 0; row < testing::Parts(reference.window).model->rowCount(); ++row)
      for (int column = 0; column < ResultTable::kColumns; ++column)
        cells.push_back(testing::Parts(reference.window).model->cellText(row, column));
    reference.quit();
    return cells;
  }

  testing::TempFolder folder;
};

TEST_F(SavedListRestoreTest, RowsArriveInBatchesCompleteAndInOrder) {
  const std::vector<QString> expected = RestoredAtOnce();
  ASSERT_EQ(expected.size(), std::size_t{kSavedRows} * ResultTable::kColumns);
  Window opened;
  ResultListModel& model = *testing::Parts(opened.window).model;
  std::vector<int> batchEnds;
  bool progressShown = false;
  QObject::connect(&model, &QAbstractItemModel::rowsInserted, [&](const QModelIndex&, int first, int last) {
    EXPECT_EQ(first, batchEnds.empty() ? 0 : batchEnds.back() + 1) << "rows arrive at the end, in order";
    batchEnds.push_back(last);
    progressShown = progressShown || !opened.window->statusBar()->currentMessage().isEmpty();
  });
  ASSERT_TRUE(QTest::qWaitFor([&] { return model.rowCount() == kSavedRows; }, 20000));
  EXPECT_GT(batchEnds.size(), 1u);
  EXPECT_TRUE(progressShown);
  QTest::qWait(10);
  EXPECT_TRUE(opened.window->statusBar()->currentMessage().isEmpty()) << "the progress goes once all are in";
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const int row = static_cast<int>(i / ResultTable::kColumns);
    const int column = static_cast<int>(i % ResultTable::kColumns);
    ASSERT_EQ(model.cellText(row, column), expected[i]) << "row " << row << ", column " << column;
  }
  opened.quit();
}

// Closed after the first batch (the close queued while it arrives): the file
// keeps every saved row as it was.
TEST_F(SavedListRestoreTest, AClosePartWayKeepsTheWholeSavedList) {
  const std::vector<QString> expected = RestoredAtOnce();
  Window opened;
  int rowsAtClose = -1;
  QObject::connect(testing::Parts(opened.window).model, &QAbstractItemModel::rowsInserted, [&] {
    if (rowsAtClose >= 0) return;
    rowsAtClose = testing::Parts(opened.window).model->rowCount();
    QMetaObject::invokeMethod(opened.window.get(), "close", Qt::QueuedConnection);
  });
  ASSERT_TRUE(QTest::qWaitFor([&] { return !opened.window->isVisible(); }, 20000));
  EXPECT_GT(rowsAtClose, 0);
  EXPECT_LT(rowsAtClose, kSavedRows);
  QTest::qWait(10);
  EXPECT_EQ(testing::Parts(opened.window).model->rowCount(), rowsAtClose) << "no rows arrive after the close";
  opened.quit();
  EXPECT_EQ(RestoredAtOnce(), expected);
}

// A row typed while the saved ones arrive takes the rest of them in first,
// comes last, and is saved with them.
TEST_F(SavedListRestoreTest, ARowAddedPartWayComesAfterEverySavedRow) {
  const std::vector<QString> expected = RestoredAtOnce();
  Window opened;
  ASSERT_TRUE(QTest::qWaitFor([&] { return testing::Parts(opened.window).model->rowCount() > 0; }, 20000));
  opened.window->convertPair("10 06", "+20 12");
  ASSERT_EQ(testing::Parts(opened.window).model->rowCount(), kSavedRows + 1);
  EXPECT_EQ(testing::Parts(opened.window).model->cellText(0, 0), expected.front());
  EXPECT_EQ(testing::Parts(opened.window).model->cellText(kSavedRows - 1, 3), expected.back());
  EXPECT_EQ(testing::Parts(opened.window).model->cellText(kSavedRows, 0), "10 06.0");
  opened.quit();

  Window again;
  again.window->restoreRows();
  ASSERT_EQ(testing::Parts(again.window).model->rowCount(), kSavedRows + 1);
  EXPECT_EQ(testing::Parts(again.window).model->cellText(kSavedRows - 1, 3), expected.back());
  EXPECT_EQ(testing::Parts(again.window).model->cellText(kSavedRows, 0), "10 06.0");
  again.quit();
}

// Before the saved rows begin to arrive, a typed row must not be cleared
// away by the restore that follows, nor an undo step point at saved rows.
TEST_F(SavedListRestoreTest, ARowAddedBeforeTheRestoreBeganIsKept) {
  Window opened;
  ASSERT_EQ(opened.window->restorePhase(), MainWindow::RestorePhase::Pending);
  opened.window->convertPair("10 06", "+20 12");
  EXPECT_EQ(testing::Parts(opened.window).model->rowCount(), kSavedRows + 1);
  QTest::qWait(50);
  EXPECT_EQ(testing::Parts(opened.window).model->rowCount(), kSavedRows + 1);
  EXPECT_EQ(testing::Parts(opened.window).model->cellText(kSavedRows, 0), "10 06.0");
  opened.quit();
}

// A deletion while rows arrive takes the rest in first, so the deleted row
// stays deleted and what is saved is the list the user sees.
TEST_F(SavedListRestoreTest, ADeletionPartWayIsKeptAndSaved) {
  const std::vector<QString> expected = RestoredAtOnce();
  Window opened;
  MainWindow& window = *opened.window;
  ASSERT_TRUE(QTest::qWaitFor([&] { return testing::Parts(window).model->rowCount() > 0; }, 20000));
  ASSERT_LT(testing::Parts(window).model->rowCount(), kSavedRows);
  testing::Parts(window).list->selectRow(0);
  window.deleteSelectedRows();
  ASSERT_EQ(testing::Parts(window).model->rowCount(), kSavedRows - 1);
  EXPECT_EQ(testing::Parts(window).model->cellText(0, 0), expected[ResultTable::kColumns]);
  opened.quit();

  Window again;
  again.window->restoreRows();
  ASSERT_EQ(testing::Parts(again.window).model->rowCount(), kSavedRows - 1);
  EXPECT_EQ(testing::Parts(again.window).model->cellText(0, 0), expected[ResultTable::kColumns]);
  again.quit();
}

}  // namespace
}  // namespace orvanta
