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
#include <optional>
#include <vector>

#include "core/Platform.h"
#include "core/settings/Preferences.h"
#include "gui/QtText.h"
#include "gui/epochs/EpochSelector.h"
#include "gui/formats/FormatSelector.h"
#include "gui/workspace/Dialogs.h"
#include "gui/shell/MainWindow.h"
#include "gui/widgets/Popup.h"
#include "gui/workspace/ListEdits.h"
#include "gui/workspace/ManualEntryGroup.h"
#include "gui/workspace/ResultListModel.h"
#include "gui/shell/MainWindowFixture.h"
#include "support/AllocationLimit.h"
#include "support/TempFolder.h"
#include "support/WindowParts.h"

namespace orvanta {
namespace {

TEST_F(MainWindowTest, FirstRunShowsTheDefaults) {
  start();
  EXPECT_EQ(testing::Parts(window).inFormat->format().AsString(),
            "HH MM\t+DD MM\tN\t1\t1");  // "." locale: not localised
  EXPECT_EQ(testing::Parts(window).outFormat->format().AsString(), "HH MM SS\t+DD MM SS\tN\t1\t0");
  EXPECT_TRUE(testing::Parts(window).manualEntry->maskBox->isChecked());
  EXPECT_EQ(testing::Parts(window).importLayout->Value(), "Tab-separated");
  EXPECT_EQ(testing::Parts(window).exportLayout->Value(), "Tab-separated");
  EXPECT_EQ(heading(0), "Input RA (2000.0)");
  EXPECT_EQ(heading(3), "Output Dec (2000.0)");
  EXPECT_EQ(testing::Parts(window).model->rowCount(), 0);
  EXPECT_FALSE(testing::Parts(window).clearButton->isEnabled());
  EXPECT_FALSE(enter().isEnabled());
  EXPECT_EQ(ra().placeholderText(), "HH MM");
  EXPECT_EQ(dec().placeholderText(), "+DD MM");
  // An empty field away from the focus wears no mask, so its cue text shows
  // (the focus starts in the RA field).
  EXPECT_EQ(dec().inputMask(), "");
  EXPECT_EQ(window->contentHeight(), MainWindow::kHeight);
}

TEST_F(MainWindowTest, TheListStripesItsEvenRows) {
  start();
  const QPalette palette = testing::Parts(window).list->palette();
  EXPECT_TRUE(testing::Parts(window).list->alternatingRowColors());
  // The view paints AlternateBase on odd rows, so Base is the even rows' colour.
  EXPECT_EQ(palette.color(QPalette::Base), QColor(239, 239, 239));
  EXPECT_NE(palette.color(QPalette::AlternateBase), QColor(239, 239, 239));
}

TEST_F(MainWindowTest, TypingAPairAndPressingEnterAddsOneRow) {
  start();
  testing::Parts(window).manualEntry->maskBox->click();  // masks off: type free text
  settle();
  window->activateWindow();
  ra().setText("12 30.0");
  dec().setText("+45 00.0");
  EXPECT_TRUE(enter().isEnabled());
  QTest::mouseClick(&enter(), Qt::LeftButton);
  ASSERT_EQ(testing::Parts(window).model->rowCount(), 1);
  EXPECT_EQ(cell(0, 0), "12 30.0");
  EXPECT_EQ(cell(0, 1), "+45 00.0");
  EXPECT_EQ(cell(0, 2), "12 30 00.0");  // same epochs: the input, in the output format
  EXPECT_EQ(ra().text(), "");
  EXPECT_EQ(dec().text(), "");
  EXPECT_FALSE(enter().isEnabled());
  EXPECT_EQ(ra().toolTip(), "No data!");
  EXPECT_TRUE(testing::Parts(window).clearButton->isEnabled());
  EXPECT_TRUE(testing::Parts(window).list->selectionModel()->isRowSelected(0, {}));
  if (QApplication::focusWidget()) {
    EXPECT_EQ(QApplication::focusWidget(), &ra());
  }
}

TEST_F(MainWindowTest, ABadFieldTurnsRedWithTheReadersMessage) {
  start();
  testing::Parts(window).manualEntry->maskBox->click();
  settle();
  ra().setText("25 00");
  EXPECT_EQ(ra().toolTip(), "Hours must be non-negative and less than 24");
  EXPECT_EQ(ra().palette().color(QPalette::Text), QColor(255, 0, 0));
  dec().setText("+45 00");
  EXPECT_FALSE(enter().isEnabled());
  ra().setText("23 00");
  EXPECT_EQ(ra().toolTip(), "");
  EXPECT_EQ(ra().palette().color(QPalette::Text), QColor(Qt::black));
  EXPECT_TRUE(enter().isEnabled());
}

TEST_F(MainWindowTest, TypographicCharactersTypedReadAsTheUserMeans) {
  start();
  testing::Parts(window).manualEntry->maskBox->click();
  settle();
  ra().setText(QString::fromUtf8("12\u200930.0"));
  dec().setText(QString::fromUtf8("\u221245\u00A000.0"));
  EXPECT_EQ(ra().toolTip(), "");
  EXPECT_EQ(dec().toolTip(), "");
  ASSERT_TRUE(enter().isEnabled());
  QTest::mouseClick(&enter(), Qt::LeftButton);
  ASSERT_EQ(testing::Parts(window).model->rowCount(), 1);
  EXPECT_EQ(cell(0, 0), "12 30.0");
  EXPECT_EQ(cell(0, 1), "-45 00.0");
  dec().setText(QString::fromUtf8("+45 0\u2032"));
  EXPECT_EQ(dec().toolTip(), QString::fromUtf8("Unexpected \"\u2032\" after the minutes"));
}

// A text the input layout refuses names the part that is wrong, and the
// layout that reads it; nothing is left over after the last field.
TEST_F(MainWindowTest, ARefusedTextSaysWhichLayoutReadsIt) {
  start();
  testing::Parts(window).manualEntry->maskBox->click();  // no mask, so the text stands as typed
  testing::Parts(window).manualEntry->setInputFormat(RADecFormat("HH:MM:SS\t+DD:MM:SS\tN\t0\t0"));
  settle();
  ra().setText("12 30 45");
  EXPECT_EQ(ToStdString(ra().toolTip()), "Expected \":\" after the hours; reads as HH MM SS");
  ra().setText("12:30:45:99");
  EXPECT_EQ(ToStdString(ra().toolTip()), "Unexpected \":99\" after the seconds");
  dec().setText("+45:00:00 junk");
  EXPECT_EQ(dec().toolTip(), "Unexpected \"junk\" after the seconds");
  EXPECT_FALSE(enter().isEnabled());
}

TEST_F(MainWindowTest, DeclinationSignRuleWithTheMask) {
  start();
  ASSERT_TRUE(testing::Parts(window).manualEntry->maskBox->isChecked());
  QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(&dec(), &focusIn);
  EXPECT_NE(dec().inputMask(), "");
  QTest::keyClick(&dec(), Qt::Key_4);
  EXPECT_EQ(ManualEntryGroup::EnteredCharacters(dec()), "+4");  // the digit is kept after the sign
  QTest::keyClicks(&dec(), "530");                              // typing goes on after it
  EXPECT_EQ(ManualEntryGroup::EnteredCharacters(dec()), "+4530");
  EXPECT_EQ(ManualEntryGroup::FieldText(dec()), "+45 30.");  // the mask's own point, as shown
  EXPECT_EQ(dec().toolTip(), "");
  QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(&dec(), &focusOut);
  EXPECT_NE(dec().inputMask(), "");  // a field with text keeps its mask
  testing::Parts(window).manualEntry->maskBox->click();
  settle();
  dec().setText("4");
  EXPECT_EQ(dec().text(), "4");
}

// What is shown is what is read: 4500 typed into an empty masked field
// after a click anywhere in it is +45 00.
TEST_F(MainWindowTest, TypingIntoAnEmptyMaskedFieldFillsItFromTheStart) {
  start();
  window->activateWindow();
  for (const QPoint click : {QPoint(60, 10), QPoint(2, 10)}) {
    dec().clear();
    dec().setFocus();
    QTest::mouseClick(&dec(), Qt::LeftButton, {}, click);
    QTest::keyClicks(&dec(), "4500");
    EXPECT_EQ(ManualEntryGroup::FieldText(dec()), "+45 00.") << click.x();
    std::string error;
    EXPECT_DOUBLE_EQ(testing::Parts(window).inFormat->format().ImportDec(
                         ToStdString(ManualEntryGroup::FieldText(dec())), error),
                     45.0);
  }
}

TEST_F(MainWindowTest, ReturnInAFieldEntersThePairOnlyWhenEnterIsEnabled) {
  start();
  testing::Parts(window).manualEntry->maskBox->click();
  settle();
  ra().setText("12 30.0");
  QTest::keyClick(&ra(), Qt::Key_Return);
  EXPECT_EQ(testing::Parts(window).model->rowCount(), 0);
  dec().setText("+45 00.0");
  QTest::keyClick(&dec(), Qt::Key_Return);
  EXPECT_EQ(testing::Parts(window).model->rowCount(), 1);
  EXPECT_EQ(ra().text(), "");
}

// Notes, as the window hides, whether its settings file was there yet.
class HideWatch : public QObject {
public:
  explicit HideWatch(std::filesystem::path file) : file(std::move(file)) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Hide) fileAtHide = std::filesystem::exists(file);
    return false;
  }
  std::filesystem::path file;
  std::optional<bool> fileAtHide;
};

