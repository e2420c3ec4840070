/*
 * Checks whether text is blank and steps through UTF-8 by characters, both byte by byte: a
 * character is any byte plus the continuation bytes that follow it, and empty text counts as
 * blank.
 */
#include "core/formats/TextMatch.h"

namespace orvanta {
namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U; }

bool IsAsciiSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

bool IsBlank(std::string_view text) {
  for (char c : text) {
    if (!IsAsciiSpace(c)) return false;
  }
  return true;
}

std::size_t AdvanceCharacters(std::string_view text, std::size_t from, std::size_t count) {
  std::size_t position = from;
  while (count > 0 && position < text.size()) {
    // The first byte is always passed, even a stray continuation byte, so each counted character
    // moves forward.
    ++position;
    while (position < text.size() && IsContinuationByte(text[position])) ++position;
    --count;
  }
  return position;
}

}  // namespace orvanta
