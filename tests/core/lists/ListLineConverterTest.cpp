/*
 * Tests ListLineConverter, which reads one list line by layout and columns. ConvertRead gives a
 * full ResultRow, while ReadPosition gives the read position and its precessed counterpart. The
 * first test checks that the two agree on outcome, problem text and field count, and that
 * formatting the position gives the row's cells. The second checks values over several fields,
 * sign columns, decimal commas, blank and comment lines, and problem texts. The last checks how
 * ProblemLog counts and reports lines.
 */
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

// {2, 1, 0} takes RA from the third field, Dec from the second and the label from the first. {0,
// 1, 3} needs four fields, but its line has three.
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
    // Two converters are built from the same arguments so that each call starts fresh and each
    // lastFields() reflects only its own call.
    ListLineConverter converting(c.layout, CoordinateConverter(in, out, kB1950, kJ2000), c.columns);
    ListLineConverter reading(c.layout, CoordinateConverter(in, out, kB1950, kJ2000), c.columns);
    ResultRow row;
    std::string rowProblem;
    const LineOutcome converted = converting.ConvertRead(c.line, c.cutForLength, row, rowProblem);
    ListLineConverter::Position position;
    // Preset to a non-empty text, so the comparison on failing lines shows that ReadPosition sets
    // the problem rather than leaving the old value.
    std::string problem = "stale";
    const LineOutcome read = reading.ReadPosition(c.line, c.cutForLength, position, problem);
    EXPECT_EQ(read, converted);
    EXPECT_EQ(reading.lastFields().size(), converting.lastFields().size());
    if (converted != LineOutcome::Converted) {
      EXPECT_EQ(problem, rowProblem);
      continue;
    }
    // read holds RA in hours and Dec in degrees, the same numbers the row stores.
    EXPECT_EQ(position.read.Left, row.raHours);
    EXPECT_EQ(position.read.Right, row.decDegrees);
    const CoordinateConverter& coordinates = reading.converter();
    EXPECT_EQ(coordinates.inputFormat().ExportRA(position.read.Left), row.inputRA);
    EXPECT_EQ(coordinates.inputFormat().ExportDec(position.read.Right), row.inputDec);
    // The precessed position, written in the output format, must give the row's output cells.
    EXPECT_EQ(coordinates.outputFormat().ExportRA(position.precessed.Left), row.outputRA);
    EXPECT_EQ(coordinates.outputFormat().ExportDec(position.precessed.Right), row.outputDec);
  }
}

