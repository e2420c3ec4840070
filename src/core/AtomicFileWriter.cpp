// Own code, not pugixml's save_file: that writes over the file in place, so a crash half way would lose it.
#include "core/AtomicFileWriter.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <new>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/LinkFollowing.h"

namespace orvanta {
namespace {

constexpr std::string_view kTemporaryMark = ".orvanta-tmp-";
constexpr std::size_t kTemporaryUniqueLength = 6;  // mkostemp's XXXXXX

std::filesystem::path FolderOf(const std::filesystem::path& file) {
  return file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
}

std::string TemporaryPrefix(const std::filesystem::path& target) {
  return "." + target.filename().string() + std::string(kTemporaryMark);
}

// Exactly the prefix plus six letters or digits, as mkostemp fills XXXXXX: for target list.csv the
// prefix is ".list.csv.orvanta-tmp-", so ".list.csv.orvanta-tmp-a1B2c3" matches, while a seventh
// character or a "." among the six does not.
bool IsOurTemporaryName(std::string_view name, std::string_view prefix) {
  if (name.size() != prefix.size() + kTemporaryUniqueLength || !name.starts_with(prefix)) return false;
  name.remove_prefix(prefix.size());
  for (char c : name) {
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

// A temporary file whose writer still runs holds its lock; one we can lock
// was left by a save that was killed.
void RemoveIfStale(int folder, const char* name) {
  // O_NOFOLLOW keeps a link under that name from being opened, and O_NONBLOCK keeps a FIFO under
  // that name from stalling the open.
  const int descriptor = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return;
  struct stat status {};
  // Removed only when it is a regular file of the effective user whose lock can be taken; LOCK_NB
  // skips a file still held instead of waiting.
  if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid() &&
      ::flock(descriptor, LOCK_EX | LOCK_NB) == 0)
    ::unlinkat(folder, name, 0);
  ::close(descriptor);
}

void RemoveStaleTemporaryFiles(const std::filesystem::path& target) {
  DIR* folder = ::opendir(FolderOf(target).c_str());
  if (!folder) return;
  const std::string prefix = TemporaryPrefix(target);
  while (const dirent* entry = ::readdir(folder)) {
    if (IsOurTemporaryName(entry->d_name, prefix)) RemoveIfStale(::dirfd(folder), entry->d_name);
  }
  ::closedir(folder);
}

// The umask can only be read by setting it, so it is set to 0 and put straight back; a mask of 022
// gives 0644.
mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

void SyncFolder(const std::filesystem::path& folder) {
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor >= 0) {
    ::fsync(descriptor);
    ::close(descriptor);
  }
}

}  // namespace

AtomicFileWriter::AtomicFileWriter(std::filesystem::path target) : chosen(std::move(target)) {}

AtomicFileWriter::~AtomicFileWriter() { abort(); }

// Unlike refuse(), this appends errno's text and aborts, closing the stream and removing any
// temporary file.
bool AtomicFileWriter::fail(const std::string& what) {
  message = what + ": " + std::strerror(errno);
  abort();
  return false;
}

bool AtomicFileWriter::refuse(const std::string& reason) {
  message = reason;
  return false;
}

bool AtomicFileWriter::open() {
  std::string refusal;
  const auto followed = FollowLinksSafely(chosen, refusal);
  if (!followed) return refuse(refusal);
  target = *followed;
  // The kernel follows the chosen name itself, links in /proc included.
  struct stat existing {};
  // No file under the name yet: a new one gets 0666 less the umask.
  if (::stat(chosen.c_str(), &existing) != 0) return openTemporary(NewFileMode());
  if (S_ISDIR(existing.st_mode)) return refuse(std::strerror(EISDIR));
  if (!S_ISREG(existing.st_mode)) return openDirectly();
  if (::access(chosen.c_str(), W_OK) != 0) return refuse(std::strerror(errno));
  if (existing.st_nlink > 1) return refuse("it has other hard links, which replacing it would split");
  // Masking with 0777 keeps only the permission bits, so set-user-ID, set-group-ID and the sticky
  // bit are dropped.
  return openTemporary(existing.st_mode & 0777);
}

bool AtomicFileWriter::openDirectly() {
  const int descriptor = ::open(chosen.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) return refuse(std::strerror(errno));
  direct = true;
  file = ::fdopen(descriptor, "wb");
  if (!file) {
    ::close(descriptor);
    return fail("cannot open the file");
  }
  return true;
}

bool AtomicFileWriter::openTemporary(mode_t mode) {
  RemoveStaleTemporaryFiles(target);
  // For target dir/list.csv the pattern is "dir/.list.csv.orvanta-tmp-XXXXXX"; mkostemp rewrites
  // the X's in place, so pattern then holds the real name.
  std::string pattern = (FolderOf(target) / TemporaryPrefix(target)).string() + "XXXXXX";
  const int descriptor = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (descriptor < 0) return refuse(std::strerror(errno));
  temporary = pattern;
  ::flock(descriptor, LOCK_EX);
  ::fchmod(descriptor, mode);
  file = ::fdopen(descriptor, "wb");
  if (!file) {
    ::close(descriptor);
    return fail("cannot open the temporary file");
  }
  return true;
}

bool AtomicFileWriter::write(std::string_view text) {
  if (!file) return false;
  if (std::fwrite(text.data(), 1, text.size(), file) != text.size()) return fail("cannot write");
  return true;
}

bool AtomicFileWriter::commit() {
  if (!file) return false;
  if (std::fflush(file) != 0) return fail("cannot write");
  // Nothing to rename: closing here reports errors from the last buffered writes.
  if (direct) {
    const int closed = std::fclose(file);
    file = nullptr;
    return closed == 0 || fail("cannot close");
  }
  // Synced before the rename so the name never points at data not yet on disk.
  if (::fsync(::fileno(file)) != 0) return fail("cannot flush to disk");
  // Renamed while still open and locked, so no other save takes it for stale.
  if (std::rename(temporary.c_str(), target.c_str()) != 0) return fail("cannot replace the file");
  // Cleared so a later abort(), from the destructor too, never removes the name it was renamed
  // from.
  temporary.clear();
  std::fclose(file);
  file = nullptr;
  // Sync the folder so the rename itself survives a power cut.
  SyncFolder(FolderOf(target));
  return true;
}

// Safe to call twice and after commit(); for a direct write what was already written stays.
void AtomicFileWriter::abort() {
  if (file) {
    std::fclose(file);
    file = nullptr;
  }
  if (!temporary.empty()) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    temporary.clear();
  }
}

bool WriteFileAtomically(const std::filesystem::path& file,
                         const std::function<bool(const ByteSink& sink)>& writeContents, std::string* error) {
  AtomicFileWriter writer(file);
  const auto failed = [&](const std::string& reason) {
    if (error) *error = reason;
    return false;
  };
  if (!writer.open()) return failed(writer.error());
  const ByteSink sink = [&writer](std::string_view piece) { return writer.write(piece); };
  try {
    if (!writeContents(sink))
      return failed(writer.error().empty() ? "cannot produce the contents" : writer.error());
  } catch (const std::bad_alloc&) {
    return failed("out of memory");
  } catch (const std::exception& exception) {
    return failed(exception.what());
  }
  // The file is put in place only after writeContents has handed over everything and returned
  // true.
  return writer.commit() || failed(writer.error());
}

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes, std::string* error) {
  // All the bytes go to the sink as one piece.
  return WriteFileAtomically(
      file, [bytes](const ByteSink& sink) { return sink(bytes); }, error);
}

}  // namespace orvanta