// A long list takes seconds to save: the window must be gone before the
// file is written, never standing frozen, and the file still be whole.
TEST_F(MainWindowTest, ClosingHidesTheWindowBeforeTheWorkspaceIsWritten) {
  start();
  window->convertPair("10 06", "+20 12");
  window->convertPair("11 30", "-05 00");
  HideWatch watch(settingsFile());
  window->installEventFilter(&watch);
  EXPECT_TRUE(window->close());
  ASSERT_TRUE(watch.fileAtHide.has_value());
  EXPECT_FALSE(*watch.fileAtHide);
  window->removeEventFilter(&watch);
  window.reset();
  workspace.reset();
  start();
  ASSERT_EQ(testing::Parts(window).model->rowCount(), 2);
  EXPECT_TRUE(cell(1, 0).startsWith("11 30"));
}

TEST_F(MainWindowTest, FileExitStoresTheWorkspace) {
  start();
  window->convertPair("10 06", "+20 12");
  QAction* exit = nullptr;
  for (QAction* menu : window->menuBar()->actions())
    for (QAction* item : menu->menu()->actions())
      if (item->text() == "E&xit") exit = item;
  ASSERT_NE(exit, nullptr);
  exit->trigger();
  EXPECT_FALSE(window->isVisible());
  window.reset();
  workspace->settings().Close();
  workspace.reset();
  start();
  EXPECT_EQ(testing::Parts(window).model->rowCount(), 1);
}

// The rows always show what their headings say.
TEST_F(MainWindowTest, EpochAndFormatChangesConvertTheRowsAgain) {
  start();
  window->convertPair("10 06", "+20 12");
  const QString atJ2000 = cell(0, 2);
  testing::Parts(window).toEpoch->setSerialised(R"({"epochPopup":1,"epochDate":"2010-03-05"})");
  EXPECT_EQ(heading(2), "Output RA (1950.0)");
  EXPECT_NE(cell(0, 2), atJ2000);
  const QString expected = ToQString(CoordinateConverter(testing::Parts(window).inFormat->format(),
                                                         testing::Parts(window).outFormat->format(),
                                                         testing::Parts(window).fromEpoch->epochJulian(),
                                                         testing::Parts(window).toEpoch->epochJulian())
                                         .Convert("10 06", "+20 12")
                                         .outputRA);
  EXPECT_EQ(cell(0, 2), expected);

  auto* raLayout = testing::Parts(window).outFormat->findChild<QComboBox*>("RAFormat");
  ASSERT_NE(raLayout, nullptr);
  raLayout->setCurrentIndex(raLayout->currentIndex() + 1);  // as a user's choice does
  const QString newLayout = ToQString(CoordinateConverter(testing::Parts(window).inFormat->format(),
                                                          testing::Parts(window).outFormat->format(),
                                                          testing::Parts(window).fromEpoch->epochJulian(),
                                                          testing::Parts(window).toEpoch->epochJulian())
                                          .Convert("10 06", "+20 12")
                                          .outputRA);
  EXPECT_NE(newLayout, expected);
  EXPECT_EQ(cell(0, 2), newLayout);
}

TEST_F(MainWindowTest, ACancelledConversionPutsThePreviousEpochsBack) {
  start();
  ResultTable rows;
  const CoordinateConverter converter(
      testing::Parts(window).inFormat->format(), testing::Parts(window).outFormat->format(),
      testing::Parts(window).fromEpoch->epochJulian(), testing::Parts(window).toEpoch->epochJulian());
  for (int i = 0; i < 50000; ++i) rows.append(converter.Convert("10 06", "+20 12"));
  testing::Parts(window).model->appendRows(rows);
  const QString before = cell(49999, 2);
  const QString epochBefore = testing::Parts(window).toEpoch->serialised();
  dialogs->cancelAfterUpdates = 0;
  testing::Parts(window).toEpoch->setSerialised(R"({"epochPopup":1,"epochDate":"2010-03-05"})");
  EXPECT_EQ(testing::Parts(window).toEpoch->serialised(), epochBefore);
  EXPECT_EQ(heading(2), "Output RA (2000.0)");
  EXPECT_EQ(cell(49999, 2), before);
}

// The saved rows come back as they were left, whatever format or locale
// the list shows at the next start.
TEST_F(MainWindowTest, ARestartAfterAnInputFormatChangeKeepsTheRows) {
  start();
  testing::Parts(window).inFormat->setFormat(RADecFormat("HH:MM:SS\t+DD:MM:SS\tN\t2\t1"));
  window->convertPair("12:30:00", "+45:00:00");
  window->convertPair("01:07:18.78", "-04:05:06.1");
  testing::Parts(window).inFormat->setFormat(RADecFormat("HH MM SS\t+DD MM SS\tN\t2\t1"));
  quit();
  start();
  ASSERT_EQ(testing::Parts(window).model->rowCount(), 2);
  EXPECT_EQ(cell(0, 0), "12 30 00.00");
  EXPECT_EQ(cell(1, 0), "01 07 18.78");
  EXPECT_EQ(cell(1, 1), "-04 05 06.1");
}

