/*
 * Opens a path read-only and keeps the descriptor only when fstat reports a regular file, turning
 * each refusal into a readable reason. The stream form reuses that check, always following links,
 * and wraps the descriptor with fdopen.
 */
#include "core/RegularFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvanta {
namespace {

std::string NotAFile(mode_t mode) {
  if (S_ISDIR(mode)) return "it is a folder";
  if (S_ISFIFO(mode)) return "it is a pipe (FIFO), not a file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a file";
  if (S_ISSOCK(mode)) return "it is a socket, not a file";
  return "it is not a regular file";
}

}  // namespace

int OpenRegularFile(const std::filesystem::path& file, bool followLinks, std::string& error) {
  // O_NONBLOCK makes opening a FIFO without a writer return at once; O_NOFOLLOW makes open fail
  // when the last path component is a symbolic link.
  const int descriptor =
      ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (followLinks ? 0 : O_NOFOLLOW));
  if (descriptor < 0) {
    error = std::strerror(errno);
    return -1;
  }
  struct stat status {};
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    // status starts zeroed, so st_mode 0 means fstat failed and strerror explains why; otherwise
    // the mode names the kind of object.
    error = status.st_mode != 0 ? NotAFile(status.st_mode) : std::strerror(errno);
    ::close(descriptor);
    return -1;
  }
  ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
  return descriptor;
}

std::FILE* OpenRegularFileStream(const std::filesystem::path& file, std::string& error) {
  const int descriptor = OpenRegularFile(file, true, error);
  if (descriptor < 0) return nullptr;
  // On success the stream owns the descriptor, and closing the stream closes it.
  std::FILE* stream = ::fdopen(descriptor, "rb");
  if (!stream) {
    error = std::strerror(errno);
    ::close(descriptor);
  }
  return stream;
}

}  // namespace orvanta
