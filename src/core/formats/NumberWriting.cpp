// Own code, not std::to_chars: that rounds an exact half to even; these writers round it away from zero.
#include "core/formats/NumberWriting.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>

#include "core/NumberText.h"

namespace orvanta {
namespace {

// Below 2^52 every k + 0.5 is a double. The scaled value is one correctly
// rounded product, and rounding is monotonic, so it lies on the same side of
// each such half as the exact product, or on the half itself: only that case
// needs the exact decimal expansion to decide.
constexpr double kFastScaledLimit = 0x1p52;

// Room for the exact expansion of any double that reaches the slow path:
// 309 integer digits, or at most 17 integer digits and 400 fraction digits.
constexpr std::size_t kDigitCapacity = 512;
constexpr int kMaxExactFractionDigits = 400;

// Digits of a non-negative integral double, exact at any size.
void AppendIntegral(TextBuffer& out, double integral, int width) {
  if (integral < 0x1p64) {
    AppendDigits(out, static_cast<std::uint64_t>(integral), width);
    return;
  }
  std::array<char, kDigitCapacity> buffer;
  const auto result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), integral, std::chars_format::fixed, 0);
  AppendZeroPadded(out, std::string_view(buffer.data(), result.ptr - buffer.data()), width);
}

bool AppendNonFinite(TextBuffer& out, double value) {
  if (std::isfinite(value)) return false;
  if (std::isnan(value)) {
    out.Append("nan");
    return true;
  }
  if (std::isinf(value)) {
    out.Append(value < 0 ? "-inf" : "inf");
    return true;
  }
  return false;
}

// Rounds the exact decimal expansion of `magnitude` at `decimals` places,
// half away from zero: the expansion is exact, so the first dropped digit
// alone decides.
void AppendExactRounded(TextBuffer& out, double magnitude, int decimals, int width,
                        std::string_view separator) {
  int exponent = 0;
  std::frexp(magnitude, &exponent);
  const int exactFractionDigits = std::clamp(53 - exponent, 0, kMaxExactFractionDigits);
  const int precision = std::max(exactFractionDigits, decimals);

  std::array<char, kDigitCapacity> text;
  // One spare digit in front takes a carry out of the integer part.
  text[0] = '0';
  const auto result = std::to_chars(text.data() + 1, text.data() + text.size(), magnitude,
                                    std::chars_format::fixed, precision);
  const std::size_t length = result.ptr - text.data();
  const std::size_t point = std::string_view(text.data(), length).find('.');
  const std::size_t lastKept = point + decimals;

  if (lastKept + 1 < length && text[lastKept + 1] >= '5') {
    std::size_t position = lastKept;
    while (true) {
      if (text[position] == '.') {
        --position;
        continue;
      }
      if (text[position] != '9') {
        ++text[position];
        break;
      }
      text[position] = '0';
      --position;
    }
  }

  std::string_view integerDigits(text.data(), point);
  if (integerDigits.size() > 1 && integerDigits.front() == '0') integerDigits.remove_prefix(1);
  AppendZeroPadded(out, integerDigits, width);
  out.Append(separator);
  out.Append(std::string_view(text.data() + point + 1, decimals));
}

}  // namespace

int WrittenDecimals(std::int64_t decimals) {
  return static_cast<int>(std::clamp<std::int64_t>(decimals, 0, kMaxWrittenDecimals));
}

int WrittenWidth(std::int64_t width) {
  return static_cast<int>(std::clamp<std::int64_t>(width, 1, kMaxWrittenWidth));
}

void AppendFixed(TextBuffer& out, double value, int decimals, int width, std::string_view separator) {
  if (AppendNonFinite(out, value)) return;
  decimals = std::clamp(decimals, 0, kMaxWrittenDecimals);
  width = std::clamp(width, 1, kMaxWrittenWidth);
  if (value < 0) out.Append('-');
  const double magnitude = std::fabs(value);

  if (decimals == 0) {
    // std::round takes halves away from zero and is exact.
    AppendIntegral(out, std::round(magnitude), width);
    return;
  }

  const double scaled = magnitude * static_cast<double>(kPowersOfTen[decimals]);
  if (scaled < kFastScaledLimit) {
    const double floorScaled = std::floor(scaled);
    const double fraction = scaled - floorScaled;
    if (fraction != 0.5) {
      const std::uint64_t units = static_cast<std::uint64_t>(floorScaled) + (fraction > 0.5 ? 1 : 0);
      AppendDigits(out, units / kPowersOfTen[decimals], width);
      out.Append(separator);
      AppendDigits(out, units % kPowersOfTen[decimals], decimals);
      return;
    }
  }
  AppendExactRounded(out, magnitude, decimals, width, separator);
}

void AppendWhole(TextBuffer& out, double wholeValue, int width) {
  if (AppendNonFinite(out, wholeValue)) return;
  width = std::clamp(width, 1, kMaxWrittenWidth);
  if (wholeValue < 0) out.Append('-');
  AppendIntegral(out, std::fabs(wholeValue), width);
}

}  // namespace orvanta
