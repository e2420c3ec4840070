#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>

#include "SettingsTestSupport.h"
#include "core/AtomicFileWriter.h"
#include "core/settings/XMLDictionary.h"

namespace orvanta {
namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
protected:
  testing::TemporaryFolder folder_;
  const fs::path file_ = folder_.path() / "Preferences.xml";
};

TEST_F(AtomicFileTest, ReplacesTheFileAndKeepsItsPermissions) {
  testing::WriteBytes(file_, "old contents, longer than the new ones");
  fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(WriteFileAtomically(file_, "new"));
  EXPECT_EQ(testing::ReadBytes(file_), "new");
  EXPECT_EQ(fs::status(file_).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(testing::FolderNames(folder_.path()), std::set<std::string>{"Preferences.xml"});
}

TEST_F(AtomicFileTest, WritesThroughASymbolicLink) {
  const fs::path target = folder_.path() / "synchronised.xml";
  testing::WriteBytes(target, "old");
  fs::create_symlink(target, file_);
  ASSERT_TRUE(WriteFileAtomically(file_, "new"));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file_)));
  EXPECT_EQ(testing::ReadBytes(target), "new");
}

TEST_F(AtomicFileTest, FailureLeavesTheOldFileAndNoTemporaryFile) {
  // The file's place is taken by a folder with contents: the rename must fail.
  fs::create_directory(file_);
  testing::WriteBytes(file_ / "inside", "kept");
  EXPECT_FALSE(WriteFileAtomically(file_, "new"));
  EXPECT_EQ(testing::ReadBytes(file_ / "inside"), "kept");
  EXPECT_EQ(testing::FolderNames(folder_.path()), std::set<std::string>{"Preferences.xml"});

  const fs::path missingFolder = folder_.path() / "missing" / "Preferences.xml";
  EXPECT_FALSE(WriteFileAtomically(missingFolder, "new"));
  EXPECT_FALSE(fs::exists(missingFolder.parent_path()));
}

// A write that fails half way (here: the file-size limit, as a full disk
// would) must not touch the old file, whether the bytes come whole or are
// streamed by SaveXML. Run in a child process so the limit does not reach the
// test runner's own output.
TEST_F(AtomicFileTest, WriteFailingHalfWayLeavesTheOldFile) {
  const std::string old = "old contents";
  const std::string big(1 << 20, 'x');
  Dictionary settings;
  for (int row = 0; row < 20'000; ++row)
    settings.SetValue("Contents.RA." + std::to_string(row), Variant("12 30 00.0"));
  const struct {
    const char* label;
    std::function<bool()> write;
  } writers[] = {
      {"whole bytes", [&] { return WriteFileAtomically(file_, big); }},
      {"streamed settings", [&] { return XMLDictionary::SaveXML(settings, FolderItem(file_)); }},
  };
  for (const auto& writer : writers) {
    SCOPED_TRACE(writer.label);
    testing::WriteBytes(file_, old);
    EXPECT_EXIT(
        {
          std::signal(SIGXFSZ, SIG_IGN);
          rlimit limit{};
          getrlimit(RLIMIT_FSIZE, &limit);
          limit.rlim_cur = 4096;
          setrlimit(RLIMIT_FSIZE, &limit);
          std::_Exit(writer.write() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(testing::ReadBytes(file_), old);
    EXPECT_EQ(testing::FolderNames(folder_.path()), std::set<std::string>{"Preferences.xml"});
  }
}

}  // namespace
}  // namespace orvanta
