// Finding how a list file is to be read from its first lines: layout,
// heading, columns (spans of fields), notations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lists/HeadingColumns.h"
#include "core/lists/ListGuess.h"

namespace orvanta {
namespace {

// ColumnsFromHeadings maps heading texts to the columns to read, the kind of match and any RA unit
// the headings state. When nothing matches it gives no columns and kind None.
TEST(HeadingColumns, TheProgramsOwnPiecesAndUsualNames) {
  struct Case {
    const char* label;
    std::vector<std::string> headings;
    std::optional<ListColumns> columns;
    HeadingColumns::Kind kind;
    RAUnit unit;
  };
  using K = HeadingColumns::Kind;
  // The ListColumns values are RA column, Dec column, label column, then the number of fields for
  // RA and for Dec. For example, the pieces case {1, 4, nullopt, 3, 4} reads RA from RAh, RAm and
  // RAs starting at field 1, and Dec from DE-, DEd, DEm and DEs starting at field 4. The own
  // export prefers the input pair, and a "Label" heading becomes the label column.
  const Case cases[] = {
      {"own export",
       {"Input RA (1950.0)", "Input Dec (1950.0)", "Output RA (2000.0)", "Output Dec (2000.0)"},
       ListColumns{0, 1, std::nullopt},
       K::Own,
       RAUnit::Unknown},
      {"own labelled space export",
       {"Label", "Input_RA_(FK4_B1950.0)", "Input_Dec_(FK4_B1950.0)", "Output_RA_(ICRS)",
        "Output_Dec_(ICRS)"},
       ListColumns{1, 2, 0},
       K::Own,
       RAUnit::Unknown},
      {"own output pair alone",
       {"x", "Output RA", "Output Dec"},
       ListColumns{1, 2, std::nullopt},
       K::Own,
       RAUnit::Unknown},
      {"pieces",
       {"Name", "RAh", "RAm", "RAs", "DE-", "DEd", "DEm", "DEs"},
       ListColumns{1, 4, std::nullopt, 3, 4},
       K::Pieces,
       RAUnit::Hours},
      {"pieces without a sign column",
       {"RAh", "RAm", "DEd", "DEm"},
       ListColumns{0, 2, std::nullopt, 2, 2},
       K::Pieces,
       RAUnit::Hours},
      {"usual names in degrees",
       {"id", "ra_deg", "dec_deg"},
       ListColumns{1, 2, std::nullopt},
       K::UsualNames,
       RAUnit::Degrees},
      {"usual names, unit unsaid",
       {"RAJ2000", "DEJ2000"},
       ListColumns{0, 1, std::nullopt},
       K::UsualNames,
       RAUnit::Unknown},
      {"nothing known", {"alpha", "delta", "Input"}, std::nullopt, K::None, RAUnit::Unknown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const HeadingColumns found = ColumnsFromHeadings(c.headings);
    EXPECT_EQ(found.columns, c.columns);
    EXPECT_EQ(found.kind, c.kind);
    EXPECT_EQ(found.raUnit, c.unit);
  }
  // taken names the headings that were used, in quotes, followed by which pair they are.
  EXPECT_EQ(ColumnsFromHeadings(cases[0].headings).taken,
            "\"Input RA (1950.0)\" and \"Input Dec (1950.0)\" (the input pair)");
  // The unit comes from the heading text alone. "hours" and "hms" give hours, "deg" gives degrees,
  // and a bare "raj2000" says nothing.
  EXPECT_EQ(UnitOfRAHeading("RA (hours)"), RAUnit::Hours);
  EXPECT_EQ(UnitOfRAHeading("ra_hms"), RAUnit::Hours);
  EXPECT_EQ(UnitOfRAHeading("RAdeg"), RAUnit::Degrees);
  EXPECT_EQ(UnitOfRAHeading("raj2000"), RAUnit::Unknown);
}

// The values' fields as the numbers of a plain list show them.
TEST(ListGuess, SpansOfValuesOverSeveralFields) {
  struct Case {
    const char* label;
    std::vector<std::vector<std::string>> rows;
    bool anywhere;
    std::optional<ListColumns> columns;
  };
  const Case cases[] = {
      {"six blank-separated fields",
       {{"05", "35", "17.3", "-05", "23", "28"}},
       false,
       ListColumns{0, 3, std::nullopt, 3, 3}},
      {"four, decimal minutes", {{"05", "35.3", "+05", "23"}}, false, ListColumns{0, 2, std::nullopt, 2, 2}},
      {"no signs: halves",
       {{"05", "35", "17", "05", "23", "28"}},
       false,
       ListColumns{0, 3, std::nullopt, 3, 3}},
      {"decimal seconds end the RA",
       {{"05", "35", "17.3", "05", "23"}},
       false,
       ListColumns{0, 3, std::nullopt, 3, 2}},
      {"a magnitude after the Dec",
       {{"05", "35", "17.3", "-05", "23", "28", "4.5"}},
       false,
       ListColumns{0, 3, std::nullopt, 3, 3}},
      {"decimal values and a magnitude", {{"83.82", "-5.39", "4.5"}}, false, ListColumns{}},
      {"two values: as ever", {{"12 30 00", "+45 00 00", "x"}}, false, ListColumns{}},
      {"a number that could still be the Dec's", {{"12", "30", "-45", "30", "15"}}, false, std::nullopt},
      {"five numbers, no sign", {{"12", "30", "45", "00", "00"}}, false, std::nullopt},
      {"lines that disagree",
       {{"05", "35", "-05", "23"}, {"05", "35", "17", "-05", "23", "28"}},
       false,
       std::nullopt},
      {"one line leaves it open, another settles it",
       {{"12", "30", "45", "00", "00"}, {"12", "30", "45.5", "00", "00"}},
       false,
       ListColumns{0, 3, std::nullopt, 3, 2}},
      {"a name first",
       {{"Vega", "18", "36", "56", "+38", "47", "01"}},
       true,
       ListColumns{1, 4, std::nullopt, 3, 3}},
      {"a name first, values of one field",
       {{"Vega", "18 36 56", "+38 47 01", "0.03"}},
       true,
       ListColumns{1, 2, std::nullopt}},
      {"values apart", {{"12 30 00", "Vega", "+45 00 00"}}, true, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const SpanGuess guess = GuessValueSpans(c.rows, c.anywhere, 3, 3);
    EXPECT_EQ(guess.columns, c.columns);
    // A problem text is given exactly when no columns are found. Ambiguous numbers, lines that
    // disagree, and values with a name between them all give nullopt together with a reason.
    EXPECT_EQ(guess.problem.empty(), c.columns.has_value()) << guess.problem;
  }
  // A layout of one field reads one field whatever the numbers.
  const std::vector<std::vector<std::string>> numbers{{"12", "30", "45", "00"}};
  EXPECT_EQ(GuessValueSpans(numbers, false, 1, 1).columns, ListColumns{});
}

TEST(ListGuess, HeadingsAreLinesThatAreNotData) {
  // A line counts as a heading only if it is not data. An out-of-range "24 00 00", a typographic
  // minus, bare ".5" values and an empty field list all make the check false.
  const auto heading = [](std::vector<std::string> fields) { return LooksLikeHeading(fields); };
  EXPECT_TRUE(heading({"RA", "Dec"}));
  EXPECT_TRUE(heading({"Input RA (2000.0)", "Input Dec (2000.0)"}));
  EXPECT_TRUE(heading({"2MASS", "RA", "Dec"}));
  EXPECT_FALSE(heading({"24 00 00", "+10 00 00"}));  // a mistake in data is still data
  EXPECT_FALSE(heading({"Vega", "18 36 56", "\u221238 47 01"}));
  EXPECT_FALSE(heading({".5", "-.5"}));
  EXPECT_FALSE(heading({}));
}

// One file's lines together with the reading GuessListReading must find for them. unitOpen
// defaults to false, so only the decimal-RA case sets it.
struct FileCase {
  const char* label;
  std::vector<std::string> lines;
  ListLayout layout;
  bool heading;
  ListColumns columns;
  const char* format;  // as AsString writes it, tabs as "|"
  bool unitOpen = false;
};

std::string FormatText(const RADecFormat& format) {
  // AsString separates its parts with tabs, and each tab is replaced by "|" so expected formats
  // can be written inline.
  std::string text = format.AsString();
  for (char& c : text)
    if (c == '\t') c = '|';
  return text;
}

// Everything found from the lines of files of each notation.
TEST(ListGuess, FindsLayoutHeadingColumnsAndNotations) {
  const FileCase cases[] = {
      {"six fields, blanks",
       {"# a catalogue", "", "05 35 17.3 -05 23 28", "05 35 15.8  -05 23 14.5"},
       ListLayout::Space,
       false,
       {0, 3, std::nullopt, 3, 3},
       "HH MM SS|+DD MM SS|N|1|1"},
      {"comma decimals without quotes",
       {"12 30 00,5,+45 00 00,5", "01 02 03,25,-10 20 30,0"},
       ListLayout::Comma,
       false,
       {0, 2, std::nullopt, 2, 2},
       "HH MM SS|+DD MM SS|Y|2|1"},
      {"the program's own labelled export",
       {"Label\tInput RA (2000.0)\tInput Dec (2000.0)\tOutput RA (1950.0)\tOutput Dec (1950.0)",
        "Vega\t18 36 56\t+38 47 01\t18 35 14\t+38 44 10"},
       ListLayout::Tab,
       true,
       {1, 2, 0},
       "HH MM SS|+DD MM SS|N|0|0"},
      {"degrees with letters in a CSV",
       {"name,ra,dec", "Betelgeuse,88d47m34s,+07d24m25s"},
       ListLayout::Comma,
       true,
       {1, 2, std::nullopt},
       "DDD°MM'SS\"|+DD°MM'SS\"|N|0|0"},
      {"decimal degrees named in the heading",
       {"ra_deg dec_deg", "5.123 -10.5", "6.25 11.75"},
       ListLayout::Space,
       true,
       {0, 1, std::nullopt},
       "DDD|DD|N|3|2"},
      {"decimal RA under 24 left open",
       {"5.123\t-10.5", "6.25\t11.75"},
       ListLayout::Tab,
       false,
       {0, 1, std::nullopt},
       "HH|DD|N|3|2",
       true},
      {"colons and marks",
       {"12:30:00.5 45°30'15\"", "01:00:00.0 -10°00'00\""},
       ListLayout::Space,
       false,
       {0, 1, std::nullopt},
       "HH:MM:SS|+DD°MM'SS\"|N|1|0"},
      {"compact digits",
       {"123045.5\t+453015", "010000.0\t-100000"},
       ListLayout::Tab,
       false,
       {0, 1, std::nullopt},
       "HHMMSS|+DDMMSS|N|1|0"},
  };
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.label);
    // No facts are given, so layout, heading, columns and notation are all guessed. Comment and
    // blank lines, as in the first case, do not affect the guess. Decimals are taken from the
    // values, as with 17.3 and 14.5 giving 1 and 1.
    const ListGuess guess = GuessListReading(c.lines, {});
    EXPECT_TRUE(guess.columnsProblem.empty()) << guess.columnsProblem;
    EXPECT_TRUE(guess.notationProblem.empty()) << guess.notationProblem;
    EXPECT_EQ(guess.layout, c.layout);
    EXPECT_EQ(guess.headingLine, c.heading);
    EXPECT_EQ(guess.columns, c.columns);
    EXPECT_EQ(FormatText(guess.format), c.format);
    // Decimal RA values under 24 fit both hours and degrees. The guess keeps HH and marks the unit
    // open, unless a heading such as ra_deg settles it as DDD.
    EXPECT_EQ(guess.raUnitOpen, c.unitOpen);
    EXPECT_FALSE(guess.found.empty());
  }
}

TEST(ListGuess, WhatIsGivenStays) {
  const std::vector<std::string> lines{"05 35 17.3 -05 23 28"};
  ListFacts facts;
  facts.layout = ListLayout::Space;
  facts.format = RADecFormat(std::string_view("HH:MM:SS\t+DD:MM:SS"));
  // The given layout and format are kept, so raFormat stays "HH:MM:SS" while the columns are still
  // found from the six fields.
  ListGuess guess = GuessListReading(lines, facts);
  EXPECT_EQ(guess.columns, (ListColumns{0, 3, std::nullopt, 3, 3}));
  EXPECT_EQ(guess.format.raFormat, "HH:MM:SS");
  facts.columns = ListColumns{};
  facts.headingLine = false;
  // With columns and headingLine also given there is nothing left to find, so found stays empty.
  guess = GuessListReading(lines, facts);
  EXPECT_EQ(guess.columns, ListColumns{});
  EXPECT_TRUE(guess.found.empty());
  // Given degrees settle what decimal values under 24 leave open.
  ListFacts degrees;
  degrees.raUnit = RAUnit::Degrees;
  // A given degrees unit closes the question that "5.5" under 24 would otherwise leave open, so
  // DDD is chosen.
  guess = GuessListReading(std::vector<std::string>{"5.5\t-10.5"}, degrees);
  EXPECT_FALSE(guess.raUnitOpen);
  EXPECT_EQ(guess.format.raFormat, "DDD");
}

}  // namespace
}  // namespace orvanta
