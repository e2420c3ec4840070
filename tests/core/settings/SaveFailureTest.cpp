// A save that cannot be completed, for want of memory or of a place to write,
// leaves the old settings file as it was and says so.
#include <gtest/gtest.h>

#include <new>
#include <pugixml.hpp>

#include "SettingsTestSupport.h"
#include "core/AtomicFileWriter.h"
#include "core/Platform.h"
#include "core/settings/Preferences.h"
#include "core/settings/XMLDictionary.h"

namespace orvanta {
namespace {

namespace fs = std::filesystem;

// While it lives, pugixml's allocations fail once `allowed` have been made,
// as they would under a memory limit.
class FailingDocumentMemory {
public:
  explicit FailingDocumentMemory(int allowed) {
    remaining = allowed;
    pugi::set_memory_management_functions(Allocate, pugi::get_memory_deallocation_function());
  }
  ~FailingDocumentMemory() {
    pugi::set_memory_management_functions(previous, pugi::get_memory_deallocation_function());
  }

private:
  static void* Allocate(std::size_t size) { return remaining-- > 0 ? previous(size) : nullptr; }

  static inline int remaining = 0;
  static inline pugi::allocation_function previous = pugi::get_memory_allocation_function();
};

class SaveFailureTest : public ::testing::Test {
protected:
  void SetUp() override {
    platform::setApplicationDataFolder(appData_.path());
    fs::create_directories(Folder());
  }
  void TearDown() override { platform::setApplicationDataFolder({}); }

  fs::path Folder() const { return appData_.path() / "Orvanta"; }
  fs::path File() const { return Folder() / "Preferences.xml"; }

  testing::TemporaryFolder appData_;
};

Dictionary ManyRows() {
  Dictionary settings;
  for (int row = 0; row < 20'000; ++row)
    settings.SetValue("Contents.RA." + std::to_string(row), Variant("12 30 00.0"));
  return settings;
}

// pugixml reports a failed allocation only by an empty node; such a document
// once came out with its last key missing a value and was committed.
TEST_F(SaveFailureTest, MemoryRunningOutWhileBuildingTheDocumentKeepsTheOldFile) {
  const Dictionary settings = ManyRows();
  for (const int allowed : {0, 1, 10, 100}) {
    SCOPED_TRACE(allowed);
    testing::WriteBytes(File(), "old");
    std::string error;
    bool saved = true;
    {
      const FailingDocumentMemory memory(allowed);
      saved = XMLDictionary::SaveXML(settings, FolderItem(File()), &error);
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(error, "out of memory");
    EXPECT_EQ(testing::ReadBytes(File()), "old");
    EXPECT_EQ(testing::FolderNames(Folder()), std::set<std::string>{"Preferences.xml"});
  }
}

TEST_F(SaveFailureTest, AnExceptionWhileWritingKeepsTheOldFile) {
  testing::WriteBytes(File(), "old");
  struct Case {
    const char* label;
    std::function<void()> fail;
    std::string error;
  };
  const Case cases[] = {
      {"bad_alloc", [] { throw std::bad_alloc(); }, "out of memory"},
      {"length_error", [] { throw std::length_error("too long"); }, "too long"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(
        File(), [&](const ByteSink& sink) { return sink("half of the ") && (c.fail(), true); }, &error));
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(testing::ReadBytes(File()), "old");
    EXPECT_EQ(testing::FolderNames(Folder()), std::set<std::string>{"Preferences.xml"});
  }
}

// Close tells whether the changes reached the disk, and why not.
TEST_F(SaveFailureTest, CloseReportsAFailedSaveAndCanBeRetried) {
  Preferences prefs("Orvanta", "Preferences.xml");
  EXPECT_TRUE(prefs.Close()) << "nothing changed, nothing to write";
  for (int row = 0; row < 2'000; ++row) prefs.SetValue("Contents.RA." + std::to_string(row), Variant("1"));
  {
    const FailingDocumentMemory memory(3);
    EXPECT_FALSE(prefs.Close());
  }
  EXPECT_EQ(prefs.lastError(), "out of memory");
  EXPECT_TRUE(prefs.changed());
  EXPECT_FALSE(fs::exists(File()));

  fs::remove_all(Folder());
  EXPECT_FALSE(prefs.Close());
  EXPECT_NE(prefs.lastError().find("No such file or directory"), std::string::npos) << prefs.lastError();

  fs::create_directories(Folder());
  EXPECT_TRUE(prefs.Close());
  EXPECT_EQ(prefs.lastError(), "");
  EXPECT_FALSE(prefs.changed());
  EXPECT_EQ(Preferences("Orvanta", "Preferences.xml").KeyCount(), 2'000u);
}

TEST_F(SaveFailureTest, CloseReportsAFileItWillNotWriteOver) {
  fs::create_directories(File());
  Preferences prefs("Orvanta", "Preferences.xml");
  prefs.SetValue("MWin.Left", Variant("7"));
  EXPECT_FALSE(prefs.Close());
  EXPECT_EQ(prefs.lastError(),
            "the settings file could not be read or moved aside, so it is not written over");
}

}  // namespace
}  // namespace orvanta
