/*
 * Tests how ParseConvertOptions turns frame, epoch, reckoning and motion-column arguments into
 * ConvertOptions. Each test builds an argument vector and checks either the resulting fields or,
 * when options comes back empty, the exact error text. Epochs are compared as Julian dates within
 * kTolerance. Covered are the defaults, the epochs at which input and output positions hold,
 * accepted frame and epoch combinations, and usage errors.
 */
#include <gtest/gtest.h>

#include "cli/ConvertOptions.h"

namespace orvanta::cli {
namespace {

// Reference Julian dates: B1950.0 = JD 2433282.42345905 (the IAU Besselian
// year), J2000.0 = JD 2451545.0.
constexpr double kExactB1950 = 2433282.42345905;
// 1e-8 days is 0.864 ms.
constexpr double kTolerance = 1e-8;  // days, about a millisecond

// Taking the vector by value lets each test pass a braced list; options is empty exactly when
// error holds a message.
ParsedOptions Parse(std::vector<std::string> arguments) { return ParseConvertOptions(arguments); }

TEST(FrameOptions, DefaultsAreFk5WithCalendarDates) {
  // Dereferencing relies on an empty command parsing successfully.
  const ConvertOptions options = *Parse({}).options;
  EXPECT_EQ(options.fromFrame, ReferenceFrame::FK5);
  EXPECT_EQ(options.toFrame, ReferenceFrame::FK5);
  EXPECT_EQ(options.reckoning, EpochReckoning::CalendarDates);
  EXPECT_EQ(options.observedBesselianYear, 1950.0);
  EXPECT_FALSE(options.framed());
}

// When the input and output positions hold: --observed and --at, else the
// equinoxes' own epochs (as exact epochs even from FK5 to FK5), and for
// ICRS and Galactic output the input's.
TEST(FrameOptions, EpochsOfThePositions) {
  // J2016.0 = 2451545.0 + 16 × 365.25 = 2457389.0.
  const double j2016 = 2457389.0;
  // Rows cover the defaults, an FK4 equinox carried to the input epoch, ICRS output taking the
  // observed epoch, FK4 to Galactic at B1950, Apparent holding at its --to date, and explicit
  // --observed and --at.
  const struct {
    std::vector<std::string> command;
    double observed;
    double at;
  } cases[] = {
      {{}, 2451545.0, 2451545.0},
      {{"--from", "B1950.0"}, kExactB1950, 2451545.0},
      {{"--from-frame", "ICRS", "--observed", "J2016.0"}, j2016, 2451545.0},
      {{"--from-frame", "ICRS", "--to-frame", "ICRS", "--observed", "J2016.0"}, j2016, j2016},
      {{"--from-frame", "FK4", "--to-frame", "Galactic", "--out-format", "DDD"}, kExactB1950, kExactB1950},
      {{"--to-frame", "Apparent", "--to", "JD2460676.5"}, 2451545.0, 2460676.5},
      {{"--observed", "J2016.0", "--at", "B1950.0"}, j2016, kExactB1950},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.command));
    const auto parsed = Parse(c.command);
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_NEAR(parsed.options->observedEpoch(), c.observed, kTolerance);
    EXPECT_NEAR(parsed.options->atEpoch(), c.at, kTolerance);
  }
}

