/*
 * Checks that EpochDatePicker shows and holds a CalendarDateTime exactly, including dates a QDate
 * cannot hold or that lie below the edit's minimum, and that only a user-style setDate raises
 * valueChanged.
 */
#include "gui/epochs/EpochDatePicker.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace orvanta {
namespace {

// Each case sets a date programmatically and expects zero-padded year-month-day text, the full
// value including time of day read back, and no signal.
TEST(EpochDatePickerTest, ShowsTheHeldDateDigitForDigit) {
  struct Case {
    const char* label;
    CalendarDateTime date;
    QString shown;
  };
  const Case cases[] = {
      {"ordinary date", {1987, 4, 12}, "1987-04-12"},
      {"Julian-calendar date QDate can hold", {1500, 3, 1}, "1500-03-01"},
      {"Julian leap day QDate cannot hold", {1500, 2, 29}, "1500-02-29"},
      {"first date of the edit's range", {100, 1, 1}, "0100-01-01"},
      {"year before 100", {99, 12, 31}, "0099-12-31"},
      {"year 0", {0, 6, 1}, "0000-06-01"},
      {"Julian date 0", {-4712, 1, 1, 12, 0, 0}, "-4712-01-01"},
      {"year after 9999", {10000, 1, 1}, "10000-01-01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EpochDatePicker picker;
    QSignalSpy changes(&picker, &EpochDatePicker::valueChanged);
    // setDateValue is the programmatic path, so the spy must stay at zero.
    picker.setDateValue(c.date);
    EXPECT_EQ(picker.text(), c.shown);
    EXPECT_EQ(picker.dateValue(), c.date) << "held exactly, time of day included";
    EXPECT_EQ(changes.count(), 0);
  }
}

// -4712-01-01 lies below the edit's range; a calendar-style pick must replace it and raise exactly
// one signal.
TEST(EpochDatePickerTest, UserPickReplacesAnUnshowableDate) {
  EpochDatePicker picker;
  picker.setDateValue(CalendarDateTime(-4712, 1, 1));
  QSignalSpy changes(&picker, &EpochDatePicker::valueChanged);

  picker.setDate(QDate(1987, 4, 12));  // as the calendar pop-up does

  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(picker.dateValue(), CalendarDateTime(1987, 4, 12));
  EXPECT_EQ(picker.text(), "1987-04-12");

  // Back at the edit's lowest date, the date shows as itself again.
  picker.setDate(picker.minimumDate());
  // Landing on the minimum still counts as a change, a second signal.
  EXPECT_EQ(changes.count(), 2);
  EXPECT_EQ(picker.text(), "0100-01-01");
  EXPECT_EQ(picker.dateValue(), CalendarDateTime(100, 1, 1));
}

}  // namespace
}  // namespace orvanta
