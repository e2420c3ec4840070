#include "core/settings/AtomicFile.h"

#include <cerrno>
#include <string>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <atomic>
#include <fstream>
#endif

namespace orvanta {
namespace {

// A settings file kept as a symbolic link (say into a synchronised folder)
// stays a link: the file it points to is the one replaced.
std::filesystem::path ResolvedTarget(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_symlink(file, error)) return file;
  const std::filesystem::path target = std::filesystem::weakly_canonical(file, error);
  return error ? file : target;
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
  const std::filesystem::path folder = file.parent_path();
  return folder.empty() ? std::filesystem::path(".") : folder;
}

}  // namespace

#if defined(__unix__) || defined(__APPLE__)
namespace {

bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// The new file keeps the permissions of the one it replaces.
bool KeepMode(const std::filesystem::path& file, int descriptor) {
  struct stat old {};
  if (::stat(file.c_str(), &old) != 0) return true;
  return ::fchmod(descriptor, old.st_mode & 07777) == 0;
}

// Makes the rename itself durable. A failure here cannot be undone and the
// file is already complete, so it is not reported.
void SyncFolder(const std::filesystem::path& folder) {
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& link,
                         const std::function<bool(const ByteSink& sink)>& writeContents) {
  const std::filesystem::path file = ResolvedTarget(link);
  const std::filesystem::path folder = FolderOf(file);
  std::string temporary = (folder / (file.filename().string() + ".tmp-XXXXXX")).string();
  const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (descriptor < 0) return false;
  const ByteSink sink = [descriptor](std::string_view piece) { return WriteAll(descriptor, piece); };
  bool ok = writeContents(sink) && KeepMode(file, descriptor) && ::fsync(descriptor) == 0;
  ok = ::close(descriptor) == 0 && ok;
  ok = ok && ::rename(temporary.c_str(), file.c_str()) == 0;
  if (!ok) {
    ::unlink(temporary.c_str());
    return false;
  }
  SyncFolder(folder);
  return true;
}

#else

// Without POSIX calls there is no portable flush to the disk; the temporary
// file and the rename still keep a failed write from touching the old file.
bool WriteFileAtomically(const std::filesystem::path& link,
                         const std::function<bool(const ByteSink& sink)>& writeContents) {
  const std::filesystem::path file = ResolvedTarget(link);
  static std::atomic<unsigned> serial{0};
  const std::filesystem::path temporary =
      FolderOf(file) / (file.filename().string() + ".tmp-" + std::to_string(++serial));
  std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
  const ByteSink sink = [&stream](std::string_view piece) {
    stream.write(piece.data(), static_cast<std::streamsize>(piece.size()));
    return stream.good();
  };
  const bool produced = stream.is_open() && writeContents(sink);
  stream.close();
  std::error_code error;
  if (produced && !stream.fail()) std::filesystem::rename(temporary, file, error);
  if (!produced || stream.fail() || error) {
    std::filesystem::remove(temporary, error);
    return false;
  }
  return true;
}

#endif

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
  return WriteFileAtomically(file, [bytes](const ByteSink& sink) { return sink(bytes); });
}

}  // namespace orvanta