// Worked epochs: J2050.0 = 2451545.0 + 50 × 365.25 = 2469807.5, and B1975.5 = kExactB1950 + 25.5 ×
// 365.242198781 ≈ 2442596.0995, which are Julian and Besselian year lengths respectively.
TEST(FrameOptions, AcceptedCommands) {
  const struct {
    const char* label;
    std::vector<std::string> command;
    ReferenceFrame fromFrame;
    ReferenceFrame toFrame;
    EpochReckoning reckoning;
    double fromJulianDate;
    double toJulianDate;
  } cases[] = {
      // A frame other than FK5 makes the presets exact epochs.
      {"FK4 to ICRS, epochs left out",
       {"--from-frame", "fk4", "--to-frame", "Icrs"},
       ReferenceFrame::FK4,
       ReferenceFrame::ICRS,
       EpochReckoning::ExactEpochs,
       kExactB1950,
       2451545.0},
      {"FK4 naming its equinox",
       {"--from", "B1950.0", "--to", "J2050.0", "--from-frame", "FK4"},
       ReferenceFrame::FK4,
       ReferenceFrame::FK5,
       EpochReckoning::ExactEpochs,
       kExactB1950,
       2451545.0 + 50 * 365.25},
      {"FK4 with exact epochs",
       {"--to-frame", "FK4", "--exact-epochs", "--to", "B1950.0"},
       ReferenceFrame::FK5,
       ReferenceFrame::FK4,
       EpochReckoning::ExactEpochs,
       2451545.0,
       kExactB1950},
      {"FK4 equinox given as a calendar date",
       {"--from-frame", "FK4", "--from", "JD2433282.5"},
       ReferenceFrame::FK4,
       ReferenceFrame::FK5,
       EpochReckoning::ExactEpochs,
       kExactB1950,
       2451545.0},
      {"switch after the epochs",
       {"--from", "J2016.0", "--to", "B1975.5", "--exact-epochs"},
       ReferenceFrame::FK5,
       ReferenceFrame::FK5,
       EpochReckoning::ExactEpochs,
       2451545.0 + 16 * 365.25,
       kExactB1950 + 25.5 * 365.242198781},
      {"ICRS ignores its epoch",
       {"--from-frame", "ICRS", "--from", "J2050.0"},
       ReferenceFrame::ICRS,
       ReferenceFrame::FK5,
       EpochReckoning::ExactEpochs,
       2451545.0 + 50 * 365.25,
       2451545.0},
      {"Galactic to an ecliptic of a Julian epoch, no switch needed",
       {"--from-frame", "GALACTIC", "--to-frame", "ECLIPTIC", "--to", "J2016.0", "--in-format", "DDD MM SS",
        "--out-format", "DDD"},
       ReferenceFrame::Galactic,
       ReferenceFrame::Ecliptic,
       EpochReckoning::ExactEpochs,
       2451545.0,
       2451545.0 + 16 * 365.25},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const auto parsed = Parse(c.command);
    ASSERT_TRUE(parsed.options) << parsed.error;
    const ConvertOptions& o = *parsed.options;
    EXPECT_EQ(o.fromFrame, c.fromFrame);
    EXPECT_EQ(o.toFrame, c.toFrame);
    EXPECT_EQ(o.reckoning, c.reckoning);
    EXPECT_NEAR(o.fromJulianDate, c.fromJulianDate, kTolerance);
    EXPECT_NEAR(o.toJulianDate, c.toJulianDate, kTolerance);
    // Each accepted command here sets a frame or exact reckoning, and framed() is true for all of
    // them.
    EXPECT_TRUE(o.framed());
  }
}

TEST(FrameOptions, ObservedEpochIsABesselianYear) {
  // With FK4 the observed epoch is kept as a Besselian year. A Julian date equal to kExactB1950
  // converts back to 1950.0 within 1e-9 years.
  auto parsed = Parse({"--from-frame", "FK4", "--observed", "B1975.5"});
  ASSERT_TRUE(parsed.options) << parsed.error;
  EXPECT_NEAR(parsed.options->observedBesselianYear, 1975.5, 1e-9);
  parsed = Parse({"--to-frame", "FK4", "--observed", "JD2433282.42345905"});
  ASSERT_TRUE(parsed.options) << parsed.error;
  EXPECT_NEAR(parsed.options->observedBesselianYear, 1950.0, 1e-9);
}

// A file named like the switch is a file name, not the switch.
TEST(FrameOptions, SwitchAsAValueIsNotTheSwitch) {
  // -o takes the next word as its file name even when it looks like a switch, so reckoning stays
  // calendar dates. J2016.0 is not one of the calendar presets, so the second command fails.
  const auto parsed = Parse({"-o", "--exact-epochs"});
  ASSERT_TRUE(parsed.options) << parsed.error;
  EXPECT_EQ(parsed.options->outputFile, "--exact-epochs");
  EXPECT_EQ(parsed.options->reckoning, EpochReckoning::CalendarDates);
  EXPECT_FALSE(Parse({"-o", "--exact-epochs", "--to", "J2016.0"}).options);
}

