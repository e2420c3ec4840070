/*
 * Checks the comma-separated reader and writer: CommaSplitter splitting whole records,
 * ForEachCommaField and NextCommaField reading the same records field by field, and
 * JoinCommaSeparated writing fields that read back unchanged. The cases pin the rules: blanks
 * around fields are trimmed, a trailing comma adds no field while a leading one adds an empty one,
 * quotes protect commas and are doubled inside quoted text, an unclosed quote runs to the end and
 * a quote inside an unquoted field is ordinary.
 */
#include <gtest/gtest.h>

#include "core/lists/CommaSeparated.h"
#include "support/CommaSplitter.h"

namespace orvanta {
namespace {

using testing::CommaSplitter;

// label names the case in SCOPED_TRACE; fields is what the line must split into.
struct SplitCase {
  const char* label;
  std::string line;
  std::vector<std::string> fields;
};

TEST(CommaSeparated, SplitsRecords) {
  const SplitCase cases[] = {
      {"blanks around fields are trimmed", "a, b ,c", {"a", "b", "c"}},
      {"empty middle field kept", "a,,b", {"a", "", "b"}},
      {"trailing comma gives no field", "a,", {"a"}},
      {"leading comma gives an empty field", ",a", {"", "a"}},
      {"empty line", "", {}},
      {"line of blanks", "  \t ", {}},
      {"quoted field holds comma", "\"x, y\",z", {"x, y", "z"}},
      {"doubled quotes", "\"\"\"hi\"\"\"", {"\"hi\""}},
      {"text after closing quote is a field of its own", "\"abc\"def,g", {"abc", "def", "g"}},
      {"unclosed quote runs to the end", "\"abc,def", {"abc,def"}},
      {"inner quote of unquoted field is ordinary", "ab\"c,d", {"ab\"c", "d"}},
      {"multi-byte text passes through", "12°30',+45°", {"12°30'", "+45°"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // A fresh splitter for each case keeps one case's result from reaching the next.
    CommaSplitter splitter;
    EXPECT_EQ(splitter.SplitCommaSeparated(c.line), c.fields);
  }
}

// Fields taken one at a time as views, the unquoting storage reused from
// field to field, read as the whole-record reader reads them.
TEST(CommaSeparated, FieldsOneAtATimeReadAsWholeRecords) {
  const SplitCase cases[] = {
      {"plain fields", "12 30 00, +45 00 00", {"12 30 00", "+45 00 00"}},
      {"doubled quotes in two fields", "\"a\"\"b\",\"c\"\"d\",e", {"a\"b", "c\"d", "e"}},
      {"quoted then doubled", "\"x, y\",\"\"\"q\"\"\"", {"x, y", "\"q\""}},
      {"unclosed quote after a doubled one", "\"ab\"\"c,d", {"ab\"c,d"}},
      {"closing quote last", "a,\"b\"", {"a", "b"}},
      {"empty quoted fields", "\"\",\"\"", {"", ""}},
      {"blanks after a closing quote", "\"a\"  , b", {"a", "b"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    std::vector<std::string> whole;
    ForEachCommaField(c.line, [&whole](std::string&& field) { whole.push_back(std::move(field)); });
    EXPECT_EQ(whole, c.fields);
    std::vector<std::string> taken;
    // unquoted is reused from field to field, so each view is copied into taken before the next
    // call may overwrite it.
    std::string unquoted;
    // The record is trimmed once; NextCommaField then takes fields off the front of rest and
    // returns false when none are left.
    std::string_view rest = TrimmedCommaRecord(c.line);
    std::string_view field;
    while (NextCommaField(rest, unquoted, field)) taken.emplace_back(field);
    EXPECT_EQ(taken, c.fields);
  }
}

TEST(CommaSeparated, CacheComparesExactly) {
  // One splitter for all three calls: lines differing only in case must not share a cached result,
  // and the third call repeats the second.
  CommaSplitter splitter;
  EXPECT_EQ(splitter.SplitCommaSeparated("a,B"), (std::vector<std::string>{"a", "B"}));
  EXPECT_EQ(splitter.SplitCommaSeparated("A,b"), (std::vector<std::string>{"A", "b"}));
  EXPECT_EQ(splitter.SplitCommaSeparated("A,b"), (std::vector<std::string>{"A", "b"}));
}

TEST(CommaSeparated, JoinQuotesOnlyWhatNeedsIt) {
  // A field is quoted only if it holds a comma or a quote, so `say "hi"` becomes `"say ""hi"""`;
  // true quotes every field.
  EXPECT_EQ(JoinCommaSeparated(std::vector<std::string>{"12 30 00", "+45 00 00"}, false),
            "12 30 00,+45 00 00");
  EXPECT_EQ(JoinCommaSeparated(std::vector<std::string>{"12,5", "say \"hi\""}, false),
            "\"12,5\",\"say \"\"hi\"\"\"");
  EXPECT_EQ(JoinCommaSeparated(std::vector<std::string>{"a", "b"}, true), "\"a\",\"b\"");
}

TEST(CommaSeparated, EveryWrittenRecordReadsBack) {
  // The leading and trailing blanks must survive the trim on reading, and since an empty line
  // reads as no fields, the single empty field must be written so that it reads back as one.
  const std::vector<std::vector<std::string>> records = {
      {"12 30 00", "+45 00 00", "12,5", "x"},
      {" leading", "trailing\t", "mid dle"},
      {"a", ""},
      {"", "b"},
      {""},
      {"\"", "\"\"", ",", "\"a,b\""},
      {"12°30'00\"", "+45°00'00\""},
  };
  for (const auto& fields : records) {
    const std::string line = JoinCommaSeparated(fields, false);
    SCOPED_TRACE(line);
    CommaSplitter splitter;
    EXPECT_EQ(splitter.SplitCommaSeparated(line), fields);
  }
}

}  // namespace
}  // namespace orvanta