// Rows saved without their positions (by an earlier version) come back from
// their texts: a localised format wrote the point of the locale it ran
// under, which is read under another locale too; texts that do not read at
// all are left out and told, never made 00 00.
TEST_F(MainWindowTest, SavedTextsComeBackUnderAnotherLocalesDecimalPoint) {
  decimalSeparator = ",";
  start();
  window->convertPair("10 06,0", "+20 12,5");
  window->convertPair("11 00,0", "-05 30,0");
  const QString output = QString(cell(0, 2) + cell(0, 3)).replace(',', '.');
  quit();
  std::string text = testing::ReadFile(settingsFile());
  const auto positions = text.find("<key>Contents.Positions</key>");
  ASSERT_NE(positions, std::string::npos);
  text.erase(positions, text.find("</data>", positions) + 7 - positions);
  const auto second = text.find("11 00,0");
  ASSERT_NE(second, std::string::npos);
  testing::WriteFile(settingsFile(), text.replace(second, 7, "11 00x0"));

  decimalSeparator = ".";
  start();
  ASSERT_EQ(testing::Parts(window).model->rowCount(), 1);
  EXPECT_EQ(cell(0, 0), "10 06.0");
  EXPECT_EQ(cell(0, 1), "+20 12.5");
  EXPECT_EQ(cell(0, 2) + cell(0, 3), output);
  ASSERT_EQ(dialogs->messages.size(), 1);
  EXPECT_TRUE(dialogs->messages[0].contains(
      "1 row of the saved list could not be read in the input format and was left out (the first: "
      "\"11 00x0\" \"-05 30,0\")."))
      << dialogs->messages[0].toStdString();
}

TEST_F(MainWindowTest, RestartFindsTheWorkspaceAsItWasLeft) {
  start();
  testing::Parts(window).fromEpoch->setSerialised(R"({"epochPopup":1,"epochDate":"2010-03-05"})");
  testing::Parts(window).toEpoch->setSerialised(R"({"epochPopup":5,"epochDate":"1987-04-12"})");
  testing::Parts(window).inFormat->setFormat(RADecFormat(std::string_view("HH:MM:SS\t+DD:MM:SS\tN\t2\t1")));
  testing::Parts(window).outFormat->setFormat(RADecFormat(std::string_view("DDD\tDD\tN\t4\t4")));
  testing::Parts(window).manualEntry->maskBox->setChecked(false);
  testing::Parts(window).importLayout->setValue("Comma-separated");
  testing::Parts(window).exportLayout->setValue("Space-separated");
  window->convertPair("10:06:00.123", "+20:12:00.05");
  window->convertPair("01:02:03", "-04:05:06");
  window->move(40, 60);
  window->setContentHeight(640);
  const QString firstOutput = cell(0, 2);
  quit();
  ASSERT_TRUE(std::filesystem::exists(settingsFile()));

  start();
  EXPECT_EQ(testing::Parts(window).fromEpoch->serialised(), R"({"epochDate":"2010-03-05","epochPopup":1})");
  EXPECT_NEAR(testing::Parts(window).toEpoch->epochYear(), 1987.0 + 101.0 / 365.25, 1e-9);
  EXPECT_EQ(testing::Parts(window).inFormat->format().AsString(), "HH:MM:SS\t+DD:MM:SS\tN\t2\t1");
  EXPECT_EQ(testing::Parts(window).outFormat->format().AsString(), "DDD\tDD\tN\t4\t4");
  EXPECT_FALSE(testing::Parts(window).manualEntry->maskBox->isChecked());
  EXPECT_EQ(testing::Parts(window).importLayout->Value(), "Comma-separated");
  EXPECT_EQ(testing::Parts(window).exportLayout->Value(), "Space-separated");
  EXPECT_EQ(window->pos(), QPoint(40, 60));
  EXPECT_EQ(window->contentHeight(), 640);
  ASSERT_EQ(testing::Parts(window).model->rowCount(), 2);
  EXPECT_EQ(cell(0, 0), "10:06:00.12");
  EXPECT_EQ(cell(0, 2), firstOutput);
  EXPECT_EQ(cell(1, 1), "-04:05:06.0");
}

TEST_F(MainWindowTest, ARunThatChangesNothingWritesNoFile) {
  start();
  window->convertPair("10 06", "+20 12");
  quit();
  const auto written = std::filesystem::last_write_time(settingsFile());
  const std::string bytes = testing::ReadFile(settingsFile());
  std::filesystem::last_write_time(settingsFile(), written - std::chrono::hours(1));
  start();
  quit();
  EXPECT_EQ(std::filesystem::last_write_time(settingsFile()), written - std::chrono::hours(1));
  EXPECT_EQ(testing::ReadFile(settingsFile()), bytes);
}

TEST_F(MainWindowTest, ClosingBeforeTheListIsRestoredKeepsTheSavedList) {
  start();
  window->convertPair("10 06", "+20 12");
  window->convertPair("11 06", "+21 12");
  quit();

  workspace = SavedWorkspace::Open();
  workspace->settings().MakeFolder();
  window = std::make_unique<MainWindow>(*workspace, decimalSeparator);
  window->open();
  quit();  // before the saved list began to arrive

  start();
  EXPECT_EQ(testing::Parts(window).model->rowCount(), 2);
}

// A count that does not match the stored rows makes up no "00 00.0" rows
// and hides none: the stored rows come back, and the user is told.
TEST_F(MainWindowTest, ASavedCountThatDoesNotMatchTheStoredRowsIsNotFollowed) {
  for (const std::int64_t count : {std::int64_t{4000000000000}, std::int64_t{1}, std::int64_t{-2}}) {
    SCOPED_TRACE(count);
    {
      Preferences damaged("Orvanta", "Preferences.xml");
      damaged.SetValue("nContents", count);
      damaged.SetValue("Contents.RA.0", std::string("10 06.0"));
      damaged.SetValue("Contents.Dec.0", std::string("+20 12.0"));
      damaged.SetValue("Contents.RA.1", std::string("11 00.0"));
      damaged.SetValue("Contents.Dec.1", std::string("-01 00.0"));
      damaged.Close();
    }
    start();
    ASSERT_EQ(testing::Parts(window).model->rowCount(), 2);
    EXPECT_EQ(cell(0, 0), "10 06.0");
    EXPECT_EQ(cell(1, 0), "11 00.0");
    ASSERT_EQ(dialogs->messages.size(), 1);
    EXPECT_EQ(dialogs->messages[0],
              QString("The saved list does not match its stored count of %1: 2 rows were "
                      "found and restored.")
                  .arg(count));
    quit();
    Preferences saved("Orvanta", "Preferences.xml");
    EXPECT_EQ(saved.IntegerValue("nContents", 0), 2);
    EXPECT_EQ(saved.TextValue("Contents.RA.1", ""), "11 00.0");
  }
}

TEST_F(MainWindowTest, ClearEmptiesTheListAndIsSaved) {
  start();
  window->convertPair("10 06", "+20 12");
  testing::Parts(window).clearButton->click();
  EXPECT_EQ(testing::Parts(window).model->rowCount(), 0);
  EXPECT_FALSE(testing::Parts(window).clearButton->isEnabled());
  quit();
  start();
  EXPECT_EQ(testing::Parts(window).model->rowCount(), 0);
}

