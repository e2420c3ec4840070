#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orvanta {

// The saved blocks (positions, labels) hold their numbers in little-endian
// order whatever the machine, so a file moves between machines unchanged.
inline void AppendLittleEndian(std::vector<std::uint8_t>& bytes, std::uint64_t value, std::size_t count = 8) {
  for (std::size_t i = 0; i < count; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

inline std::uint64_t ReadLittleEndian(const std::uint8_t* bytes, std::size_t count = 8) {
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < count; ++i) value |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
  return value;
}

}  // namespace orvanta
