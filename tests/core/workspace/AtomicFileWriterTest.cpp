#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <set>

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

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

std::set<std::string> NamesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

bool Save(const fs::path& file, std::string_view text) {
  AtomicFileWriter writer(file);
  return writer.open() && writer.write(text) && writer.commit();
}

// Runs `check` in a child process, as an ordinary user when the tests run as
// root (root may write any file); true when it returned true.
bool AsOrdinaryUser(const std::function<bool()>& check) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
      ::_exit(2);
    ::_exit(check() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A FIFO (like a device or a terminal) is written to, never replaced by a
// regular file, whether named directly or through a link.
TEST(AtomicFileWriter, WritesIntoAFifoInsteadOfReplacingIt) {
  testing::TempFolder folder;
  const auto fifo = folder / "rows.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_symlink(fifo, folder / "link");
  for (const fs::path& name : {fifo, folder / "link"}) {
    SCOPED_TRACE(name.filename().string());
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_TRUE(Save(name, "rows\n"));
    char buffer[16] = {};
    EXPECT_EQ(::read(reader, buffer, sizeof buffer), 5);
    EXPECT_STREQ(buffer, "rows\n");
    ::close(reader);
    EXPECT_EQ(fs::symlink_status(fifo).type(), fs::file_type::fifo);
    EXPECT_EQ(fs::symlink_status(folder / "link").type(), fs::file_type::symlink);
    EXPECT_EQ(NamesIn(folder.path()), (std::set<std::string>{"link", "rows.fifo"}));
  }
}

// A 0444 file is one the shell would refuse to write.
TEST(AtomicFileWriter, RefusesAFileTheUserMayNotWrite) {
  testing::TempFolder folder;
  fs::permissions(folder.path(), fs::perms::all);
  const auto file = folder / "list.txt";
  testing::WriteFile(file, "old");
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_TRUE(AsOrdinaryUser([&] {
    AtomicFileWriter writer(file);
    return !writer.open() && writer.error() == "Permission denied";
  }));
  EXPECT_EQ(testing::ReadFile(file), "old");
  EXPECT_EQ(NamesIn(folder.path()), std::set<std::string>{"list.txt"});
}

TEST(AtomicFileWriter, DropsSetUserAndGroupIDs) {
  testing::TempFolder folder;
  const auto file = folder / "list.txt";
  testing::WriteFile(file, "old");
  ASSERT_EQ(::chmod(file.c_str(), 06755), 0);
  ASSERT_TRUE(Save(file, "new"));
  struct stat status {};
  ASSERT_EQ(::stat(file.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0755u);
}

// Renaming over one name of a hard-linked file would leave the other names
// on the old contents.
TEST(AtomicFileWriter, RefusesToSplitHardLinks) {
  testing::TempFolder folder;
  const auto file = folder / "list.txt";
  testing::WriteFile(file, "old");
  fs::create_hard_link(file, folder / "other-name.txt");
  AtomicFileWriter writer(file);
  EXPECT_FALSE(writer.open());
  EXPECT_EQ(writer.error(), "it has other hard links, which replacing it would split");
  EXPECT_EQ(fs::hard_link_count(file), 2u);
  EXPECT_EQ(testing::ReadFile(folder / "other-name.txt"), "old");
}

// A shared sticky folder such as /tmp holding a link to a file and a link
// to a folder, both planted by `stranger`, each leading onto a victim file.
struct PlantedLinks {
  fs::path shared;
  fs::path victim;
  fs::path fileLink;    // shared/out.txt -> victim
  fs::path folderLink;  // shared/dir -> the victim's folder
  fs::path throughFolderLink() const { return folderLink / victim.filename(); }
};

// False when this user may not give a link away (only root may).
bool PlantLinks(const testing::TempFolder& folder, uid_t stranger, PlantedLinks& links) {
  links.shared = folder / "shared";
  fs::create_directory(links.shared);
  fs::create_directory(folder / "victims");
  links.victim = folder / "victims" / "victim.txt";
  testing::WriteFile(links.victim, "precious");
  links.fileLink = links.shared / "out.txt";
  links.folderLink = links.shared / "dir";
  fs::create_symlink(links.victim, links.fileLink);
  fs::create_symlink(folder / "victims", links.folderLink);
  return ::chmod(links.shared.c_str(), 01777) == 0 &&
         ::lchown(links.fileLink.c_str(), stranger, stranger) == 0 &&
         ::lchown(links.folderLink.c_str(), stranger, stranger) == 0;
}

bool Refused(const fs::path& file) {
  AtomicFileWriter writer(file);
  return !writer.open() && writer.error() == "it is a symbolic link owned by another user in a shared folder";
}

// In a shared sticky folder a link another user planted is not followed
// onto the victim's file, whether it names the file itself or a folder on
// the way; the user's own links are.
TEST(AtomicFileWriter, FollowsNoStrangersLinkInASharedStickyFolder) {
  testing::TempFolder folder;
  PlantedLinks links;
  if (!PlantLinks(folder, kNobody, links)) GTEST_SKIP() << "only root can give a link away";

  EXPECT_TRUE(Refused(links.fileLink));
  EXPECT_TRUE(Refused(links.throughFolderLink()));
  EXPECT_TRUE(Refused(links.shared / "." / "dir" / ".." / "dir" / "victim.txt"));
  EXPECT_EQ(testing::ReadFile(links.victim), "precious");
  EXPECT_EQ(NamesIn(links.shared), (std::set<std::string>{"dir", "out.txt"}));
  EXPECT_EQ(NamesIn(folder / "victims"), std::set<std::string>{"victim.txt"});

  for (const fs::path& link : {links.fileLink, links.folderLink})
    ASSERT_EQ(::lchown(link.c_str(), ::geteuid(), ::getegid()), 0);
  EXPECT_TRUE(Save(links.fileLink, "mine"));
  EXPECT_EQ(testing::ReadFile(links.victim), "mine");
  EXPECT_TRUE(Save(links.throughFolderLink(), "mine again"));
  EXPECT_EQ(testing::ReadFile(links.victim), "mine again");
  EXPECT_TRUE(fs::is_symlink(links.fileLink));
}

// Root may do as it likes, so the rule is also tried as an ordinary user
// (nobody) against links root planted, in a folder a third user owns.
TEST(AtomicFileWriter, AnOrdinaryUserFollowsNoStrangersLinkInASharedStickyFolder) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can plant links as another user";
  testing::TempFolder folder;
  PlantedLinks links;
  ASSERT_TRUE(PlantLinks(folder, 0, links));
  constexpr uid_t kThirdUser = kNobody - 1;
  ASSERT_EQ(::chown(links.shared.c_str(), kThirdUser, kThirdUser), 0);
  ASSERT_EQ(::chmod(links.shared.c_str(), 01777), 0);
  ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
  ASSERT_EQ(::chmod((folder / "victims").c_str(), 0777), 0);
  ASSERT_EQ(::chown(links.victim.c_str(), kNobody, kNobody), 0);

  EXPECT_TRUE(AsOrdinaryUser([&] { return Refused(links.fileLink) && Refused(links.throughFolderLink()); }));
  EXPECT_EQ(testing::ReadFile(links.victim), "precious");
  EXPECT_EQ(NamesIn(folder / "victims"), std::set<std::string>{"victim.txt"});
  // The same write through a link of the user's own goes where it points.
  for (const fs::path& link : {links.fileLink, links.folderLink})
    ASSERT_EQ(::lchown(link.c_str(), kNobody, kNobody), 0);
  EXPECT_TRUE(AsOrdinaryUser([&] { return Save(links.throughFolderLink(), "nobody's"); }));
  EXPECT_EQ(testing::ReadFile(links.victim), "nobody's");
}

// The temporary file is named for its target and ours; a killed save's one
// (ours, unlocked) goes when the next save of that file starts, while a save
// still running (locked) and every other name are left alone.
TEST(AtomicFileWriter, NamesItsTemporaryFileAndRemovesStaleOnes) {
  testing::TempFolder folder;
  const auto file = folder / "list.txt";
  const std::set<std::string> kept = {".list.txt.orvanta-tmp-Lock3d", ".list.txt.orvanta-tmp-AbC1234",
                                      ".list.txt.orvanta-tmp-Ab-123", ".other.txt.orvanta-tmp-AbC123",
                                      "list.txt.orvanta-tmp-AbC123"};
  for (const auto& name : kept) testing::WriteFile(folder / name, "x");
  testing::WriteFile(folder / ".list.txt.orvanta-tmp-AbC123", "stale");
  const int running = ::open((folder / ".list.txt.orvanta-tmp-Lock3d").c_str(), O_RDONLY);
  ASSERT_EQ(::flock(running, LOCK_EX), 0);

  AtomicFileWriter writer(file);
  ASSERT_TRUE(writer.open());
  const std::string temporary = writer.temporaryFile().filename().string();
  EXPECT_EQ(temporary.rfind(".list.txt.orvanta-tmp-", 0), 0u);
  EXPECT_EQ(temporary.size(), std::string(".list.txt.orvanta-tmp-XXXXXX").size());
  auto expected = kept;
  expected.insert(temporary);
  EXPECT_EQ(NamesIn(folder.path()), expected);
  ASSERT_TRUE(writer.commit());
  ::close(running);
  expected.erase(temporary);
  expected.insert("list.txt");
  EXPECT_EQ(NamesIn(folder.path()), expected);
}

}  // namespace
}  // namespace orvanta
