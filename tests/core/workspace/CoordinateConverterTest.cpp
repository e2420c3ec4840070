#include <gtest/gtest.h>

#include "core/workspace/CoordinateConverter.h"

namespace orvanta {
namespace {

constexpr double kJ2000 = 2451544.5;

TEST(CoordinateConverter, SameEpochGivesTheInputInTheOutputFormat) {
  const CoordinateConverter converter(RADecFormat(), RADecFormat(std::string_view("HH:MM:SS\t+DD:MM:SS\tN\t1\t1")),
                                      kJ2000, kJ2000);
  ReaderMessages messages;
  const ResultRow row = converter.Convert("1 2 3", "-45 30 10", messages);
  EXPECT_TRUE(messages.clean());
  EXPECT_EQ(row.inputRA, "01 02 03");  // written back in the input format, not as typed
  EXPECT_EQ(row.inputDec, "-45 30 10");
  EXPECT_EQ(row.outputRA, "01:02:03.0");
  // The truncated unit constants move a value by about 1e-7 degrees, so a
  // whole number of arc-minutes could show as 59.9 seconds; 10 s cannot.
  EXPECT_EQ(row.outputDec, "-45:30:10.0");
}

TEST(CoordinateConverter, BuildsARowEvenWhenAReaderObjects) {
  const CoordinateConverter converter(RADecFormat(), RADecFormat(), kJ2000, kJ2000);
  ReaderMessages messages;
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
  const CoordinateConverter converter(decimal, decimal, 2433282.5, kJ2000);
  const ResultRow row = converter.Convert("10.1", "20.2");
  EXPECT_EQ(row.outputRA, "10.14590");
  EXPECT_EQ(row.outputDec, "19.95455");
}

}  // namespace
}  // namespace orvanta
