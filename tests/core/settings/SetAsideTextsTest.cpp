// A long list's texts are kept out of the dictionary while the settings are
// read. What is kept must be found by number, must leave the dictionary
// exactly as a whole read leaves it without them, and must be written back
// at the very places it was read from; a file that does not allow it is
// read whole, as before.
#include <gtest/gtest.h>

#include <charconv>
#include <string>

#include "core/Platform.h"
#include "core/settings/Preferences.h"
#include "support/SettingsFolderTest.h"
#include "support/SettingsText.h"
#include "support/TempFolder.h"

namespace orvanta {
namespace {

// "r.<n>" keys are set aside; "R.<n>" in any other case clashes with them.
SetAsideRule TestRule() {
  return {
      .numberOf = [](std::string_view key) -> std::optional<std::size_t> {
        if (!key.starts_with("r.") || key.size() == 2) return std::nullopt;
        std::size_t number = 0;
        const auto [end, error] = std::from_chars(key.data() + 2, key.data() + key.size(), number);
        if (error != std::errc() || end != key.data() + key.size()) return std::nullopt;
        return number;
      },
      .keyOf = [](std::size_t number, std::string& key) { key = "r." + std::to_string(number); },
      .clashes = [](std::string_view key) { return key.starts_with("R.") || key.starts_with("r."); },
      .readLater = "r.",
  };
}

std::string Entry(std::string_view key, std::string_view value) {
  return "\t<key>" + std::string(key) + "</key>\n\t" + std::string(value) + "\n";
}

std::string Text(std::string_view key, std::string_view text) {
  return Entry(key, "<string>" + std::string(text) + "</string>");
}

std::string Document(const std::string& entries) {
  return std::string(testing::kSettingsHead) + "\n" + entries + "</xmldict>\n";
}

class SetAsideTextsTest : public testing::SettingsFolderTest {
protected:
  std::filesystem::path file() const { return folder / "Orvanta" / "Preferences.xml"; }
  void save(const std::string& text) {
    std::filesystem::create_directories(file().parent_path());
    testing::WriteFile(file(), text);
  }
  std::unique_ptr<Preferences> openSettingAside() {
    return std::make_unique<Preferences>("Orvanta", "Preferences.xml", TestRule());
  }
  std::unique_ptr<Preferences> openInBackground() {
    return std::make_unique<Preferences>("Orvanta", "Preferences.xml", TestRule(),
                                         Preferences::InBackground{});
  }
};

// Two runs of texts with entries between and after them, an escaped text among them.
const std::string kInterleaved = Document(Text("first", "1") + Text("r.0", "a") + Text("r.1", "b &amp; c") +
                                          Entry("count", "<integer>4</integer>") + Text("r.3", "d") +
                                          Text("r.2", "") + Entry("flag", "<true/>") + Text("r.4", "e"));

TEST_F(SetAsideTextsTest, TextsAreFoundByNumberAndWrittenBackWhereTheyStood) {
  save(kInterleaved);
  auto prefs = openSettingAside();
  const SetAsideTexts* texts = prefs->setAsideTexts();
  ASSERT_NE(texts, nullptr);
  EXPECT_EQ(texts->Count(), 5u);
  EXPECT_EQ(texts->Find(1), "b & c");
  EXPECT_EQ(texts->Find(2), "");
  EXPECT_EQ(texts->Find(4), "e");
  EXPECT_EQ(texts->Find(5), std::nullopt);
  EXPECT_EQ(prefs->KeyCount(), 3u);
  EXPECT_EQ(prefs->Find("r.0"), nullptr);
  EXPECT_EQ(prefs->IntegerValue("count", 0), 4);

  prefs->MarkChanged();
  ASSERT_TRUE(prefs->Close());
  EXPECT_EQ(fileText(), kInterleaved);
}

TEST_F(SetAsideTextsTest, RemovedEntriesMoveTheTextsPlacesWithThem) {
  save(kInterleaved);
  auto prefs = openSettingAside();
  prefs->RemoveKeysWhere([](std::string_view key) { return key == "count" || key == "first"; });
  prefs->SetValue("last", Variant(std::string("z")));
  ASSERT_TRUE(prefs->Close());
  EXPECT_EQ(fileText(),
            Document(Text("r.0", "a") + Text("r.1", "b &amp; c") + Text("r.3", "d") + Text("r.2", "") +
                     Entry("flag", "<true/>") + Text("r.4", "e") + Text("last", "z")));
}

TEST_F(SetAsideTextsTest, AFileThatDoesNotAllowItIsReadWhole) {
  const struct {
    const char* name;
    std::string entries;
  } cases[] = {
      {"a number twice", Text("r.0", "a") + Text("r.1", "b") + Text("r.0", "c")},
      {"another kind of value", Text("r.0", "a") + Entry("r.1", "<integer>2</integer>")},
      {"a clashing key", Text("r.0", "a") + Text("R.1", "b")},
      {"a key the rule does not number", Text("r.0", "a") + Text("r.01x", "b")},
      {"another key twice", Text("k", "a") + Text("r.0", "b") + Text("K", "c")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    save(Document(c.entries));
    const Preferences whole("Orvanta", "Preferences.xml");
    auto prefs = openSettingAside();
    EXPECT_EQ(prefs->setAsideTexts(), nullptr);
    ASSERT_EQ(prefs->KeyCount(), whole.KeyCount());
    for (std::size_t i = 0; i < whole.KeyCount(); ++i) {
      EXPECT_EQ(prefs->values().Key(i), whole.values().Key(i));
      EXPECT_EQ(prefs->values().ValueAt(i), whole.values().ValueAt(i));
    }
  }
}

TEST_F(SetAsideTextsTest, ADamagedFileIsMovedAsideAsBefore) {
  save(Document(Text("r.0", "a") + "\t<key>r.1</key>\n\t<string>b"));
  auto prefs = openSettingAside();
  EXPECT_EQ(prefs->setAsideTexts(), nullptr);
  EXPECT_EQ(prefs->KeyCount(), 0u);
  EXPECT_FALSE(prefs->loadProblem().empty());
  EXPECT_TRUE(std::filesystem::exists(file().string() + ".unreadable"));
}

// Whatever stores or removes a set-aside text puts them all back into the
// dictionary first, so that each is written once, where it stood.
TEST_F(SetAsideTextsTest, ChangingASetAsideTextPutsThemBackFirst) {
  save(kInterleaved);
  {
    auto prefs = openSettingAside();
    prefs->SetValue("r.3", Variant(std::string("D")));
    prefs->RemoveKeysWhere([](std::string_view key) { return key == "r.1"; });
    prefs->StoreTexts(1, [](std::size_t, std::string& key, std::string_view& text) {
      key = "r.0";
      text = "A";
    });
    EXPECT_EQ(prefs->setAsideTexts(), nullptr);
    ASSERT_TRUE(prefs->Close());
  }
  EXPECT_EQ(fileText(),
            Document(Text("first", "1") + Text("r.0", "A") + Entry("count", "<integer>4</integer>") +
                     Text("r.3", "D") + Text("r.2", "") + Entry("flag", "<true/>") + Text("r.4", "e")));
}

// A program that ends before it takes the read (a mistyped option) leaves
// even an unreadable file where it is.
TEST_F(SetAsideTextsTest, AReadNeverTakenMovesNothingAside) {
  save(Document(Text("first", "1") + "\t<key>r.0</key>\n\t<string>a"));
  { auto prefs = openInBackground(); }
  EXPECT_TRUE(std::filesystem::exists(file()));
  EXPECT_FALSE(std::filesystem::exists(file().string() + ".unreadable"));
}

// Read in the background, the store holds at once what a quick look found:
// every entry but the later ones, wherever they stand; the rest comes with
// the whole read, which says whether the look found what the file holds.
TEST_F(SetAsideTextsTest, AReadInTheBackgroundHoldsTheEarlyEntriesAtOnce) {
  save(kInterleaved);
  auto prefs = openInBackground();
  EXPECT_EQ(prefs->TextValue("first", ""), "1");
  EXPECT_EQ(prefs->IntegerValue("count", 0), 4);
  EXPECT_TRUE(prefs->BooleanValue("flag", false));
  EXPECT_TRUE(prefs->FinishReading());
  EXPECT_FALSE(prefs->BackgroundReadPending());
  ASSERT_NE(prefs->setAsideTexts(), nullptr);
  EXPECT_EQ(prefs->setAsideTexts()->Find(4), "e");
  prefs->MarkChanged();
  ASSERT_TRUE(prefs->Close());
  EXPECT_EQ(fileText(), kInterleaved);
}

TEST_F(SetAsideTextsTest, AChangeWaitsForTheWholeRead) {
  save(kInterleaved);
  auto prefs = openInBackground();
  prefs->SetValue("first", Variant(std::string("2")));
  EXPECT_FALSE(prefs->BackgroundReadPending());
  ASSERT_TRUE(prefs->Close());
  EXPECT_EQ(Preferences("Orvanta", "Preferences.xml").TextValue("first", ""), "2");
  EXPECT_EQ(Preferences("Orvanta", "Preferences.xml").TextValue("r.4", ""), "e");
}

TEST_F(SetAsideTextsTest, TheWholeReadTellsWhenTheQuickLookWasWrong) {
  const struct {
    const char* name;
    std::string text;
    bool movedAside;
  } cases[] = {
      // An entry after another on one line is not where the look looks.
      {"an entry in the middle of a line",
       Document(Text("r.0", "a") + "\t<key>x</key><string>1</string><key>y</key><string>2</string>\n"),
       false},
      {"a file that breaks off", Document(Text("first", "1") + "\t<key>r.0</key>\n\t<string>a"), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(file().string() + ".unreadable");
    save(c.text);
    auto prefs = openInBackground();
    EXPECT_FALSE(prefs->FinishReading());
    EXPECT_EQ(prefs->loadProblem().empty(), !c.movedAside);
    EXPECT_EQ(std::filesystem::exists(file().string() + ".unreadable"), c.movedAside);
  }
}

}  // namespace
}  // namespace orvanta
