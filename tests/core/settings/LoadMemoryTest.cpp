// A settings file must never cost the start more memory than its entries
// need, and memory running out while it is read must not end the program:
// the file is then as unreadable as a damaged one, moved aside and told.
#include <gtest/gtest.h>

#include "SettingsTestSupport.h"
#include "core/Platform.h"
#include "core/settings/Preferences.h"
#include "core/settings/XMLDictionary.h"
#include "core/settings/XMLDictionaryScan.h"
#include "support/AllocationLimit.h"
#include "support/SettingsFolderTest.h"

namespace orvanta {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE xmldict PUBLIC \"-//Tessarine//DTD XMLDICT 1.1//EN\" "
    "\"http://www.tessarine.com/DTDs/XMLDictionary-1.1.dtd\">\n"
    "<xmldict version=\"1.1\">\n";

std::string Repeated(std::string_view piece, std::size_t times) {
  std::string text;
  text.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

class LoadMemoryTest : public testing::SettingsFolderTest {
protected:
  void SetUp() override {
    SettingsFolderTest::SetUp();
    fs::create_directories(Folder());
  }
  fs::path Folder() const { return folder / "Orvanta"; }
  fs::path File() const { return Folder() / "Preferences.xml"; }
};

// Half entries cost the reader nothing ahead: room for the entries is made
// only for those found whole. (Once it was made for every "<key>" first, 48
// bytes each, so a large file of them failed every start.)
TEST_F(LoadMemoryTest, OnlyEntriesFoundWholeAreMadeRoomFor) {
  constexpr std::size_t kKeys = 400'000;
  const std::string halfEntries = std::string(kHead) + Repeated("<key>", kKeys);
  {
    Dictionary dictionary;
    const testing::AllocationLimit limit(4 * halfEntries.size());
    EXPECT_FALSE(XMLDictionary::ScanPlainXML(dictionary, halfEntries));
    EXPECT_EQ(dictionary.Count(), 0u);
  }
  const std::string wholeEntries = std::string(kHead) + Repeated("<key>k</key><true/>", 10) +
                                   "<key>last</key><string>v</string>\n</xmldict>\n";
  Dictionary dictionary;
  ASSERT_TRUE(XMLDictionary::ScanPlainXML(dictionary, wholeEntries));
  EXPECT_EQ(dictionary.Count(), 2u);
}

TEST_F(LoadMemoryTest, AFileOfHalfEntriesIsMovedAsideAtTheStart) {
  const std::string halfEntries = std::string(kHead) + Repeated("<key>", 400'000);
  testing::WriteBytes(File(), halfEntries);
  const testing::AllocationLimit limit(4 * halfEntries.size());
  const Preferences prefs("Orvanta", "Preferences.xml");
  EXPECT_EQ(prefs.KeyCount(), 0u);
  EXPECT_NE(prefs.loadProblem().find("could not be read"), std::string::npos) << prefs.loadProblem();
  EXPECT_TRUE(fs::exists(Folder() / "Preferences.xml.unreadable"));
}

std::string ManyEntries(std::size_t count) {
  std::string entries;
  for (std::size_t i = 0; i < count; ++i) entries += "<key>k" + std::to_string(i) + "</key><true/>\n";
  return entries;
}

// Memory that runs out while the file is read, or while room is made for
// its entries (with or without the tree), leaves an empty store, the file
// moved aside and the user told.
TEST_F(LoadMemoryTest, MemoryRunningOutWhileLoadingIsAnUnreadableFile) {
  const std::string entries = ManyEntries(100'000);
  const struct {
    const char* label;
    std::string text;
    double limitPerFileByte;
    std::size_t keys;  // read without the limit
  } cases[] = {
      {"reading the file", std::string(kHead) + entries + "</xmldict>\n", 0.5, 100'000},
      {"room for the entries", std::string(kHead) + entries + "</xmldict>\n", 1.2, 100'000},
      {"room for the entries of the tree",
       std::string(kHead) + "<key>r</key><real>0.5</real>" + entries + "</xmldict>\n", 1.2, 100'001},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    fs::remove_all(Folder());
    fs::create_directories(Folder());
    testing::WriteBytes(File(), c.text);
    std::string problem;
    std::size_t keys = 1;
    {
      const testing::AllocationLimit limit(static_cast<std::size_t>(c.limitPerFileByte * c.text.size()));
      const Preferences prefs("Orvanta", "Preferences.xml");
      problem = prefs.loadProblem();
      keys = prefs.KeyCount();
      EXPECT_GT(testing::AllocationLimit::refused(), 0u);
    }
    EXPECT_EQ(keys, 0u);
    EXPECT_NE(problem.find("could not be read. It was kept as \u201CPreferences.xml.unreadable\u201D"),
              std::string::npos)
        << problem;
    EXPECT_EQ(testing::ReadBytes(Folder() / "Preferences.xml.unreadable"), c.text);
    EXPECT_FALSE(fs::exists(File()));
    // Without the limit the same file reads.
    fs::rename(Folder() / "Preferences.xml.unreadable", File());
    EXPECT_EQ(Preferences("Orvanta", "Preferences.xml").KeyCount(), c.keys);
  }
}

}  // namespace
}  // namespace orvanta
