/*
 * Checks the text helpers for result column headings and for a frame's instant. It covers headings
 * with and without frame names, Julian date texts with a chosen decimal separator, and a frame
 * with its equinox.
 */
#include "core/workspace/ResultHeadings.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

// When both frames are FK5 the headings carry only the epoch, as the plain headings do. FK4 is
// named with B1950.0 and ICRS gets no epoch at all.
TEST(ResultHeadings, FramedHeadingsNameFramesOtherThanFk5) {
  const struct {
    const char* label;
    ReferenceFrame from;
    ReferenceFrame to;
    std::array<std::string, 4> headings;
  } cases[] = {
      {"FK5 both",
       ReferenceFrame::FK5,
       ReferenceFrame::FK5,
       {"Input RA (1950.0)", "Input Dec (1950.0)", "Output RA (2000.0)", "Output Dec (2000.0)"}},
      {"FK4 to ICRS",
       ReferenceFrame::FK4,
       ReferenceFrame::ICRS,
       {"Input RA (FK4 B1950.0)", "Input Dec (FK4 B1950.0)", "Output RA (ICRS)", "Output Dec (ICRS)"}},
      {"ICRS to FK5",
       ReferenceFrame::ICRS,
       ReferenceFrame::FK5,
       {"Input RA (ICRS)", "Input Dec (ICRS)", "Output RA (2000.0)", "Output Dec (2000.0)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(FramedResultHeadings(c.from, 1950.0, c.to, 2000.0, "."), c.headings);
  }
  EXPECT_EQ(FramedResultHeadings(ReferenceFrame::FK5, 1987.277, ReferenceFrame::FK5, 2000.0, ","),
            ResultHeadings(1987.277, 2000.0, ","));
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
  // Values are rounded to five decimals, so 2433282.42345905 gives .42346, while 2451545.0 and
  // -0.5 keep one decimal. The separator replaces only the decimal point.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(JulianDateText(c.julianDate, c.separator), c.text);
  }
}

TEST(ResultHeadings, FrameInstantTexts) {
  EXPECT_EQ(FrameInstantText(ReferenceFrame::FK5, 2451544.5, "."), "FK5, equinox JD 2451544.5");
  // FK4's equinox is shown as B1950.0 with that instant's JD, not the JD passed in.
  EXPECT_EQ(FrameInstantText(ReferenceFrame::FK4, 2451544.5, "."), "FK4, equinox B1950.0 (JD 2433282.42346)");
  EXPECT_EQ(FrameInstantText(ReferenceFrame::ICRS, 2451544.5, "."), "ICRS");
}

}  // namespace
}  // namespace orvanta
