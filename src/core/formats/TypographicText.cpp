/*
 * Turns typographic dashes, primes, quotes and spaces into ASCII before a coordinate is read, and
 * puts the user's own characters back into a reader's quoted text. Both functions scan with
 * ReplacementAt over one table, where each replacement is one plain byte, which lets the two texts
 * be lined up.
 */
#include "core/formats/TypographicText.h"

#include <algorithm>
#include <array>

namespace orvanta {
namespace {

struct Replacement {
  std::string_view typographic;  // UTF-8
  char plain;
};

constexpr std::array<Replacement, 10> kReplacements{{
    {"\u2212", '-'},
    {"\u2013", '-'},
    {"\u2014", '-'},
    {"\u2032", '\''},
    {"\u2019", '\''},
    {"\u2033", '"'},
    {"\u201D", '"'},
    {"\u00A0", ' '},
    {"\u2009", ' '},
    {"\u202F", ' '},
}};

const Replacement* ReplacementAt(std::string_view rest) {
  const auto found = std::find_if(kReplacements.begin(), kReplacements.end(),
                                  [&](const Replacement& r) { return rest.starts_with(r.typographic); });
  return found == kReplacements.end() ? nullptr : &*found;
}

bool IsAscii(std::string_view text) {
  return std::none_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

}  // namespace

std::string_view PlainTypography(std::string_view text, std::string& storage) {
  // Pure ASCII holds none of the table's sequences, so the view comes back unchanged and storage
  // is left untouched.
  if (IsAscii(text)) return text;
  storage.clear();
  for (std::size_t i = 0; i < text.size();) {
    const Replacement* found = ReplacementAt(text.substr(i));
    if (found == nullptr) {
      storage.push_back(text[i++]);
    } else {
      storage.push_back(found->plain);
      i += found->typographic.size();
    }
  }
  return storage;
}

void QuoteOriginal(std::string& message, std::string_view plain, std::string_view original) {
  const auto open = message.find('"');
  const auto close = message.rfind('"');
  if (open == std::string::npos || close <= open) return;
  // Where the quoted piece occurs more than once in plain, its first occurrence is used.
  const auto first = plain.find(std::string_view(message).substr(open + 1, close - open - 1));
  if (first == std::string_view::npos) return;
  const std::size_t last = first + (close - open - 1);
  // Walk both texts side by side to the original bytes of plain's [first, last).
  std::size_t from = 0;
  std::size_t to = 0;
  // j counts plain bytes and i original bytes; for original "12′" and plain "12'" quoting "'",
  // from = 2, the prime's three bytes move i to 5, so to = 5.
  for (std::size_t i = 0, j = 0; j <= last && i <= original.size(); ++j) {
    if (j == first) from = i;
    if (j == last) {
      to = i;
      break;
    }
    const Replacement* found = ReplacementAt(original.substr(i));
    i += found ? found->typographic.size() : 1;
  }
  message.replace(open + 1, close - open - 1, original.substr(from, to - from));
}

}  // namespace orvanta
