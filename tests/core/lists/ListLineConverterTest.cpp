#include <gtest/gtest.h>

#include <string>

#include "core/lists/ListLineConverter.h"

namespace orvanta {
namespace {

constexpr double kB1950 = 2433282.5;
constexpr double kJ2000 = 2451544.5;

// Reading a line's position alone says what converting it says, and the
// position written in the two formats gives the converted row's cells.
struct LineCase {
  const char* label;
  ListLayout layout;
  ListColumns columns;
  std::string line;
  bool cutForLength;
};

const LineCase kLineCases[] = {
    {"tab pair", ListLayout::Tab, {}, "10 06 00\t+20 12 00", false},
    {"comma, quoted fields", ListLayout::Comma, {}, "\"23 59 59.99\", \"-89 59 59\"", false},
    {"space, chosen columns", ListLayout::Space, {2, 1, 0}, "Vega  +38 47 01  18 36 56", false},
    {"typographic minus",
     ListLayout::Tab,
     {},
     "05 35 17\t\xE2\x88\x92"
     "05 23 28",
     false},
    {"unreadable RA", ListLayout::Tab, {}, "25 00 00\t+10 00 00", false},
    {"unreadable both", ListLayout::Comma, {}, "ab,cd", false},
    {"one field", ListLayout::Tab, {}, "10 00 00", false},
    {"too few for the label", ListLayout::Tab, {0, 1, 3}, "10 00 00\t+10 00 00\tx", false},
    {"cut for length", ListLayout::Tab, {}, "10 00 00\t+10 00 00", true},
};

TEST(ListLineConverter, ReadingThePositionAgreesWithConverting) {
  const RADecFormat in;
  const RADecFormat out{std::string_view("HH:MM:SS\t+DD:MM:SS\tN\t2\t2")};
  for (const auto& c : kLineCases) {
    SCOPED_TRACE(c.label);
    ListLineConverter converting(c.layout, CoordinateConverter(in, out, kB1950, kJ2000), c.columns);
    ListLineConverter reading(c.layout, CoordinateConverter(in, out, kB1950, kJ2000), c.columns);
    ResultRow row;
    std::string rowProblem;
    const LineOutcome converted = converting.ConvertRead(c.line, c.cutForLength, row, rowProblem);
    ListLineConverter::Position position;
    std::string problem = "stale";
    const LineOutcome read = reading.ReadPosition(c.line, c.cutForLength, position, problem);
    EXPECT_EQ(read, converted);
    EXPECT_EQ(reading.lastFields().size(), converting.lastFields().size());
    if (converted != LineOutcome::Converted) {
      EXPECT_EQ(problem, rowProblem);
      continue;
    }
    EXPECT_EQ(position.read.Left, row.raHours);
    EXPECT_EQ(position.read.Right, row.decDegrees);
    const CoordinateConverter& coordinates = reading.converter();
    EXPECT_EQ(coordinates.inputFormat().ExportRA(position.read.Left), row.inputRA);
    EXPECT_EQ(coordinates.inputFormat().ExportDec(position.read.Right), row.inputDec);
    EXPECT_EQ(coordinates.outputFormat().ExportRA(position.precessed.Left), row.outputRA);
    EXPECT_EQ(coordinates.outputFormat().ExportDec(position.precessed.Right), row.outputDec);
  }
}

}  // namespace
}  // namespace orvanta
