#include <gtest/gtest.h>

#include "cli/ConvertOptions.h"

namespace orvanta::cli {
namespace {

ParsedOptions Parse(std::vector<std::string> arguments) { return ParseConvertOptions(arguments); }

TEST(ConvertOptions, Defaults) {
  const auto parsed = Parse({});
  ASSERT_TRUE(parsed.options);
  const ConvertOptions& o = *parsed.options;
  EXPECT_EQ(o.action, Action::Convert);
  EXPECT_EQ(o.inputFile, "-");
  EXPECT_EQ(o.outputFile, "");
  EXPECT_DOUBLE_EQ(o.fromJulianDate, 2451544.5);
  EXPECT_DOUBLE_EQ(o.toJulianDate, 2451544.5);
  EXPECT_EQ(o.inFormat.AsString(), RADecFormat().AsString());
  EXPECT_EQ(o.layout, ListLayout::Tab);
  EXPECT_FALSE(o.header || o.outputOnly || o.strict);
}

TEST(ConvertOptions, ReadsEveryOption) {
  const auto parsed = Parse({"--from", "B1950.0", "--to", "JD2451545.0", "--in-format",
                             "hh:mm:ss|+dd:mm:ss", "--out-format", "DDD\t+DD\tY\t3\t4", "--layout",
                             "Comma", "--header", "--output-only", "--strict", "-o", "out.txt", "in.txt"});
  ASSERT_TRUE(parsed.options) << parsed.error;
  const ConvertOptions& o = *parsed.options;
  EXPECT_DOUBLE_EQ(o.fromJulianDate, 2433282.5);
  EXPECT_DOUBLE_EQ(o.toJulianDate, 2451545.0);
  EXPECT_EQ(o.inFormat.AsString(), "HH:MM:SS\t+DD:MM:SS\tN\t0\t0");
  EXPECT_EQ(o.outFormat.AsString(), "DDD\t+DD\tY\t3\t4");
  EXPECT_EQ(o.layout, ListLayout::Comma);
  EXPECT_TRUE(o.header && o.outputOnly && o.strict);
  EXPECT_EQ(o.outputFile, "out.txt");
  EXPECT_EQ(o.inputFile, "in.txt");
}

TEST(ConvertOptions, UsageErrors) {
  const std::vector<std::vector<std::string>> commands = {
      {"--bogus"},
      {"--from", "B1951.0"},
      {"--to"},
      {"--in-format", "HH-MM"},
      {"--out-format", "HH MM|+DD|maybe"},
      {"--out-format", "HH MM|+DD|N|9"},
      {"--out-format", "HH MM|+DD|N|1|x"},
      {"--layout", "semicolon"},
      {"a.txt", "b.txt"},
  };
  for (const auto& command : commands) {
    SCOPED_TRACE(command[0]);
    const auto parsed = Parse(command);
    EXPECT_FALSE(parsed.options);
    EXPECT_FALSE(parsed.error.empty());
  }
}

TEST(ConvertOptions, SpaceLayoutRefusesLayoutNamesWithBlanks) {
  auto parsed = Parse({"--layout", "space"});
  EXPECT_FALSE(parsed.options);
  EXPECT_EQ(parsed.error, "The file format is incompatible with the data format (i.e. the data contain spaces)!");
  parsed = Parse({"--layout", "space", "--in-format", "HH:MM:SS|+DD:MM:SS", "--out-format", "HH|DD"});
  EXPECT_TRUE(parsed.options) << parsed.error;
}

TEST(ConvertOptions, InformationActions) {
  EXPECT_EQ(Parse({"--version"}).options->action, Action::Version);
  EXPECT_EQ(Parse({"--help"}).options->action, Action::Help);
  EXPECT_EQ(Parse({"--list-formats"}).options->action, Action::ListFormats);
  const std::string list = FormatListText();
  EXPECT_NE(list.find("  DDD°MM'SS\"\n"), std::string::npos);
  EXPECT_NE(list.find("  +DD:MM\n"), std::string::npos);
}

}  // namespace
}  // namespace orvanta::cli
