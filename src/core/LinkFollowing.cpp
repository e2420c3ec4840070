#include "core/LinkFollowing.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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

// The components of a relative path, put on the stack so that the first
// is taken next.
void PushComponents(std::vector<std::filesystem::path>& pending, const std::filesystem::path& relative) {
  const std::vector<std::filesystem::path> components(relative.begin(), relative.end());
  pending.insert(pending.end(), components.rbegin(), components.rend());
}

// ".." of a path whose links are all followed already.
std::filesystem::path ParentOf(const std::filesystem::path& resolved) {
  if (resolved.empty() || resolved.filename() == "..") return resolved / "..";
  if (resolved == resolved.root_path()) return resolved;
  return resolved.parent_path();
}

}  // namespace

// Component by component, as the kernel resolves a path: a link in a folder
// on the way is met before the file itself, and must pass the same rule.
std::optional<std::filesystem::path> FollowLinksSafely(const std::filesystem::path& file,
                                                       std::string& refusal) {
  std::vector<std::filesystem::path> pending;
  PushComponents(pending, file.relative_path());
  std::filesystem::path resolved = file.root_path();
  int followed = 0;
  while (!pending.empty()) {
    const std::filesystem::path component = std::move(pending.back());
    pending.pop_back();
    if (component.empty() || component == ".") continue;
    if (component == "..") {
      resolved = ParentOf(resolved);
      continue;
    }
    const std::filesystem::path next = resolved / component;
    struct stat status {};
    const auto contents =
        ::lstat(next.c_str(), &status) == 0 && S_ISLNK(status.st_mode) ? LinkContents(next) : std::nullopt;
    if (!contents) {
      resolved = next;
      continue;
    }
    if (++followed > kMaxLinksFollowed) {
      refusal = std::strerror(ELOOP);
      return std::nullopt;
    }
    if (!MayFollow(status, FolderOf(next))) {
      refusal = "it is a symbolic link owned by another user in a shared folder";
      return std::nullopt;
    }
    if (contents->is_absolute()) resolved = contents->root_path();
    PushComponents(pending, contents->relative_path());
  }
  return resolved;
}

}  // namespace orvanta
