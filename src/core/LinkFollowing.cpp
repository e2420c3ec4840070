#include "core/LinkFollowing.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace orvanta {
namespace {

constexpr int kMaxLinksFollowed = 40;  // as the kernel's own limit

std::filesystem::path FolderOf(const std::filesystem::path& file) {
  return file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
}

bool MayFollow(const struct stat& link, const std::filesystem::path& folder) {
  struct stat folderStatus {};
  if (::stat(folder.c_str(), &folderStatus) != 0) return true;
  const bool shared = (folderStatus.st_mode & S_ISVTX) && (folderStatus.st_mode & S_IWOTH);
  return !shared || link.st_uid == ::geteuid() || link.st_uid == folderStatus.st_uid;
}

std::optional<std::filesystem::path> LinkContents(const std::filesystem::path& link) {
  std::string contents(4096, '\0');
  const ssize_t length = ::readlink(link.c_str(), contents.data(), contents.size());
  if (length < 0 || static_cast<std::size_t>(length) == contents.size()) return std::nullopt;
  contents.resize(length);
  return std::filesystem::path(contents);
}

}  // namespace

std::optional<std::filesystem::path> FollowLinksSafely(const std::filesystem::path& file,
                                                       std::string& refusal) {
  std::filesystem::path current = file;
  for (int followed = 0; followed <= kMaxLinksFollowed; ++followed) {
    struct stat status {};
    if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return current;
    const std::filesystem::path folder = FolderOf(current);
    if (!MayFollow(status, folder)) {
      refusal = "it is a symbolic link owned by another user in a shared folder";
      return std::nullopt;
    }
    const auto contents = LinkContents(current);
    if (!contents) return current;
    current = contents->is_absolute() ? *contents : folder / *contents;
  }
  refusal = std::strerror(ELOOP);
  return std::nullopt;
}

}  // namespace orvanta
