/*
 * Tests FormatSelector, a panel of two layout popups, two decimals popups, a localised check box
 * and two example labels, reached through child widgets found by object name. The fixture builds a
 * fresh panel with a given locale decimal separator and usually opens it, since opening fills the
 * layout popups from RADecFormat's supported lists. Cases either write a whole format with
 * setFormat, which updates the controls and examples without raising formatChanged, or change one
 * control, which must raise formatChanged exactly once, before the examples redraw. format() reads
 * the controls back, so a value with no matching row returns as the popup's unchosen state.
 */
#include "gui/formats/FormatSelector.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>

#include "gui/QtText.h"
#include "gui/widgets/Popup.h"

namespace orvanta {
namespace {

// Builds an RADecFormat with every member set, so a case can spell out a whole format on one line.
RADecFormat Format(const char* ra, const char* dec, std::int64_t raDecimals, std::int64_t decDecimals,
                   bool isLocalised) {
  RADecFormat format;
  format.raFormat = ra;
  format.decFormat = dec;
  format.RADecimals = raDecimals;
  format.DecDecimals = decDecimals;
  format.localised = isLocalised;
  return format;
}

// Reads a popup's rows in order, for comparison with an expected list.
QStringList Rows(const Popup& popup) {
  QStringList rows;
  for (int row = 0; row < popup.count(); ++row) rows << popup.itemText(row);
  return rows;
}

// Converts the supported-layout lists so they compare directly with popup rows.
QStringList ToQStrings(const std::vector<std::string>& texts) {
  QStringList list;
  for (const std::string& text : texts) list << ToQString(text);
  return list;
}

// The next widget the Tab key reaches.
QWidget* NextTabStop(QWidget* widget) {
  // Walks the focus chain, skipping widgets without TabFocus such as labels; coming back to the
  // start widget ends the walk if there is no other stop.
  QWidget* next = widget->nextInFocusChain();
  while (next != widget && !(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
  return next;
}

class FormatSelectorTest : public ::testing::Test {
protected:
  // Every test starts from an open panel with a period separator; tests that need another state
  // call Fresh again.
  void SetUp() override { Fresh("."); }

  // The child pointers belong to the panel and dangle once it is reset.
  void TearDown() override { panel.reset(); }

  // A new panel, built and opened with `separator` as the locale's.
  void Fresh(const char* separator, bool opened = true) {
    // Replacing the unique_ptr deletes the previous panel and its children, so every child pointer
    // is looked up again on the new panel.
    panel = std::make_unique<FormatSelector>(separator);
    RAFormat = panel->findChild<Popup*>("RAFormat");
    DecFormat = panel->findChild<Popup*>("DecFormat");
    raDecimals = panel->findChild<Popup*>("raDecimals");
    decDecimals = panel->findChild<Popup*>("decDecimals");
    localised = panel->findChild<QCheckBox*>("localised");
    exampleRA = panel->findChild<QLabel*>("exampleRA");
    exampleDec = panel->findChild<QLabel*>("exampleDec");
    // All seven names must resolve, or this helper stops before the panel is opened.
    ASSERT_TRUE(RAFormat && DecFormat && raDecimals && decDecimals && localised && exampleRA && exampleDec);
    // opened is false only where a test checks the state before open fills the layouts.
    if (opened) panel->open();
  }

  std::unique_ptr<FormatSelector> panel;
  Popup* RAFormat = nullptr;
  Popup* DecFormat = nullptr;
  Popup* raDecimals = nullptr;
  Popup* decDecimals = nullptr;
  QCheckBox* localised = nullptr;
  QLabel* exampleRA = nullptr;
  QLabel* exampleDec = nullptr;
};

TEST_F(FormatSelectorTest, BuiltWithItsControlsAtTheirPlaces) {
  Fresh(".", false);
  // Before any resize, the panel has a fixed default size of 306 by 158.
  EXPECT_EQ(panel->size(), QSize(306, 158));
  panel->setTitle("Output Format");
  EXPECT_EQ(panel->title(), "Output Format");
  EXPECT_EQ(panel->findChild<QGroupBox*>("gbox")->title(), "Output Format");

  struct Place {
    const char* name;
    QRect geometry;
    const char* text;  // nullptr for the popups
    bool grey;
  };
  // Geometries are compared in panel coordinates, so children inside gbox are checked at their
  // place on the panel. Labels also check their text and whether they are drawn in the grey
  // 127,127,127.
  const Place places[] = {
      {"gbox", {0, 0, 306, 157}, nullptr, false},
      {"raLabel", {8, 36, 31, 20}, "RA:", false},
      {"RAFormat", {51, 38, 108, 20}, nullptr, false},
      {"decLabel", {8, 68, 31, 20}, "Dec:", false},
      {"DecFormat", {51, 69, 108, 20}, nullptr, false},
      {"exampleRA", {110, 118, 188, 20}, "Untitled", true},
      {"radecimalLabel", {171, 36, 61, 20}, "Decimals:", false},
      {"raDecimals", {244, 38, 44, 20}, nullptr, false},
      {"localised", {51, 96, 235, 20}, "Localised decimal point", false},
      {"decdecimalLabel", {171, 67, 61, 20}, "Decimals:", false},
      {"decDecimals", {244, 69, 44, 20}, nullptr, false},
      {"decLabel1", {8, 118, 58, 20}, "Example:", true},
      {"exampleDec", {110, 134, 188, 20}, "Untitled", true},
      {"decLabel11", {76, 118, 24, 20}, "RA:", true},
      {"decLabel111", {76, 134, 25, 20}, "Dec:", true},
  };
  const QColor grey(127, 127, 127);
  for (const Place& place : places) {
    SCOPED_TRACE(place.name);
    const QWidget* child = panel->findChild<QWidget*>(place.name);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(QRect(child->mapTo(panel.get(), QPoint(0, 0)), child->size()), place.geometry);
    // Popups and the check box are not QLabel, so only labels get their text and colour checked
    // here; the check box caption is checked just after the loop.
    if (const auto* label = qobject_cast<const QLabel*>(child)) {
      EXPECT_EQ(label->text(), place.text);
      EXPECT_EQ(label->palette().color(QPalette::WindowText) == grey, place.grey);
    }
  }
  EXPECT_EQ(localised->text(), "Localised decimal point");

  // Tab order: the layout popups, the RA decimals, the check box, the Dec decimals.
  EXPECT_EQ(NextTabStop(RAFormat), DecFormat);
  EXPECT_EQ(NextTabStop(DecFormat), raDecimals);
  EXPECT_EQ(NextTabStop(raDecimals), localised);
  EXPECT_EQ(NextTabStop(localised), decDecimals);

  // Both decimals popups offer 0 to 8 and start on 0, while the layout popups stay empty until
  // open.
  const QStringList decimals{"0", "1", "2", "3", "4", "5", "6", "7", "8"};
  EXPECT_EQ(Rows(*raDecimals), decimals);
  EXPECT_EQ(Rows(*decDecimals), decimals);
  EXPECT_EQ(raDecimals->Value(), "0");
  EXPECT_EQ(decDecimals->Value(), "0");
  EXPECT_EQ(RAFormat->count(), 0) << "filled when the panel opens";
}

TEST_F(FormatSelectorTest, OpeningFillsTheLayoutsAndLeavesThemUnchosen) {
  // The popups are filled from RADecFormat's own lists, 18 RA and 10 Dec layouts, in that order.
  const QStringList raRows = ToQStrings(RADecFormat::SupportedRAFormats());
  const QStringList decRows = ToQStrings(RADecFormat::SupportedDecFormats());
  EXPECT_EQ(raRows.size(), 18);
  EXPECT_EQ(decRows.size(), 10);
  EXPECT_EQ(Rows(*RAFormat), raRows);
  EXPECT_EQ(Rows(*DecFormat), decRows);
  // Nothing is chosen after open, so both examples show the unknown-format text and format()
  // reports an empty RA layout.
  EXPECT_EQ(RAFormat->currentIndex(), -1);
  EXPECT_EQ(DecFormat->currentIndex(), -1);
  EXPECT_EQ(exampleRA->text(), "Unknown format!");
  EXPECT_EQ(exampleDec->text(), "Unknown format!");
  EXPECT_EQ(panel->format().raFormat, "");
}

TEST_F(FormatSelectorTest, OpeningFillsTheChildrenOnceThenTheOwnerWritesTheFormat) {
  Fresh(".", false);
  // A second open must neither refill the popups nor raise formatChanged, so the format written
  // between the two opens survives.
  QSignalSpy changes(panel.get(), &FormatSelector::formatChanged);
  EXPECT_EQ(exampleRA->text(), "Untitled");

  panel->open();
  EXPECT_EQ(RAFormat->count(), 18);
  // With a period separator the check box is disabled.
  EXPECT_FALSE(localised->isEnabled());
  panel->setFormat(Format("HH MM SS", "+DD MM SS", 0, 0, false));  // as the window restores it
  panel->open();

  // No signal across open, setFormat and a second open: writing a format is not a user change.
  EXPECT_EQ(changes.count(), 0);
  EXPECT_EQ(RAFormat->count(), 18);
  EXPECT_EQ(exampleRA->text(), "15 47 06");
  EXPECT_EQ(exampleDec->text(), "+22 40 30");
}

TEST_F(FormatSelectorTest, ExamplesFollowTheFormatAndTheLocale) {
  struct Case {
    const char* label;
    const char* separator;
    RADecFormat format;
    QString ra;
    QString dec;
  };
  // The example position is fixed and is shown to the chosen number of decimals. The locale's
  // separator replaces the period only when localised is set and the locale's separator is not a
  // period. Layout names match regardless of letter case.
  const Case cases[] = {
      {"no decimals", ".", Format("HH MM SS", "+DD MM SS", 0, 0, false), "15 47 06", "+22 40 30"},
      {"two decimals", ".", Format("HH MM SS", "+DD MM SS", 2, 2, false), "15 47 06.36", "+22 40 30.36"},
      {"comma locale, not localised", ",", Format("HH MM SS", "+DD MM SS", 2, 2, false), "15 47 06.36",
       "+22 40 30.36"},
      {"comma locale, localised", ",", Format("HH MM SS", "+DD MM SS", 2, 2, true), "15 47 06,36",
       "+22 40 30,36"},
      {"period locale ignores localised", ".", Format("HH MM SS", "+DD MM SS", 2, 2, true), "15 47 06.36",
       "+22 40 30.36"},
      {"layout names in other letter case", ".", Format("hh:mm:ss", "+dd:mm:ss", 0, 0, false), "15:47:06",
       "+22:40:30"},
      {"unknown layouts", ".", Format("HH-MM", "DD.MM", 0, 0, false), "Unknown format!", "Unknown format!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // A fresh panel per case, because the separator is fixed when the panel is built.
    Fresh(c.separator);
    panel->setFormat(c.format);
    EXPECT_EQ(exampleRA->text(), c.ra);
    EXPECT_EQ(exampleDec->text(), c.dec);
  }
}

TEST_F(FormatSelectorTest, LocalisedCheckBoxFollowsTheLocaleSeparator) {
  struct Case {
    const char* separator;
    bool enabled;
    Qt::CheckState state;
    QString caption;
    QString helpTag;
  };
  // A period separator disables the box, shows it partially checked and explains why in its tool
  // tip. Any other separator, including a non-ASCII one, leaves the box enabled and unchecked and
  // names the separator in the caption.
  const Case cases[] = {
      {".", false, Qt::PartiallyChecked, "Localised decimal point",
       "Not applicable for this locality (your decimal point is a period)."},
      {",", true, Qt::Unchecked, "Localised decimal point (,)", ""},
      {"\u066B", true, Qt::Unchecked, "Localised decimal point (\u066B)", ""},  // Arabic separator
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.separator);
    Fresh(c.separator);
    EXPECT_EQ(localised->isEnabled(), c.enabled);
    EXPECT_EQ(localised->checkState(), c.state);
    EXPECT_EQ(localised->text(), c.caption);
    EXPECT_EQ(localised->toolTip(), c.helpTag);
  }
}

TEST_F(FormatSelectorTest, PeriodLocaleNeverHandsOutLocalised) {
  // Even when written as true, localised reads back false under a period locale.
  panel->setFormat(Format("HH MM SS", "+DD MM SS", 1, 1, true));
  EXPECT_FALSE(panel->format().localised);
  EXPECT_EQ(localised->checkState(), Qt::PartiallyChecked);
}

TEST_F(FormatSelectorTest, EachUserChangeRaisesFormatChangedOnceBeforeTheExamples) {
  struct Case {
    const char* label;
    std::function<void()> change;
    QString ra;
    QString dec;
  };
  // Each case starts from two decimals, a comma separator and localised off, so an expected
  // example differs from 15 47 06.36 and +22 40 30.36 only where the change touches. Popup changes
  // made through setValue or setCurrentIndex count as user changes here, unlike setFormat.
  const Case cases[] = {
      {"RA layout", [this] { RAFormat->setValue("HH:MM:SS"); }, "15:47:06.36", "+22 40 30.36"},
      {"Dec layout", [this] { DecFormat->setValue("+DD:MM:SS"); }, "15 47 06.36", "+22:40:30.36"},
      {"RA decimals", [this] { raDecimals->setCurrentIndex(0); }, "15 47 06", "+22 40 30.36"},
      {"Dec decimals", [this] { decDecimals->setCurrentIndex(3); }, "15 47 06.36", "+22 40 30.360"},
      {"check box clicked",
       [this] {
         // The click needs a shown widget; the point sits near the left edge, over the box itself.
         panel->show();
         QTest::mouseClick(localised, Qt::LeftButton, {}, QPoint(8, localised->height() / 2));
       },
       "15 47 06,36", "+22 40 30,36"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // A comma separator, so clicking the check box changes the examples visibly.
    Fresh(",");
    panel->setFormat(Format("HH MM SS", "+DD MM SS", 2, 2, false));
    // The spy is attached after setFormat, so the starting setup is not counted.
    QSignalSpy changes(panel.get(), &FormatSelector::formatChanged);
    QString exampleWhenRaised;
    // Captures the RA example at the moment the signal fires. It still holds the old text, which
    // shows the signal comes before the labels update.
    QObject::connect(panel.get(), &FormatSelector::formatChanged,
                     [&] { exampleWhenRaised = exampleRA->text(); });

    c.change();

    ASSERT_EQ(changes.count(), 1);
    // The signal carries the new format, which matches by AsString what format() returns
    // afterwards.
    EXPECT_EQ(changes.at(0).at(0).value<RADecFormat>().AsString(), panel->format().AsString());
    EXPECT_EQ(exampleWhenRaised, "15 47 06.36") << "the window hears of it before the redraw";
    EXPECT_EQ(exampleRA->text(), c.ra);
    EXPECT_EQ(exampleDec->text(), c.dec);
  }
}

TEST_F(FormatSelectorTest, WritingTheFormatRaisesNoFormatChanged) {
  Fresh(",");
  QSignalSpy changes(panel.get(), &FormatSelector::formatChanged);
  // Two writes in a row, the second with 8 RA decimals and localised false, read back exactly, and
  // neither raises formatChanged.
  panel->setFormat(Format("HHhMMmSSs", "+DD°MM'SS\"", 3, 4, true));
  panel->setFormat(Format("DDD MM", "DD", 8, 0, false));
  EXPECT_EQ(changes.count(), 0);

  const RADecFormat read = panel->format();
  EXPECT_EQ(read.raFormat, "DDD MM");
  EXPECT_EQ(read.decFormat, "DD");
  EXPECT_EQ(read.RADecimals, 8);
  EXPECT_EQ(read.DecDecimals, 0);
  EXPECT_FALSE(read.localised);
}

TEST_F(FormatSelectorTest, WrittenValuesWithoutARowLeaveNothingChosen) {
  struct Case {
    const char* label;
    RADecFormat written;
    QString raFormat;
    std::int64_t raDecimals;
    std::int64_t decDecimals;
  };
  // A value with no matching row leaves that popup unchosen, which reads back as 0 for decimals
  // and as an empty string for a layout. The other fields keep their rows, so 12 RA decimals gives
  // 0 while Dec keeps 2.
  const Case cases[] = {
      {"12 RA decimals", Format("HH MM SS", "+DD MM SS", 12, 2, false), "HH MM SS", 0, 2},
      {"negative Dec decimals", Format("HH MM SS", "+DD MM SS", 2, -1, false), "HH MM SS", 2, 0},
      {"layout with a trailing blank", Format("HH MM SS ", "+DD MM SS", 1, 1, false), "", 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Fresh(".");
    panel->setFormat(c.written);
    const RADecFormat read = panel->format();
    EXPECT_EQ(ToQString(read.raFormat), c.raFormat);
    EXPECT_EQ(read.RADecimals, c.raDecimals);
    EXPECT_EQ(read.DecDecimals, c.decDecimals);
  }
  // The last case left the RA layout unchosen, so its example shows the unknown-format text.
  EXPECT_EQ(exampleRA->text(), "Unknown format!");
}

TEST_F(FormatSelectorTest, ContainsSpacesLooksAtTheChosenLayoutNames) {
  struct Case {
    const char* ra;
    const char* dec;
    bool spaces;
  };
  // True when either chosen layout contains a space. The asserts first confirm that both layouts
  // were really chosen, so a false result cannot come from an unchosen popup.
  const Case cases[] = {
      {"HH MM SS", "+DD:MM:SS", true}, {"HH:MM", "+DD MM", true},           {"HH:MM:SS", "+DD°MM'", false},
      {"DDD MM SS", "DD", true},       {"HHhMMmSSs", "+DD°MM'SS\"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.ra) + " with " + c.dec);
    panel->setFormat(Format(c.ra, c.dec, 0, 0, false));
    ASSERT_EQ(RAFormat->Value(), QString::fromUtf8(c.ra));
    ASSERT_EQ(DecFormat->Value(), QString::fromUtf8(c.dec));
    EXPECT_EQ(panel->ContainsSpaces(), c.spaces);
  }
}

TEST_F(FormatSelectorTest, ExamplesWidenWithThePanel) {
  // Narrowing by 6 pixels narrows the group box and both example labels by 6, from 188 to 182,
  // while the popups keep their geometry.
  panel->resize(300, 158);
  panel->show();  // a hidden widget gets its resize event when shown
  EXPECT_EQ(panel->findChild<QGroupBox*>("gbox")->geometry(), QRect(0, 0, 300, 157));
  EXPECT_EQ(exampleRA->geometry(), QRect(110, 118, 182, 20));
  EXPECT_EQ(exampleDec->geometry(), QRect(110, 134, 182, 20));
  EXPECT_EQ(RAFormat->geometry(), QRect(51, 38, 108, 20));
}

}  // namespace
}  // namespace orvanta
