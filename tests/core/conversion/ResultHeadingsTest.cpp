/*
 * Checks the texts that label result columns and describe epochs and frames. FramedResultHeadings
 * builds four column headings from two HeadedSide values; it adds frame names only when a side is
 * not FK5, leaves the epoch off ICRS and Galactic sides, and uses l and b or λ and β where the
 * frame calls for them. ResultHeadings formats two epoch years with a chosen decimal separator.
 * EpochHeadingText turns an epoch text and its Julian date into a heading, and JulianDateText and
 * FrameInstantText give the JD and frame descriptions.
 */
#include "core/conversion/ResultHeadings.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

TEST(ResultHeadings, FramedHeadingsNameFramesWhenOneIsNotFk5) {
  const struct {
    const char* label;
    HeadedSide from;
    HeadedSide to;
    std::array<std::string, 4> headings;
  } cases[] = {
      {"FK5 both, calendar presets",
       {ReferenceFrame::FK5, "1950.0"},
       {ReferenceFrame::FK5, "2000.0"},
       {"Input RA (1950.0)", "Input Dec (1950.0)", "Output RA (2000.0)", "Output Dec (2000.0)"}},
      {"FK5 both, exact",
       {ReferenceFrame::FK5, "B1950.0"},
       {ReferenceFrame::FK5, "2026-12-14"},
       {"Input RA (B1950.0)", "Input Dec (B1950.0)", "Output RA (2026-12-14)", "Output Dec (2026-12-14)"}},
      {"FK4 to ICRS",
       {ReferenceFrame::FK4, "B1950.0"},
       {ReferenceFrame::ICRS, "J2000.0"},
       {"Input RA (FK4 B1950.0)", "Input Dec (FK4 B1950.0)", "Output RA (ICRS)", "Output Dec (ICRS)"}},
      {"ICRS to FK5",
       {ReferenceFrame::ICRS, "J2000.0"},
       {ReferenceFrame::FK5, "J2016.0"},
       {"Input RA (ICRS)", "Input Dec (ICRS)", "Output RA (FK5 J2016.0)", "Output Dec (FK5 J2016.0)"}},
      {"FK5 to Galactic",
       {ReferenceFrame::FK5, "J2000.0"},
       {ReferenceFrame::Galactic, "J2000.0"},
       {"Input RA (FK5 J2000.0)", "Input Dec (FK5 J2000.0)", "Output l (Galactic)", "Output b (Galactic)"}},
      {"Ecliptic to Galactic",
       {ReferenceFrame::Ecliptic, "JD 2460000.5"},
       {ReferenceFrame::Galactic, ""},
       {"Input \u03bb (Ecliptic JD 2460000.5)", "Input \u03b2 (Ecliptic JD 2460000.5)", "Output l (Galactic)",
        "Output b (Galactic)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(FramedResultHeadings(c.from, c.to), c.headings);
  }
  // 1987.277 is rounded to one decimal, 1987.3, and written with the comma separator; 2000.0
  // becomes 2000,0.
  EXPECT_EQ(ResultHeadings(1987.277, 2000.0, ","),
            (std::array<std::string, 4>{"Input RA (1987,3)", "Input Dec (1987,3)", "Output RA (2000,0)",
                                        "Output Dec (2000,0)"}));
}

// The familiar "(2000.0)" stays for calendar-date presets; everything else is
// named for what it is.
TEST(ResultHeadings, EpochHeadingTexts) {
  const auto calendar = EpochReckoning::CalendarDates;
  const auto exact = EpochReckoning::ExactEpochs;
  const struct {
    const char* text;
    double julianDate;
    EpochReckoning reckoning;
    const char* separator;
    const char* heading;
  } cases[] = {
      {"J2000.0", 2451544.5, calendar, ".", "2000.0"},
      {"b1950.0", 2433282.5, calendar, ",", "1950,0"},
      {"J2000.0", 2451545.0, exact, ",", "J2000.0"},
      {"b1950.0", 2433282.42345905, exact, ".", "B1950.0"},
      {"j2016", 2457389.0, exact, ".", "J2016"},
      {"B1975.5", 2442596.0, exact, ".", "B1975.5"},
      {"2026-12-14", 2461388.5, calendar, ".", "2026-12-14"},
      {"2026-12-14", 2461388.5, exact, ".", "2026-12-14"},
      {"JNow", 2460785.5, calendar, ".", "2025-04-20"},
      {"JNow", 2460786.1041667, exact, ".", "2025-04-20 14:30 UTC"},
      {"jd2460000.5", 2460000.5, exact, ",", "JD 2460000,5"},
      {"JD2451545", 2451545.0, calendar, ".", "JD 2451545.0"},
  };
  // Under calendar dates a B or J preset shows only its year with the separator; under exact
  // reckoning it keeps its letter, upper-cased. ISO dates pass through unchanged, JD texts are
  // rewritten with a space and the separator, and JNow becomes a date, or a UTC time of day under
  // exact reckoning.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(EpochHeadingText(c.text, c.julianDate, c.reckoning, c.separator), c.heading);
  }
}

TEST(ResultHeadings, JulianDateTexts) {
  const struct {
    double julianDate;
    const char* separator;
    const char* text;
  } cases[] = {
      {2451544.5, ".", "JD 2451544.5"},
      {2451545.0, ".", "JD 2451545.0"},
      {2433282.42345905, ".", "JD 2433282.42346"},
      {2433282.42345905, ",", "JD 2433282,42346"},
      {-0.5, ".", "JD -0.5"},
  };
  // Julian dates are rounded to five decimals, so 2433282.42345905 becomes 2433282.42346; whole
  // and half days keep one decimal, and negative dates keep their sign.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(JulianDateText(c.julianDate, c.separator), c.text);
  }
}

// An FK4 side is described with the B1950.0 equinox whatever Julian date it carries, plus its
// observation epoch when one is set; ICRS and Galactic sides drop the date altogether.
TEST(ResultHeadings, FrameInstantTexts) {
  const struct {
    FramedEpoch side;
    const char* text;
  } cases[] = {
      {{ReferenceFrame::FK5, 2451544.5}, "FK5, equinox JD 2451544.5"},
      {{ReferenceFrame::FK4, 2451544.5}, "FK4, equinox B1950.0 (JD 2433282.42346)"},
      {{ReferenceFrame::FK4, 0, 1975.5}, "FK4, equinox B1950.0 (JD 2433282.42346), observed B1975.5"},
      {{ReferenceFrame::ICRS, 2451544.5}, "ICRS"},
      {{ReferenceFrame::Galactic, 2451544.5}, "Galactic (IAU 1958, tied to ICRS)"},
      {{ReferenceFrame::Ecliptic, 2451545.0}, "Ecliptic, equinox JD 2451545.0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FrameInstantText(c.side, "."), c.text);
  }
}

}  // namespace
}  // namespace orvanta
