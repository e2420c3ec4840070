#include <gtest/gtest.h>

#include "core/AtomicFileWriter.h"
#include "support/TempFolder.h"

namespace orvanta {
namespace {

std::size_t FilesIn(const std::filesystem::path& folder) {
  return std::distance(std::filesystem::directory_iterator(folder), {});
}

TEST(AtomicFileWriter, ReplacesOnlyOnCommit) {
  testing::TempFolder folder;
  const auto file = folder / "list.txt";
  testing::WriteFile(file, "old");
  {
    AtomicFileWriter writer(file);
    ASSERT_TRUE(writer.open());
    ASSERT_TRUE(writer.write("new text"));
    EXPECT_EQ(testing::ReadFile(file), "old");
    ASSERT_TRUE(writer.commit());
  }
  EXPECT_EQ(testing::ReadFile(file), "new text");
  EXPECT_EQ(FilesIn(folder.path()), 1u);
}

TEST(AtomicFileWriter, DroppedWriterLeavesOldFileAndNoLitter) {
  testing::TempFolder folder;
  const auto file = folder / "list.txt";
  testing::WriteFile(file, "old");
  {
    AtomicFileWriter writer(file);
    ASSERT_TRUE(writer.open());
    ASSERT_TRUE(writer.write("half"));
  }
  EXPECT_EQ(testing::ReadFile(file), "old");
  EXPECT_EQ(FilesIn(folder.path()), 1u);
}

TEST(AtomicFileWriter, ReportsAFolderThatDoesNotExist) {
  testing::TempFolder folder;
  AtomicFileWriter writer(folder / "missing" / "list.txt");
  EXPECT_FALSE(writer.open());
  EXPECT_NE(writer.error().find("No such file"), std::string::npos) << writer.error();
}

}  // namespace
}  // namespace orvanta
