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

bool IsAscii(std::string_view text) {
  return std::none_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

}  // namespace

std::string_view PlainTypography(std::string_view text, std::string& storage) {
  if (IsAscii(text)) return text;
  storage.clear();
  for (std::size_t i = 0; i < text.size();) {
    const std::string_view rest = text.substr(i);
    const auto found = std::find_if(kReplacements.begin(), kReplacements.end(),
                                    [&](const Replacement& r) { return rest.starts_with(r.typographic); });
    if (found == kReplacements.end()) {
      storage.push_back(text[i++]);
    } else {
      storage.push_back(found->plain);
      i += found->typographic.size();
    }
  }
  return storage;
}

}  // namespace orvanta
