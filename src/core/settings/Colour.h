#pragma once

#include <cstdint>

namespace orvanta {

// A colour packed as 0xTTRRGGBB, TT the transparency (0 = opaque), so an
// opaque colour's integer value needs at most six hexadecimal digits.
struct Colour {
  std::uint32_t value = 0;

  static constexpr Colour FromRGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                                  std::uint8_t transparency = 0) {
    return Colour{(std::uint32_t{transparency} << 24) | (std::uint32_t{red} << 16) |
                  (std::uint32_t{green} << 8) | std::uint32_t{blue}};
  }
  constexpr std::uint8_t red() const { return static_cast<std::uint8_t>(value >> 16); }
  constexpr std::uint8_t green() const { return static_cast<std::uint8_t>(value >> 8); }
  constexpr std::uint8_t blue() const { return static_cast<std::uint8_t>(value); }
  constexpr std::uint8_t transparency() const { return static_cast<std::uint8_t>(value >> 24); }

  friend constexpr bool operator==(Colour, Colour) = default;
};

}  // namespace orvanta