// Rows the list no longer has must not stay in the file: they cost space
// and time at every start, and the positions stay readable.
TEST_F(MainWindowTest, ShrinkingTheListShrinksTheSettingsFile) {
  start();
  for (int i = 0; i < 3; ++i) window->convertPair("10 06", "+20 12");
  quit();
  start();
  testing::Parts(window).clearButton->click();
  window->convertPair("11 00", "+21 00");
  quit();
  const std::string text = testing::ReadFile(settingsFile());
  EXPECT_NE(text.find("Contents.RA.0"), std::string::npos);
  EXPECT_EQ(text.find("Contents.RA.1"), std::string::npos);
  EXPECT_EQ(text.find("Contents.Dec.2"), std::string::npos);
}

TEST_F(MainWindowTest, AnUnreadableSettingsFileIsToldAtStart) {
  std::filesystem::create_directories(settingsFile().parent_path());
  testing::WriteFile(settingsFile(), "<not a settings file");
  start();
  ASSERT_EQ(dialogs->messages.size(), 1);
  EXPECT_TRUE(dialogs->messages[0].contains("Preferences.xml\u201D could not be read"));
  EXPECT_TRUE(dialogs->messages[0].contains("Preferences.xml.unreadable"));
}

// A save that fails at exit is told with its reason; the user may try
// again, export the list, stay, or quit without saving.
TEST_F(MainWindowTest, ASaveThatFailsAtExitIsToldAndTheWindowCanStay) {
  std::filesystem::create_directories(settingsFile());  // a folder where the file should be
  start();
  dialogs->messages.clear();
  window->convertPair("10 06", "+20 12");
  dialogs->saveFailureAnswers = {SaveFailureChoice::Retry, SaveFailureChoice::KeepOpen};
  EXPECT_FALSE(window->close());
  EXPECT_TRUE(window->isVisible());
  ASSERT_EQ(dialogs->messages.size(), 2);
  EXPECT_TRUE(dialogs->messages[0].startsWith("The workspace could not be saved to "));
  EXPECT_TRUE(dialogs->messages[0].contains("Preferences.xml"));

  const auto exported = folder / "rescued.txt";
  dialogs->saveAnswer = ToQString(exported.string());
  EXPECT_FALSE(window->quitUnsaved());
  dialogs->saveFailureAnswers = {SaveFailureChoice::ExportList};  // then quit without saving
  EXPECT_TRUE(window->close());
  EXPECT_NE(testing::ReadFile(exported).find("10 06.0"), std::string::npos);
  // The program then ends with a status that says the workspace was not saved.
  EXPECT_TRUE(window->quitUnsaved());
}

