#pragma once

#include <cstdint>
#include <vector>

namespace orvanta {

// A block of raw bytes kept in the settings (written as Base64).
struct MemoryBlock {
  std::vector<std::uint8_t> bytes;

  friend bool operator==(const MemoryBlock&, const MemoryBlock&) = default;
};

}  // namespace orvanta
