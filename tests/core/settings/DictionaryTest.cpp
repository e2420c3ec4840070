#include <gtest/gtest.h>

#include <iterator>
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

void ExpectSameEntries(const Dictionary& stored, const Dictionary& expected) {
  ASSERT_EQ(stored.Count(), expected.Count());
  for (std::size_t i = 0; i < expected.Count(); ++i) {
    EXPECT_EQ(stored.Key(i), expected.Key(i)) << i;
    EXPECT_EQ(stored.ValueAt(i), expected.ValueAt(i)) << i;
  }
}

struct TextStep {
  const char* label;
  const char* key;
  const char* text;
  bool changed;  // when stored alone, after the steps before it
};

const TextStep kTextSteps[] = {
    {"a new key", "Contents.RA.0", "12 30.0", true},
    {"a second new key", "Contents.Dec.0", "+45 00.0", true},
    {"the same text", "Contents.RA.0", "12 30.0", false},
    {"the same text, key in other letter case", "CONTENTS.dec.0", "+45 00.0", false},
    {"a text differing in letter case only", "Contents.RA.0", "12 30.0E", true},
    {"a new text, key in other letter case", "contents.ra.0", "01 00.0", true},
    {"an integer replaced by a text", "nContents", "1", true},
    {"an empty text", "Contents.Dec.0", "", true},
    {"a third new key", "Contents.RA.1", "02 00.0", true},
};

Dictionary WithCount() {
  Dictionary dictionary;
  dictionary.SetValue("nContents", Variant(std::int64_t{1}));
  return dictionary;
}

// StoreTexts leaves the dictionary as SetValue of each text in order would,
// and says whether that changed anything: step by step, and with every step
// in one call, where keys new to the dictionary also come twice.
TEST(Dictionary, StoreTextsEndsAsSetValueAndTellsAChange) {
  Dictionary stepwise = WithCount();
  Dictionary expected = WithCount();
  for (const TextStep& step : kTextSteps) {
    SCOPED_TRACE(step.label);
    const bool changed =
        stepwise.StoreTexts(1, [&step](std::size_t, std::string& key, std::string_view& text) {
          key = step.key;
          text = step.text;
        });
    EXPECT_EQ(changed, step.changed);
    expected.SetValue(step.key, Variant(step.text));
    ExpectSameEntries(stepwise, expected);
  }
  Dictionary batch = WithCount();
  EXPECT_TRUE(
      batch.StoreTexts(std::size(kTextSteps), [](std::size_t i, std::string& key, std::string_view& text) {
        key = kTextSteps[i].key;
        text = kTextSteps[i].text;
      }));
  ExpectSameEntries(batch, expected);
  for (const TextStep& step : kTextSteps) EXPECT_TRUE(batch.HasKey(step.key)) << step.label;
  EXPECT_FALSE(batch.StoreTexts(0, [](std::size_t, std::string&, std::string_view&) {}));
}

// Keys stored at once all stay reachable and enumerate in order, keeping
// their first spelling; stored again, only keys new to the dictionary change
// anything.
TEST(Dictionary, StoreTextsManyKeysAndAgain) {
  constexpr std::size_t kCount = 100'000;
  static const std::string kTexts[] = {"10 00", "+20 00", "-30 00.5"};
  const auto rows = [](const char* prefix) {
    return [prefix](std::size_t i, std::string& key, std::string_view& text) {
      key = prefix + std::to_string(i);
      text = kTexts[i % 3];
    };
  };
  Dictionary dictionary;
  dictionary.SetValue("nContents", Variant(std::int64_t{0}));
  ASSERT_TRUE(dictionary.StoreTexts(kCount, rows("Contents.RA.")));
  ASSERT_EQ(dictionary.Count(), kCount + 1);
  EXPECT_FALSE(dictionary.StoreTexts(kCount, rows("contents.ra.")));
  EXPECT_TRUE(dictionary.StoreTexts(kCount + 5, rows("contents.ra.")));
  ASSERT_EQ(dictionary.Count(), kCount + 6);
  for (std::size_t i = 0; i < kCount + 5; i += 991) {
    ASSERT_EQ(dictionary.Key(i + 1), (i < kCount ? "Contents.RA." : "contents.ra.") + std::to_string(i));
    ASSERT_EQ(dictionary.Value("CONTENTS.RA." + std::to_string(i)), Variant(kTexts[i % 3]));
  }
  EXPECT_EQ(dictionary.Value("nContents"), Variant(std::int64_t{0}));
}

// Removing keys keeps the rest in order with their values, those before the
// first removed key included.
TEST(Dictionary, RemoveWhereKeepsTheOthersWithTheirValues) {
  Dictionary dictionary;
  for (int i = 0; i < 6; ++i)
    dictionary.SetValue("Key." + std::to_string(i), Variant("text " + std::to_string(i)));
  EXPECT_EQ(dictionary.RemoveWhere([](std::string_view key) { return key == "Key.2" || key == "Key.4"; }),
            2u);
  const char* const kept[] = {"0", "1", "3", "5"};
  ASSERT_EQ(dictionary.Count(), std::size(kept));
  for (std::size_t i = 0; i < std::size(kept); ++i) {
    EXPECT_EQ(dictionary.Key(i), std::string("Key.") + kept[i]);
    EXPECT_EQ(dictionary.ValueAt(i), Variant(std::string("text ") + kept[i]));
    EXPECT_EQ(dictionary.Value(std::string("KEY.") + kept[i]), Variant(std::string("text ") + kept[i]));
  }
  EXPECT_FALSE(dictionary.HasKey("Key.2"));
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
