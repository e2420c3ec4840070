#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/lists/CommaSeparated.h"
#include "core/lists/ListRecordAppender.h"

namespace orvanta {
namespace {

// Fields written one by one, some of them straight into the record, come out
// as the layout writes them: separators, quotes where the comma reader
// would lose something. (A space-separated record cannot hold an empty
// field: its blanks are one separator.)
struct AppendCase {
  const char* label;
  ListLayout layout;
  std::vector<std::string_view> fields;
  std::string_view record;
};

const AppendCase kAppendCases[] = {
    {"tab", ListLayout::Tab, {"01 02 03", "+04 05 06", "", "x"}, "01 02 03\t+04 05 06\t\tx"},
    {"space", ListLayout::Space, {"a", "b"}, "a b"},
    {"space, empty first field", ListLayout::Space, {"", "b", "c"}, " b c"},
    {"space, empty middle fields", ListLayout::Space, {"a", "", "", "d"}, "a   d"},
    {"comma, plain", ListLayout::Comma, {"01:02:03", "+04:05:06"}, "01:02:03,+04:05:06"},
    {"comma, a comma in a field", ListLayout::Comma, {"10,5", "b"}, "\"10,5\",b"},
    {"comma, quotes doubled", ListLayout::Comma, {"12°30'15\"", "x"}, "\"12°30'15\"\"\",x"},
    {"comma, blanks kept", ListLayout::Comma, {" a", "b\t"}, "\" a\",\"b\t\""},
    {"comma, empty middle field", ListLayout::Comma, {"a", "", "c"}, "a,,c"},
    {"comma, empty last field", ListLayout::Comma, {"a", ""}, "a,\"\""},
    {"one field", ListLayout::Comma, {""}, "\"\""},
};

TEST(ListRecordAppender, WritesEachLayoutsRecord) {
  for (const auto& c : kAppendCases) {
    SCOPED_TRACE(c.label);
    std::string out = "before\n";
    ListRecordAppender record(out, c.layout, c.fields.size());
    for (std::size_t i = 0; i < c.fields.size(); ++i) {
      // Every other field is written into the record in two pieces.
      if (i % 2 == 0) {
        record.appendField(c.fields[i]);
      } else {
        const std::string_view field = c.fields[i];
        record.beginField().append(field.substr(0, field.size() / 2)).append(field.substr(field.size() / 2));
        record.endField();
      }
    }
    EXPECT_EQ(out, "before\n" + std::string(c.record));
    std::string joined;
    ASSERT_TRUE(AppendListRecord(joined, c.fields, c.layout));
    EXPECT_EQ(joined, c.record);
    if (c.layout == ListLayout::Comma) {
      EXPECT_EQ(JoinCommaSeparated(c.fields, false), c.record);
    }
  }
}

TEST(ListRecordAppender, CommaRecordsReadBackAsTheirFields) {
  for (const auto& c : kAppendCases) {
    if (c.layout != ListLayout::Comma) continue;
    SCOPED_TRACE(c.label);
    std::vector<std::string> read;
    ForEachCommaField(c.record, [&read](std::string&& field) { read.push_back(std::move(field)); });
    ASSERT_EQ(read.size(), c.fields.size());
    for (std::size_t i = 0; i < read.size(); ++i) EXPECT_EQ(read[i], c.fields[i]);
  }
}

}  // namespace
}  // namespace orvanta
