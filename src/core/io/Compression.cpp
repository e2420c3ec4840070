/*
 * Recognises gzip, xz and zstd from a stream's leading bytes or a file's extension, and names each
 * one, all from a single table.
 */
#include "core/io/Compression.h"

#include "core/TextCase.h"

namespace orvanta {
namespace {

struct CompressionRow {
  Compression compression;
  std::string_view name;
  std::string_view magic;      // the bytes every stream of it begins with
  std::string_view extension;  // what a file name of it ends in
};

// The xz literal is split so the hex escape ends before the next character, and each signature has
// an explicit length so an embedded null byte is kept.
constexpr CompressionRow kCompressions[] = {
    {Compression::Gzip, "gzip", std::string_view("\x1F\x8B", 2), ".gz"},
    {Compression::Xz, "xz",
     std::string_view("\xFD"
                      "7zXZ\0",
                      6),
     ".xz"},
    {Compression::Zstd, "zstd", std::string_view("\x28\xB5\x2F\xFD", 4), ".zst"},
};

}  // namespace

Compression CompressionOfContent(std::string_view firstBytes) {
  for (const CompressionRow& row : kCompressions)
    if (firstBytes.starts_with(row.magic)) return row.compression;
  return Compression::None;
}

Compression CompressionOfName(const std::filesystem::path& file) {
  const std::string extension = file.extension().string();
  for (const CompressionRow& row : kCompressions)
    if (EqualsIgnoringCase(extension, row.extension)) return row.compression;
  return Compression::None;
}

std::string_view CompressionName(Compression compression) {
  for (const CompressionRow& row : kCompressions)
    if (row.compression == compression) return row.name;
  // None, and any value without a row, gets an empty name.
  return "";
}

}  // namespace orvanta
