// Own code, not pugixml's save_file: that writes over the file in place, so a crash half way would lose it.
#include "core/AtomicFileWriter.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvanta {
namespace {

// A file kept as a symbolic link (say into a synchronised folder) stays a
// link: the file it points to is the one replaced.
std::filesystem::path ResolvedTarget(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_symlink(file, error)) return file;
  const std::filesystem::path target = std::filesystem::weakly_canonical(file, error);
  return error ? file : target;
}

mode_t NewFileMode(const std::filesystem::path& target) {
  struct stat existing {};
  if (::stat(target.c_str(), &existing) == 0) return existing.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

AtomicFileWriter::AtomicFileWriter(std::filesystem::path target) : target(ResolvedTarget(target)) {}

AtomicFileWriter::~AtomicFileWriter() { abort(); }

bool AtomicFileWriter::fail(const std::string& what) {
  message = what + ": " + std::strerror(errno);
  abort();
  return false;
}

bool AtomicFileWriter::open() {
  std::string pattern = target.string() + ".XXXXXX";
  const int descriptor = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (descriptor < 0) {
    message = std::strerror(errno);
    return false;
  }
  temporary = pattern;
  ::fchmod(descriptor, NewFileMode(target));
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
  if (::fsync(::fileno(file)) != 0) return fail("cannot flush to disk");
  const int closed = std::fclose(file);
  file = nullptr;
  if (closed != 0) return fail("cannot close");
  if (std::rename(temporary.c_str(), target.c_str()) != 0) return fail("cannot replace the file");
  temporary.clear();
  // Sync the folder so the rename itself survives a power cut.
  const int folder = ::open(target.parent_path().empty() ? "." : target.parent_path().c_str(),
                            O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return true;
}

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
                         const std::function<bool(const ByteSink& sink)>& writeContents) {
  AtomicFileWriter writer(file);
  if (!writer.open()) return false;
  const ByteSink sink = [&writer](std::string_view piece) { return writer.write(piece); };
  return writeContents(sink) && writer.commit();
}

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
  return WriteFileAtomically(file, [bytes](const ByteSink& sink) { return sink(bytes); });
}

}  // namespace orvanta
