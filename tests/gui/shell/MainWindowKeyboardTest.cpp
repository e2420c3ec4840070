/*
 * Checks the main window from the keyboard: where focus starts, the Tab order, access keys,
 * standard shortcuts, quitting by key, and the status-bar text for typed pairs. Each test builds
 * on MainWindowTest, whose start() opens the window with the saved list restored and waits for the
 * masks to follow the input format. Keys are always sent to QApplication::focusWidget(), so each
 * key acts from wherever the previous one left focus. The quit test relies on quit() and a second
 * start() sharing the fixture's temporary data folder, so the saved workspace is read back.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QSet>

#include "gui/shell/MainWindowFixture.h"
#include "support/WindowParts.h"

namespace orvanta {
namespace {

// The keyboard: focus, Tab, access keys, shortcuts, and what the status bar
// says about typed pairs.
class KeyboardTest : public MainWindowTest {
protected:
  // Starts the window and makes it active, since shortcuts and access keys reach only the active
  // window; tests that only inspect menu items use start() alone.
  void startActive() {
    start();
    activate();
  }
  // Tab goes to the widget that has focus now, so repeated presses walk the chain one control at a
  // time.
  void pressTab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }
};

TEST_F(KeyboardTest, TheFocusStartsInTheRAField) {
  startActive();
  EXPECT_EQ(QApplication::focusWidget(), &ra());
}

// Tab goes in reading order: the panels and the list-file groups along the
// top, the list, then manual entry; disabled controls are skipped.
TEST_F(KeyboardTest, TabFollowsTheReadingOrder) {
  startActive();
  window->convertPair("10 06", "+20 12");  // Clear is enabled, Enter is not
  // Focus starts on the import layout so that the first Tab lands on Import..., the first entry of
  // the expected order.
  testing::Parts(window).importLayout->setFocus();
  const std::vector<std::pair<const char*, QWidget*>> order = {
      {"Import...", testing::Parts(window).importButton},
      {"export layout", testing::Parts(window).exportLayout},
      {"Export...", testing::Parts(window).exportButton},
      {"list", testing::Parts(window).list},
      {"RA", &ra()},
      {"Dec", &dec()},
      {"mask", testing::Parts(window).manualEntry->maskBox},
      {"Clear", testing::Parts(window).clearButton},
  };
  // Each press must land on the next listed widget; the trace names the step that went wrong.
  for (const auto& [name, widget] : order) {
    SCOPED_TRACE(name);
    pressTab();
    EXPECT_EQ(QApplication::focusWidget(), widget);
  }
  // and round to the top: the input epoch panel's first control
  pressTab();
  // After Clear, focus wraps to the top; only membership in the input epoch panel is checked, and
  // a failure prints the class and object name of whatever got focus.
  EXPECT_TRUE(testing::Parts(window).fromEpoch->isAncestorOf(QApplication::focusWidget()))
      << QApplication::focusWidget()->metaObject()->className() << " "
      << ToStdString(QApplication::focusWidget()->objectName());
}

TEST_F(KeyboardTest, AccessKeysAreUniqueAndReachTheirControls) {
  startActive();
  QMap<QChar, QString> taken;
  // Records the character after the first '&' in lower case, so "&Dec" and "&delete" count as the
  // same key; text with no '&' or ending in '&' has no access key and is skipped.
  auto take = [&taken](const QString& text) {
    const qsizetype amp = text.indexOf(QLatin1Char('&'));
    if (amp < 0 || amp + 1 >= text.size()) return;
    const QChar key = text[amp + 1].toLower();
    EXPECT_FALSE(taken.contains(key)) << ToStdString(text) << " and " << ToStdString(taken.value(key));
    taken.insert(key, text);
  };
  for (QAction* menu : window->menuBar()->actions()) take(menu->text());
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
    if (button->isVisible()) take(button->text());
  // Only labels with a buddy are counted, since a label without one has no control for its key to
  // reach.
  for (QLabel* label : window->findChildren<QLabel*>())
    if (label->buddy()) take(label->text());

  struct Case {
    const char* name;
    Qt::Key key;
    std::function<bool()> done;
  };
  window->convertPair("10 06", "+20 12");
  // The mask state is read first so that the Alt+M case passes whichever way the box started.
  const bool masked = testing::Parts(window).manualEntry->maskBox->isChecked();
  // Clear comes last because it empties the list; the row converted just above is what lets its
  // check, zero rows, show that it was clicked.
  const Case cases[] = {
      {"Dec:", Qt::Key_D, [&] { return QApplication::focusWidget() == &dec(); }},
      {"RA:", Qt::Key_R, [&] { return QApplication::focusWidget() == &ra(); }},
      {"Use data entry mask", Qt::Key_M,
       [&] { return testing::Parts(window).manualEntry->maskBox->isChecked() != masked; }},
      {"Clear", Qt::Key_L, [&] { return testing::Parts(window).model->rowCount() == 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTest::keyClick(QApplication::focusWidget(), c.key, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor(c.done, 1000));  // a button clicks after its pressed look
  }
}

TEST_F(KeyboardTest, TheMenusCarryThePlatformsStandardKeys) {
  start();
  const std::vector<std::pair<const char*, QKeySequence::StandardKey>> items = {
      {"&Import...", QKeySequence::Open},
      {"&Copy", QKeySequence::Copy},
      {"&Delete", QKeySequence::Delete},
      {"Select &All", QKeySequence::SelectAll},
  };
  for (const auto& [text, key] : items) {
    SCOPED_TRACE(text);
    QAction* item = menuItem(QString::fromUtf8(text));
    ASSERT_NE(item, nullptr);
    // Each item must carry exactly the platform's bindings for its standard key, not just one of
    // them.
    EXPECT_EQ(item->shortcuts(), QKeySequence::keyBindings(key));
  }
  const QList<QKeySequence> quitKeys = QKeySequence::keyBindings(QKeySequence::Quit);
  // Exit takes the platform's Quit bindings, or Ctrl+Q where the platform defines none.
  EXPECT_EQ(menuItem("E&xit")->shortcuts(),
            quitKeys.isEmpty() ? QList<QKeySequence>{QKeySequence("Ctrl+Q")} : quitKeys);
  EXPECT_EQ(testing::Parts(window).undoItem->shortcuts(), QKeySequence::keyBindings(QKeySequence::Undo));
  EXPECT_EQ(testing::Parts(window).redoItem->shortcuts(), QKeySequence::keyBindings(QKeySequence::Redo));
  // Export and Clear List only have to exist; no shortcut is asked of them.
  for (const char* item : {"&Export...", "&Clear List"})
    EXPECT_NE(menuItem(QString::fromUtf8(item)), nullptr);
}

TEST_F(KeyboardTest, QuitKeysCloseTheWindowAndKeepTheWorkspace) {
  startActive();
  window->convertPair("10 06", "+20 12");
  // Uses the first combination Exit actually carries, so the test presses whatever the platform
  // assigned.
  const QKeyCombination quitKeys = menuItem("E&xit")->shortcut()[0];
  QTest::keyClick(QApplication::focusWidget(), quitKeys.key(), quitKeys.keyboardModifiers());
  EXPECT_FALSE(window->isVisible());
  // Closing by key must leave the workspace saved: a fresh start in the same folder restores the
  // one converted row.
  quit();
  start();
  EXPECT_EQ(testing::Parts(window).model->rowCount(), 1);
}

TEST_F(KeyboardTest, ReturnOnAPairThatDoesNotReadSaysWhyInTheStatusBar) {
  startActive();
  // The mask box is toggled and settle() waits out the mask timer before any text is set, so the
  // fields take the text under the new mask.
  testing::Parts(window).manualEntry->maskBox->click();
  settle();
  ra().setText("25 00");
  dec().setText("");
  QTest::keyClick(&ra(), Qt::Key_Return);
  EXPECT_EQ(testing::Parts(window).model->rowCount(), 0);
  // Both reasons are given in one message, RA first, joined by "; ".
  EXPECT_EQ(outcome(), "Not entered. RA: Hours must be non-negative and less than 24; Dec: No data!");
  ra().setText("23 00");
  dec().setText("+45 00");
  QTest::keyClick(&ra(), Qt::Key_Return);
  EXPECT_EQ(testing::Parts(window).model->rowCount(), 1);
  // The added pair is echoed in the input format, here to a tenth of a minute.
  EXPECT_EQ(outcome(), "Added 23 00.0 +45 00.0");
  EXPECT_EQ(testing::Parts(window).rowCountLabel->text(), "1 row");
}

// The fields a pair was just entered from are empty, not wrong; what is
// typed next is checked as before.
TEST_F(KeyboardTest, FieldsEmptiedByAnEntryAreNotShownAsErrors) {
  startActive();
  for (QLineEdit* field : {&ra(), &dec()})  // nor at start
    EXPECT_EQ(field->palette().color(QPalette::Text), QColor(Qt::black));
  testing::Parts(window).manualEntry->maskBox->click();
  settle();
  ra().setText("12 30");
  dec().setText("+45 00");
  QTest::keyClick(&ra(), Qt::Key_Return);
  for (QLineEdit* field : {&ra(), &dec()}) {
    SCOPED_TRACE(ToStdString(field->objectName()));
    EXPECT_EQ(field->palette().color(QPalette::Text), QColor(Qt::black));
    // With both fields just emptied by the entry, Enter is disabled again.
    EXPECT_FALSE(enter().isEnabled());
  }
  QTest::keyClicks(&ra(), "25");
  // "25" is an hour out of range, so the RA text turns red at once.
  EXPECT_EQ(ra().palette().color(QPalette::Text), QColor(255, 0, 0));
  ra().clear();  // emptied by the user: that is a field without data again
  EXPECT_EQ(ra().palette().color(QPalette::Text), QColor(255, 0, 0));
}

TEST_F(KeyboardTest, AboutNamesTheVersionTheModelTheFramesAndTheEpochs) {
  start();
  QAction* about = menuItem("&About Orvanta");
  ASSERT_NE(about, nullptr);
  about->trigger();
  // Every fragment must appear in the text FakeDialogs captured from the About box.
  for (const char* part :
       {"Orvanta 2.0", "IAU 1976", "FK5, FK4, ICRS, Galactic, Ecliptic and Apparent", "eraIcrs2g", "astropy",
        "J2000.0", "B1950.0", "JNow", "<b>Star motion:</b> applied to rows imported with motion columns"}) {
    SCOPED_TRACE(part);
    EXPECT_TRUE(dialogs->aboutText.contains(QString::fromUtf8(part)));
  }
}

}  // namespace
}  // namespace orvanta
