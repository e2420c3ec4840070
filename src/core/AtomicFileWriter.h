#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace orvanta {

// Writes a file so that the name on disk always holds either the complete
// old file or the complete new one: the text goes to a temporary file beside
// it, is flushed to disk, and only then renamed over the chosen name. The new
// file keeps the permissions of the one it replaces, less set-user-ID and
// set-group-ID, and a file reached through a symbolic link is replaced where
// the link points, keeping the link (links are followed as
// FollowLinksSafely does). A writer dropped before commit() removes its
// temporary file.
//
// The temporary file is ".NAME.orvanta-tmp-XXXXXX" beside the target, locked
// while it is written; open() removes any such file of the same target that
// is ours and no longer locked, left by a save that was killed.
//
// What is never replaced: an existing target that is not a regular file (a
// device, a FIFO, a terminal: it is opened and written directly, without a
// temporary file, so what was written stays written even without commit());
// and open() refuses a folder, a file the user may not write, and a file
// with several hard links (replacing it would split them).
class AtomicFileWriter {
public:
  explicit AtomicFileWriter(std::filesystem::path target);
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  // Creates the temporary file; false with error() set when it cannot.
  bool open();
  bool write(std::string_view text);
  // Flushes, syncs and renames into place; false with error() set on failure,
  // in which case the target is untouched.
  bool commit();
  void abort();

  std::FILE* stream() const { return file; }
  const std::string& error() const { return message; }
  // Empty when there is none (before open(), after commit(), when writing directly).
  const std::filesystem::path& temporaryFile() const { return temporary; }

private:
  bool fail(const std::string& what);
  bool refuse(const std::string& reason);
  bool openDirectly();
  bool openTemporary(mode_t mode);

  std::filesystem::path chosen;
  std::filesystem::path target;
  std::filesystem::path temporary;
  std::FILE* file = nullptr;
  bool direct = false;
  std::string message;
};

// Takes the next piece of a file's contents; false once writing has failed.
using ByteSink = std::function<bool(std::string_view piece)>;

// Replaces the file's contents in one go through an AtomicFileWriter; false
// leaves the old file as it was and sets *error (when given) to the reason.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                         std::string* error = nullptr);

// The same, with the contents handed piece by piece to the sink by
// writeContents, which returns false if it could not produce them all. An
// exception from writeContents (std::bad_alloc and the like) counts as such
// a failure.
bool WriteFileAtomically(const std::filesystem::path& file,
                         const std::function<bool(const ByteSink& sink)>& writeContents,
                         std::string* error = nullptr);

}  // namespace orvanta
