#pragma once

#include <filesystem>
#include <string_view>

namespace orvanta {

// Replaces the file's contents so that the file on disk is at every moment
// either the old one or the complete new one: the bytes go to a temporary
// file in the same folder, are flushed to the disk, and the temporary file is
// renamed over the old one. On any failure the temporary file is removed, the
// old file stays as it was, and the result is false.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

}  // namespace orvanta
