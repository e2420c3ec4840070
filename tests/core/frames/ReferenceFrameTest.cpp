/*
 * Checks the fixed facts behind ReferenceFrame and FramedEpoch: the name each frame writes and
 * reads, the order frames are listed in, which frames take an equinox or an epoch of observation,
 * what their coordinates are called, when an equinox gets a range note, and what SameFramedEpoch
 * compares. Each test walks a small table of cases under SCOPED_TRACE so a failure names its row.
 */
#include "core/frames/ReferenceFrame.h"

#include <gtest/gtest.h>

#include "core/frames/FramedEpoch.h"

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
      {ReferenceFrame::Galactic, "Galactic", "GALACTIC"},
      {ReferenceFrame::Ecliptic, "Ecliptic", "ecliptic"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FrameName(c.frame), c.name);
    // FrameNamed reads any case of the whole name.
    EXPECT_EQ(FrameNamed(c.name), c.frame);
    EXPECT_EQ(FrameNamed(c.otherCase), c.frame);
  }
  // Not trimmed, no prefixes and no empty text: each of these gives no frame.
  for (const char* text : {"", "FK6", "ICRS ", "J2000", "fk", "Gal", "ecl"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(FrameNamed(text).has_value());
  }
}

TEST(ReferenceFrame, RowsEquinoxesAndCoordinates) {
  // FrameNameList joins the FrameRows order with commas and an "or" before the last.
  EXPECT_EQ(FrameRows(),
            (std::vector<std::string>{"FK5", "FK4", "ICRS", "Galactic", "Ecliptic", "Apparent"}));
  EXPECT_EQ(FrameNameList(), "FK5, FK4, ICRS, Galactic, Ecliptic or Apparent");
  EXPECT_EQ(kDefaultReferenceFrame, ReferenceFrame::FK5);
  const struct {
    ReferenceFrame frame;
    bool chosenEquinox;
    bool epochOfObservation;
    bool longitudeInDegrees;
    const char* longitude;
    const char* latitude;
  } cases[] = {
      {ReferenceFrame::FK5, true, false, false, "RA", "Dec"},
      {ReferenceFrame::FK4, false, true, false, "RA", "Dec"},
      {ReferenceFrame::ICRS, false, false, false, "RA", "Dec"},
      {ReferenceFrame::Galactic, false, false, true, "l", "b"},
      {ReferenceFrame::Ecliptic, true, false, true, "\u03bb", "\u03b2"},
      {ReferenceFrame::Apparent, true, false, false, "RA", "Dec"},  // its equinox is its date
  };
  // Only FK4 has an epoch of observation, only Galactic and Ecliptic take degrees of longitude,
  // and FK5, Ecliptic and Apparent take an equinox.
  for (const auto& c : cases) {
    SCOPED_TRACE(FrameName(c.frame));
    EXPECT_EQ(HasChosenEquinox(c.frame), c.chosenEquinox);
    EXPECT_EQ(HasEpochOfObservation(c.frame), c.epochOfObservation);
    EXPECT_EQ(HasLongitudeInDegrees(c.frame), c.longitudeInDegrees);
    EXPECT_EQ(CoordinateNamesOf(c.frame).longitude, c.longitude);
    EXPECT_EQ(CoordinateNamesOf(c.frame).latitude, c.latitude);
  }
}

// 2,000 Julian years of 365.25 days either side of JD 2451545.0 are fine.
TEST(FramedEpoch, RangeNoteForEquinoxesFarFromJ2000) {
  // 2000 × 365.25 = 730500 days; exactly that far on either side gives no note, one day more does.
  constexpr double kEdge = 2000 * 365.25;
  const struct {
    FramedEpoch side;
    bool noted;
  } cases[] = {
      {{ReferenceFrame::FK5, 2451545.0 + kEdge}, false},
      {{ReferenceFrame::FK5, 2451545.0 - kEdge}, false},
      {{ReferenceFrame::FK5, 2451545.0 + kEdge + 1}, true},
      {{ReferenceFrame::FK5, 5373483.5}, true},  // 9999-12-31
      {{ReferenceFrame::Ecliptic, -10000000}, true},
      {{ReferenceFrame::ICRS, 5373483.5}, false},  // no equinox
      {{ReferenceFrame::Galactic, 5373483.5}, false},
      {{ReferenceFrame::FK4, 5373483.5}, false},  // equinox B1950.0
  };
  // Frames without a chosen equinox get no note however far their julianDate lies.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << FrameName(c.side.frame) << " " << c.side.julianDate);
    EXPECT_EQ(EpochRangeNote(c.side, "x").has_value(), c.noted);
  }
  // The note begins with the caller's label and names the precession by frame: IAU 1976 for FK5,
  // IAU 2006 for Ecliptic.
  EXPECT_EQ(
      EpochRangeNote({ReferenceFrame::FK5, 5373483.5}, "--to 9999-12-31"),
      "--to 9999-12-31 is more than 2,000 years from J2000.0: the IAU 1976 precession is not meant for it");
  EXPECT_EQ(*EpochRangeNote({ReferenceFrame::Ecliptic, -1e7}, "E"),
            "E is more than 2,000 years from J2000.0: the IAU 2006 precession is not meant for it");
}

TEST(FramedEpoch, SameFramedEpochComparesWhatTheFrameHas) {
  // ICRS and FK4 ignore julianDate, FK4 compares the third field, FK5 compares julianDate,
  // different frames never match and Ecliptic ignores the third field.
  EXPECT_TRUE(SameFramedEpoch({ReferenceFrame::ICRS, 1}, {ReferenceFrame::ICRS, 2}));
  EXPECT_TRUE(SameFramedEpoch({ReferenceFrame::FK4, 1}, {ReferenceFrame::FK4, 2}));
  EXPECT_FALSE(SameFramedEpoch({ReferenceFrame::FK4, 1, 1950}, {ReferenceFrame::FK4, 1, 1951}));
  EXPECT_FALSE(SameFramedEpoch({ReferenceFrame::FK5, 1}, {ReferenceFrame::FK5, 2}));
  EXPECT_FALSE(SameFramedEpoch({ReferenceFrame::Ecliptic, 1}, {ReferenceFrame::FK5, 1}));
  EXPECT_TRUE(SameFramedEpoch({ReferenceFrame::Ecliptic, 1, 1900}, {ReferenceFrame::Ecliptic, 1, 2000}));
}

}  // namespace
}  // namespace orvanta
