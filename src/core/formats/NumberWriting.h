#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/TextBuffer.h"

// Fixed-point number writing for the coordinate writers. Locale-free: the
// decimal separator is handed in.
namespace orvanta {

// A double shows about 17 significant digits; more decimals only add noise,
// and an unbounded count would make one write build an unbounded text.
inline constexpr int kMaxWrittenDecimals = 17;
// 10^decimals for every count of decimals written: how many units of the
// last digit make one.
inline constexpr std::array<std::uint64_t, kMaxWrittenDecimals + 1> kPowersOfTen = [] {
  std::array<std::uint64_t, kMaxWrittenDecimals + 1> powers{};
  std::uint64_t power = 1;
  for (auto& entry : powers) {
    entry = power;
    power *= 10;
  }
  return powers;
}();
// Whole fields are 1 to 3 digits wide; padding is bounded for the same reason.
inline constexpr int kMaxWrittenWidth = 32;

// The decimals actually written for a stored count: negative counts write
// none, counts above kMaxWrittenDecimals write kMaxWrittenDecimals.
int WrittenDecimals(std::int64_t decimals);
int WrittenWidth(std::int64_t width);

// `value` rounded to `decimals` places, half away from zero, with "-" for a
// negative value, the integer part zero-padded to at least `width` digits
// and, when decimals > 0, `separator` and exactly `decimals` digits. Values of
// any size are written in full; NaN and infinities as "nan", "inf", "-inf".
void AppendFixed(TextBuffer& out, double value, int decimals, int width, std::string_view separator);

// An integral value (the result of a floor) zero-padded to `width` digits,
// "-" in front when negative.
void AppendWhole(TextBuffer& out, double wholeValue, int width);

}  // namespace orvanta
