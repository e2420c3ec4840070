/*
 * Checks that a list source hands out the same lines, file numbers and cut marks whether it is
 * read one line at a time through nextLine or in chunks through nextChunk. It also checks that
 * lines looked at early through sample come out again. MakeSource builds a tab-layout source over
 * an already open file. ReadByLine and ReadByChunk collect each line into a SourceLine, along with
 * the heading the source kept apart, and the tests compare those vectors with written-out
 * expectations. Each test opens the file itself and closes it only after the source has finished
 * reading.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/lists/ListLineSource.h"
#include "support/TempFolder.h"

namespace orvanta {
namespace {

// These values go only to the converter that MakeSource builds; nothing here checks a converted
// coordinate.
constexpr double kB1950 = 2433282.5;
constexpr double kJ2000 = 2451544.5;

// A line as a source hands it out: its text, file number and cut mark.
struct SourceLine {
  std::string text;
  // This is the line's number in the file with the heading counted, so after a heading line the
  // first line handed out is number 2.
  std::size_t lineNumber;
  // True when the line was longer than the reader's limit and only its first part was handed out.
  bool cutForLength;
  // Defaulted so that EXPECT_EQ can compare whole vectors of lines.
  bool operator==(const SourceLine&) const = default;
};

// On failure gtest prints the number, cut mark and length rather than the text, which keeps the
// output short when a line is the long run of x's.
void PrintTo(const SourceLine& line, std::ostream* out) {
  *out << line.lineNumber << (line.cutForLength ? " cut " : " ") << line.text.size() << " bytes";
}

// headingLine says whether the first line is a heading to keep apart rather than hand out; the
// braces pass an empty value for the argument between the converter and the flag.
ListLineSource MakeSource(std::FILE* file, bool headingLine) {
  return ListLineSource(file, ListLayout::Tab,
                        CoordinateConverter(RADecFormat(), RADecFormat(), kB1950, kJ2000), {}, headingLine);
}

// Reads through nextLine until it returns false, asking lineNumber() after each call, so
// lineNumber() must report the line just handed out; the heading is fetched only after the last
// line.
std::vector<SourceLine> ReadByLine(std::FILE* file, bool headingLine, std::string& heading) {
  ListLineSource source = MakeSource(file, headingLine);
  std::vector<SourceLine> lines;
  std::string_view line;
  bool cut = false;
  while (source.nextLine(line, cut)) lines.push_back({std::string(line), source.lineNumber(), cut});
  heading = source.heading();
  return lines;
}

// Each chunk carries its own line numbers and cut marks, which are read here for each index in
// turn.
std::vector<SourceLine> ReadByChunk(std::FILE* file, bool headingLine, std::string& heading) {
  ListLineSource source = MakeSource(file, headingLine);
  std::vector<SourceLine> lines;
  LineChunk chunk;
  while (source.nextChunk(chunk, 2, 1 << 20)) {
    for (std::size_t i = 0; i < chunk.size(); ++i)
      lines.push_back({std::string(chunk.line(i)), chunk.lineNumber(i), chunk.cutForLength(i)});
  }
  heading = source.heading();
  return lines;
}

// Line by line (one thread) and chunk by chunk (several) the converter sees
// the same lines: the heading kept apart, file numbers counted from it, and
// a line too long handed out cut and marked.
TEST(ListLineSource, LineByLineGivesWhatChunksGive) {
  // This line is three times the reader's line limit, so the source must cut it.
  const std::string longLine(3 * LineReader::kMaxLineBytes, 'x');
  const std::string bytes = "RA\tDec\n10 00 00\t+10 00 00\n" + longLine + "\n\n12 00 00\t-05 00 00";
  testing::TempFolder folder;
  testing::WriteFile(folder / "list.txt", bytes);
  struct Case {
    const char* label;
    bool headingLine;
    std::string heading;
    std::vector<SourceLine> lines;
  };
  // A cut line keeps exactly kMaxLineBytes of its x's.
  const std::string cutLine(LineReader::kMaxLineBytes, 'x');
  const Case cases[] = {
      {"with a heading",
       true,
       "RA\tDec",
       {{"10 00 00\t+10 00 00", 2, false},
        {cutLine, 3, true},
        {"", 4, false},
        {"12 00 00\t-05 00 00", 5, false}}},
      {"without",
       false,
       "",
       {{"RA\tDec", 1, false},
        {"10 00 00\t+10 00 00", 2, false},
        {cutLine, 3, true},
        {"", 4, false},
        {"12 00 00\t-05 00 00", 5, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Each reading way starts from a fresh open of the file, since each read runs to the end of
    // the file.
    for (const bool byLine : {true, false}) {
      SCOPED_TRACE(byLine ? "by line" : "by chunk");
      std::FILE* file = std::fopen((folder / "list.txt").c_str(), "rb");
      ASSERT_NE(file, nullptr);
      std::string heading;
      const std::vector<SourceLine> lines =
          byLine ? ReadByLine(file, c.headingLine, heading) : ReadByChunk(file, c.headingLine, heading);
      // The test closes the file, not the source.
      std::fclose(file);
      EXPECT_EQ(heading, c.heading);
      EXPECT_EQ(lines, c.lines);
    }
  }
}

// The first lines looked at to settle how to read the file come out again
// as if never read, with their numbers; a heading comes after the blank and
// comment lines before it.
TEST(ListLineSource, SampledLinesAreHandedOutAgain) {
  testing::TempFolder folder;
  testing::WriteFile(folder / "list.txt",
                     "# made by hand\n\nRA\tDec\n10 00 00\t+10 00 00\n12 00 00\t-05 00 00\n");
  const std::vector<SourceLine> expected{{"10 00 00\t+10 00 00", 4, false},
                                         {"12 00 00\t-05 00 00", 5, false}};
  // The sample sizes are none, fewer than, equal to and more than the file's five lines; the check
  // below caps the count at 5, so 9 yields all five lines.
  for (const std::size_t sampled : {0, 2, 4, 9}) {
    for (const bool byLine : {true, false}) {
      SCOPED_TRACE(std::to_string(sampled) + (byLine ? " by line" : " by chunk"));
      std::FILE* file = std::fopen((folder / "list.txt").c_str(), "rb");
      ASSERT_NE(file, nullptr);
      ListLineSource source = MakeSource(file, false);
      // The sampled lines are raw text with the comment included, and sampling must not use them
      // up, because they are handed out again below.
      const std::vector<std::string>& first = source.sample(sampled, 1 << 20);
      EXPECT_EQ(first.size(), std::min<std::size_t>(sampled, 5));
      if (!first.empty()) {
        EXPECT_EQ(first.front(), "# made by hand");
      }
      source.expectHeading(true);
      std::vector<SourceLine> lines;
      std::string_view line;
      bool cut = false;
      LineChunk chunk;
      if (byLine) {
        while (source.nextLine(line, cut)) lines.push_back({std::string(line), source.lineNumber(), cut});
      } else {
        // Only index 0 of each chunk is kept, so this loop relies on a first argument of 1 giving
        // one line per chunk.
        while (source.nextChunk(chunk, 1, 1 << 20))
          lines.push_back({std::string(chunk.line(0)), chunk.lineNumber(0), chunk.cutForLength(0)});
      }
      std::fclose(file);
      EXPECT_EQ(source.heading(), "RA\tDec");
      // The comment line and the blank line are counted before the heading.
      EXPECT_EQ(source.linesBeforeHeading(), 2u);
      EXPECT_EQ(lines, expected);
    }
  }
}

}  // namespace
}  // namespace orvanta
