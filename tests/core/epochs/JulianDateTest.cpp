/*
 * Checks the Julian-date helpers against fixed cases and their limits. Int and Frac are
 * floor-based whole and fractional parts. DateToJulian and JulianToDate are tried on known dates,
 * on the 1582 calendar switch and on times that round across midnight. EpochYearOf and
 * DateOfEpochYear work with a 365.25-day year. One test walks every day from -4712 to 9999 through
 * both conversions, judged by a local leap rule. For extreme or non-finite input the tests only
 * require a defined result: a saturated value, NaN, or the result at ±kJulianDateLimit.
 */
#include "core/epochs/JulianDate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace orvanta {
namespace {

// Non-finite and extreme int64 values drive the cases where a conversion must saturate, clamp or
// give NaN instead of overflowing.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// Builds a readable form for failure messages only: the ISO date, then hour, minute and second
// joined by colons through std::to_string, so the fields are not zero-padded.
std::string Describe(const CalendarDateTime& d) {
  return d.isoDate() + ' ' + std::to_string(d.hour()) + ':' + std::to_string(d.minute()) + ':' +
         std::to_string(d.second());
}

// Compares whole CalendarDateTime values with operator==, and prints both dates through Describe
// so a mismatch can be read.
void ExpectDateTime(const CalendarDateTime& actual, const CalendarDateTime& expected) {
  EXPECT_EQ(actual, expected) << "got " << Describe(actual) << ", want " << Describe(expected);
}

TEST(JulianDate, IntFloorsAndSaturates) {
  struct Case {
    const char* label;
    double x;
    std::int64_t expected;
  };
  // Doubles just below 2^63 are 1024 apart, so 2^63 - 1024 is the last one that fits in int64 and
  // converts exactly. 2^63 is one past kMax and saturates. -2^63 equals kMin exactly, so only
  // values below it saturate. -0.0 floors to 0.
  const Case cases[] = {
      {"rounds toward minus infinity", -0.5, -1},
      {"negative whole number", -1.0, -1},
      {"positive fraction", 2.9999, 2},
      {"negative zero", -0.0, 0},
      {"largest double below 2^63", 9223372036854774784.0, 9223372036854774784},
      {"2^63 saturates", 9223372036854775808.0, kMax},
      {"-2^63 is exact", -9223372036854775808.0, kMin},
      {"below -2^63 saturates", -1e19, kMin},
      {"+inf saturates", kInf, kMax},
      {"-inf saturates", -kInf, kMin},
      {"NaN gives 0", kNaN, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(Int(c.x), c.expected);
  }
}

TEST(JulianDate, FracIsTheFractionAboveTheFloor) {
  EXPECT_EQ(Frac(1.25), 0.25);
  // Frac is the distance above the floor, so -0.25 gives -0.25 - (-1) = 0.75, not -0.25.
  EXPECT_EQ(Frac(-0.25), 0.75);
  EXPECT_EQ(Frac(-3.0), 0.0);
  // A non-finite input has no fraction, and the result is NaN rather than 0.
  EXPECT_TRUE(std::isnan(Frac(kInf)));
  EXPECT_TRUE(std::isnan(Frac(kNaN)));
}

struct DateToJulianCase {
  const char* label;
  std::int64_t year;
  std::int64_t month;
  double day;
  double julianDate;
};

TEST(JulianDate, DateToJulianKnownDates) {
  // Published Julian dates (Meeus, Astronomical Algorithms, ch. 7); the 1500
  // and -43 rows are day counts by hand from 1582-10-04 and from the origin.
  const DateToJulianCase cases[] = {
      {"J2000.0 day", 2000, 1, 1, 2451544.5},
      {"Sputnik 1 launch", 1957, 10, 4.81, 2436116.31},
      {"origin of Julian dates", -4712, 1, 1.5, 0},
      {"last Julian-calendar day", 1582, 10, 4, 2299159.5},
      {"first Gregorian-calendar day", 1582, 10, 15, 2299160.5},
      {"skipped days count as Gregorian", 1582, 10, 5, 2299150.5},
      {"Julian-only leap day", 1500, 2, 29, 2268991.5},
      {"Ides of March, 44 BC", -43, 3, 15, 1705425.5},
      {"B1900.0 day", 1900, 1, 1, 2415020.5},
      {"J2050.0 day", 2050, 1, 1, 2469807.5},
      {"year 0", 0, 1, 1, 1721057.5},
  };
  // The tolerance of 1e-9 day is under 0.1 ms. JD 0 is noon, hence day 1.5 at the origin. A day
  // inside the 1582 gap is counted as Gregorian: 5 October is 2299160.5 - 10 = 2299150.5, ten days
  // before 15 October.
  for (const DateToJulianCase& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_NEAR(DateToJulian(c.year, c.month, c.day), c.julianDate, 1e-9);
  }
}

TEST(JulianDate, DateToJulianOfADateIgnoresTheTimeOfDay) {
  // Only the date is converted. 23:59:59 on 2000-01-01 still gives the midnight that begins the
  // day.
  EXPECT_EQ(DateToJulian(CalendarDateTime(2000, 1, 1, 23, 59, 59)), 2451544.5);
}

TEST(JulianDate, DateToJulianExtremeArgumentsStayDefined) {
  // Run under UndefinedBehaviorSanitizer: no overflow for any int64 year or
  // month; the whole-day terms saturate with Int, keeping their sign.
  EXPECT_GT(DateToJulian(kMax, kMax, 1), 1e18);
  // With both year and month at kMin, the result only needs to stay finite and far negative. The
  // exact value depends on how the whole-day terms saturate, so it is not pinned.
  EXPECT_LT(DateToJulian(kMin, kMin, 1), -1e18);
  EXPECT_LT(DateToJulian(kMin, 1, 1), -1e18);
  EXPECT_GT(DateToJulian(kMax, 2, 1), 1e18);
  // The fractional day is not clamped: NaN propagates and +inf comes back as +inf.
  EXPECT_TRUE(std::isnan(DateToJulian(2000, 1, kNaN)));
  EXPECT_EQ(DateToJulian(2000, 1, kInf), kInf);
}

struct JulianToDateCase {
  const char* label;
  double julianDate;
  CalendarDateTime expected;
};

TEST(JulianDate, JulianToDateKnownDates) {
  // Sputnik: 0.31 day after the .0 noon is 7.44 h, which is 19:26:24. -0.75 is 0.75 day before the
  // origin's noon, so 18:00 on -4713-12-31. 0.0000001 day below midnight is 0.00864 s, which
  // rounds to 00:00:00 of the next day.
  const JulianToDateCase cases[] = {
      {"J2000.0", 2451545.0, {2000, 1, 1, 12, 0, 0}},
      {"Sputnik 1 launch", 2436116.31, {1957, 10, 4, 19, 26, 24}},
      {"origin", 0, {-4712, 1, 1, 12, 0, 0}},
      {"first Gregorian day", 2299160.5, {1582, 10, 15}},
      {"last Julian day", 2299159.5, {1582, 10, 4}},
      {"seconds round up through hours into the next day", 2451544.4999999, {2000, 1, 1}},
      {"negative Julian date", -0.75, {-4713, 12, 31, 18, 0, 0}},
  };
  for (const JulianToDateCase& c : cases) {
    SCOPED_TRACE(c.label);
    ExpectDateTime(JulianToDate(c.julianDate), c.expected);
  }
}

// A time a hair before midnight rounds up into the next day of the calendar
// that day belongs to.
TEST(JulianDate, JulianToDateRollsOverIntoTheNextCalendarDay) {
  // Each case is 1e-7 day (under 0.01 s) before midnight. Rounding to whole seconds must carry
  // through the minutes and hours into a day of the correct calendar: the Julian leap day of 1500,
  // the 4-to-15 October jump, a new year, year 0, and 1 March 1900 after a 28-day February.
  const JulianToDateCase cases[] = {
      {"into the Julian leap day", DateToJulian(1500, 2, 29) - 1e-7, {1500, 2, 29}},
      {"over the calendar switch", DateToJulian(1582, 10, 15) - 1e-7, {1582, 10, 15}},
      {"into a new year", DateToJulian(2000, 1, 1) - 1e-7, {2000, 1, 1}},
      {"into year 0", DateToJulian(0, 1, 1) - 1e-7, {0, 1, 1}},
      {"over a Gregorian non-leap February", DateToJulian(1900, 3, 1) - 1e-7, {1900, 3, 1}},
  };
  for (const JulianToDateCase& c : cases) {
    SCOPED_TRACE(c.label);
    ExpectDateTime(JulianToDate(c.julianDate), c.expected);
  }
}

// A leap rule kept apart from the code under test: every fourth year before 1582, Gregorian from
// then on. So 1500 is leap and 1900 is not. C++ % keeps the dividend's sign, and -4712 % 4 is 0,
// so negative years divisible by 4 still count as leap.
bool IsLeap(std::int64_t year) {
  if (year < 1582) return year % 4 == 0;
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// month runs from 1 to 12. February takes 29 days only where IsLeap says so.
int MonthLength(std::int64_t year, int month) {
  const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : lengths[month - 1];
}

// Every day of both calendars from -4712 to 9999: Julian dates advance by
// exactly one day (also across the calendar switch) and convert back to the
// same date at 0 h.
TEST(JulianDate, EveryDayRoundTripsAndFollowsTheDayBefore) {
  // Starts one day before -4712-01-01, so the first day must come out at exactly previous + 1.
  double previous = DateToJulian(-4712, 1, 1) - 1;
  int failures = 0;
  // After five failures the outer loop stops, but the year in progress still finishes, so a few
  // more failures can be reported.
  for (std::int64_t year = -4712; year <= 9999 && failures < 5; ++year) {
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= MonthLength(year, month); ++day) {
        // Leaves out 5 to 14 October 1582, so 4 October (2299159.5) must be followed directly by
        // 15 October (2299160.5).
        if (year == 1582 && month == 10 && day >= 5 && day <= 14) continue;
        const double julianDate = DateToJulian(year, month, day);
        const CalendarDateTime date(year, month, day);
        // Exact equality is used because whole days ending in .5 are exactly representable as
        // doubles at these magnitudes. The JD must follow the previous one by one, and
        // JulianToDate must give back the date at 0 h.
        if (julianDate != previous + 1 || JulianToDate(julianDate) != date) {
          ADD_FAILURE() << date.isoDate() << ": JD " << julianDate << " after " << previous
                        << " converts back to " << Describe(JulianToDate(julianDate));
          ++failures;
        }
        previous = julianDate;
      }
    }
  }
}

TEST(JulianDate, JulianToDateAbsurdValuesStayDefined) {
  // NaN gives the same date as JD 0. Infinities and ±max double give the same dates as
  // ±kJulianDateLimit.
  ExpectDateTime(JulianToDate(kNaN), JulianToDate(0));
  ExpectDateTime(JulianToDate(kInf), JulianToDate(kJulianDateLimit));
  ExpectDateTime(JulianToDate(-kInf), JulianToDate(-kJulianDateLimit));
  ExpectDateTime(JulianToDate(std::numeric_limits<double>::max()), JulianToDate(kJulianDateLimit));
  ExpectDateTime(JulianToDate(-std::numeric_limits<double>::max()), JulianToDate(-kJulianDateLimit));
  for (double julianDate : {kJulianDateLimit, -kJulianDateLimit}) {
    SCOPED_TRACE(julianDate);
    const CalendarDateTime date = JulianToDate(julianDate);
    // 1e15 days are about 2.7e12 years either side of the origin.
    EXPECT_NEAR(std::abs(static_cast<double>(date.year())), 2.738e12, 1e10);
    // At these magnitudes the only check is that month and day stay within their ranges.
    EXPECT_TRUE(date.month() >= 1 && date.month() <= 12);
    EXPECT_TRUE(date.day() >= 1 && date.day() <= 31);
  }
}

TEST(JulianDate, EpochYearOfCountsDaysOf365Point25) {
  struct Case {
    const char* label;
    CalendarDateTime date;
    double expected;
  };
  const Case cases[] = {
      {"B1900.0 day", {1900, 1, 1}, 1900.0},
      {"B1950.0 day", {1950, 1, 1}, 1950.0},
      {"J2000.0 day", {2000, 1, 1}, 2000.0},
      {"J2050.0 day", {2050, 1, 1}, 2050.0},
      {"day 366 stays below the next year", {2024, 12, 31}, 2024 + 365 / 365.25},
      {"time of day is ignored", {2000, 7, 3, 18, 0, 0}, 2000 + 184 / 365.25},
      {"negative year", {-44, 3, 15}, -44 + 74 / 365.25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // EpochYearOf is the year plus (day of year - 1) / 365.25, with the time ignored. For example,
    // 3 July 2000 is day 185 of a leap year, giving 184 / 365.25. 15 March -44 is day 75 (31 + 29
    // + 15), giving 74 / 365.25.
    EXPECT_NEAR(EpochYearOf(c.date), c.expected, 1e-12);
  }
}

TEST(JulianDate, DateOfEpochYearUsesA28DayFebruary) {
  const struct {
    const char* label;
    double epochYear;
    CalendarDateTime expected;
  } cases[] = {
      {"whole year", 1950.0, {1950, 1, 1}},
      {"day 184 counted with 28-day February", 2000.5, {2000, 7, 3}},
      {"day 366 falls through every month", 2001.9999, {2001, 12, 31}},
      {"day 60 of a leap year is still 1 March", 2024 + 59 / 365.25, {2024, 3, 1}},
      {"negative year", -43.5, {-44, 7, 3}},
      {"NaN is year 0", kNaN, {0, 1, 1}},
      {"+inf is the last year", kInf, {kMax, 1, 1}},
      {"-inf is the first year", -kInf, {kMin, 1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // The whole-year part is the floor, so -43.5 is in year -44. Day numbers use a 28-day
    // February: 2000.5 lands on 3 July, and day 60 of 2024 is 1 March, not 29 February. A count
    // past 31 December stays there. NaN gives year 0, and infinities give kMax or kMin, as Int
    // does.
    ExpectDateTime(DateOfEpochYear(c.epochYear), c.expected);
  }
}

// The 28-day-February count can land on 1582-10-05..14, days that do not
// exist; the date returned is the existing one with the same Julian date.
TEST(JulianDate, DateOfEpochYearNeverReturnsASkippedDay) {
  for (int octoberDay = 5; octoberDay <= 14; ++octoberDay) {
    SCOPED_TRACE(octoberDay);
    const int dayNumber = 273 + octoberDay;  // 273 days in January..September
    // 31 + 28 + 31 + 30 + 31 + 30 + 31 + 31 + 30 = 273 days before October, so dayNumber 278 to
    // 287 would name the missing 5 to 14 October. Each must come back as an existing date with the
    // same Julian date. By the known-dates table, 5 October maps to 2299150.5, nine days before 4
    // October, which is 25 September.
    const CalendarDateTime date = DateOfEpochYear(1582 + (dayNumber - 1) / 365.25);
    EXPECT_TRUE(CalendarDateTime::fromIsoDate(date.isoDate()).has_value()) << date.isoDate();
    EXPECT_EQ(DateToJulian(date), DateToJulian(1582, 10, octoberDay));
  }
  // Day 277 is 4 October and day 288 is 15 October. These are the dates on either side of the gap,
  // and they come back unchanged.
  ExpectDateTime(DateOfEpochYear(1582 + 276 / 365.25), {1582, 10, 4});
  ExpectDateTime(DateOfEpochYear(1582 + 287 / 365.25), {1582, 10, 15});
}

}  // namespace
}  // namespace orvanta
