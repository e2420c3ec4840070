#include <gtest/gtest.h>

#include "core/lists/ListPreview.h"
#include "support/TempFolder.h"

namespace orvanta {
namespace {

const std::vector<std::string> kCatalogue{
    "id,name,RAJ2000,DEJ2000,Vmag",
    "1,\"Alpha, Cen\",14 39 36.5,\u221260 50 02,-0.01",
    "2,Vega,18 36 56.3,+38 47 01,0.03",
    "3,Broken,25 00 00,+38 47 01,1.0",
    "4,Short,12 00 00",
};

TEST(ListPreview, SplitsGuessesAndReadsACatalogue) {
  const ListPreview preview(kCatalogue, ListLayout::Comma);
  const RADecFormat in;
  const RADecFormat out{std::string_view("HH:MM:SS\t+DD:MM:SS\tN\t1\t0")};
  ASSERT_EQ(preview.lineCount(), 5u);
  EXPECT_EQ(preview.columnCount(), 5u);
  EXPECT_EQ(preview.fields(1)[1], "Alpha, Cen");
  EXPECT_TRUE(preview.firstLineIsHeading({}, in));
  EXPECT_TRUE(preview.firstLineIsHeading({2, 3, std::nullopt}, in));
  EXPECT_EQ(preview.proposedColumns(), (ListColumns{2, 3, std::nullopt}));
  EXPECT_TRUE(preview.needsChoice(in));

  struct Case {
    std::size_t line;
    bool raReadable;
    const char* ra;
    bool decReadable;
    const char* dec;
  };
  const Case cases[] = {
      {1, true, "14:39:36.5", true, "-60:50:02"},
      {2, true, "18:36:56.3", true, "+38:47:01"},
      {3, false, "Hours must be non-negative and less than 24", true, "+38:47:01"},
      {4, true, "12:00:00.0", false, "No such field"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const CoordinateReading ra = preview.readRA(c.line, 2, in, out);
    const CoordinateReading dec = preview.readDec(c.line, 3, in, out);
    EXPECT_EQ(ra.readable, c.raReadable);
    EXPECT_EQ(ra.text, c.ra);
    EXPECT_EQ(dec.readable, c.decReadable);
    EXPECT_EQ(dec.text, c.dec);
  }
}

// Only a plain two-column file whose first line reads as a pair imports
// without a question.
TEST(ListPreview, NeedsAChoiceUnlessPlainTwoColumns) {
  struct Case {
    const char* label;
    std::vector<std::string> lines;
    bool heading;
    bool needsChoice;
  };
  const Case cases[] = {
      {"plain pairs", {"12 30 00\t+45 00 00", "01 00 00\t-10 00 00"}, false, false},
      {"heading", {"RA\tDec", "12 30 00\t+45 00 00"}, true, true},
      {"third column", {"12 30 00\t+45 00 00\tVega"}, false, true},
      {"third column later", {"12 30 00\t+45 00 00", "1 0 0\t+1 0 0\tx"}, false, true},
      {"one field", {"12 30 00"}, true, true},
      {"empty file", {}, false, false},
  };
  const RADecFormat in;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const ListPreview preview(c.lines, ListLayout::Tab);
    EXPECT_EQ(preview.firstLineIsHeading({}, in), c.heading);
    EXPECT_EQ(preview.needsChoice(in), c.needsChoice);
  }
}

TEST(ListPreview, ProposesTheFirstTwoColumnsWithoutKnownHeadings) {
  const std::vector<std::string> lines{"a\tb\tc", "1\t2\t3"};
  EXPECT_EQ(ListPreview(lines, ListLayout::Tab).proposedColumns(), ListColumns{});
}

TEST(ListPreview, ReadsInTheLayoutThatSplitsTheLines) {
  struct Case {
    const char* label;
    std::vector<std::string> lines;
    ListLayout chosen;
    ListLayout read;
  };
  const Case cases[] = {
      {"a comma file chosen as tab",
       {"name,ra,dec", "\"A, b\",12 30,+45 00", ""},
       ListLayout::Tab,
       ListLayout::Comma},
      {"a tab file chosen as comma",
       {"name\tra\tdec", "A\t12 30\t+45 00"},
       ListLayout::Comma,
       ListLayout::Tab},
      {"the chosen layout splits", {"12 30\t+45 00", "junk"}, ListLayout::Tab, ListLayout::Tab},
      {"a line no other layout splits", {"name,ra,dec", "single"}, ListLayout::Tab, ListLayout::Tab},
      {"space is never guessed", {"12 30 +45 00"}, ListLayout::Tab, ListLayout::Tab},
      {"no lines", {}, ListLayout::Tab, ListLayout::Tab},
  };
  for (const Case& c : cases) EXPECT_EQ(PreviewLayout(c.lines, c.chosen), c.read) << c.label;
}

TEST(ListPreview, ReadsTheFirstLinesOfAFile) {
  testing::TempFolder folder;
  testing::WriteFile(folder / "list.txt", "\xEF\xBB\xBFone\r\ntwo\nthree\n");
  std::string error;
  const auto lines = ReadFirstLines(folder / "list.txt", 2, error);
  ASSERT_TRUE(lines) << error;
  EXPECT_EQ(*lines, (std::vector<std::string>{"one", "two"}));
  EXPECT_FALSE(ReadFirstLines(folder / "missing.txt", 2, error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace orvanta
