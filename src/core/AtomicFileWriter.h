#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace orvanta {

// Writes a file so that the name on disk always holds either the complete
// old file or the complete new one: the text goes to a temporary file beside
// it, is flushed to disk, and only then renamed over the chosen name. The new
// file keeps the permissions of the one it replaces, and a file reached
// through a symbolic link is replaced where the link points, keeping the
// link. A writer dropped before commit() removes its temporary file.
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

private:
  bool fail(const std::string& what);

  std::filesystem::path target;
  std::filesystem::path temporary;
  std::FILE* file = nullptr;
  std::string message;
};

// Takes the next piece of a file's contents; false once writing has failed.
using ByteSink = std::function<bool(std::string_view piece)>;

// Replaces the file's contents in one go through an AtomicFileWriter; false
// leaves the old file as it was.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

// The same, with the contents handed piece by piece to the sink by
// writeContents, which returns false if it could not produce them all.
bool WriteFileAtomically(const std::filesystem::path& file,
                         const std::function<bool(const ByteSink& sink)>& writeContents);

}  // namespace orvanta
