#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace orvanta {

// The bytes the check takes at the start of each stored block.
inline constexpr std::size_t kTextsCheckBytes = 8;

// The check of the saved rows' texts kept beside their positions (FNV-1a
// over each text and a 0xFF after it), taken a row at a time.
class RowTextsCheck {
public:
  void add(std::string_view raText, std::string_view decText) {
    addText(raText);
    addText(decText);
  }
  std::uint64_t value() const { return hash; }

private:
  void addText(std::string_view text) {
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    hash = (hash ^ 0xFFu) * 1099511628211ull;
  }

  std::uint64_t hash = 14695981039346656037ull;
};

}  // namespace orvanta
