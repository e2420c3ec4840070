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

// Takes the next blank-separated piece off the front of `rest`: a run of
// blanks, however long, is one separator, and blanks before the first piece
// or after the last make no empty piece. "" once only blanks remain.
inline std::string_view TakeBlankSeparated(std::string_view& rest) {
  std::size_t first = 0;
  while (first < rest.size() && IsTabOrSpace(rest[first])) ++first;
  std::size_t last = first;
  while (last < rest.size() && !IsTabOrSpace(rest[last])) ++last;
  const std::string_view piece = rest.substr(first, last - first);
  rest.remove_prefix(last);
  return piece;
}

}  // namespace orvanta
