// orvanta-convert finding how its input is written (--layout auto,
// --in-format auto, values over several fields) and reading every line
// strictly as found, as a whole process.
#include <gtest/gtest.h>

#include <regex>

#include "cli/ConvertProcess.h"

namespace orvanta::cli {
namespace {

// The fields of every output line, whatever the layout it was written in
// (the cells hold no blanks or commas here).
std::vector<std::vector<std::string>> Cells(const std::string& out) {
  std::vector<std::vector<std::string>> rows;
  std::string line;
  for (std::size_t start = 0, end; (end = out.find('\n', start)) != std::string::npos; start = end + 1) {
    line = out.substr(start, end - start);
    auto& row = rows.emplace_back();
    const std::regex separator("[\t ,]+");
    for (std::sregex_token_iterator field(line.begin(), line.end(), separator, -1), none; field != none;
         ++field)
      if (field->length() > 0) row.push_back(*field);
  }
  return rows;
}

// Betelgeuse and Rigel (J2000.0, SIMBAD positions rounded) written in each
// notation people use, in each list layout; the degrees are the hours
// times 15 (5h55m10.305s = 88d47m34.575s, 5h14m32.272s = 78d38m04.08s).
TEST(AutoReading, EveryNotationReadsToThePositionItWasWrittenFrom) {
  struct Case {
    const char* label;
    std::string input;
  };
  const Case cases[] = {
      {"six blank-separated fields", "05 55 10.305 +07 24 25.43\n05 14 32.272  -08 12 05.90\n"},
      {"aligned, indented, with comments",
       "# Orion\n\n  05 55 10.305   +07 24 25.43\n  05 14 32.272   -08 12 05.90\n"},
      {"colons, tab-separated", "05:55:10.305\t+07:24:25.43\n05:14:32.272\t-08:12:05.90\n"},
      {"letters in a CSV with a heading",
       "ra,dec\n05h55m10.305s,+07d24m25.43s\n05h14m32.272s,-08d12m05.90s\n"},
      {"degree marks and primes",
       "88\u00b047\u203234.575\u2033 7\u00b024\u203225.43\u2033\n"
       "78\u00b038\u203204.08\u2033 \u22128\u00b012\u203205.90\u2033\n"},
      {"compact digits", "055510.305\t+072425.43\n051432.272\t-081205.90\n"},
      {"decimal degrees under their names", "ra_deg dec_deg\n88.7929375 7.4070639\n78.6344667 -8.2016389\n"},
      {"decimal commas in a CSV", "05 55 10,305,+07 24 25,43\n05 14 32,272,-08 12 05,90\n"},
      {"hh mm.m dd mm as four fields", "05 55.1717500 +07 24.4238333\n05 14.5378667 -08 12.0983333\n"},
      {"the program's own labelled export",
       "Label\tInput RA (2000.0)\tInput Dec (2000.0)\tOutput RA (1950.0)\tOutput Dec (1950.0)\n"
       "Betelgeuse\t05 55 10.305\t+07 24 25.43\t05 52 27.8\t+07 23 58\n"
       "Rigel\t05 14 32.272\t-08 12 05.90\t05 12 07.9\t-08 15 29\n"},
  };
  const std::vector<std::vector<std::string>> expected{{"05:55:10.305", "+07:24:25.43"},
                                                       {"05:14:32.272", "-08:12:05.90"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const ProcessResult run = RunConvert({"--layout", "auto", "--in-format", "auto", "--output-only",
                                          "--out-format", "HH:MM:SS|+DD:MM:SS|N|3|2"},
                                         c.input);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Cells(run.out), expected) << run.out;
    EXPECT_EQ(run.err.rfind("orvanta-convert: read with the fields are ", 0), 0u) << run.err;
  }
}

TEST(AutoReading, SaysWhatWasFound) {
  const ProcessResult run =
      RunConvert({"--layout", "auto", "--in-format", "auto"}, "05 55 10.3 +07 24 25\n05 14 32.2 -08 12 06\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err,
            "orvanta-convert: read with the fields are space-separated; RA in fields 1-3, Dec in fields 4-6; "
            "RA as \"HH MM SS\" with 1 decimal, Dec as \"+DD MM SS\"; "
            "written tab-separated, as blanks would split the cells\n");
  EXPECT_EQ(run.out,
            "05 55 10.3\t+07 24 25\t05 55 10\t+07 24 25\n05 14 32.2\t-08 12 06\t05 14 32\t-08 12 06\n");
}

// What the first lines leave open stops the run before any line, naming
// the choices.
TEST(AutoReading, WhatTheLinesLeaveOpenStopsWithStatusTwo) {
  struct Case {
    const char* label;
    std::vector<std::string> arguments;
    std::string input;
    std::string err;
  };
  const Case cases[] = {
      {"decimal RA under 24",
       {"--in-format", "auto"},
       "5.5881\t7.4071\n5.2423\t-8.2016\n",
       "orvanta-convert: the RA values could be hours or degrees: give --in-format \"HH|DD|N|4|4\" for hours "
       "or \"DDD|DD|N|4|4\" for degrees\n"},
      {"fields that do not tell",
       {"--layout", "space", "--in-format", "HH:MM|+DD:MM", "--out-format", "HH:MM|+DD:MM"},
       "12 30 -45 30 15\n",
       "orvanta-convert: cannot tell which fields hold RA and Dec (5 numbers where the end of the Dec cannot "
       "be told): give --ra-column and --dec-column, such as --ra-column 1-3 --dec-column 4-6\n"},
      {"no notation",
       {"--in-format", "auto"},
       "alpha\tbeta\n1\tgamma\n",
       "orvanta-convert: cannot tell which fields hold RA and Dec (no two coordinates): give --ra-column and "
       "--dec-column, such as --ra-column 1-3 --dec-column 4-6\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const ProcessResult run = RunConvert(c.arguments, c.input);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.err);
  }
  // Settled by the user, the same lines convert.
  const ProcessResult run = RunConvert(
      {"--in-format", "DDD|DD|N|4|4", "--output-only", "--out-format", "DDD|DD|N|4|4"}, "5.5881\t7.4071\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "5.5881\t7.4071\n");
}

TEST(AutoReading, SpansGivenOrFoundWithExplicitLayouts) {
  const std::vector<std::string> formats{"--layout",           "space",        "--in-format",
                                         "HH:MM:SS|+DD:MM:SS", "--out-format", "HH:MM:SS|+DD:MM:SS|N|1|0"};
  const std::string input = "05 35 17.3 -05 23 28\n";
  auto given = formats;
  for (const char* argument : {"--ra-column", "1-3", "--dec-column", "4-6"}) given.push_back(argument);
  const ProcessResult spans = RunConvert(given, input);
  EXPECT_EQ(spans.status, 0) << spans.err;
  EXPECT_EQ(spans.out, "05:35:17 -05:23:28 05:35:17.3 -05:23:28\n");
  EXPECT_EQ(spans.err, "");
  // Found, not given: said, and read alike.
  const ProcessResult found = RunConvert(formats, input);
  EXPECT_EQ(found.status, 0) << found.err;
  EXPECT_EQ(found.out, spans.out);
  EXPECT_EQ(found.err, "orvanta-convert: read with RA in fields 1-3, Dec in fields 4-6\n");
}

// Blank and comment lines are passed over in silence; nothing is left over
// after the last field; a mistaken first line is a line error, not a heading.
TEST(AutoReading, LinesAreReadStrictly) {
  const ProcessResult run =
      RunConvert({}, "# RA\tDec\n\n24 00 00\t+10 00 00\n12 30 00\t+45 00 00\n12 30 00 5\t+45 00 00\n   \n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "12 30 00\t+45 00 00\t12 30 00\t+45 00 00\n");
  EXPECT_EQ(run.err,
            "orvanta-convert: line 3: RA: Hours must be non-negative and less than 24\n"
            "orvanta-convert: line 5: RA: Unexpected \"5\" after the seconds\n");
  const ProcessResult clean = RunConvert({}, "# made by hand\n\n12 30 00\t+45 00 00\n\n");
  EXPECT_EQ(clean.status, 0);
  EXPECT_EQ(clean.err, "");
}

// --keep writes every field it does not replace exactly as it came:
// blanks, quotes, an empty last field, comment lines.
TEST(AutoReading, KeepIsByteTrue) {
  const std::string input =
      "# kept\n"
      "  padded  , \"12 30 00\" ,+45 00 00,\"x, \"\"y\"\"\" ,\n"
      "\"\",12 30 00,+45 00 00,z\n";
  const ProcessResult run =
      RunConvert({"--layout", "comma", "--keep", "--ra-column", "2", "--dec-column", "3", "--out-format",
                  "HH:MM:SS|+DD:MM:SS|Y|1|0", "--decimal-separator", ","},
                 input);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "# kept\n"
            "  padded  , \"12:30:00,0\" ,+45:00:00,\"x, \"\"y\"\"\" ,\n"
            "\"\",\"12:30:00,0\",+45:00:00,z\n");
  // Blank and comment lines before a heading line too.
  const ProcessResult headed = RunConvert({"--layout", "comma", "--heading", "--keep"},
                                          "# note\n\nname,ra,dec\nVega,18 36 56,+38 47 01\n");
  EXPECT_EQ(headed.status, 0) << headed.err;
  EXPECT_EQ(headed.out, "# note\n\nname,ra,dec\nVega,18 36 56,+38 47 01\n");
}

}  // namespace
}  // namespace orvanta::cli
