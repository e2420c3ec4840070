#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

namespace orvanta {

// A regular file's bytes, mapped for reading in place of a copy: a long
// settings file is read without a second copy of itself in memory, and
// without the cost of faulting in fresh pages for one (high on a virtual
// machine). The program replaces the file whole by rename when it writes it,
// which leaves a mapping of the old one intact.
class MappedFile {
public:
  // Nothing when the file is not a regular file or cannot be read.
  static std::optional<MappedFile> Open(const std::filesystem::path& file);

  MappedFile(MappedFile&& other) noexcept;
  MappedFile& operator=(MappedFile&& other) noexcept;
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile();

  std::string_view text() const { return {static_cast<const char*>(address), size}; }
  // Unmaps the bytes; text() is empty from then on.
  void Release();

private:
  MappedFile(void* address, std::size_t size) : address(address), size(size) {}

  void* address = nullptr;
  std::size_t size = 0;
};

}  // namespace orvanta
