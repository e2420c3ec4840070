#pragma once

#include <string_view>

namespace orvanta {

// Blanks around a field, as list files and typed text hold them: spaces and tabs.
inline bool IsTabOrSpace(char c) { return c == ' ' || c == '\t'; }

inline std::string_view TrimBlanks(std::string_view text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && IsTabOrSpace(text[first])) ++first;
  while (last > first && IsTabOrSpace(text[last - 1])) --last;
  return text.substr(first, last - first);
}

}  // namespace orvanta
