#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orvanta {

// Where each of many texts ends in one character store, in the order they
// were stored: offsets of 64 bits kept in 4 bytes each. A store rarely
// reaches 4 GiB; where it does, the indexes at which the ends pass each
// multiple of 4 GiB are kept apart, so every offset still reads back whole.
// Ends never decrease.
class TextEnds {
public:
  void push_back(std::uint64_t end);
  std::uint64_t operator[](std::size_t index) const {
    return low[index] + (crossings.empty() ? 0 : HighPart(index));
  }
  std::size_t size() const { return low.size(); }
  bool empty() const { return low.empty(); }
  // Keeps the first `count` ends, or adds ends at `end` up to `count`.
  void resize(std::size_t count, std::uint64_t end);
  void clear();
  void reserve(std::size_t count) { low.reserve(count); }
  std::size_t capacity() const { return low.capacity(); }

private:
  std::uint64_t HighPart(std::size_t index) const;

  std::vector<std::uint32_t> low;
  // crossings[k]: the index of the first end at or past (k + 1) * 4 GiB.
  std::vector<std::size_t> crossings;
};

}  // namespace orvanta