// Memory that runs out while the workspace is stored at exit is a failed
// save like any other: told, with the old file kept.
TEST_F(MainWindowTest, MemoryRunningOutAtExitIsAFailedSave) {
  start();
  window->convertPair("10 06", "+20 12");
  quit();
  const std::string saved = testing::ReadFile(settingsFile());
  start();
  ResultTable rows;
  for (int i = 0; i < 60'000; ++i)
    rows.append(ResultRow{"10 06." + std::to_string(i % 10), "+20 12.0", "x", "y", 10.1, 20.2});
  testing::Parts(window).model->appendRows(rows);
  dialogs->messages.clear();
  {
    const testing::AllocationLimit limit(512 * 1024);
    EXPECT_TRUE(window->close());
    EXPECT_GT(testing::AllocationLimit::refused(), 0u);
  }
  ASSERT_EQ(dialogs->messages.size(), 1);
  EXPECT_EQ(dialogs->messages[0], QString("The workspace could not be saved to %1: out of memory.")
                                      .arg(ToQString(settingsFile().string())));
  EXPECT_TRUE(window->quitUnsaved());
  // As the program ends then: the store is not closed, so nothing is written.
  window.reset();
  workspace.reset();
  EXPECT_EQ(testing::ReadFile(settingsFile()), saved);
}

// Below the layout's height the content keeps it and scrolls; the list and
// the bottom row keep their distances to the content's edges.
TEST_F(MainWindowTest, BelowTheLayoutsHeightTheContentKeepsItsPlaces) {
  start();
  window->resize(1200, 300);
  EXPECT_EQ(window->width(), 1200);
  EXPECT_EQ(window->contentHeight(), MainWindow::kMinimumHeight);
  EXPECT_EQ(testing::Parts(window).list->height(), 172);
  EXPECT_EQ(testing::Parts(window).manualEntry->y(), MainWindow::kMinimumHeight - 79);
  EXPECT_EQ(testing::Parts(window).clearButton->y(), MainWindow::kMinimumHeight - 72);
}

// An FK4 B1950.0 list to ICRS in the window: the headings name the frames,
// their tooltips the instants, and the rows are the frame conversion's.
TEST_F(MainWindowTest, AFrameChangeConvertsTheRowsAgainAndHeadsThem) {
  start();
  window->convertPair("10 06", "+20 12");
  const QString fk5 = cell(0, 2);
  testing::Parts(window).fromEpoch->findChild<Popup*>("framePopup")->setValue("FK4");
  testing::Parts(window).toEpoch->findChild<Popup*>("framePopup")->setValue("ICRS");
  EXPECT_EQ(heading(0), "Input RA (FK4 B1950.0)");
  EXPECT_EQ(heading(3), "Output Dec (ICRS)");
  EXPECT_EQ(testing::Parts(window).model->headerData(0, Qt::Horizontal, Qt::ToolTipRole).toString(),
            "FK4, equinox B1950.0 (JD 2433282.42346)");
  EXPECT_EQ(testing::Parts(window).model->headerData(2, Qt::Horizontal, Qt::ToolTipRole).toString(), "ICRS");
  const QString expected =
      ToQString(CoordinateConverter(testing::Parts(window).inFormat->format(),
                                    testing::Parts(window).outFormat->format(),
                                    FramedEpoch{ReferenceFrame::FK4, 0}, FramedEpoch{ReferenceFrame::ICRS, 0})
                    .Convert("10 06", "+20 12")
                    .outputRA);
  EXPECT_EQ(cell(0, 2), expected);
  EXPECT_NE(cell(0, 2), fk5);
}

TEST_F(MainWindowTest, ExactEpochsMoveThePresetsToTheirEpochs) {
  start();
  testing::Parts(window).fromEpoch->setSerialised(R"({"epochPopup":1,"epochDate":"2010-03-05"})");
  // Fine enough to show the 0.077 days between B1950.0's two readings.
  testing::Parts(window).outFormat->setFormat(RADecFormat(std::string_view("HH MM SS\t+DD MM SS\tN\t4\t3")));
  window->convertPair("10 06", "+20 12");
  EXPECT_EQ(testing::Parts(window).model->headerData(0, Qt::Horizontal, Qt::ToolTipRole).toString(),
            "FK5, equinox JD 2433282.5");
  const QString calendar = cell(0, 2);
  testing::Parts(window).exactEpochsItem->trigger();
  EXPECT_TRUE(testing::Parts(window).exactEpochsItem->isChecked());
  EXPECT_EQ(testing::Parts(window).model->headerData(0, Qt::Horizontal, Qt::ToolTipRole).toString(),
            "FK5, equinox JD 2433282.42346");
  EXPECT_EQ(testing::Parts(window).model->headerData(2, Qt::Horizontal, Qt::ToolTipRole).toString(),
            "FK5, equinox JD 2451545.0");
  EXPECT_EQ(heading(0), "Input RA (B1950.0)");  // named as the exact epoch it now is
  EXPECT_NE(cell(0, 2), calendar);
}

TEST_F(MainWindowTest, FramesAndTheSwitchComeBackAfterARestart) {
  start();
  testing::Parts(window).fromEpoch->setFrame(ReferenceFrame::FK4);
  testing::Parts(window).toEpoch->setFrame(ReferenceFrame::ICRS);
  testing::Parts(window).exactEpochsItem->setChecked(true);
  quit();
  const std::string bytes = testing::ReadFile(settingsFile());
  EXPECT_NE(bytes.find("<key>fromFrame</key>"), std::string::npos);
  start();
  EXPECT_EQ(testing::Parts(window).fromEpoch->frame(), ReferenceFrame::FK4);
  EXPECT_EQ(testing::Parts(window).toEpoch->frame(), ReferenceFrame::ICRS);
  EXPECT_TRUE(testing::Parts(window).exactEpochsItem->isChecked());
  EXPECT_EQ(heading(1), "Input Dec (FK4 B1950.0)");
}

// The window opens on a quick look at the settings while the whole file is
// read; the rare file whose look misses an entry (another program wrote two
// on one line) has the controls opened again on what the file holds.
TEST_F(MainWindowTest, ControlsOpenAgainWhenTheQuickLookMissedAnEntry) {
  start();
  window->convertPair("10 06", "+20 12");
  testing::Parts(window).toEpoch->setSerialised(R"({"epochPopup":1,"epochDate":"2010-03-05"})");
  testing::Parts(window).exactEpochsItem->setChecked(true);
  const QString converted = cell(0, 2);
  quit();
  std::string text = testing::ReadFile(settingsFile());
  // Each entry onto the line of the entry before it.
  for (const std::string key : {"toEpochA", "ExactEpochs"}) {
    const std::size_t entry = text.find("\t<key>" + key + "</key>\n\t");
    ASSERT_NE(entry, std::string::npos) << key;
    text.erase(entry + key.size() + std::string_view("\t<key></key>").size(), 2);
    text.erase(entry - 1, 1);
  }
  testing::WriteFile(settingsFile(), text);

  startBeforeTheList();
  window->restoreRows();
  settle();
  EXPECT_TRUE(testing::Parts(window).exactEpochsItem->isChecked());
  EXPECT_EQ(heading(2), "Output RA (B1950.0)");
  ASSERT_EQ(testing::Parts(window).model->rowCount(), 1);
  EXPECT_EQ(cell(0, 2), converted);
  // The list came back once, and is saved with its row.
  quit();
  const std::string saved = testing::ReadFile(settingsFile());
  EXPECT_NE(saved.find("<key>Contents.RA.0</key>"), std::string::npos);
  EXPECT_NE(saved.find("<key>nContents</key>\n\t<integer>1</integer>"), std::string::npos);
}

// A window closed while the settings are still being read stores what the
// file holds, not what the quick look missed.
TEST_F(MainWindowTest, ClosingBeforeTheSettingsAreReadKeepsWhatTheLookMissed) {
  start();
  window->convertPair("10 06", "+20 12");
  testing::Parts(window).toEpoch->setSerialised(R"({"epochPopup":1,"epochDate":"2010-03-05"})");
  quit();
  std::string text = testing::ReadFile(settingsFile());
  const std::size_t entry = text.find("\t<key>toEpochA</key>\n\t");
  ASSERT_NE(entry, std::string::npos);
  text.erase(entry + std::string_view("\t<key>toEpochA</key>").size(), 2);
  text.erase(entry - 1, 1);
  testing::WriteFile(settingsFile(), text);

  startBeforeTheList();
  quit();
  startBeforeTheList();
  window->restoreRows();
  settle();
  EXPECT_EQ(heading(2), "Output RA (1950.0)");
  EXPECT_EQ(testing::Parts(window).model->rowCount(), 1);
}

// Files of earlier versions have no frame keys; a run that leaves the frames
// alone adds none.
TEST_F(MainWindowTest, DefaultFramesWriteNoNewKeys) {
  start();
  quit();
  const std::string bytes = testing::ReadFile(settingsFile());
  for (const char* key : {"fromFrame", "toFrame", "ExactEpochs"}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(bytes.find(key), std::string::npos);
  }
  start();
  EXPECT_EQ(testing::Parts(window).fromEpoch->frame(), ReferenceFrame::FK5);
  EXPECT_FALSE(testing::Parts(window).exactEpochsItem->isChecked());
}

class ListFileTest : public MainWindowTest {};

TEST_F(ListFileTest, ImportReportsLinesThatCouldNotBeRead) {
  start();
  const auto file = folder / "in.txt";
  std::string lines = "12 30\t+45 00\n25 00\t+45 00\nnothing\nab cd\tef\n";
  for (int i = 0; i < 10; ++i) lines += "Input RA (2000.0)\tInput Dec (2000.0)\n";
  testing::WriteFile(file, lines);
  dialogs->openAnswer = ToQString(file.string());
  testing::Parts(window).importButton->click();
  EXPECT_EQ(testing::Parts(window).model->rowCount(), 1);  // only the line that reads cleanly
  ASSERT_EQ(dialogs->messages.size(), 1);
  EXPECT_TRUE(dialogs->messages[0].contains("Line 2: RA: Hours must be non-negative and less than 24"));
  EXPECT_TRUE(dialogs->messages[0].contains("Line 3: fewer than two fields"));
  EXPECT_TRUE(dialogs->messages[0].contains("12 lines could not be read"));
  // Every problem is in the details, not only the first few.
  EXPECT_TRUE(dialogs->reportDetails.contains(
      "Line 14: RA: Expected the hours, found \"Input\"; Dec: Expected the degrees, found \"Input\"\n"
      "    Input RA (2000.0)\tInput Dec (2000.0)\n"));
  EXPECT_EQ(dialogs->reportDetails.count("\n"), 2 * 13);  // each line's reason and text
  EXPECT_TRUE(testing::Parts(window).list->selectionModel()->isRowSelected(0, {}));
}

// The most common plain text of all: RA and Dec with blanks inside, one
// star a line, blank-separated. Read over six fields, never as 05:00:00
// +35:00:00, and shown in the layouts they were written in.
TEST_F(ListFileTest, SixBlankSeparatedFieldsReadAsRAAndDec) {
  start();
  testing::Parts(window).inFormat->setFormat(RADecFormat("HH:MM:SS\t+DD:MM:SS\tN\t0\t0"));
  testing::Parts(window).importLayout->setValue("Space-separated");
  const auto file = folder / "in.txt";
  testing::WriteFile(file, "05 35 17.3 -05 23 28\n05 35 15.8  -05 23 14\n");
  dialogs->openAnswer = ToQString(file.string());
  testing::Parts(window).importButton->click();
  EXPECT_EQ(dialogs->previewsShown, 1);
  EXPECT_EQ(dialogs->previewProposal.columns, (ListColumns{0, 3, std::nullopt, 3, 3}));
  EXPECT_TRUE(dialogs->messages.isEmpty()) << ToStdString(dialogs->messages.join("\n"));
  ASSERT_EQ(testing::Parts(window).model->rowCount(), 2);
  EXPECT_EQ(testing::Parts(window).model->index(0, 0).data().toString(), "05 35 17.3");
  EXPECT_EQ(testing::Parts(window).model->index(0, 1).data().toString(), "-05 23 28");
  EXPECT_EQ(testing::Parts(window).inFormat->format().AsString(), "HH MM SS\t+DD MM SS\tN\t1\t0");
  // Chosen in the preview, the window's own layouts read the same fields.
  testing::Parts(window).clearButton->click();
  ImportChoice colons = dialogs->previewProposal;
  colons.format = RADecFormat("HH:MM:SS\t+DD:MM:SS\tN\t1\t0");
  dialogs->previewChoice = colons;
  testing::Parts(window).importButton->click();
  ASSERT_EQ(testing::Parts(window).model->rowCount(), 2);
  EXPECT_EQ(testing::Parts(window).model->index(1, 0).data().toString(), "05:35:15.8");
}

// Where the window's format does not read a file, the layouts it is found
// in become the input format's, so the rows show their input as written.
TEST_F(ListFileTest, AFileInAnotherNotationTakesItsLayouts) {
  start();
  testing::Parts(window).inFormat->setFormat(RADecFormat("HHMMSS\t+DDMMSS\tN\t0\t0"));
  const auto file = folder / "in.txt";
  testing::WriteFile(file, "05h35m17.3s\t-05d23m28s\n05h35m15.8s\t-05d23m14s\n");
  dialogs->openAnswer = ToQString(file.string());
  testing::Parts(window).importButton->click();
  EXPECT_EQ(dialogs->previewsShown, 1);
  EXPECT_TRUE(dialogs->messages.isEmpty()) << ToStdString(dialogs->messages.join("\n"));
  EXPECT_EQ(testing::Parts(window).inFormat->format().AsString(), "HHhMMmSSs\t+DD°MM'SS\"\tN\t1\t0");
  ASSERT_EQ(testing::Parts(window).model->rowCount(), 2);
  EXPECT_EQ(testing::Parts(window).model->index(0, 0).data().toString(), "05h35m17.3s");
  EXPECT_EQ(testing::Parts(window).model->index(0, 1).data().toString(), QString::fromUtf8("-05°23'28\""));
}

// Blank and comment lines are passed over without a word.
TEST_F(ListFileTest, BlankAndCommentLinesAreNoProblem) {
  start();
  const auto file = folder / "in.txt";
  testing::WriteFile(file, "# from the catalogue\n\n12 30\t+45 00\n  \n01 00\t-01 00\n");
  dialogs->openAnswer = ToQString(file.string());
  testing::Parts(window).importButton->click();
  EXPECT_EQ(dialogs->previewsShown, 0);
  EXPECT_TRUE(dialogs->messages.isEmpty()) << ToStdString(dialogs->messages.join("\n"));
  EXPECT_EQ(testing::Parts(window).model->rowCount(), 2);
}

// The input columns are written too, so blanks in the input format alone
// would make a file that cannot be read back.
TEST_F(ListFileTest, SpaceExportIsRefusedWhenEitherFormatHasBlanks) {
  start();
  testing::Parts(window).outFormat->setFormat(RADecFormat("HH:MM:SS\t+DD:MM:SS\tN\t0\t0"));
  window->convertPair("10 06", "+20 12");
  testing::Parts(window).exportLayout->setValue("Space-separated");
  const auto file = folder / "out.txt";
  dialogs->saveAnswer = ToQString(file.string());
  testing::Parts(window).exportButton->click();
  ASSERT_EQ(dialogs->messages.size(), 1);
  EXPECT_TRUE(dialogs->messages[0].contains("Tab-separated or Comma-separated"));
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(ListFileTest, ASpaceSeparatedExportReadsBackAsFourFieldsALine) {
  start();
  testing::Parts(window).inFormat->setFormat(RADecFormat("HH:MM\t+DD:MM\tN\t1\t1"));
  testing::Parts(window).outFormat->setFormat(RADecFormat("HH:MM:SS\t+DD:MM:SS\tN\t0\t0"));
  window->convertPair("10:06.5", "+20:12.5");
  testing::Parts(window).exportLayout->setValue("Space-separated");
  const auto file = folder / "out.txt";
  dialogs->saveAnswer = ToQString(file.string());
  testing::Parts(window).exportButton->click();
  ASSERT_TRUE(dialogs->messages.isEmpty()) << ToStdString(dialogs->messages.join("\n"));
  const std::string text = testing::ReadFile(file);
  const std::string headings = text.substr(0, text.find('\n'));
  EXPECT_EQ(std::count(headings.begin(), headings.end(), ' '), 3) << headings;
  EXPECT_EQ(headings.substr(0, 18), "Input_RA_(2000.0) ");
}

TEST_F(ListFileTest, AStoredLayoutNamingNoLayoutFallsBackToTheDefault) {
  {
    Preferences stored("Orvanta", "Preferences.xml");
    stored.SetValue("ListFormat", std::string("Semicolon-separated"));
    stored.Close();
  }
  start();
  EXPECT_EQ(testing::Parts(window).exportLayout->Value(), "Tab-separated");
  testing::Parts(window).exportLayout->setCurrentIndex(-1);  // nothing chosen: no export at all
  const auto file = folder / "out.txt";
  testing::WriteFile(file, "kept");
  dialogs->saveAnswer = ToQString(file.string());
  testing::Parts(window).exportButton->click();
  EXPECT_EQ(dialogs->messages, QStringList{"Choose a list format first."});
  EXPECT_EQ(testing::ReadFile(file), "kept");
}

TEST_F(ListFileTest, AFileThatCannotBeReadIsNamedAndTheListKept) {
  start();
  window->convertPair("10 06", "+20 12");
  dialogs->openAnswer = ToQString((folder / "absent.txt").string());
  testing::Parts(window).importButton->click();
  EXPECT_EQ(testing::Parts(window).model->rowCount(), 1);
  ASSERT_EQ(dialogs->messages.size(), 1);
  EXPECT_EQ(dialogs->messages[0],
            QString::fromUtf8("Cannot read \u201Cabsent.txt\u201D: No such file or directory"));
}

TEST_F(ListFileTest, ExportThenImportGivesTheSameInputColumns) {
  start();
  window->convertPair("10 06.5", "+20 12.5");
  window->convertPair("23 59.9", "-89 59.9");
  testing::Parts(window).exportLayout->setValue("Comma-separated");
  testing::Parts(window).importLayout->setValue("Comma-separated");
  const auto file = folder / "list.txt";
  dialogs->saveAnswer = ToQString(file.string());
  testing::Parts(window).exportButton->click();
  EXPECT_TRUE(dialogs->messages.isEmpty()) << ToStdString(dialogs->messages.join("\n"));
  EXPECT_EQ(testing::ReadFile(file).substr(0, 20), "Input RA (2000.0),In");

  testing::Parts(window).clearButton->click();
  dialogs->openAnswer = ToQString(file.string());
  testing::Parts(window).importButton->click();
  ASSERT_EQ(testing::Parts(window).model->rowCount(), 2);  // the headings line is reported, not added
  EXPECT_EQ(cell(0, 0), "10 06.5");
  EXPECT_EQ(cell(1, 1), "-89 59.9");
}

TEST_F(ListFileTest, CancelledImportAddsNothing) {
  start();
  window->convertPair("10 06", "+20 12");
  std::string lines;
  for (int i = 0; i < 50000; ++i) lines += "12 30\t+45 00\n";
  const auto file = folder / "big.txt";
  testing::WriteFile(file, lines);
  dialogs->openAnswer = ToQString(file.string());
  dialogs->cancelAfterUpdates = 1;
  testing::Parts(window).importButton->click();
  EXPECT_EQ(testing::Parts(window).model->rowCount(), 1);
  EXPECT_EQ(testing::Parts(window).rowCountLabel->text(), "1 row");

  dialogs->cancelAfterUpdates = -1;
  testing::Parts(window).importButton->click();
  EXPECT_EQ(testing::Parts(window).model->rowCount(), 50001);
  EXPECT_EQ(testing::Parts(window).rowCountLabel->text(), QLocale().toString(50001) + " rows");
}

// Import reads numbers exactly as typed entry does with the same format.
TEST_F(ListFileTest, ImportReadsTheLocaleSeparatorAsTypedEntryDoes) {
  decimalSeparator = ",";
  start();
  testing::Parts(window).inFormat->setFormat(RADecFormat("HH MM SS\t+DD MM SS\tY\t2\t1"));
  const auto file = folder / "in.txt";
  testing::WriteFile(file, "10 09 23,69\t+20 00 00,5\n12 30.5\t+20 00\n");
  dialogs->openAnswer = ToQString(file.string());
  testing::Parts(window).importButton->click();
  ASSERT_EQ(testing::Parts(window).model->rowCount(), 1);
  EXPECT_EQ(cell(0, 0), "10 09 23,69");
  EXPECT_EQ(cell(0, 1), "+20 00 00,5");
  ASSERT_EQ(dialogs->messages.size(), 1);
  EXPECT_TRUE(dialogs->messages[0].contains("Line 2: RA: Unexpected \".5\" after the minutes"));
}

TEST_F(ListFileTest, CancelledExportLeavesNoFile) {
  start();
  ResultTable rows;
  for (int i = 0; i < 50000; ++i) rows.append("a", "b", "c", "d");
  testing::Parts(window).model->appendRows(rows);
  const auto file = folder / "out.txt";
  dialogs->saveAnswer = ToQString(file.string());
  dialogs->cancelAfterUpdates = 0;
  testing::Parts(window).exportButton->click();
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);  // only Orvanta/
}

// A catalogue as surveys export it: a heading line, quoted names holding
// commas and quotes, RA and Dec in the third and fourth columns, more after.
const std::string kCatalogue =
    "name,id,ra,dec,vmag\n"
    "\"Alpha, Cen\",1,14 39.6,-60 50.0,-0.01\n"
    "\"Say \"\"hi\"\"\",2,18 36.9,+38 47.0,0.03\n"
    "Vega b,3,18 36.9,+38 47.0,0.03\n";

class ImportPreviewTest : public MainWindowTest {
protected:
  void importText(const std::string& text, const char* layout = "Comma-separated") {
    const auto file = folder / "in.txt";
    testing::WriteFile(file, text);
    testing::Parts(window).importLayout->setValue(layout);
    dialogs->openAnswer = ToQString(file.string());
    testing::Parts(window).importButton->click();
  }
  std::string exportText(const char* layout = "Comma-separated") {
    const auto file = folder / "out.txt";
    testing::Parts(window).exportLayout->setValue(layout);
    dialogs->saveAnswer = ToQString(file.string());
    testing::Parts(window).exportButton->click();
    return testing::ReadFile(file);
  }
  QString shown(int row, int column) {
    return testing::Parts(window).model->index(row, column).data().toString();
  }
  inline static const ImportChoice kLabelled{{2, 3, 0}, true};
};

TEST_F(ImportPreviewTest, OnlyFilesThatAreNotPlainPairsOpenThePreview) {
  struct Case {
    const char* label;
    const char* layout;
    const char* text;
    bool previewed;
  };
  const Case cases[] = {
      {"tab-separated pairs", "Tab-separated", "12 30\t+45 00\n01 00\t-01 00\n", false},
      {"comma-separated pairs", "Comma-separated", "12 30,+45 00\n", false},
      {"an empty file", "Tab-separated", "", false},
      {"a first line that is no pair", "Tab-separated", "RA\tDec\n12 30\t+45 00\n", true},
      {"a third field", "Tab-separated", "12 30\t+45 00\n01 00\t-01 00\tVega\n", true},
  };
  start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    testing::Parts(window).clearButton->click();
    dialogs->previewsShown = 0;
    importText(c.text, c.layout);
    EXPECT_EQ(dialogs->previewsShown, c.previewed ? 1 : 0);
  }
}

