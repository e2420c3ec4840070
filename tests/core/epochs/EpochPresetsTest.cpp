/*
 * Tests the epoch popup rows and how preset and typed epoch texts become Julian dates.
 * PresetEpochDate maps only the four B and J rows, whatever the case of their letter, to 1 January
 * of their year. ParseEpochJulianDate also reads JNow from a today handed in by the caller, along
 * with ISO dates and JD numbers.
 */
#include "core/epochs/EpochPresets.h"

#include <gtest/gtest.h>

#include "core/epochs/JulianDate.h"

namespace orvanta {
namespace {

TEST(EpochPresets, PopupRowsInOrder) {
  const std::vector<std::string> expected{"B1900.0", "B1950.0", "J2000.0", "J2050.0", "JNow", "Other"};
  EXPECT_EQ(EpochPopupRows(), expected);
}

TEST(EpochPresets, PresetsAreJanuaryFirstWithTheirJulianDateAndYear) {
  const struct {
    const char* rowText;
    CalendarDateTime date;
    double julianDate;
    double epochYear;
  } cases[] = {
      {"B1900.0", {1900, 1, 1}, 2415020.5, 1900.0}, {"B1950.0", {1950, 1, 1}, 2433282.5, 1950.0},
      {"J2000.0", {2000, 1, 1}, 2451544.5, 2000.0}, {"J2050.0", {2050, 1, 1}, 2469807.5, 2050.0},
      {"b1950.0", {1950, 1, 1}, 2433282.5, 1950.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rowText);
    const auto date = PresetEpochDate(c.rowText);
    ASSERT_TRUE(date.has_value());
    EXPECT_EQ(*date, c.date);
    // Whole and half days are exact in double.
    EXPECT_EQ(DateToJulian(*date), c.julianDate);
    EXPECT_EQ(EpochYearOf(*date), c.epochYear);
  }
  // Only the exact row text counts: no missing decimal and no trailing space. JNow and Other are
  // rows but not fixed dates, and ISO dates are not presets.
  for (const char* text : {"JNow", "Other", "", "B1950", "J2000.0 ", "1950-01-01"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(PresetEpochDate(text).has_value());
  }
}

// The date "JNow" stands for, as the caller hands it in.
constexpr CalendarDateTime kToday{2024, 6, 15, 21, 30, 0};

// JNow takes only the date of kToday, 2024-06-15, at 0 h, giving JD 2460476.5. JD texts keep any
// fraction and may be negative.
TEST(ParseEpochJulianDate, AcceptedForms) {
  const struct {
    const char* text;
    double julianDate;
  } cases[] = {
      {"B1900.0", 2415020.5},       {"j2000.0", 2451544.5},    {"JNow", 2460476.5},  // kToday, at 0 h
      {"jnow", 2460476.5},          {"2000-01-01", 2451544.5}, {"1582-10-04", 2299159.5},
      {"1582-10-15", 2299160.5},    {"-4712-01-01", -0.5},     {"JD2451545.0", 2451545.0},
      {"jd2436116.31", 2436116.31}, {"JD-12.5", -12.5},        {"JD2451545", 2451545.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto julianDate = ParseEpochJulianDate(c.text, kToday);
    ASSERT_TRUE(julianDate.has_value());
    EXPECT_EQ(*julianDate, c.julianDate);
  }
}

// JD must be followed directly by a plain decimal, with at most a leading minus. A space, a plus
// sign, hex, nan, inf, an overflowing 1e400 or a trailing character is refused, and so is a bare
// number without JD. 1582-10-10 lies in the dropped days.
TEST(ParseEpochJulianDate, RejectedForms) {
  const char* const cases[] = {
      "",           "Other",      "B1950",        " J2000.0",   "JD",          "JD ",
      "JD 2451545", "JD+2451545", "JD2451545.0x", "JDnan",      "JDinf",       "JD1e400",
      "JD0x10",     "2451545.0",  "1582-10-10",   "2023-02-29", "2000-01-01 ", "2000-1-1",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ParseEpochJulianDate(text, kToday).has_value());
  }
}

}  // namespace
}  // namespace orvanta
