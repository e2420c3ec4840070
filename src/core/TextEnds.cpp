/*
 * Stores each end's low 32 bits, and records in crossings the index where ends first reach each
 * further multiple of 2^32. Reading adds back the count of crossings at or before the index.
 */
#include "core/TextEnds.h"

#include <algorithm>

namespace orvanta {
namespace {

constexpr int kLowBits = 32;

}  // namespace

void TextEnds::push_back(std::uint64_t end) {
  while ((end >> kLowBits) > crossings.size()) crossings.push_back(low.size());
  low.push_back(static_cast<std::uint32_t>(end));
}

std::uint64_t TextEnds::HighPart(std::size_t index) const {
  const auto passed = std::upper_bound(crossings.begin(), crossings.end(), index) - crossings.begin();
  return static_cast<std::uint64_t>(passed) << kLowBits;
}

void TextEnds::resize(std::size_t count, std::uint64_t end) {
  if (count <= low.size()) {
    low.resize(count);
    // Crossings at indexes at or past count belonged to removed ends.
    crossings.erase(std::lower_bound(crossings.begin(), crossings.end(), count), crossings.end());
    return;
  }
  while (low.size() < count) push_back(end);
}

void TextEnds::clear() {
  low.clear();
  crossings.clear();
}

}  // namespace orvanta
