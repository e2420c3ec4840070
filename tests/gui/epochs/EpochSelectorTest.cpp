/*
 * Drives an EpochSelector, with the clock fixed at kNow, through its popup rows, date picker,
 * setters and serialised JSON text. The tests check the epoch it holds, the valueChanged signals
 * it raises, whether the date controls show, and the decimal-year tooltip. The fixture builds a
 * panel and finds its children by object name. Restore opens the panel and then applies serialised
 * text. A user's choice of row raises one signal, a picked date raises one unless it is the
 * epoch's own date, setters raise nothing, and a restore raises a signal only when it moves the
 * row.
 */
#include "gui/epochs/EpochSelector.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QSignalSpy>
#include <cmath>
#include <memory>

#include "core/Platform.h"
#include "gui/QtText.h"
#include "gui/epochs/EpochDatePicker.h"
#include "gui/widgets/Popup.h"

namespace orvanta {
namespace {

// The test clock: 2025-04-20 14:30:00, day 110 of 2025, so the decimal year
// is 2025 + 109 / 365.25 = 2025.298.
constexpr CalendarDateTime kNow{2025, 4, 20, 14, 30, 0};
// The clock's date at 0 h; the cases expect it wherever serialised text brings no usable date.
const CalendarDateTime kToday(2025, 4, 20);

// Row order matches the popup's item order, so a Row is both a popup index and the "epochPopup"
// number in serialised text, e.g. 5 is Other.
enum Row { B1900, B1950, J2000, J2050, JNow, Other };

// Renders an optional epoch as an ISO date or "(none)", so two panels compare as plain strings
// even when one has no epoch.
std::string Iso(const std::optional<CalendarDateTime>& date) {
  return date ? date->isoDate() : std::string("(none)");
}

class EpochSelectorTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Fixed before the panel is built, so that JNow and the fallback dates equal kNow and kToday.
    platform::setClock([] { return kNow; });
    Fresh();
  }

  // A new panel with `separator` as the locale's.
  void Fresh(const char* separator = ".") {
    // ASSERT stops the test if any named child is missing, rather than letting later checks
    // dereference null.
    panel = std::make_unique<EpochSelector>(separator);
    popup = panel->findChild<Popup*>("epochPopup");
    picker = panel->findChild<EpochDatePicker*>("epochDate");
    dateLabel = panel->findChild<QLabel*>("dateLabel");
    ASSERT_TRUE(popup && picker && dateLabel);
  }

  void TearDown() override {
    panel.reset();
    platform::setClock(nullptr);
  }

  // Opened, on `row`, with `pickerDate` waiting in the date control.
  void Restore(int row, const char* pickerDate) {
    // open comes first: a first open resets the picker to 2000-01-01, which would otherwise
    // replace the restored picker date.
    panel->open();
    panel->setSerialised(QString(R"({"epochPopup":%1,"epochDate":"%2"})").arg(row).arg(pickerDate));
  }

  // DateShown and DateHidden are not each other's negation; checking both catches a picker and
  // label that disagree.
  bool DateShown() const { return picker->isVisibleTo(panel.get()) && dateLabel->isVisibleTo(panel.get()); }
  bool DateHidden() const {
    return !picker->isVisibleTo(panel.get()) && !dateLabel->isVisibleTo(panel.get());
  }

  std::unique_ptr<EpochSelector> panel;
  Popup* popup = nullptr;
  EpochDatePicker* picker = nullptr;
  QLabel* dateLabel = nullptr;
};

TEST_F(EpochSelectorTest, BuiltWithItsControlsAndNoEpoch) {
  panel->setTitle("Input Epoch");
  EXPECT_EQ(panel->title(), "Input Epoch");
  EXPECT_EQ(panel->findChild<QGroupBox*>("gbox")->title(), "Input Epoch");
  // Rectangles are mapped into panel coordinates, so they hold whatever the children's nesting
  // inside the group box.
  EXPECT_EQ(panel->size(), QSize(226, 103));

  struct Place {
    const char* name;
    QRect geometry;
  };
  const Place places[] = {
      {"gbox", {0, 0, 226, 102}},      {"epochLabel", {20, 36, 42, 20}}, {"epochPopup", {74, 38, 134, 20}},
      {"dateLabel", {20, 68, 42, 20}}, {"epochDate", {74, 67, 134, 23}},
  };
  for (const Place& place : places) {
    SCOPED_TRACE(place.name);
    const QWidget* child = panel->findChild<QWidget*>(place.name);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(QRect(child->mapTo(panel.get(), QPoint(0, 0)), child->size()), place.geometry);
  }
  EXPECT_EQ(panel->findChild<QLabel*>("epochLabel")->text(), "Epoch:");
  EXPECT_EQ(dateLabel->text(), "Date:");

  const QStringList rows{"B1900.0", "B1950.0", "J2000.0", "J2050.0", "JNow", "Other"};
  ASSERT_EQ(popup->count(), rows.size());
  for (int row = 0; row < popup->count(); ++row) EXPECT_EQ(popup->itemText(row), rows[row]);
  // Before open or a restore the popup sits on B1900 yet the panel has no epoch: epochYear reads 0
  // and epochJulian NaN.
  EXPECT_EQ(popup->currentIndex(), B1900);
  EXPECT_TRUE(DateHidden());
  EXPECT_EQ(picker->dateValue(), CalendarDateTime(2000, 1, 1));

  EXPECT_FALSE(panel->epoch().has_value());
  EXPECT_EQ(panel->epochYear(), 0.0);
  EXPECT_TRUE(std::isnan(panel->epochJulian()));
}

