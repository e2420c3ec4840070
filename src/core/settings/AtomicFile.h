#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace orvanta {

// Takes the next piece of a file's contents; false once writing has failed.
using ByteSink = std::function<bool(std::string_view piece)>;

// Replaces the file's contents so that the file on disk is at every moment
// either the old one or the complete new one: the bytes go to a temporary
// file in the same folder, are flushed to the disk, and the temporary file is
// renamed over the old one. On any failure the temporary file is removed, the
// old file stays as it was, and the result is false. A file reached through a
// symbolic link is replaced where the link points, keeping the link.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

// The same, with the contents handed piece by piece to the sink by
// `writeContents`, which returns false if it could not produce them all.
bool WriteFileAtomically(const std::filesystem::path& file,
                         const std::function<bool(const ByteSink& sink)>& writeContents);

}  // namespace orvanta