TEST_F(ImportPreviewTest, ACatalogueImportsWithItsNamesThroughThePreview) {
  start();
  dialogs->previewChoice = kLabelled;
  importText(kCatalogue);
  EXPECT_EQ(dialogs->previewProposal.columns, (ListColumns{2, 3, std::nullopt}));
  EXPECT_TRUE(dialogs->previewProposal.headingLine);
  EXPECT_TRUE(dialogs->messages.isEmpty()) << ToStdString(dialogs->messages.join("\n"));
  ASSERT_EQ(testing::Parts(window).model->rowCount(), 3);
  ASSERT_EQ(testing::Parts(window).model->columnCount(), 5);
  EXPECT_EQ(heading(0), "Label");
  EXPECT_EQ(heading(1), "Input RA (2000.0)");
  const char* names[] = {"Alpha, Cen", "Say \"hi\"", "Vega b"};
  for (int row = 0; row < 3; ++row) EXPECT_EQ(shown(row, 0), names[row]);
  EXPECT_EQ(shown(0, 1), "14 39.6");
  EXPECT_EQ(shown(0, 2), "-60 50.0");

  const std::string exported = exportText();
  EXPECT_EQ(exported.substr(0, 24), "Label,Input RA (2000.0),");
  EXPECT_NE(exported.find("\n\"Alpha, Cen\",14 39.6,-60 50.0,"), std::string::npos) << exported;
  EXPECT_NE(exported.find("\n\"Say \"\"hi\"\"\",18 36.9,+38 47.0,"), std::string::npos) << exported;

  // The export reads back as proposed: its own headings choose the input
  // pair and the label.
  testing::Parts(window).clearButton->click();
  EXPECT_EQ(testing::Parts(window).model->columnCount(), 4);
  dialogs->previewChoice.reset();
  importText(exported);
  EXPECT_EQ(dialogs->previewProposal.columns, (ListColumns{1, 2, 0}));
  EXPECT_TRUE(dialogs->previewProposal.headingLine);
  EXPECT_NE(
      std::find(
          dialogs->previewFound.begin(), dialogs->previewFound.end(),
          "RA and Dec under the headings \"Input RA (2000.0)\" and \"Input Dec (2000.0)\" (the input pair)"),
      dialogs->previewFound.end());
  ASSERT_EQ(testing::Parts(window).model->rowCount(), 3);
  for (int row = 0; row < 3; ++row) EXPECT_EQ(shown(row, 0), names[row]);
  EXPECT_EQ(exportText(), exported);
}