TEST_F(EpochSelectorTest, GroupBoxFollowsThePanelsSize) {
  panel->resize(300, 140);
  panel->show();  // a hidden widget gets its resize event when shown
  // The group box spans the full width and one pixel less than the height (140 → 139, as 103 → 102
  // when built); the popup keeps its fixed place.
  EXPECT_EQ(panel->findChild<QGroupBox*>("gbox")->geometry(), QRect(0, 0, 300, 139));
  EXPECT_EQ(popup->geometry(), QRect(74, 38, 134, 20));
}

TEST_F(EpochSelectorTest, OpeningResetsThePickerOnce) {
  // The first open resets the picker whatever epoch was set; a second open leaves a date set in
  // between alone.
  panel->setEpoch(CalendarDateTime(1987, 4, 12));
  panel->open();
  EXPECT_EQ(picker->dateValue(), CalendarDateTime(2000, 1, 1));
  picker->setDateValue(CalendarDateTime(1987, 4, 12));
  panel->open();
  EXPECT_EQ(picker->dateValue(), CalendarDateTime(1987, 4, 12));
}

TEST_F(EpochSelectorTest, UserPickRaisesValueChangedOnceWithTheNewEpoch) {
  struct Case {
    const char* label;
    Row from;
    Row picked;
    CalendarDateTime epoch;
    bool dateShown;
    QString helpTag;
  };
  // Only JNow and Other get a tooltip, the decimal year to one place: kNow's 2025.298 shows as
  // "2025.3".
  const Case cases[] = {
      {"B1900.0", J2000, B1900, {1900, 1, 1}, false, ""},
      {"B1950.0", Other, B1950, {1950, 1, 1}, false, ""},
      {"J2000.0 from JNow", JNow, J2000, {2000, 1, 1}, false, ""},
      {"J2050.0", B1900, J2050, {2050, 1, 1}, false, ""},
      {"JNow is the clock's date and time", J2000, JNow, {2025, 4, 20, 14, 30, 0}, false, "2025.3"},
      {"Other takes the picker's date at once", B1950, Other, {2010, 3, 5}, true, "2010.2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Fresh();
    Restore(c.from, "2010-03-05");
    QSignalSpy changes(panel.get(), &EpochSelector::valueChanged);

    // The picker holds 2010-03-05 from Restore, so choosing Other takes that date at once and
    // shows the date controls.
    popup->setCurrentIndex(c.picked);

    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).value<CalendarDateTime>(), c.epoch);
    EXPECT_EQ(panel->epoch(), c.epoch);
    EXPECT_EQ(c.dateShown, DateShown());
    EXPECT_EQ(c.dateShown, !DateHidden());
    EXPECT_EQ(popup->toolTip(), c.helpTag);
  }
}

TEST_F(EpochSelectorTest, UserDateRaisesValueChangedUnlessItIsTheEpochsDate) {
  Restore(Other, "2010-03-05");
  QSignalSpy changes(panel.get(), &EpochSelector::valueChanged);

  picker->setDate(QDate(1987, 4, 12));  // as the calendar pop-up does
  ASSERT_EQ(changes.count(), 1);
  EXPECT_EQ(changes.at(0).at(0).value<CalendarDateTime>(), CalendarDateTime(1987, 4, 12));
  EXPECT_EQ(panel->epoch(), CalendarDateTime(1987, 4, 12));
  EXPECT_EQ(popup->toolTip(), "1987.3");  // 1987 + 101 / 365.25 = 1987.277

  // On "JNow" the hidden picker still holds 1987-04-12; moving it onto the
  // epoch's own date changes nothing.
  popup->setCurrentIndex(JNow);
  changes.clear();
  picker->setDate(QDate(2025, 4, 20));
  EXPECT_EQ(changes.count(), 0);
  // JNow keeps the clock's time of day; a picked date equal to its date does not replace it.
  EXPECT_EQ(panel->epoch(), CalendarDateTime(2025, 4, 20, 14, 30, 0));
}