// A value over several fields reads as the fields say, whatever separators
// the input layout has; blank and comment lines are no data; a refused value
// that another layout reads says so.
TEST(ListLineConverter, ReadsSpansSkipsNonDataAndHintsAtLayouts) {
  struct Case {
    const char* label;
    ListLayout layout;
    const char* inFormat;
    ListColumns columns;
    std::string line;
    LineOutcome outcome;
    double raHours;
    double decDegrees;
    const char* problem;
  };
  // 5 + 35/60 + 17.3/3600 is the RA the six-field cases must sum to. The Dec is the same kind of
  // sum, negated.
  const double ra = 5.0 + 35.0 / 60 + 17.3 / 3600;
  const double dec = -(5.0 + 23.0 / 60 + 28.0 / 3600);
  // The degree case reads 83 and 49.5 as DDD:MM and divides by 15 for hours, giving 83.825 / 15.
  // The decimal-comma case joins "00" and "5", split by the comma layout, into 0.5 seconds. A lone
  // "-" field is read as the Dec's sign when the Dec spans four fields.
  const Case cases[] = {
      {"six fields, colon layout",
       ListLayout::Space,
       "HH:MM:SS\t+DD:MM:SS",
       {0, 3, std::nullopt, 3, 3},
       "05 35 17.3   -05 23 28",
       LineOutcome::Converted,
       ra,
       dec,
       ""},
      {"six tab fields, layout of blanks",
       ListLayout::Tab,
       "HH MM SS\t+DD MM SS",
       {0, 3, std::nullopt, 3, 3},
       "05\t35\t17.3\t-05\t23\t28",
       LineOutcome::Converted,
       ra,
       dec,
       ""},
      {"spans in degrees",
       ListLayout::Comma,
       "DDD:MM\t+DD",
       {0, 2, std::nullopt, 2, 2},
       "83,49.5,-5,23.5",
       LineOutcome::Converted,
       (83.0 + 49.5 / 60) / 15,
       -(5.0 + 23.5 / 60),
       ""},
      {"a sign column",
       ListLayout::Space,
       "HH MM SS\t+DD MM SS",
       {0, 3, std::nullopt, 3, 4},
       "05 35 17.3 - 05 23 28",
       LineOutcome::Converted,
       ra,
       dec,
       ""},
      {"decimal commas split by the comma layout",
       ListLayout::Comma,
       "HH MM SS\t+DD MM SS\tY",
       {0, 2, std::nullopt, 2, 2},
       "12 30 00,5,+45 00 00,5",
       LineOutcome::Converted,
       12.5 + 0.5 / 3600,
       45.0 + 0.5 / 3600,
       ""},
      {"a span too few",
       ListLayout::Space,
       "HH MM SS\t+DD MM SS",
       {0, 3, std::nullopt, 3, 3},
       "05 35 17.3 -05 23",
       LineOutcome::Skipped,
       0,
       0,
       "fewer than 6 fields"},
      {"blank line", ListLayout::Tab, "HH MM SS\t+DD MM SS", {}, " \t ", LineOutcome::NotData, 0, 0, ""},
      {"comment",
       ListLayout::Comma,
       "HH MM SS\t+DD MM SS",
       {},
       "  # RA, Dec",
       LineOutcome::NotData,
       0,
       0,
       ""},
      {"another layout reads it",
       ListLayout::Tab,
       "HH:MM:SS\t+DD:MM:SS",
       {},
       "12 30 45\t+45:00:00",
       LineOutcome::Unreadable,
       0,
       0,
       "RA: Expected \":\" after the hours; reads as HH MM SS"},
      {"left over after the seconds",
       ListLayout::Tab,
       "HH MM SS\t+DD MM SS",
       {},
       "12 30 00 5\t+45 00 00 junk",
       LineOutcome::Unreadable,
       0,
       0,
       "RA: Unexpected \"5\" after the seconds; Dec: Unexpected \"junk\" after the seconds"},
  };
  const RADecFormat out{std::string_view("HH:MM:SS\t+DD:MM:SS\tN\t2\t2")};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    RADecFormat in{std::string_view(c.inFormat)};
    // Every case gets the comma separator, which the Y-flagged case needs to read "00,5".
    in.decimalSeparator = ",";
    ListLineConverter lines(c.layout, CoordinateConverter(in, out, kJ2000, kJ2000), c.columns);
    ListLineConverter::Position position;
    std::string problem;
    EXPECT_EQ(lines.ReadPosition(c.line, false, position, problem), c.outcome);
    // Blank and comment lines have no problem text to check.
    if (c.outcome == LineOutcome::NotData) continue;
    EXPECT_EQ(problem, c.outcome == LineOutcome::Converted ? "" : c.problem);
    if (c.outcome != LineOutcome::Converted) continue;
    EXPECT_NEAR(position.read.Left, c.raHours, 1e-12);  // exact sums of the fields
    EXPECT_NEAR(position.read.Right, c.decDegrees, 1e-12);
  }
}

// The report keeps each line's number, text and reason; blank and comment
// lines are counted apart and are no problem.
TEST(ProblemLog, KeepsTheLinesTextAndCountsNonDataApart) {
  ProblemLog log;
  // The arguments are the outcome, the line number, the message and the line's text.
  log.add(LineOutcome::Converted, 1, "", "12 00 00\t+10 00 00");
  log.add(LineOutcome::NotData, 2, "", "# comment");
  log.add(LineOutcome::Unreadable, 3, "RA: Hours must be non-negative and less than 24",
          "24 00 00\t+10 00 00");
  log.add(LineOutcome::NotData, 4, "", "");
  EXPECT_EQ(log.unreadable(), 1u);
  EXPECT_EQ(log.notData(), 2u);
  EXPECT_FALSE(log.empty());
  // Details lists only the problem lines, each as "Line N: message" followed by the line's text
  // indented by four spaces. Converted and not-data lines are left out.
  EXPECT_EQ(log.Details(),
            "Line 3: RA: Hours must be non-negative and less than 24\n    24 00 00\t+10 00 00\n");
  EXPECT_NE(log.Summary().find("2 blank or comment lines were skipped."), std::string::npos);
  ProblemLog quiet;
  quiet.add(LineOutcome::NotData, 1, "", "");
  // Lines that are only not data leave the log empty and its Summary an empty string, even though
  // they are counted.
  EXPECT_TRUE(quiet.empty());
  EXPECT_EQ(quiet.Summary(), "");
}

}  // namespace
}  // namespace orvanta
