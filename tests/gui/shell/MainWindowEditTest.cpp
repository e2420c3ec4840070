#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "gui/shell/EditMenu.h"
#include "gui/shell/MainWindowFixture.h"
#include "support/WindowParts.h"

namespace orvanta {
namespace {

// Copy, delete, clear and their undo, in the window.
class ListEditTest : public MainWindowTest {
protected:
  void startWithRows(const std::vector<std::pair<const char*, const char*>>& pairs) {
    start();
    for (const auto& [raText, decText] : pairs) window->convertPair(raText, decText);
    activate();
    testing::Parts(window).list->setFocus();
  }
  void clickRow(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QRect cell = testing::Parts(window).list->visualRect(testing::Parts(window).model->index(row, 1));
    QTest::mouseClick(testing::Parts(window).list->viewport(), Qt::LeftButton, modifiers, cell.center());
  }
  void press(QKeySequence::StandardKey key) {
    const QKeyCombination combination = QKeySequence(key)[0];
    QTest::keyClick(QApplication::focusWidget(), combination.key(), combination.keyboardModifiers());
  }
  QStringList rowTexts() {
    QStringList rows;
    for (int row = 0; row < testing::Parts(window).model->rowCount(); ++row) {
      QStringList cells;
      for (int column = 0; column < 4; ++column) cells << cell(row, column);
      rows << cells.join(QLatin1Char('|'));
    }
    return rows;
  }
};

const std::vector<std::pair<const char*, const char*>> kFourPairs = {
    {"10 06", "+20 12"}, {"05 35", "-05 23"}, {"18 36", "+38 47"}, {"00 42", "+41 16"}};

TEST_F(ListEditTest, CopyGivesTheSelectedRowsInListOrderUnderTheHeadings) {
  startWithRows(kFourPairs);
  clickRow(2);
  clickRow(0, Qt::ControlModifier);  // chosen last, still copied first
  press(QKeySequence::Copy);
  const QString expected = QStringLiteral(
      "Input RA (2000.0)\tInput Dec (2000.0)\tOutput RA (2000.0)\tOutput Dec (2000.0)\n"
      "10 06.0\t+20 12.0\t10 06 00.0\t+20 12 00\n"
      "18 36.0\t+38 47.0\t18 36 00.0\t+38 47 00\n");
  EXPECT_EQ(QApplication::clipboard()->text(), expected);
  EXPECT_EQ(outcome(), "Copied 2 rows");
}

TEST_F(ListEditTest, ShiftClickAndSelectAllChooseRangesOfRows) {
  startWithRows(kFourPairs);
  clickRow(1);
  clickRow(3, Qt::ShiftModifier);
  EXPECT_EQ(testing::Parts(window).list->selectionModel()->selectedRows().size(), 3);
  press(QKeySequence::SelectAll);
  EXPECT_EQ(testing::Parts(window).list->selectionModel()->selectedRows().size(), 4);
}

// In a text field the editing keys are the field's: Ctrl+C copies its text.
TEST_F(ListEditTest, CopyInAFieldCopiesTheFieldsText) {
  startWithRows(kFourPairs);
  testing::Parts(window).manualEntry->maskBox->click();
  settle();
  clickRow(0);
  ra().setFocus();
  ra().setText("12 34");
  ra().selectAll();
  press(QKeySequence::Copy);
  EXPECT_EQ(QApplication::clipboard()->text(), "12 34");
}

TEST_F(ListEditTest, DeleteRemovesTheSelectedRowsAndUndoRedoTakeItBackAndAgain) {
  startWithRows(kFourPairs);
  const QStringList all = rowTexts();
  clickRow(1);
  clickRow(3, Qt::ControlModifier);
  press(QKeySequence::Delete);
  EXPECT_EQ(rowTexts(), (QStringList{all[0], all[2]}));
  EXPECT_EQ(outcome(), "Deleted 2 rows - Ctrl+Z undoes it");
  EXPECT_EQ(testing::Parts(window).rowCountLabel->text(), "2 rows");

  press(QKeySequence::Undo);
  EXPECT_EQ(rowTexts(), all);
  // The rows that came back are the selection, where they were.
  EXPECT_TRUE(testing::Parts(window).list->selectionModel()->isRowSelected(1, {}));
  EXPECT_TRUE(testing::Parts(window).list->selectionModel()->isRowSelected(3, {}));
  EXPECT_FALSE(testing::Parts(window).list->selectionModel()->isRowSelected(0, {}));

  press(QKeySequence::Redo);
  EXPECT_EQ(rowTexts(), (QStringList{all[0], all[2]}));
}

// A cleared list comes back exactly: texts and the positions they were read as.
TEST_F(ListEditTest, ClearIsOneStepThatUndoBringsBackExactly) {
  startWithRows(kFourPairs);
  const QStringList all = rowTexts();
  std::vector<std::pair<double, double>> positions;
  for (std::size_t row = 0; row < 4; ++row)
    positions.emplace_back(testing::Parts(window).model->table().raHours(row),
                           testing::Parts(window).model->table().decDegrees(row));
  testing::Parts(window).clearButton->click();
  EXPECT_EQ(testing::Parts(window).model->rowCount(), 0);
  EXPECT_FALSE(testing::Parts(window).clearButton->isEnabled());
  EXPECT_TRUE(testing::Parts(window).undoItem->isEnabled());
  EXPECT_EQ(testing::Parts(window).undoItem->text(), "&Undo Clear");

  testing::Parts(window).undoItem->trigger();
  EXPECT_EQ(rowTexts(), all);
  for (std::size_t row = 0; row < 4; ++row) {
    EXPECT_EQ(testing::Parts(window).model->table().raHours(row), positions[row].first);
    EXPECT_EQ(testing::Parts(window).model->table().decDegrees(row), positions[row].second);
  }
  EXPECT_TRUE(testing::Parts(window).clearButton->isEnabled());
  EXPECT_EQ(outcome(), "Undone: Clear");
  // What undo brought back is what the workspace keeps.
  quit();
  start();
  EXPECT_EQ(rowTexts(), all);
}

// Rows a step kept come back in the conversion the list shows now, as if
// they had never left.
TEST_F(ListEditTest, RowsComeBackConvertedAsTheListIsNow) {
  startWithRows(kFourPairs);
  clickRow(2);
  press(QKeySequence::Delete);
  testing::Parts(window).outFormat->setFormat(RADecFormat("HH:MM:SS\t+DD:MM:SS\tN\t2\t1"));
  testing::Parts(window).toEpoch->setSerialised(R"({"epochPopup":1,"epochDate":"1950-01-01"})");
  const QStringList kept = rowTexts();
  ASSERT_EQ(kept.size(), 3);
  press(QKeySequence::Undo);
  ASSERT_EQ(testing::Parts(window).model->rowCount(), 4);
  // The same pair typed now gives the same row.
  window->convertPair("18 36", "+38 47");
  EXPECT_EQ(rowTexts()[2], rowTexts()[4]);
  EXPECT_EQ(rowTexts()[0], kept[0]);
  EXPECT_EQ(heading(2), "Output RA (1950.0)");
}

TEST_F(ListEditTest, AnImportIsOneStep) {
  startWithRows({{"10 06", "+20 12"}});
  const auto file = folder / "in.txt";
  testing::WriteFile(file, "12 30\t+45 00\n01 02\t-03 04\n23 59\t+89 00\n");
  dialogs->openAnswer = ToQString(file.string());
  testing::Parts(window).importButton->click();
  ASSERT_EQ(testing::Parts(window).model->rowCount(), 4);
  const QStringList imported = rowTexts();
  EXPECT_EQ(outcome(), "Imported 3 rows from in.txt");
  testing::Parts(window).list->setFocus();
  press(QKeySequence::Undo);
  EXPECT_EQ(rowTexts(), QStringList{imported[0]});
  press(QKeySequence::Redo);
  EXPECT_EQ(rowTexts(), imported);
}

TEST_F(ListEditTest, ACancelledOrFailedImportIsNoStep) {
  startWithRows({{"10 06", "+20 12"}});
  dialogs->openAnswer = ToQString((folder / "absent.txt").string());
  testing::Parts(window).importButton->click();
  EXPECT_FALSE(testing::Parts(window).undoItem->isEnabled());
  EXPECT_TRUE(outcome().startsWith(QString::fromUtf8("Cannot read \u201Cabsent.txt\u201D")));
}

// The saved list put back at start is where the steps begin.
TEST_F(ListEditTest, NothingBeforeTheRestoredListCanBeUndone) {
  startWithRows(kFourPairs);
  quit();
  start();
  activate();
  testing::Parts(window).list->setFocus();
  EXPECT_FALSE(testing::Parts(window).undoItem->isEnabled());
  press(QKeySequence::Undo);
  EXPECT_EQ(testing::Parts(window).model->rowCount(), 4);
}

// The list's own menu offers what applies to the rows under it.
TEST_F(ListEditTest, TheListsMenuCopiesDeletesAndSelectsAll) {
  startWithRows(kFourPairs);
  struct Case {
    const char* item;
    bool selectFirst;
    int rowsLeft;
    int selectedAfter;
  };
  const Case cases[] = {
      {"&Copy", true, 4, 1},
      {"&Delete Rows", true, 3, 1},
      {"Select &All", false, 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    testing::Parts(window).list->clearSelection();
    if (c.selectFirst) clickRow(0);
    QStringList offered;
    QTimer::singleShot(0, window.get(), [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(menu, nullptr);
      for (QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        const QString text = action->text().section(QLatin1Char('\t'), 0, 0);
        offered << text + (action->isEnabled() ? "" : " (off)");
        if (text == QLatin1String(c.item)) action->trigger();
      }
      menu->close();
    });
    emit testing::Parts(window).list->customContextMenuRequested(QPoint(5, 5));
    const QString off = c.selectFirst ? "" : " (off)";
    EXPECT_EQ(offered, (QStringList{"&Copy" + off, "&Delete Rows" + off, "Select &All"}));
    EXPECT_EQ(testing::Parts(window).model->rowCount(), c.rowsLeft);
    EXPECT_EQ(testing::Parts(window).list->selectionModel()->selectedRows().size(), c.selectedAfter);
  }
  EXPECT_TRUE(QApplication::clipboard()->text().startsWith("Input RA (2000.0)\t"));
}

// Outside a text field the Edit items follow the rows: nothing to copy or
// delete without a selection, nothing to undo before a step.
TEST_F(ListEditTest, TheEditItemsAreEnabledWhereTheyCanAct) {
  startWithRows(kFourPairs);
  testing::Parts(window).list->clearSelection();
  EXPECT_FALSE(testing::Parts(window).copyItem->isEnabled());
  EXPECT_FALSE(testing::Parts(window).deleteItem->isEnabled());
  EXPECT_TRUE(testing::Parts(window).selectAllItem->isEnabled());
  EXPECT_FALSE(testing::Parts(window).undoItem->isEnabled());
  clickRow(0);
  EXPECT_TRUE(testing::Parts(window).copyItem->isEnabled());
  EXPECT_TRUE(testing::Parts(window).deleteItem->isEnabled());
  testing::Parts(window).deleteItem->trigger();
  EXPECT_EQ(testing::Parts(window).model->rowCount(), 3);
  EXPECT_TRUE(testing::Parts(window).undoItem->isEnabled());
  EXPECT_FALSE(testing::Parts(window).redoItem->isEnabled());
}

// Rows are copied, deleted and selected only from the list itself; undo
// reaches the list's steps from any control but a text field.
TEST_F(ListEditTest, RowKeysActOnlyInTheListAndUndoFromAnyButton) {
  startWithRows(kFourPairs);
  clickRow(0);
  testing::Parts(window).exportButton->setFocus();
  press(QKeySequence::Delete);
  EXPECT_EQ(testing::Parts(window).model->rowCount(), 4);
  EXPECT_FALSE(testing::Parts(window).copyItem->isEnabled());
  testing::Parts(window).list->setFocus();
  press(QKeySequence::Delete);
  EXPECT_EQ(testing::Parts(window).model->rowCount(), 3);
  testing::Parts(window).exportButton->setFocus();
  press(QKeySequence::Undo);
  EXPECT_EQ(testing::Parts(window).model->rowCount(), 4);
  ra().setFocus();
  QTest::keyClicks(&ra(), "1");
  press(QKeySequence::Undo);  // the field's own typing first
  EXPECT_EQ(testing::Parts(window).model->rowCount(), 4);
  EXPECT_EQ(ManualEntryGroup::EnteredCharacters(ra()), "");
}

// Clicking Clear leaves the focus wherever Qt puts it, often in a text field
// with nothing of its own to undo: Undo there still takes the Clear back.
TEST_F(ListEditTest, UndoInAFieldWithNothingToUndoTakesBackTheListsStep) {
  startWithRows(kFourPairs);
  testing::Parts(window).clearButton->click();
  ra().setFocus();
  ASSERT_FALSE(ra().isUndoAvailable());
  EXPECT_EQ(testing::Parts(window).undoItem->text(), "&Undo Clear");
  press(QKeySequence::Undo);
  EXPECT_EQ(testing::Parts(window).model->rowCount(), 4);
  press(QKeySequence::Redo);
  EXPECT_EQ(testing::Parts(window).model->rowCount(), 0);
}

// An open menu takes the keyboard; the items still follow the control
// that had the focus in the window.
TEST_F(ListEditTest, TheOpenEditMenuActsOnTheListThatHadTheFocus) {
  startWithRows(kFourPairs);
  clickRow(1);
  QMenu* edit = window->menuBar()->actions()[1]->menu();
  edit->popup(window->mapToGlobal(QPoint(40, 20)));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(edit));
  // as a window system does: the popup has the keyboard focus
  edit->setFocusPolicy(Qt::StrongFocus);
  edit->setFocus(Qt::PopupFocusReason);
  testing::Parts(window).editMenu->update();
  EXPECT_TRUE(testing::Parts(window).copyItem->isEnabled());
  EXPECT_TRUE(testing::Parts(window).deleteItem->isEnabled());
  EXPECT_TRUE(testing::Parts(window).selectAllItem->isEnabled());
  testing::Parts(window).deleteItem->trigger();
  edit->close();
  EXPECT_EQ(testing::Parts(window).model->rowCount(), 3);
}

}  // namespace
}  // namespace orvanta