TEST_F(EpochSelectorTest, EpochSetterChoosesTheRowAndRaisesNothing) {
  struct Case {
    const char* label;
    CalendarDateTime written;
    Row row;
    QString helpTag;
  };
  // A preset's date at any time of day selects that preset, the clock's date selects JNow, and any
  // other date selects Other and goes into the picker.
  const Case cases[] = {
      {"preset", {1950, 1, 1}, B1950, ""},
      {"preset date at another time of day", {2050, 1, 1, 18, 5, 0}, J2050, ""},
      {"today's date", {2025, 4, 20, 3, 0, 0}, JNow, "2025.3"},
      {"any other date", {1987, 4, 12}, Other, "1987.3"},
      {"a date before the Gregorian calendar", {1500, 2, 29}, Other, "1500.2"},
      {"Julian date 0", {-4712, 1, 1, 12, 0, 0}, Other, "-4712.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Fresh();
    Restore(J2000, "2010-03-05");
    QSignalSpy changes(panel.get(), &EpochSelector::valueChanged);

    panel->setEpoch(c.written);

    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(popup->currentIndex(), c.row);
    // The epoch keeps the written value, time included, even when a preset row is chosen.
    EXPECT_EQ(panel->epoch(), c.written);
    EXPECT_EQ(popup->toolTip(), c.helpTag);
    if (c.row == Other) {
      EXPECT_TRUE(DateShown());
      EXPECT_EQ(picker->dateValue(), c.written);
    } else {
      EXPECT_TRUE(DateHidden());
      EXPECT_EQ(picker->dateValue(), CalendarDateTime(2010, 3, 5)) << "a preset leaves the picker alone";
    }
  }
}

TEST_F(EpochSelectorTest, EpochSetterKeepsAnEpochOfTheSameDate) {
  Restore(Other, "1987-04-12");
  // On Other with the picker already on that date, the held midnight epoch stays and the 23:59:59
  // time is dropped.
  panel->setEpoch(CalendarDateTime(1987, 4, 12, 23, 59, 59));
  EXPECT_EQ(panel->epoch(), CalendarDateTime(1987, 4, 12));
}

TEST_F(EpochSelectorTest, EpochYearAndJulianDate) {
  panel->open();
  struct Case {
    const char* label;
    double epochYear;
    CalendarDateTime epoch;
    Row row;
    double julianDate;  // tabulated for the presets; DateToJulian's 0 h otherwise
  };
  const Case cases[] = {
      {"B1900.0", 1900.0, {1900, 1, 1}, B1900, 2415020.5},
      {"B1950.0", 1950.0, {1950, 1, 1}, B1950, 2433282.5},
      {"J2000.0", 2000.0, {2000, 1, 1}, J2000, 2451544.5},
      {"J2050.0", 2050.0, {2050, 1, 1}, J2050, 2469807.5},
      {"day 184 with a 28-day February", 2000.5, {2000, 7, 3}, Other, 2451728.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Presets read back with their tabulated Julian dates, e.g. J2000.0 at 2451544.5, the 0 h of
    // 2000-01-01.
    panel->setEpochYear(c.epochYear);
    EXPECT_EQ(panel->epoch(), c.epoch);
    EXPECT_EQ(popup->currentIndex(), c.row);
    EXPECT_NEAR(panel->epochJulian(), c.julianDate, 1e-9);
  }

  panel->setEpochJulian(2451545.0);  // noon: the date is 2000-01-01
  EXPECT_EQ(popup->currentIndex(), J2000);
  // JD 0 is noon of -4712-01-01; epochJulian gives that day's 0 h, 0 − 0.5 = −0.5.
  panel->setEpochJulian(0.0);
  EXPECT_EQ(panel->epoch(), CalendarDateTime(-4712, 1, 1, 12, 0, 0));
  EXPECT_NEAR(panel->epochJulian(), -0.5, 1e-9) << "0 h of the day";
  // 2024-12-31 is day 366: 2024 + 365 / 365.25.
  panel->setEpoch(CalendarDateTime(2024, 12, 31));
  EXPECT_NEAR(panel->epochYear(), 2024.0 + 365.0 / 365.25, 1e-9);
  // A leap year's last day stays below the next year rather than rounding up to it.
  EXPECT_LT(panel->epochYear(), 2025.0);
}

TEST_F(EpochSelectorTest, HelpTagUsesTheLocaleSeparator) {
  // The separator passed at construction, not ".", goes into the tooltip.
  Fresh(",");
  Restore(JNow, "2010-03-05");
  EXPECT_EQ(popup->toolTip(), "2025,3");
}

TEST_F(EpochSelectorTest, SerialisedTextRestoresTheState) {
  struct Case {
    const char* label;
    const char* text;
    Row row;
    CalendarDateTime epoch;
    CalendarDateTime pickerDate;
    QString helpTag;
  };
  // Text that is not JSON falls back to J2000 with kToday in the picker; an out-of-range row also
  // falls back to J2000 but still takes its date into the picker; a valid Other row whose date is
  // unreadable or impossible keeps Other and uses kToday for both epoch and picker.
  const Case cases[] = {
      {"empty text", "", J2000, {2000, 1, 1}, kToday, ""},
      {"preset keeps the picker's date",
       R"({"epochPopup":1,"epochDate":"2010-03-05"})",
       B1950,
       {1950, 1, 1},
       {2010, 3, 5},
       ""},
      {"JNow",
       R"({"epochPopup":4,"epochDate":"2010-03-05"})",
       JNow,
       {2025, 4, 20, 14, 30, 0},
       {2010, 3, 5},
       "2025.3"},
      {"Other",
       R"({"epochPopup":5,"epochDate":"1987-04-12"})",
       Other,
       {1987, 4, 12},
       {1987, 4, 12},
       "1987.3"},
      {"Other before the year 100",
       R"({"epochPopup":5,"epochDate":"-0044-03-15"})",
       Other,
       {-44, 3, 15},
       {-44, 3, 15},
       "-43.8"},
      {"unquoted date: not JSON",
       R"({"epochPopup":5,"epochDate":1987-04-12})",
       J2000,
       {2000, 1, 1},
       kToday,
       ""},
      {"row out of range",
       R"({"epochPopup":7,"epochDate":"1987-04-12"})",
       J2000,
       {2000, 1, 1},
       {1987, 4, 12},
       ""},
      {"unreadable date", R"({"epochPopup":5,"epochDate":"12.04.1987"})", Other, kToday, kToday, "2025.3"},
      {"day that does not exist", R"({"epochPopup":5,"epochDate":"2023-02-30"})", Other, kToday, kToday,
       "2025.3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Fresh();
    // Starting on B1900 makes each case's row a change of row.
    Restore(B1900, "2010-03-05");
    panel->setSerialised(QString::fromUtf8(c.text));
    EXPECT_EQ(popup->currentIndex(), c.row);
    EXPECT_EQ(panel->epoch(), c.epoch);
    EXPECT_EQ(picker->dateValue(), c.pickerDate);
    EXPECT_EQ(c.row == Other, DateShown());
    EXPECT_EQ(c.row != Other, DateHidden());
    EXPECT_EQ(popup->toolTip(), c.helpTag);
  }
}

TEST_F(EpochSelectorTest, SerialisedTextRoundTrips) {
  Restore(B1950, "2010-03-05");
  const QString text = panel->serialised();
  // The text is compact JSON, with no spaces.
  EXPECT_FALSE(text.contains(' '));
  const QJsonObject object = QJsonDocument::fromJson(text.toUtf8()).object();
  EXPECT_EQ(object.value("epochPopup").toInt(-9), 1);
  EXPECT_EQ(object.value("epochDate").toString(), "2010-03-05");

  for (const char* restored :
       {R"({"epochPopup":5,"epochDate":"-4712-01-01"})", R"({"epochPopup":1,"epochDate":"2010-03-05"})",
        R"({"epochPopup":4,"epochDate":"1582-10-15"})"}) {
    SCOPED_TRACE(restored);
    EpochSelector other(".");
    other.open();
    other.setSerialised(QString::fromUtf8(restored));
    // Passing one panel's text to another must give identical text and the same epoch, including
    // Julian date 0's day and the first Gregorian date.
    panel->setSerialised(other.serialised());
    EXPECT_EQ(panel->serialised(), other.serialised());
    EXPECT_EQ(Iso(panel->epoch()), Iso(other.epoch()));
  }
}

TEST_F(EpochSelectorTest, RestoringAnotherRowRaisesValueChangedWithTheRestoredEpoch) {
  Restore(B1900, "2010-03-05");
  QSignalSpy changes(panel.get(), &EpochSelector::valueChanged);
  // Moving from B1900 to Other raises one signal carrying the restored date.
  panel->setSerialised(R"({"epochPopup":5,"epochDate":"1987-04-12"})");
  ASSERT_EQ(changes.count(), 1);
  EXPECT_EQ(changes.at(0).at(0).value<CalendarDateTime>(), CalendarDateTime(1987, 4, 12));

  changes.clear();
  panel->setSerialised(R"({"epochPopup":5,"epochDate":"1999-09-09"})");
  EXPECT_EQ(changes.count(), 0) << "same row: the index does not change";
  // The epoch still updates, silently, to the new date.
  EXPECT_EQ(panel->epoch(), CalendarDateTime(1999, 9, 9));
  EXPECT_EQ(popup->toolTip(), "1999.7");  // 1999 + 251 / 365.25 = 1999.687
}

}  // namespace
}  // namespace orvanta
