/*
 * Opens a regular file through OpenRegularFile, maps its whole size read-only and private, and
 * closes the descriptor at once, since the mapping outlives it. The mapping's ownership moves with
 * the object, leaving the source empty, and Release unmaps it once.
 */
#include "core/MappedFile.h"

#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "core/RegularFile.h"

namespace orvanta {

std::optional<MappedFile> MappedFile::Open(const std::filesystem::path& file) {
  std::string error;
  const int descriptor = OpenRegularFile(file, true, error);
  if (descriptor < 0) return std::nullopt;
  struct stat status {};
  std::optional<MappedFile> mapped;
  if (::fstat(descriptor, &status) == 0) {
    const auto size = static_cast<std::size_t>(status.st_size);
    // mmap refuses a length of zero, so an empty file gets no mapping, only an empty text.
    if (size == 0) {
      mapped = MappedFile(nullptr, 0);
    } else {
      void* address = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
      if (address != MAP_FAILED) mapped = MappedFile(address, size);
    }
  }
  ::close(descriptor);
  return mapped;
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : address(std::exchange(other.address, nullptr)), size(std::exchange(other.size, 0)) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
  if (this != &other) {
    Release();
    address = std::exchange(other.address, nullptr);
    size = std::exchange(other.size, 0);
  }
  return *this;
}

MappedFile::~MappedFile() { Release(); }

void MappedFile::Release() {
  if (address) ::munmap(address, size);
  address = nullptr;
  size = 0;
}

}  // namespace orvanta
