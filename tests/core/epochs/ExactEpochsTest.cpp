/*
 * Tests exact epochs: B and J numbers read as Besselian and Julian epochs, the conversion between
 * Besselian epochs and Julian dates, and how EpochReckoning changes what ParseEpochJulianDate and
 * PresetEpochJulianDate return. Under CalendarDates the presets stay 1 January at 0 h, and other
 * typed B or J numbers are refused. Under ExactEpochs any well-formed number is read as its epoch,
 * while ISO dates and JD texts read the same under both.
 */
#include "core/epochs/ExactEpochs.h"

#include <gtest/gtest.h>

#include "core/epochs/EpochPresets.h"

namespace orvanta {
namespace {

// Reference Julian dates: B1950.0 and B1900.0 from the IAU definition of the
// Besselian year (Lieske 1979, JD 2433282.42345905 and 2415020.31352); Julian
// epochs are 365.25 days from JD 2451545.0.
constexpr double kB1950 = 2433282.42345905;
constexpr double kB1900 = 2415020.31352;
constexpr double kJ2000 = 2451545.0;
// The tolerance unit; epoch checks allow 100 ms, so these constants need not carry every digit.
constexpr double kOneMillisecondInDays = 1e-3 / 86400;

TEST(ExactEpochs, EpochNumbersAndTheirJulianDates) {
  const struct {
    const char* text;
    double julianDate;
  } cases[] = {
      {"B1950.0", kB1950},
      {"b1950", kB1950},
      {"B1900.0", kB1900},
      {"J2000.0", kJ2000},
      {"j2000", kJ2000},
      {"J2050.0", kJ2000 + 50 * 365.25},
      {"J2016.0", kJ2000 + 16 * 365.25},
      {"J1975.5", kJ2000 - 24.5 * 365.25},
      {"B1975.5", kB1950 + 25.5 * 365.242198781},
  };
  // Julian epochs step 365.25 days from J2000.0, so J2016.0 is 2451545.0 + 5844 = 2457389.0;
  // Besselian epochs step 365.242198781 days from B1950.0.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto julianDate = EpochNumberJulianDate(c.text);
    ASSERT_TRUE(julianDate.has_value());
    EXPECT_NEAR(*julianDate, c.julianDate, kOneMillisecondInDays * 100);
    EXPECT_TRUE(IsEpochNumber(c.text));
  }
}

TEST(ExactEpochs, RejectedTexts) {
  // The number must follow the letter directly, unsigned, in plain decimal and with nothing after
  // it. JNow and JD texts are other forms, not epoch numbers.
  for (const char* text : {"", "B", "J", "1950.0", "B-1950", "B+1950", "B 1950", "B1950.0 ", "Bnan", "Binf",
                           "J2000x", "JNow", "JD2451545", "X2000.0", "B1e3", "J0x10"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(EpochNumberJulianDate(text).has_value());
    EXPECT_FALSE(IsEpochNumber(text));
  }
}

TEST(ExactEpochs, BesselianEpochOfAJulianDateRoundTrips) {
  for (const double year : {1800.0, 1900.0, 1950.0, 1975.5, 2000.0, 2200.0}) {
    SCOPED_TRACE(year);
    // BesselianEpochOf must undo BesselianEpochJulianDate to within 1e-9 years, about 0.03 s, from
    // 1800 to 2200.
    EXPECT_NEAR(BesselianEpochOf(BesselianEpochJulianDate(year)), year, 1e-9);
  }
}

// The switch changes the presets from calendar dates to the epochs they name
// and opens typed B and J numbers; everything else reads as before.
TEST(ExactEpochs, ParseEpochByReckoning) {
  constexpr CalendarDateTime kToday{2024, 6, 15};
  const struct {
    const char* text;
    std::optional<double> calendarDates;
    std::optional<double> exactEpochs;
  } cases[] = {
      {"B1950.0", 2433282.5, kB1950},
      {"J2000.0", 2451544.5, kJ2000},
      {"b1900.0", 2415020.5, kB1900},
      {"J2016.0", std::nullopt, kJ2000 + 16 * 365.25},
      {"B1975.5", std::nullopt, kB1950 + 25.5 * 365.242198781},
      {"2000-01-01", 2451544.5, 2451544.5},
      {"JD2451545.25", 2451545.25, 2451545.25},
      {"B19x", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto calendar = ParseEpochJulianDate(c.text, EpochReckoning::CalendarDates, kToday);
    const auto exact = ParseEpochJulianDate(c.text, EpochReckoning::ExactEpochs, kToday);
    ASSERT_EQ(calendar.has_value(), c.calendarDates.has_value());
    ASSERT_EQ(exact.has_value(), c.exactEpochs.has_value());
    if (calendar) {
      EXPECT_EQ(*calendar, *c.calendarDates);  // half days are exact
    }
    if (exact) {
      EXPECT_NEAR(*exact, *c.exactEpochs, kOneMillisecondInDays * 100);
    }
  }
  // The overload without a reckoning must read exactly as CalendarDates does.
  EXPECT_EQ(ParseEpochJulianDate("B1950.0", kToday),
            ParseEpochJulianDate("B1950.0", EpochReckoning::CalendarDates, kToday));
}

TEST(ExactEpochs, PresetRowsByReckoning) {
  EXPECT_EQ(PresetEpochJulianDate("J2000.0", EpochReckoning::ExactEpochs), kJ2000);
  EXPECT_EQ(PresetEpochJulianDate("J2000.0", EpochReckoning::CalendarDates), 2451544.5);
  // J2016.0 is not a popup row, so it has no preset date under either reckoning; JNow and Other
  // have no fixed date to give.
  for (const char* row : {"JNow", "Other", "J2016.0"}) {
    SCOPED_TRACE(row);
    EXPECT_FALSE(PresetEpochJulianDate(row, EpochReckoning::ExactEpochs).has_value());
    EXPECT_FALSE(PresetEpochJulianDate(row, EpochReckoning::CalendarDates).has_value());
  }
}

}  // namespace
}  // namespace orvanta
