/*
 * Checks that LineReader splits a file into lines at LF, CR LF or a lone CR, that it drops a
 * leading UTF-8 byte order mark, and that it keeps a line whole when the line crosses its 1 MiB
 * read blocks. ReadLines writes the bytes to a temporary file and collects every line the reader
 * yields.
 */
#include <gtest/gtest.h>

#include "core/workspace/LineReader.h"
#include "support/TempFolder.h"

namespace orvanta {
namespace {

std::vector<std::string> ReadLines(const std::string& bytes) {
  testing::TempFolder folder;
  testing::WriteFile(folder / "list.txt", bytes);
  std::FILE* file = std::fopen((folder / "list.txt").c_str(), "rb");
  LineReader reader(file);
  std::vector<std::string> lines;
  std::string_view line;
  while (reader.next(line)) lines.emplace_back(line);
  // After the last line, lineNumber must equal the count of lines read, so the reader counts each
  // line exactly once.
  EXPECT_EQ(reader.lineNumber(), lines.size());
  std::fclose(file);
  return lines;
}

TEST(LineReader, AcceptsEveryLineEnd) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(ReadLines("a\nb\n"), (Lines{"a", "b"}));
  EXPECT_EQ(ReadLines("a\r\nb\r\n"), (Lines{"a", "b"}));
  EXPECT_EQ(ReadLines("a\rb\r"), (Lines{"a", "b"}));
  // CR LF counts as one line end and the LF after it as a second, giving one empty line. In the
  // next case, two lone CRs likewise give an empty line.
  EXPECT_EQ(ReadLines("a\r\n\nb"), (Lines{"a", "", "b"}));
  EXPECT_EQ(ReadLines("a\r\rb"), (Lines{"a", "", "b"}));
  EXPECT_EQ(ReadLines(""), Lines{});
  EXPECT_EQ(ReadLines("\n"), Lines{""});
  EXPECT_EQ(ReadLines("\xEF\xBB\xBFhead\n"), Lines{"head"});
}

TEST(LineReader, LinesSpanningBlocks) {
  // A CR LF pair split across the reader's 1 MiB block, and a line longer
  // than a block, both come out whole.
  const std::string first(1024 * 1024 - 1, 'x');
  const std::string longLine(3 * 1024 * 1024, 'y');
  const auto lines = ReadLines(first + "\r\n" + longLine + "\nz");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], first);
  EXPECT_EQ(lines[1], longLine);
  EXPECT_EQ(lines[2], "z");
}

}  // namespace
}  // namespace orvanta
