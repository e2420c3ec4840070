/*
 * Tests CalendarDateTime, a date and time with an int64 year that counts by the Julian calendar up
 * to 1582-10-04 and by the Gregorian from 1582-10-15, with a year 0 and negative years. addSeconds
 * normalises out-of-range fields and saturates at the ends of the year range. dayOfYear counts in
 * the date's own calendar. isoDate and fromIsoDate write and read a strict YYYY-MM-DD form, and
 * the shape check behind ISO reading is ReadIsoDateFields, which looks only at the start of a
 * text. sameDate compares dates without the time of day.
 */
#include "core/epochs/CalendarDateTime.h"

#include <gtest/gtest.h>

#include <limits>

namespace orvanta {
namespace {

// The extreme years, used for the saturation cases and for the longest ISO texts.
constexpr std::int64_t kYearMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kYearMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kDay = 86400;

// On failure it prints both values field by field, since the equality check alone would not show
// which field differs.
void ExpectDateTime(const CalendarDateTime& actual, const CalendarDateTime& expected) {
  EXPECT_EQ(actual, expected) << "got " << actual.isoDate() << ' ' << actual.hour() << ':' << actual.minute()
                              << ':' << actual.second() << ", want " << expected.isoDate() << ' '
                              << expected.hour() << ':' << expected.minute() << ':' << expected.second();
}

TEST(CalendarDateTime, DefaultIsStartOf2000) {
  ExpectDateTime(CalendarDateTime(), CalendarDateTime(2000, 1, 1, 0, 0, 0));
}

struct AddSecondsCase {
  const char* label;
  CalendarDateTime start;
  std::int64_t seconds;
  CalendarDateTime expected;
};

// Each case adds seconds to a start and expects the normalised result. Adding 0 still carries
// out-of-range fields: hour 25 on 2000-01-01 becomes 01:00 on 2000-01-02, and month 13 of 2000
// becomes January 2001.
const AddSecondsCase kAddSecondsCases[] = {
    {"Julian calendar ends on 4 October 1582", {1582, 10, 4, 23, 59, 59}, 1, {1582, 10, 15}},
    {"back over the calendar switch", {1582, 10, 15}, -1, {1582, 10, 4, 23, 59, 59}},
    {"Julian leap day of 1500", {1500, 2, 28, 12, 0, 0}, kDay, {1500, 2, 29, 12, 0, 0}},
    {"after the Julian leap day", {1500, 2, 29}, kDay, {1500, 3, 1}},
    {"1700 is no Gregorian leap year", {1700, 2, 28}, kDay, {1700, 3, 1}},
    {"1600 is a Gregorian leap year", {1600, 2, 28}, kDay, {1600, 2, 29}},
    {"year -1 rolls into year 0", {-1, 12, 31, 23, 59, 59}, 1, {0, 1, 1}},
    {"year 0 is a Julian leap year", {0, 2, 28}, kDay, {0, 2, 29}},
    {"year -4 is a Julian leap year", {-4, 2, 28}, kDay, {-4, 2, 29}},
    {"back from year 0 into year -1", {0, 1, 1}, -1, {-1, 12, 31, 23, 59, 59}},
    {"one Gregorian 400-year cycle", {2000, 1, 1}, 146097 * kDay, {2400, 1, 1}},
    {"from Julian 1582 into Gregorian 1583 (355-day year)", {1582, 1, 1}, 355 * kDay, {1583, 1, 1}},
    {"minutes and hours carry", {2024, 12, 31, 23, 30, 0}, 3600, {2025, 1, 1, 0, 30, 0}},
    {"out-of-range hour carries into the day", {2000, 1, 1, 25, 0, 0}, 0, {2000, 1, 2, 1, 0, 0}},
    {"month 13 carries into the year", {2000, 13, 1}, 0, {2001, 1, 1}},
    {"saturates at the last second of the last year",
     {kYearMax, 12, 31, 23, 59, 59},
     1,
     {kYearMax, 12, 31, 23, 59, 59}},
    {"saturates at the first second of the first year", {kYearMin, 1, 1}, -1, {kYearMin, 1, 1}},
    {"last representable second itself", {kYearMax, 12, 31, 23, 59, 58}, 1, {kYearMax, 12, 31, 23, 59, 59}},
};

// October 5 to 14 of 1582 do not exist, so one second after 4 October 23:59:59 is 15 October
// 00:00:00, and 1582 has 365 − 10 = 355 days.
TEST(CalendarDateTime, AddSecondsRollsOverAsTheCalendarRequires) {
  for (const AddSecondsCase& c : kAddSecondsCases) {
    SCOPED_TRACE(c.label);
    ExpectDateTime(c.start.addSeconds(c.seconds), c.expected);
  }
}

TEST(CalendarDateTime, AddSecondsHandlesTheWholeInt64Range) {
  // 2^63 s is about 2.92e11 Julian/Gregorian years of 365.2425 days.
  const auto later = CalendarDateTime().addSeconds(std::numeric_limits<std::int64_t>::max());
  // 2^63 − 1 s divided by 31,556,952 s per 365.2425-day year is about 292,277,024,600 years, and
  // added to 2000 this lands inside these bounds.
  EXPECT_GT(later.year(), 292'277'000'000);
  EXPECT_LT(later.year(), 292'278'000'000);
  // Going back mostly counts Julian years of 365.25 days, which are slightly longer, so the result
  // reaches a little less far than going forward does, but still lies below −292,000,000,000.
  const auto earlier = CalendarDateTime().addSeconds(std::numeric_limits<std::int64_t>::min());
  EXPECT_LT(earlier.year(), -292'000'000'000);
  // Going back and forth by the same amount returns to the start.
  ExpectDateTime(later.addSeconds(-std::numeric_limits<std::int64_t>::max()), CalendarDateTime());
}

struct DayOfYearCase {
  const char* label;
  CalendarDateTime date;
  int expected;
};

// 1582-10-15 is day 278 because it directly follows 4 October, day 277. The years 1500 and −44 are
// Julian leap years, being divisible by 4, while 1900 is not a Gregorian leap year.
TEST(CalendarDateTime, DayOfYearCountsInTheDatesOwnCalendar) {
  const DayOfYearCase cases[] = {
      {"1 January", {2001, 1, 1}, 1},
      {"Gregorian leap year end", {2024, 12, 31}, 366},
      {"Gregorian common year end (1900)", {1900, 12, 31}, 365},
      {"Julian leap year end (1500)", {1500, 12, 31}, 366},
      {"first Gregorian day", {1582, 10, 15}, 278},
      {"last Julian day", {1582, 10, 4}, 277},
      {"1582 has 355 days", {1582, 12, 31}, 355},
      {"negative Julian leap year", {-44, 12, 31}, 366},
      {"after a Julian leap day", {1500, 3, 1}, 61},
  };
  for (const DayOfYearCase& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(c.date.dayOfYear(), c.expected);
  }
}

struct IsoCase {
  const char* label;
  CalendarDateTime date;
  const char* text;
};

// Each text must read back to the same date with the time zeroed. Years are padded to at least
// four digits, a minus sign comes before the padding, and longer years up to the int64 limits are
// written in full.
TEST(CalendarDateTime, IsoDateWritesAndReadsTheSameText) {
  const IsoCase cases[] = {
      {"ordinary date", {2010, 3, 5}, "2010-03-05"},
      {"time of day is not written", {1987, 4, 12, 13, 14, 15}, "1987-04-12"},
      {"four-digit year padding", {5, 1, 2}, "0005-01-02"},
      {"year 0", {0, 12, 31}, "0000-12-31"},
      {"negative year", {-44, 3, 15}, "-0044-03-15"},
      {"first Julian-date year", {-4712, 1, 1}, "-4712-01-01"},
      {"five-digit year", {12345, 6, 7}, "12345-06-07"},
      {"Julian-only leap day", {1500, 2, 29}, "1500-02-29"},
      {"last Julian day", {1582, 10, 4}, "1582-10-04"},
      {"first Gregorian day", {1582, 10, 15}, "1582-10-15"},
      {"largest year", {kYearMax, 12, 31}, "9223372036854775807-12-31"},
      {"smallest year", {kYearMin, 1, 1}, "-9223372036854775808-01-01"},
  };
  for (const IsoCase& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(c.date.isoDate(), c.text);
    const auto parsed = CalendarDateTime::fromIsoDate(c.text);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_TRUE(parsed->sameDate(c.date));
    EXPECT_EQ(parsed->hour() + parsed->minute() + parsed->second(), 0);
  }
}

// Refused: wrong padding, any sign but a minus on a nonzero year, extra characters, impossible
// months or days, leap days that do not exist in that calendar, the dropped October 1582 days, and
// years beyond int64.
TEST(CalendarDateTime, FromIsoDateRejectsAnythingElse) {
  const char* const cases[] = {
      "",
      "2000-1-01",
      "2000-01-1",
      "200-01-01",
      "02000-01-01",
      "-0000-01-01",
      "+2000-01-01",
      "2000/01/01",
      " 2000-01-01",
      "2000-01-01 ",
      "2000-01-01T00:00",
      "--2000-01-01",
      "2000-0a-01",
      "2000-13-01",
      "2000-00-10",
      "2000-01-00",
      "2000-04-31",
      "2001-02-29",
      "1900-02-29",
      "1700-02-29",
      "-0001-02-29",
      "1582-10-05",
      "1582-10-14",
      "9223372036854775808-01-01",
      "-9223372036854775809-01-01",
      "99999999999999999999-01-01",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(CalendarDateTime::fromIsoDate(text).has_value());
  }
}

TEST(CalendarDateTime, FromIsoDateAcceptsLeapDaysOfEachCalendar) {
  // 0000 and −0004 are leap years under the Julian rule, 1500 only under the Julian rule, and 1600
  // and 2000 under the Gregorian.
  for (const char* text : {"2000-02-29", "1600-02-29", "1500-02-29", "0000-02-29", "-0004-02-29"}) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(CalendarDateTime::fromIsoDate(text).has_value());
  }
}

// The one shape check behind every ISO date reader: it reads the date at the
// start of a text and leaves the rest to its caller.
TEST(CalendarDateTime, IsoDateFieldsAreReadAtTheStartOfATextOnly) {
  const struct {
    const char* text;
    bool found;
    bool negative;
    const char* yearDigits;
    int month;
    int day;
    std::size_t length;
  } cases[] = {
      {"1987-04-12", true, false, "1987", 4, 12, 10},
      {"-0044-03-15 12:00:00", true, true, "0044", 3, 15, 11},
      {"000012345-12-31x", true, false, "000012345", 12, 31, 15},
      {"2023-02-31", true, false, "2023", 2, 31, 10},
      {"987-04-12", false, false, "", 0, 0, 0},
      {"1987-13-12", false, false, "", 0, 0, 0},
      {"1987-04-32", false, false, "", 0, 0, 0},
      {"1987-04-1", false, false, "", 0, 0, 0},
      {"+1987-04-12", false, false, "", 0, 0, 0},
  };
  // The fields accept a day up to 31 in any month, as 2023-02-31 shows, and reading stops after
  // the day. Length counts the sign and every year digit: "-0044-03-15" gives 1 + 4 + 6 = 11.
  // Checking the day against its month is left to the caller.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto fields = ReadIsoDateFields(c.text);
    ASSERT_EQ(fields.has_value(), c.found);
    if (!fields) continue;
    EXPECT_EQ(fields->negative, c.negative);
    EXPECT_EQ(fields->yearDigits, c.yearDigits);
    EXPECT_EQ(fields->month, c.month);
    EXPECT_EQ(fields->day, c.day);
    EXPECT_EQ(fields->length, c.length);
  }
}

TEST(CalendarDateTime, IsoDateTimeAddsTheTimeOfDay) {
  // Each part of the time is written with two digits, after a single space.
  EXPECT_EQ(CalendarDateTime(2024, 2, 9, 3, 4, 5).isoDateTime(), "2024-02-09 03:04:05");
  EXPECT_EQ(CalendarDateTime(-44, 3, 15, 23, 59, 59).isoDateTime(), "-0044-03-15 23:59:59");
}

TEST(CalendarDateTime, SameDateIgnoresTheTimeOfDay) {
  EXPECT_TRUE(CalendarDateTime(2024, 5, 6, 1, 2, 3).sameDate({2024, 5, 6, 23, 0, 0}));
  EXPECT_FALSE(CalendarDateTime(2024, 5, 6).sameDate({2024, 5, 7}));
  // Year −2024 is not year 2024, so the sign takes part in the comparison.
  EXPECT_FALSE(CalendarDateTime(2024, 5, 6).sameDate({-2024, 5, 6}));
}

}  // namespace
}  // namespace orvanta
