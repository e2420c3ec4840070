/*
 * Keeps a chunk's lines end to end in one string, with each line's end offset, so line i is the
 * text between two consecutive ends.
 */
#include "core/lists/LineChunk.h"

namespace orvanta {

void LineChunk::clear() {
  text.clear();
  ends.clear();
  cut.clear();
}

void LineChunk::add(std::string_view line, bool cutForLength) {
  text.append(line);
  ends.push_back(text.size());
  cut.push_back(cutForLength);
}

std::string_view LineChunk::line(std::size_t i) const {
  const std::size_t begin = i == 0 ? 0 : ends[i - 1];
  return std::string_view(text).substr(begin, ends[i] - begin);
}

}  // namespace orvanta
