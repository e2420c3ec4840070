/*
 * Tests ListLayoutNamed, the ListLineSplitter that splits a line into fields for each layout, and
 * AppendListRecord, which writes fields back as one line. The Tab layout splits at every tab,
 * keeping blanks and empty fields. The Space layout treats a run of blanks or tabs as one
 * separator and drops blanks at the ends. The Comma layout drops the blank after a comma and
 * removes quotes. The last test checks that a splitter and its ListFields can be used for many
 * lines in turn.
 */
#include <gtest/gtest.h>

#include "core/lists/ListLayout.h"

namespace orvanta {
namespace {

// Each field is copied into a std::string so the cases can compare plain vectors.
std::vector<std::string> Split(ListLayout layout, std::string_view line) {
  ListLineSplitter splitter(layout);
  ListFields fields;
  splitter.split(line, fields);
  std::vector<std::string> out;
  for (std::size_t i = 0; i < fields.size(); ++i) out.emplace_back(fields[i]);
  return out;
}

TEST(ListLayout, NamesIgnoreCase) {
  // Case is ignored but the whole text must match: "" and a name with a trailing blank both give
  // None.
  EXPECT_EQ(ListLayoutNamed("Tab-separated"), ListLayout::Tab);
  EXPECT_EQ(ListLayoutNamed("SPACE-SEPARATED"), ListLayout::Space);
  EXPECT_EQ(ListLayoutNamed("Comma-separated"), ListLayout::Comma);
  EXPECT_EQ(ListLayoutNamed(""), ListLayout::None);
  EXPECT_EQ(ListLayoutNamed("Tab-separated "), ListLayout::None);
}

struct SplitCase {
  const char* label;
  ListLayout layout;
  std::string line;
  std::vector<std::string> fields;
};

TEST(ListLayout, SplitsLines) {
  const SplitCase cases[] = {
      {"tab keeps blanks and extra fields",
       ListLayout::Tab,
       "12 30 00\t+45 00 00\tx",
       {"12 30 00", "+45 00 00", "x"}},
      {"tab keeps a leading blank", ListLayout::Tab, " 12\t+45", {" 12", "+45"}},
      {"tab keeps empty fields", ListLayout::Tab, "\t\t", {"", "", ""}},
      {"tab empty line is one empty field", ListLayout::Tab, "", {""}},
      {"two blanks are one separator", ListLayout::Space, "12:30:00  +45:00:00", {"12:30:00", "+45:00:00"}},
      {"so are three", ListLayout::Space, "12:30:00   +45:00:00", {"12:30:00", "+45:00:00"}},
      {"blanks at the ends make no field", ListLayout::Space, " 12:30 +45 ", {"12:30", "+45"}},
      {"tabs among the blanks", ListLayout::Space, "a\t b\t", {"a", "b"}},
      {"a blank line has no field", ListLayout::Space, "   ", {}},
      {"comma", ListLayout::Comma, "a, b", {"a", "b"}},
      {"no layout gives no field", ListLayout::None, "a\tb", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(Split(c.layout, c.line), c.fields);
  }
}

TEST(ListLayout, WritesRecords) {
  const std::vector<std::string_view> fields{"12 30 00", "+45,5"};
  std::string out;
  // Only the comma layout quotes a field, and only here because "+45,5" holds a comma. Tab and
  // space write it as it is.
  EXPECT_TRUE(AppendListRecord(out, fields, ListLayout::Tab));
  EXPECT_EQ(out, "12 30 00\t+45,5");
  out.clear();
  EXPECT_TRUE(AppendListRecord(out, fields, ListLayout::Comma));
  EXPECT_EQ(out, "12 30 00,\"+45,5\"");
  out.clear();
  EXPECT_TRUE(AppendListRecord(out, fields, ListLayout::Space));
  EXPECT_EQ(out, "12 30 00 +45,5");
  out.clear();
  // With no layout the call fails and leaves out empty.
  EXPECT_FALSE(AppendListRecord(out, fields, ListLayout::None));
  EXPECT_EQ(out, "");
}

}  // namespace
}  // namespace orvanta

namespace orvanta {
namespace {

// Fields unquoted into copies stay whole while later ones are added, and the
// copies are reused by the next line without mixing the two lines' texts.
TEST(ListLayout, UnquotedCommaFieldsKeepTheirTextsAcrossLines) {
  ListLineSplitter splitter(ListLayout::Comma);
  ListFields fields;
  // A long line, then a short one, then a longer one, all through the same splitter and fields, so
  // texts from an earlier line could show through if mixed.
  for (const int count : {40, 3, 60}) {
    SCOPED_TRACE(count);
    std::string line;
    std::vector<std::string> expected;
    for (int i = 0; i < count; ++i) {
      const std::string name = "star number " + std::to_string(i * count);
      // Each pair is a quoted field with a blank and doubled quotes, then the plain name. For
      // example, i = 1 with count 3 gives "star number 3 ""A""" and star number 3, read as star
      // number 3 "A" and star number 3.
      line += (i > 0 ? "," : "") + ("\"" + name + " \"\"A\"\"\"") + "," + name;
      expected.push_back(name + " \"A\"");
      expected.push_back(name);
    }
    splitter.split(line, fields);
    ASSERT_EQ(fields.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(fields[i], expected[i]) << i;
  }
}

}  // namespace
}  // namespace orvanta
