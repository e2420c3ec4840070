#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

// A run of consecutive lines of a list file, copied out of the reader so
// that it can be converted on another thread: their texts side by side,
// which were cut for length, and the number of the first.
class LineChunk {
public:
  void clear();
  void add(std::string_view line, bool cutForLength);

  std::size_t size() const { return ends.size(); }
  bool empty() const { return ends.empty(); }
  std::size_t textBytes() const { return text.size(); }
  std::string_view line(std::size_t i) const;
  bool cutForLength(std::size_t i) const { return cut[i]; }
  // The 1-based file line number of line i.
  std::size_t lineNumber(std::size_t i) const { return firstLineNumber + i; }

  std::size_t firstLineNumber = 1;

private:
  std::string text;
  std::vector<std::size_t> ends;
  std::vector<bool> cut;
};

}  // namespace orvanta