TEST(FrameOptions, UsageErrorMessages) {
  // Calendar reckoning accepts only the listed presets, while exact reckoning accepts any B or J
  // epoch. Naming FK5 explicitly does not switch to exact, but --at is checked against the exact
  // list.
  const std::string calendarEpochs =
      " (use B1900.0, B1950.0, J2000.0, J2050.0, JNow, YYYY-MM-DD or JD<number>)";
  const std::string exactEpochs =
      " (use a B or J epoch such as B1950.0 or J2016.5, JNow, YYYY-MM-DD or JD<number>)";
  const struct {
    std::vector<std::string> command;
    std::string error;
  } cases[] = {
      {{"--from-frame"}, "--from-frame needs a frame"},
      {{"--to-frame", "FK6"}, "unknown frame \"FK6\" (use FK5, FK4, ICRS, Galactic, Ecliptic or Apparent)"},
      {{"--to-frame", ""}, "unknown frame \"\" (use FK5, FK4, ICRS, Galactic, Ecliptic or Apparent)"},
      {{"--to-frame", "FK5", "--to", "J2016.0"}, "unknown epoch \"J2016.0\"" + calendarEpochs},
      {{"--from-frame", "Galactic"},
       "--in-format: Galactic longitudes (l) are angles in degrees: choose one of the RA degree layouts "
       "DDD, DDD MM, DDD MM SS, DDDMM, DDDMMSS, DDD:MM, DDD:MM:SS, DDD°MM' or DDD°MM'SS\", not "
       "the hour layout HH MM SS"},
      {{"--to-frame", "ecliptic", "--in-format", "DDD", "--out-format", "HH:MM|+DD"},
       "--out-format: Ecliptic longitudes (λ) are angles in degrees: choose one of the RA degree "
       "layouts DDD, DDD MM, DDD MM SS, DDDMM, DDDMMSS, DDD:MM, DDD:MM:SS, DDD°MM' or "
       "DDD°MM'SS\", not the hour layout HH:MM"},
      {{"--to", "J2016.0"}, "unknown epoch \"J2016.0\"" + calendarEpochs},
      {{"--exact-epochs", "--to", "J20x"}, "unknown epoch \"J20x\"" + exactEpochs},
      {{"--from-frame", "FK4", "--from", "J2000.0"},
       "FK4 positions have the equinox B1950.0 only: give --from B1950.0 or leave it out"},
      {{"--to-frame", "fk4", "--to", "B1900.0"},
       "FK4 positions have the equinox B1950.0 only: give --to B1950.0 or leave it out"},
      {{"--exact-epochs", "--from-frame", "FK4", "--from", "B1950.5"},
       "FK4 positions have the equinox B1950.0 only: give --from B1950.0 or leave it out"},
      {{"--to-frame", "Apparent", "--to", "JNow", "--at", "J2016.0"},
       "Apparent positions hold at their date: give it as --to, not --at"},
      {{"--pm-ra-column", "3"}, "--pm-ra-column and --pm-dec-column go together"},
      {{"--pm-ra-column", "3", "--pm-dec-column", "pmde"},
       "--pm-dec-column \"pmde\" names a heading: give --heading, or a column number"},
      {{"--parallax-column", "5-6"}, "--parallax-column: a motion is one column, not \"5-6\""},
      {{"--at", "J2016.x"},
       "unknown epoch \"J2016.x\" (use a B or J epoch such as B1950.0 or J2016.5, JNow, YYYY-MM-DD or "
       "JD<number>)"},
      {{"--from-frame", "FK4", "--observed"}, "--observed needs an epoch"},
  };
  for (const auto& [command, error] : cases) {
    // The first word labels the case in failure output.
    SCOPED_TRACE(command[0]);
    const auto parsed = Parse(command);
    // Both checks run for each case: no options are produced, and the whole error string is
    // compared exactly.
    EXPECT_FALSE(parsed.options);
    EXPECT_EQ(parsed.error, error);
  }
}

}  // namespace
}  // namespace orvanta::cli
