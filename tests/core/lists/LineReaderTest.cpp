#include <gtest/gtest.h>

#include "core/lists/LineReader.h"
#include "support/TempFolder.h"

namespace orvanta {
namespace {

std::vector<std::string> ReadLines(const std::string& bytes, std::vector<bool>* cut = nullptr) {
  testing::TempFolder folder;
  testing::WriteFile(folder / "list.txt", bytes);
  std::FILE* file = std::fopen((folder / "list.txt").c_str(), "rb");
  LineReader reader(file);
  std::vector<std::string> lines;
  std::string_view line;
  while (reader.next(line)) {
    lines.emplace_back(line);
    if (cut) cut->push_back(reader.lineTooLong());
  }
  EXPECT_EQ(reader.lineNumber(), lines.size());
  std::fclose(file);
  return lines;
}

TEST(LineReader, AcceptsEveryLineEnd) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(ReadLines("a\nb\n"), (Lines{"a", "b"}));
  EXPECT_EQ(ReadLines("a\r\nb\r\n"), (Lines{"a", "b"}));
  EXPECT_EQ(ReadLines("a\rb\r"), (Lines{"a", "b"}));
  EXPECT_EQ(ReadLines("a\r\n\nb"), (Lines{"a", "", "b"}));
  EXPECT_EQ(ReadLines("a\r\rb"), (Lines{"a", "", "b"}));
  EXPECT_EQ(ReadLines(""), Lines{});
  EXPECT_EQ(ReadLines("\n"), Lines{""});
  EXPECT_EQ(ReadLines("\xEF\xBB\xBFhead\n"), Lines{"head"});
}

TEST(LineReader, LinesSpanningBlocks) {
  // A CR LF pair split across the reader's 1 MiB block comes out as one line
  // end; a line longer than the limit comes out cut and marked, and the line
  // after it whole.
  const std::string first(1024 * 1024 - 1, 'x');
  const std::string longLine(3 * 1024 * 1024, 'y');
  std::vector<bool> cut;
  const auto lines = ReadLines(first + "\r\n" + longLine + "\r\nz", &cut);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], first);
  EXPECT_EQ(lines[1], longLine.substr(0, LineReader::kMaxLineBytes));
  EXPECT_EQ(lines[2], "z");
  EXPECT_EQ(cut, (std::vector<bool>{false, true, false}));
}

}  // namespace
}  // namespace orvanta