// A catalogue imported with the wrong layout chosen is previewed and
// imported in the layout that splits it, not as one column.
TEST_F(ImportPreviewTest, ACatalogueInAnotherLayoutIsReadInItsOwn) {
  start();
  importText(kCatalogue, "Tab-separated");
  EXPECT_EQ(dialogs->previewsShown, 1);
  EXPECT_EQ(dialogs->previewProposal.columns, (ListColumns{2, 3, std::nullopt}));
  EXPECT_EQ(dialogs->previewProposal.layout, ListLayout::Comma);
  EXPECT_TRUE(dialogs->messages.isEmpty()) << ToStdString(dialogs->messages.join("\n"));
  ASSERT_EQ(testing::Parts(window).model->rowCount(), 3);
  EXPECT_EQ(shown(0, 0), "14 39.6");
  EXPECT_EQ(testing::Parts(window).importLayout->Value(), "Tab-separated");
}

TEST_F(ImportPreviewTest, CancelImportsNothing) {
  start();
  window->convertPair("10 06", "+20 12");
  dialogs->cancelPreview = true;
  importText(kCatalogue);
  EXPECT_EQ(dialogs->previewsShown, 1);
  EXPECT_EQ(testing::Parts(window).model->rowCount(), 1);
  EXPECT_EQ(testing::Parts(window).model->columnCount(), 4);
  EXPECT_TRUE(dialogs->messages.isEmpty());
}

