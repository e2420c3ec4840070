/*
 * Checks that a preview of a list's first lines splits each line into fields by the layout and
 * reads RA and Dec from chosen fields as the import would. For each value it reports a readable
 * flag and either the value rewritten in the input format or the reason it was refused. It also
 * checks ReadFirstLines, which loads a file's first lines for the preview and fills an error text
 * when the file cannot be opened.
 */
#include <gtest/gtest.h>

#include "core/lists/ListPreview.h"
#include "support/TempFolder.h"

namespace orvanta {
namespace {

// Seven lines: a comment, a header, and data lines that read, are refused for an hour of 25, are
// short of fields, or carry more decimals. The first data line's Dec starts with a Unicode minus,
// which the preview shows as a plain "-".
const std::vector<std::string> kCatalogue{
    "# from a survey",
    "id,name,RAJ2000,DEJ2000,Vmag",
    "1,\"Alpha, Cen\",14 39 36.5,\u221260 50 02,-0.01",
    "2,Vega,18 36 56.3,+38 47 01,0.03",
    "3,Broken,25 00 00,+38 47 01,1.0",
    "4,Short,12 00 00",
    "5,Sirius,06 45 08.917,-16 42 58.02,-1.46",
};

// Each line reads exactly as the import reads it, shown in the input
// layout with every digit that was read.
TEST(ListPreview, SplitsAndReadsACatalogueAsTheImportDoes) {
  const ListPreview preview(kCatalogue, ListLayout::Comma);
  // Every line counts, the comment included; the quoted "Alpha, Cen" stays one field, so the
  // column count is still 5.
  ASSERT_EQ(preview.lineCount(), 7u);
  EXPECT_EQ(preview.columnCount(), 5u);
  EXPECT_EQ(preview.fields(2)[1], "Alpha, Cen");
  EXPECT_EQ(preview.firstDataLine(), std::optional<std::size_t>(1));
  const RADecFormat in;  // "HH MM SS", "+DD MM SS", no decimals

  struct Case {
    std::size_t line;
    bool notData;
    bool raReadable;
    const char* ra;
    bool decReadable;
    const char* dec;
  };
  const Case cases[] = {
      {0, true, false, "", false, ""},
      {2, false, true, "14 39 36.5", true, "-60 50 02"},
      {3, false, true, "18 36 56.3", true, "+38 47 01"},
      {4, false, false, "Hours must be non-negative and less than 24", true, "+38 47 01"},
      {5, false, false, "fewer than 4 fields", false, "No such field"},
      {6, false, true, "06 45 08.917", true, "-16 42 58.02"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // The argument picks field 2 for RA and field 3 for Dec, with nothing in the third place.
    const PreviewLineReading reading = preview.read(c.line, {2, 3, std::nullopt}, in);
    EXPECT_EQ(reading.notData, c.notData);
    EXPECT_EQ(reading.ra.readable, c.raReadable);
    EXPECT_EQ(reading.ra.text, c.ra);
    EXPECT_EQ(reading.dec.readable, c.decReadable);
    EXPECT_EQ(reading.dec.text, c.dec);
  }
  // A value refused that another layout reads says so.
  const RADecFormat colons{std::string_view("HH:MM:SS\t+DD:MM:SS")};
  EXPECT_EQ(preview.read(2, {2, 3, std::nullopt}, colons).ra.text,
            "Expected \":\" after the hours; reads as HH MM SS");
}

TEST(ListPreview, ReadsValuesOverSeveralFieldsAndOtherNotations) {
  const std::vector<std::string> lines{"Betelgeuse 05 55 10.305 +07d24m25.43s"};
  const ListPreview preview(lines, ListLayout::Space);
  const RADecFormat marks{std::string_view("HH MM SS\t+DD°MM'SS\"")};
  InputNotation letters;
  // Dec here is written with d, m and s letters and comes out in the format's degree, minute and
  // second marks.
  letters.dec = &DecDegreeLetters();
  // The expected texts show RA gathered from fields 1 to 3 and Dec taken from field 4 alone.
  const PreviewLineReading reading = preview.read(0, {1, 4, std::nullopt, 3, 1}, marks, letters);
  EXPECT_EQ(reading.ra.text, "05 55 10.305");
  EXPECT_EQ(reading.dec.text, "+07°24'25.43\"");
}

TEST(ListPreview, ReadsTheFirstLinesOfAFile) {
  testing::TempFolder folder;
  // The file starts with a UTF-8 byte-order mark and mixes CRLF and LF endings; the mark and the
  // line ends are dropped, and only the first 2 of its three lines come back.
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
