#include <gtest/gtest.h>

#include <string>

#include "core/settings/Dictionary.h"

namespace orvanta {
namespace {

TEST(Dictionary, KeysIgnoreLetterCaseAndKeepFirstSpellingAndPlace) {
  Dictionary dictionary;
  dictionary.SetValue("MWin.Left", Variant("10"));
  dictionary.SetValue("nContents", Variant(std::int64_t{3}));
  dictionary.SetValue("mwin.LEFT", Variant("20"));

  ASSERT_EQ(dictionary.Count(), 2u);
  EXPECT_EQ(dictionary.Key(0), "MWin.Left");
  EXPECT_EQ(dictionary.Value("MWIN.left"), Variant("20"));
  EXPECT_EQ(dictionary.Key(1), "nContents");
  EXPECT_TRUE(dictionary.HasKey("NCONTENTS"));
  EXPECT_FALSE(dictionary.HasKey("nContents "));
  EXPECT_FALSE(dictionary.HasKey(""));
  EXPECT_TRUE(dictionary.Value("absent").isNil());
  // Only ASCII letters fold; other UTF-8 text compares exactly.
  dictionary.SetValue("\xC3\x89t\xC3\xA9", Variant(1));
  EXPECT_FALSE(dictionary.HasKey("\xC3\xA9t\xC3\xA9"));
}

// Many keys force repeated growth of the hash index; every key must stay
// reachable and the enumeration must stay in insertion order.
TEST(Dictionary, ManyKeysKeepOrderAndStayReachableThroughGrowth) {
  constexpr int kCount = 200'000;
  Dictionary dictionary;
  for (int i = 0; i < kCount; ++i) {
    dictionary.SetValue("Contents.RA." + std::to_string(i), Variant(i));
  }
  dictionary.SetValue("CONTENTS.ra.12345", Variant(-1));
  ASSERT_EQ(dictionary.Count(), static_cast<std::size_t>(kCount));
  for (int i = 0; i < kCount; ++i) {
    const std::string key = "contents.ra." + std::to_string(i);
    const Variant* value = dictionary.Find(key);
    ASSERT_NE(value, nullptr) << key;
    ASSERT_EQ(*value, Variant(i == 12345 ? -1 : i)) << key;
    ASSERT_EQ(dictionary.Key(static_cast<std::size_t>(i)), "Contents.RA." + std::to_string(i));
  }
  EXPECT_FALSE(dictionary.HasKey("Contents.RA." + std::to_string(kCount)));
}

// Entries appended and indexed at once end as the same SetValue calls leave
// them: order, first spelling, last value, and every key found; also when a
// key comes twice, and when more keys follow by SetValue and removal.
TEST(Dictionary, AppendedEntriesEndAsSetValueLeavesThem) {
  struct Case {
    const char* label;
    int count;
    int repeated;  // an index whose key comes again, in upper case, at the end; -1: none
  };
  const Case cases[] = {{"none", 0, -1}, {"a few", 5, -1}, {"many", 100'000, -1}, {"a repeat", 100'000, 777}};
  for (const auto& [label, count, repeated] : cases) {
    SCOPED_TRACE(label);
    Dictionary appended;
    Dictionary set;
    const auto add = [&](const std::string& key, int value) {
      appended.Append(key, Variant(value));
      set.SetValue(key, Variant(value));
    };
    for (int i = 0; i < count; ++i) add("Contents.Dec." + std::to_string(i), i);
    if (repeated >= 0) add("CONTENTS.DEC." + std::to_string(repeated), -1);
    appended.IndexAppended();
    for (Dictionary* dictionary : {&appended, &set}) {
      dictionary->SetValue("after", Variant(true));
      dictionary->RemoveWhere([](std::string_view key) { return key == "Contents.Dec.3"; });
    }
    ASSERT_EQ(appended.Count(), set.Count());
    for (std::size_t i = 0; i < set.Count(); ++i) {
      ASSERT_EQ(appended.Key(i), set.Key(i));
      ASSERT_EQ(appended.ValueAt(i), set.ValueAt(i)) << set.Key(i);
      const Variant* found = appended.Find(set.Key(i));
      ASSERT_NE(found, nullptr) << set.Key(i);
      ASSERT_EQ(*found, set.ValueAt(i));
    }
    EXPECT_FALSE(appended.HasKey("Contents.Dec.3"));
    EXPECT_FALSE(appended.HasKey("Contents.Dec." + std::to_string(count)));
  }
}

}  // namespace
}  // namespace orvanta