TEST_F(ImportPreviewTest, LabelsStayThroughAReconversionAndTheNextStart) {
  start();
  dialogs->previewChoice = kLabelled;
  importText(kCatalogue);
  window->convertPair("10 06", "+20 12");  // a typed row has no label
  const QString outputRA = shown(1, 3);
  testing::Parts(window).toEpoch->setSerialised(R"({"epochPopup":1,"epochDate":"2010-03-05"})");
  ASSERT_EQ(testing::Parts(window).model->columnCount(), 5);
  EXPECT_NE(shown(1, 3), outputRA);
  EXPECT_EQ(shown(1, 0), "Say \"hi\"");
  quit();

  start();
  ASSERT_EQ(testing::Parts(window).model->rowCount(), 4);
  ASSERT_EQ(testing::Parts(window).model->columnCount(), 5);
  const char* names[] = {"Alpha, Cen", "Say \"hi\"", "Vega b", ""};
  for (int row = 0; row < 4; ++row) EXPECT_EQ(shown(row, 0), names[row]);
  EXPECT_EQ(shown(3, 1), "10 06.0");

  // Cleared, the list is four columns again and the file holds no labels.
  testing::Parts(window).clearButton->click();
  EXPECT_EQ(testing::Parts(window).model->columnCount(), 4);
  quit();
  EXPECT_EQ(testing::ReadFile(settingsFile()).find("Contents.Labels"), std::string::npos);
}

// Rows that leave and come back by undo keep their labels, and a copy takes them along.
TEST_F(ImportPreviewTest, UndoAndCopyKeepTheLabels) {
  start();
  dialogs->previewChoice = kLabelled;
  importText(kCatalogue);
  window->convertPair("10 06", "+20 12");
  testing::Parts(window).clearButton->click();
  testing::Parts(window).toEpoch->setSerialised(R"({"epochPopup":1,"epochDate":"2010-03-05"})");
  testing::Parts(window).undoItem->trigger();  // comes back converted anew
  ASSERT_EQ(testing::Parts(window).model->rowCount(), 4);
  ASSERT_EQ(testing::Parts(window).model->columnCount(), 5);
  const char* names[] = {"Alpha, Cen", "Say \"hi\"", "Vega b", ""};
  for (int row = 0; row < 4; ++row) EXPECT_EQ(shown(row, 0), names[row]);

  const QString copied = ListEdits::RowsText(*testing::Parts(window).model, {0, 3});
  const QStringList lines = copied.split(QLatin1Char('\n'));
  ASSERT_GE(lines.size(), 3);
  EXPECT_TRUE(lines[0].startsWith("Label\tInput RA")) << lines[0].toStdString();
  EXPECT_TRUE(lines[1].startsWith("Alpha, Cen\t14 39.6\t-60 50.0\t")) << lines[1].toStdString();
  EXPECT_TRUE(lines[2].startsWith("\t10 06.0\t+20 12.0\t")) << lines[2].toStdString();
}

// Without a label column the list, the export and the saved workspace are
// what the same pairs typed by hand give.
TEST_F(ImportPreviewTest, WithoutALabelEverythingIsAsBefore) {
  auto session = [this](bool imported) {
    start();
    testing::Parts(window).importLayout->setValue("Comma-separated");
    if (imported) {
      importText(kCatalogue);
    } else {
      for (const auto& [ra, dec] : {std::pair{"14 39.6", "-60 50.0"}, std::pair{"18 36.9", "+38 47.0"},
                                    std::pair{"18 36.9", "+38 47.0"}})
        window->convertPair(ra, dec);
    }
    EXPECT_EQ(testing::Parts(window).model->columnCount(), 4);
    const std::string exported = exportText();
    quit();
    const std::string settings = testing::ReadFile(settingsFile());
    std::filesystem::remove(settingsFile());
    return std::pair{exported, settings};
  };
  const auto typed = session(false);
  const auto imported = session(true);
  EXPECT_EQ(imported.first, typed.first);
  EXPECT_EQ(imported.second, typed.second);
  EXPECT_EQ(typed.second.find("Labels"), std::string::npos);
}

// A space-separated file splits at every blank, so a label holding one
// could not be read back.
TEST_F(ImportPreviewTest, SpaceExportRefusesLabelsWithBlanks) {
  start();
  testing::Parts(window).inFormat->setFormat(RADecFormat("HH:MM\t+DD:MM\tN\t1\t1"));
  testing::Parts(window).outFormat->setFormat(RADecFormat("HH:MM:SS\t+DD:MM:SS\tN\t0\t0"));
  dialogs->previewChoice = ImportChoice{{1, 2, 0}, false};
  importText("Vega 18:36.9 +38:47.0 x\n", "Space-separated");
  ASSERT_EQ(testing::Parts(window).model->rowCount(), 1);
  const std::string exported = exportText("Space-separated");
  EXPECT_EQ(exported.substr(0, 6), "Label ");
  EXPECT_NE(exported.find("\nVega 18:36.9 +38:47.0 "), std::string::npos) << exported;

  dialogs->previewChoice = ImportChoice{{1, 2, 0}, false};
  importText("\"Vega b\",18:36.9,+38:47.0,x\n");
  ASSERT_EQ(testing::Parts(window).model->rowCount(), 2);
  std::filesystem::remove(folder / "out.txt");
  exportText("Space-separated");
  ASSERT_EQ(dialogs->messages.size(), 1);
  EXPECT_TRUE(dialogs->messages[0].contains("Tab-separated or Comma-separated"));
  EXPECT_FALSE(std::filesystem::exists(folder / "out.txt"));
}

}  // namespace
}  // namespace orvanta
