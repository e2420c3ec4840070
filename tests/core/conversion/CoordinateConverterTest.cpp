/*
 * Tests CoordinateConverter, which reads typed RA and Dec text and returns a ResultRow. The row
 * holds the input rewritten in the input format and the converted position in the output format. A
 * converter is built either from two Julian dates, which these tests treat as plain precession, or
 * from two FramedEpoch values that name a reference frame. Convert takes strings with a
 * ReaderMessages sink, or plain numbers. FK5-framed converters are compared with date-built ones,
 * and other frames with FrameConversion directly, so the tests fix which path each pair of sides
 * takes and when no rotation happens at all.
 */
#include <gtest/gtest.h>

#include "core/conversion/CoordinateConverter.h"

namespace orvanta {
namespace {

// Julian date of 2000 January 1 at 0 h, the calendar-date reading of J2000.0, not JD 2451545.0 at
// noon.
constexpr double kJ2000 = 2451544.5;

TEST(CoordinateConverter, SameEpochGivesTheInputInTheOutputFormat) {
  // The output layout is read from a layout text; as the expectations below show, it writes colons
  // and one decimal where the default layout writes spaces and none.
  const CoordinateConverter converter(
      RADecFormat(), RADecFormat(std::string_view("HH:MM:SS\t+DD:MM:SS\tN\t1\t1")), kJ2000, kJ2000);
  ReaderMessages messages;
  const ResultRow row = converter.Convert("1 2 3", "-45 30 10", messages);
  EXPECT_TRUE(messages.clean());
  EXPECT_EQ(row.inputRA, "01 02 03");  // written back in the input format, not as typed
  EXPECT_EQ(row.inputDec, "-45 30 10");
  EXPECT_EQ(row.outputRA, "01:02:03.0");
  EXPECT_EQ(row.outputDec, "-45:30:10.0");
}

TEST(CoordinateConverter, BuildsARowEvenWhenAReaderObjects) {
  const CoordinateConverter converter(RADecFormat(), RADecFormat(), kJ2000, kJ2000);
  ReaderMessages messages;
  // An empty RA still yields a row: the RA reader reports "No data!", the Dec reader stays silent,
  // and the input RA is written as zero.
  const ResultRow row = converter.Convert("", "+45 00 00", messages);
  EXPECT_EQ(messages.ra, "No data!");
  EXPECT_EQ(messages.dec, "");
  EXPECT_FALSE(messages.clean());
  EXPECT_EQ(row.inputRA, "00 00 00");
}

TEST(CoordinateConverter, PrecessesBetweenTheEpochs) {
  // RA 10.1 h, Dec +20.2 from 1950 January 1 to 2000 January 1 is about
  // 10.14590 h, +19.95455 degrees.
  const RADecFormat decimal(std::string_view("HH\tDD\tN\t5\t5"));
  // 2433282.5 is 1950 January 1 at 0 h, the same date as the B1950.0 preset; five decimals on both
  // fields let the rounded results be compared as text.
  const CoordinateConverter converter(decimal, decimal, 2433282.5, kJ2000);
  const ResultRow row = converter.Convert("10.1", "20.2");
  EXPECT_EQ(row.outputRA, "10.14590");
  EXPECT_EQ(row.outputDec, "19.95455");
}

// FK5 on both sides is the precession the program has always done, to the
// last digit, whichever constructor builds the converter.
TEST(CoordinateConverter, Fk5OnBothSidesIsThePlainPrecession) {
  const RADecFormat fine(std::string_view("HH\tDD\tN\t8\t8"));
  const struct {
    double fromJulianDate;
    double toJulianDate;
  } epochs[] = {{2433282.5, kJ2000}, {kJ2000, 2469807.5}, {2451545.0, 2451545.0}, {2415020.5, 2433282.5}};
  // Positions reach both poles and an RA just under 24 h, so the FK5-framed and plain converters
  // must agree at the ends of the ranges too.
  const Pair positions[] = {{0, 0}, {23.99999, 89.9999}, {12.5, -90}, {6.25, 45.125}};
  for (const auto& e : epochs) {
    const CoordinateConverter plain(fine, fine, e.fromJulianDate, e.toJulianDate);
    // The same Julian dates wrapped as FK5 FramedEpochs must give the same output text as the
    // plain constructor.
    const CoordinateConverter framed(fine, fine, FramedEpoch{ReferenceFrame::FK5, e.fromJulianDate},
                                     FramedEpoch{ReferenceFrame::FK5, e.toJulianDate});
    for (const Pair& p : positions) {
      SCOPED_TRACE(testing::Message() << e.fromJulianDate << " -> " << e.toJulianDate << ": " << p.Left
                                      << " h " << p.Right << " deg");
      const ResultRow expected = plain.Convert(p.Left, p.Right);
      const ResultRow actual = framed.Convert(p.Left, p.Right);
      EXPECT_EQ(actual.outputRA, expected.outputRA);
      EXPECT_EQ(actual.outputDec, expected.outputDec);
    }
  }
}

TEST(CoordinateConverter, OtherFramesGoThroughTheFrameConversion) {
  const RADecFormat fine(std::string_view("HH\tDD\tN\t8\t8"));
  // The FK4 side carries an epoch of observation, 1975.5, as its third value; the ICRS side's 0
  // date is one the identity cases treat as ignored.
  const FramedEpoch fk4{ReferenceFrame::FK4, 2433282.5, 1975.5};
  const FramedEpoch icrs{ReferenceFrame::ICRS, 0};
  const CoordinateConverter converter(fine, fine, fk4, icrs);
  // The expected position comes straight from FrameConversion, and the EXPECT_NE below shows it
  // differs from plain 1950-to-2000 precession, so FK4 to ICRS must not take the plain path.
  const Pair expected = FrameConversion(fk4, icrs).apply({10.1, 20.2});
  const ResultRow row = converter.Convert("10.1", "20.2");
  EXPECT_EQ(row.inputRA, "10.10000000");
  EXPECT_EQ(row.outputRA, fine.ExportRA(expected.Left));
  EXPECT_EQ(row.outputDec, fine.ExportDec(expected.Right));
  EXPECT_NE(row.outputRA,
            CoordinateConverter(fine, fine, 2433282.5, kJ2000).Convert("10.1", "20.2").outputRA);
}

// The same positions on both sides come back as they were read, to the
// last digit of the finest layout: no rotation, not even one by zero.
TEST(CoordinateConverter, TheSameEpochAndFrameOnBothSidesIsTheIdentity) {
  // Frames whose longitude HasLongitudeInDegrees reports in degrees use the arc layout, and the
  // rest use hours; eight decimals make even a tiny rotation show in the text.
  const RADecFormat arc(std::string_view("DDD°MM'SS\"\t+DD°MM'SS\"\tN\t8\t8"));
  const RADecFormat hours(std::string_view("HH MM SS\t+DD MM SS\tN\t8\t8"));
  const struct {
    const char* label;
    FramedEpoch from;
    FramedEpoch to;
  } cases[] = {
      {"FK5 calendar J2000.0", {ReferenceFrame::FK5, kJ2000}, {ReferenceFrame::FK5, kJ2000}},
      {"FK5 B1900.0", {ReferenceFrame::FK5, 2415020.3135}, {ReferenceFrame::FK5, 2415020.3135}},
      {"FK4 observed B1975.5", {ReferenceFrame::FK4, 0, 1975.5}, {ReferenceFrame::FK4, 2433282.5, 1975.5}},
      {"ICRS, epochs ignored", {ReferenceFrame::ICRS, 0}, {ReferenceFrame::ICRS, kJ2000}},
      {"Galactic", {ReferenceFrame::Galactic, 0}, {ReferenceFrame::Galactic, 1}},
      {"Ecliptic J2016.0", {ReferenceFrame::Ecliptic, 2457388.5}, {ReferenceFrame::Ecliptic, 2457388.5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const RADecFormat& format = HasLongitudeInDegrees(c.from.frame) ? arc : hours;
    const CoordinateConverter converter(format, format, c.from, c.to);
    // Comparing addresses tells which layout was picked, so that input text matching that layout
    // is passed in.
    const bool inArc = &format == &arc;
    const ResultRow row = converter.Convert(inArc ? "123°45'06.12345678\"" : "23 59 59.99999999",
                                            inArc ? "+45°00'00.12345678\"" : "+45 00 00.12345678");
    EXPECT_EQ(row.outputRA, row.inputRA);
    EXPECT_EQ(row.outputDec, row.inputDec);
    // +45°00'00.12345678" is 45 + 0.12345678 / 3600 degrees, and the output must equal the
    // layout's own export of that value.
    EXPECT_EQ(row.outputDec, format.ExportDec(45.0 + 0.12345678 / 3600));
  }
  // One side's equinox or epoch of observation apart is a conversion.
  const CoordinateConverter moved(arc, arc, FramedEpoch{ReferenceFrame::Ecliptic, 2457388.5},
                                  FramedEpoch{ReferenceFrame::Ecliptic, 2457389.5});
  // An ecliptic equinox one day later on the output side must already change the longitude.
  EXPECT_NE(moved.Convert("123°45'06.12345678\"", "+45°00'00.12345678\"").outputRA, "123°45'06.12345678\"");
  const CoordinateConverter observed(hours, hours, FramedEpoch{ReferenceFrame::FK4, 0, 1950},
                                     FramedEpoch{ReferenceFrame::FK4, 0, 1975.5});
  // Two FK4 sides that differ only in epoch of observation, 1950 and 1975.5, must not give back
  // the input.
  EXPECT_NE(observed.Convert("10 00 00", "+45 00 00").outputDec, "+45 00 00.00000000");
}

}  // namespace
}  // namespace orvanta
