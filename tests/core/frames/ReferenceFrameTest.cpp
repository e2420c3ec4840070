#include "core/frames/ReferenceFrame.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

TEST(ReferenceFrame, NamesReadBackIgnoringCase) {
  const struct {
    ReferenceFrame frame;
    const char* name;
    const char* otherCase;
  } cases[] = {
      {ReferenceFrame::FK5, "FK5", "fk5"},
      {ReferenceFrame::FK4, "FK4", "Fk4"},
      {ReferenceFrame::ICRS, "ICRS", "icrs"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FrameName(c.frame), c.name);
    EXPECT_EQ(FrameNamed(c.name), c.frame);
    EXPECT_EQ(FrameNamed(c.otherCase), c.frame);
  }
  for (const char* text : {"", "FK6", "ICRS ", "J2000", "fk"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(FrameNamed(text).has_value());
  }
}

TEST(ReferenceFrame, RowsAndEquinoxes) {
  EXPECT_EQ(FrameRows(), (std::vector<std::string>{"FK5", "FK4", "ICRS"}));
  EXPECT_EQ(kDefaultReferenceFrame, ReferenceFrame::FK5);
  EXPECT_TRUE(HasChosenEquinox(ReferenceFrame::FK5));
  EXPECT_FALSE(HasChosenEquinox(ReferenceFrame::FK4));
  EXPECT_FALSE(HasChosenEquinox(ReferenceFrame::ICRS));
}

}  // namespace
}  // namespace orvanta
