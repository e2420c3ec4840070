#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <unistd.h>
#include <sys/stat.h>

#include "SettingsTestSupport.h"
#include "core/Platform.h"
#include "core/settings/Preferences.h"
#include "core/settings/XMLDictionary.h"

namespace orvanta {
namespace {

namespace fs = std::filesystem;

class PreferencesTest : public ::testing::Test {
protected:
  void SetUp() override { platform::setApplicationDataFolder(appData_.path()); }
  void TearDown() override { platform::setApplicationDataFolder({}); }

  fs::path Folder() const { return appData_.path() / "Orvanta"; }
  fs::path File() const { return Folder() / "Preferences.xml"; }
  static Preferences Open() { return Preferences("Orvanta", "Preferences.xml"); }

  // Saves a store holding the values the window keeps: a text, a 64-bit
  // integer and a boolean.
  void SaveTypicalRun() {
    Preferences prefs = Open();
    prefs.SetValue("MWin.Left", Variant("120"));
    prefs.SetValue("nContents", Variant(std::int64_t{2}));
    prefs.SetValue("DataEntryMask", Variant(false));
    prefs.Close();
  }

  testing::TemporaryFolder appData_;
};

TEST_F(PreferencesTest, FirstRunStartsEmptyAndWritesOnlyWhatWasAssigned) {
  Preferences prefs = Open();
  EXPECT_TRUE(fs::is_directory(Folder()));
  EXPECT_EQ(prefs.file(), File());
  EXPECT_EQ(prefs.Value("fileFormat", Variant("Tab-separated")), Variant("Tab-separated"));
  EXPECT_FALSE(prefs.changed());
  prefs.Close();
  EXPECT_FALSE(fs::exists(File())) << "nothing assigned, nothing written";

  prefs.SetValue("inFormat", Variant("HH MM"));
  EXPECT_TRUE(prefs.changed());
  prefs.Close();
  EXPECT_FALSE(prefs.changed());

  Dictionary saved;
  ASSERT_TRUE(XMLDictionary::LoadXML(saved, FolderItem(File())));
  EXPECT_EQ(saved.Count(), 1u) << "a default that was only read is not stored";
  EXPECT_EQ(saved.Value("inFormat"), Variant("HH MM"));
}

TEST_F(PreferencesTest, ValuesComeBackWithTheirKindsAfterARestart) {
  SaveTypicalRun();
  Preferences prefs = Open();
  EXPECT_EQ(prefs.Value("MWin.Left", Variant("0")).kind(), VariantKind::Text);
  EXPECT_EQ(prefs.Value("nContents", Variant(0)).kind(), VariantKind::Int64);
  EXPECT_EQ(prefs.Value("DataEntryMask", Variant(true)).kind(), VariantKind::Boolean);
  EXPECT_EQ(prefs.TextValue("mwin.left", "0"), "120");
  EXPECT_EQ(prefs.IntegerValue("NCONTENTS", 0), 2);
  EXPECT_FALSE(prefs.BooleanValue("DataEntryMask", true));
  EXPECT_FALSE(prefs.changed());
}

TEST_F(PreferencesTest, ConveniencesGiveTheDefaultForAnotherKind) {
  Preferences prefs = Open();
  prefs.SetValue("text", Variant("5"));
  prefs.SetValue("int32", Variant(5));
  prefs.SetValue("real", Variant(5.0));
  prefs.SetValue("flag", Variant(true));
  EXPECT_EQ(prefs.IntegerValue("text", -1), -1);
  EXPECT_EQ(prefs.IntegerValue("int32", -1), 5);
  EXPECT_EQ(prefs.IntegerValue("real", -1), -1);
  EXPECT_EQ(prefs.TextValue("int32", "d"), "d");
  EXPECT_TRUE(prefs.BooleanValue("text", true));
  EXPECT_FALSE(prefs.BooleanValue("int32", false));
  EXPECT_TRUE(prefs.BooleanValue("flag", false));
  EXPECT_EQ(prefs.TextValue("absent", "default"), "default");
}

TEST_F(PreferencesTest, AssigningTheValuesReadBackWritesNothing) {
  SaveTypicalRun();
  // A fixed old time stamp: any rewrite of the file would replace it.
  const auto stamp = fs::file_time_type(std::chrono::hours(24 * 365 * 30));
  fs::last_write_time(File(), stamp);
  struct stat before {};
  ::stat(File().c_str(), &before);

  Preferences prefs = Open();
  prefs.SetValue("MWin.Left", Variant(prefs.TextValue("MWin.Left", "0")));
  prefs.SetValue("nContents", Variant(prefs.IntegerValue("nContents", 0)));
  prefs.SetValue("DataEntryMask", Variant(prefs.BooleanValue("DataEntryMask", true)));
  prefs.SetValue("MWIN.LEFT", Variant("120"));
  EXPECT_FALSE(prefs.changed());
  prefs.Close();

  struct stat after {};
  ::stat(File().c_str(), &after);
  EXPECT_EQ(fs::last_write_time(File()), stamp);
  EXPECT_EQ(after.st_ino, before.st_ino);
}

TEST_F(PreferencesTest, ChangesOfLetterCaseOrKindAreChanges) {
  SaveTypicalRun();
  const struct {
    const char* label;
    const char* key;
    Variant value;
  } cases[] = {
      {"text differing in letter case", "MWin.Left", Variant("120 ")},
      {"same number as text", "nContents", Variant("2")},
      {"same number as a double", "nContents", Variant(2.0)},
      {"new key", "ListFormat", Variant("Tab-separated")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Preferences prefs = Open();
    prefs.SetValue(c.key, c.value);
    EXPECT_TRUE(prefs.changed());
  }
  Preferences prefs = Open();
  prefs.SetValue("mwin.left", Variant("Left"));
  prefs.Close();
  Dictionary saved;
  ASSERT_TRUE(XMLDictionary::LoadXML(saved, FolderItem(File())));
  EXPECT_EQ(saved.Key(0), "MWin.Left") << "the key keeps its first spelling";
  EXPECT_EQ(saved.ValueAt(0), Variant("Left"));
}

TEST_F(PreferencesTest, UnreadableFileIsKeptAsideAndReplacedByAFreshOne) {
  std::string deep;
  for (int i = 0; i < 100; ++i) deep += "<key>k</key><dict>";
  for (int i = 0; i < 100; ++i) deep += "</dict>";
  const struct {
    const char* label;
    std::string bytes;
  } cases[] = {
      {"malformed XML", "<xmldict version=\"1.1\"><key>MWin.Left</key><string>120</string>"},
      {"newer version", "<xmldict version=\"2.0\"><key>MWin.Left</key><string>120</string></xmldict>"},
      {"nested too deeply", "<xmldict version=\"1.1\">" + deep + "</xmldict>"},
      {"empty file", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    fs::remove_all(Folder());
    fs::create_directories(Folder());
    testing::WriteBytes(File(), c.bytes);
    {
      Preferences prefs = Open();
      EXPECT_EQ(prefs.TextValue("MWin.Left", "default"), "default");
      EXPECT_EQ(testing::ReadBytes(Folder() / "Preferences.xml.unreadable"), c.bytes);
      prefs.SetValue("MWin.Left", Variant("7"));
      prefs.Close();
    }
    EXPECT_EQ(Open().TextValue("MWin.Left", "default"), "7");
    EXPECT_EQ(testing::ReadBytes(Folder() / "Preferences.xml.unreadable"), c.bytes);
  }
}

TEST_F(PreferencesTest, EarlierUnreadableCopyIsNotLost) {
  fs::create_directories(Folder());
  const fs::path aside = Folder() / "Preferences.xml.unreadable";
  testing::WriteBytes(aside, "first broken file");
  testing::WriteBytes(File(), "second broken file");
  Open();
  EXPECT_EQ(testing::ReadBytes(aside), "first broken file");
  EXPECT_EQ(testing::ReadBytes(Folder() / "Preferences.xml.unreadable.1"), "second broken file");

  // The same bytes again: already kept, so no further copy.
  testing::WriteBytes(File(), "first broken file");
  Open();
  EXPECT_EQ(testing::FolderNames(Folder()),
            (std::set<std::string>{"Preferences.xml.unreadable", "Preferences.xml.unreadable.1"}));
}

TEST_F(PreferencesTest, FileThatCannotBeMovedAsideIsNeverOverwritten) {
  fs::create_directories(File());
  testing::WriteBytes(File() / "inside", "kept");
  Preferences prefs = Open();
  prefs.SetValue("MWin.Left", Variant("7"));
  prefs.Close();
  EXPECT_EQ(testing::ReadBytes(File() / "inside"), "kept");
}

// A FIFO where the store looks would block the start for good: it is never
// opened, read or moved onto. Each start runs in a child process that an
// alarm ends should it hang.
TEST_F(PreferencesTest, AFifoNeverHangsTheStart) {
  const fs::path fifo = appData_.path() / "elsewhere.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const fs::path aside = Folder() / "Preferences.xml.unreadable";
  const struct {
    const char* label;
    std::function<void()> plant;
  } cases[] = {
      {"a FIFO at the aside name", [&] { ASSERT_EQ(::mkfifo(aside.c_str(), 0600), 0); }},
      {"a link to a FIFO at the aside name", [&] { fs::create_symlink(fifo, aside); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    fs::remove_all(Folder());
    fs::create_directories(Folder());
    testing::WriteBytes(File(), "unreadable");
    c.plant();
    const auto type = fs::symlink_status(aside).type();
    EXPECT_EXIT(
        {
          ::alarm(60);
          Open();
          std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(fs::symlink_status(aside).type(), type);
    EXPECT_EQ(testing::ReadBytes(Folder() / "Preferences.xml.unreadable.1"), "unreadable");
    EXPECT_FALSE(fs::exists(File()));
  }

  fs::remove_all(Folder());
  fs::create_directories(Folder());
  fs::create_symlink(fifo, File());
  EXPECT_EXIT(
      {
        ::alarm(60);
        Preferences prefs = Open();
        prefs.SetValue("MWin.Left", Variant("7"));
        std::_Exit(prefs.Close() ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(fs::status(File()).type(), fs::file_type::fifo);
}

TEST_F(PreferencesTest, PropertyListFileIsReadAndSavedAsXmlDict) {
  fs::create_directories(Folder());
  testing::WriteBytes(File(),
                      "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
                      "<key>fileFormat</key><string>Comma-separated</string></dict></plist>");
  {
    Preferences prefs = Open();
    EXPECT_EQ(prefs.TextValue("fileFormat", "Tab-separated"), "Comma-separated");
    prefs.SetValue("ListFormat", Variant("Blank-separated"));
    prefs.Close();
  }
  const std::string text = testing::ReadBytes(File());
  EXPECT_NE(text.find("<xmldict version=\"1.1\">"), std::string::npos);
  Preferences prefs = Open();
  EXPECT_EQ(prefs.TextValue("fileFormat", ""), "Comma-separated");
  EXPECT_EQ(prefs.TextValue("ListFormat", ""), "Blank-separated");
}

TEST_F(PreferencesTest, MissingFolderIsRecreatedAndAFailedSaveCanBeRetried) {
  SaveTypicalRun();
  fs::remove_all(Folder());
  Preferences prefs = Open();
  EXPECT_TRUE(fs::is_directory(Folder()));
  EXPECT_EQ(prefs.IntegerValue("nContents", 0), 0);

  prefs.SetValue("nContents", Variant(std::int64_t{3}));
  fs::remove_all(Folder());
  prefs.Close();
  EXPECT_TRUE(prefs.changed()) << "nothing was saved";
  fs::create_directories(Folder());
  prefs.Close();
  EXPECT_FALSE(prefs.changed());
  EXPECT_EQ(Open().IntegerValue("nContents", 0), 3);
}

}  // namespace
}  // namespace orvanta
