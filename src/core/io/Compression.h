#pragma once

#include <filesystem>
#include <string_view>

namespace orvanta {

// The compressed formats a list file may come in. Reading tells them by the
// magic number their data begins with, so a file is unpacked whatever its
// name; writing goes by the name the user gave the file.
enum class Compression { None, Gzip, Xz, Zstd };

// The compression whose magic number begins these bytes (the first few of a
// stream); None for anything else, text among it: no magic number starts
// with bytes that begin a line of text.
Compression CompressionOfContent(std::string_view firstBytes);
// The compression a file name ending in .gz, .xz or .zst asks for (letter
// case ignored); None for any other name.
Compression CompressionOfName(const std::filesystem::path& file);
// "gzip", "xz", "zstd"; "" for None.
std::string_view CompressionName(Compression compression);

}  // namespace orvanta
