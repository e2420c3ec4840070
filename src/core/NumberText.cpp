#include "core/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <system_error>

namespace orvanta {
namespace {

std::size_t SkipDigits(std::string_view text, std::size_t position) {
  while (position < text.size() && IsDigit(text[position])) ++position;
  return position;
}

std::string_view SkipBlanks(std::string_view text) {
  std::size_t position = 0;
  while (position < text.size() && (text[position] == ' ' || text[position] == '\t')) ++position;
  return text.substr(position);
}

// The parts of a number found at the start of a text (positions in bytes).
struct NumberSpan {
  std::size_t mantissaBegin = 0;  // after the sign
  std::size_t integerEnd = 0;     // end of the integer digits
  std::size_t fractionBegin = 0;  // first fraction digit (== end when none)
  std::size_t fractionEnd = 0;
  std::size_t end = 0;        // end of the whole number, exponent included
  std::int64_t exponent = 0;  // saturated well beyond any double exponent
  bool negative = false;
  bool found = false;

  bool hasSeparator() const { return fractionBegin > integerEnd; }
  // Digits only: no separator and no exponent.
  bool whole() const { return !hasSeparator() && end == integerEnd; }
};

// Saturating far beyond any double exponent and any text's length, so the
// saturated exponent still tells an overflow from an underflow.
std::int64_t ReadExponentDigits(std::string_view digits) {
  constexpr std::int64_t kSaturation = 1'000'000'000;
  std::int64_t value = 0;
  for (char c : digits) {
    value = value * 10 + (c - '0');
    if (value > kSaturation) return kSaturation;
  }
  return value;
}

// The end of an exponent at `position` ("e", optional sign, digits), or
// `position` itself when there is none.
std::size_t ScanExponent(std::string_view text, std::size_t position, std::int64_t& exponent) {
  if (position >= text.size() || (text[position] != 'e' && text[position] != 'E')) return position;
  std::size_t digitsBegin = position + 1;
  bool negative = false;
  if (digitsBegin < text.size() && (text[digitsBegin] == '+' || text[digitsBegin] == '-')) {
    negative = text[digitsBegin] == '-';
    ++digitsBegin;
  }
  const std::size_t digitsEnd = SkipDigits(text, digitsBegin);
  if (digitsEnd == digitsBegin) return position;
  const std::int64_t magnitude = ReadExponentDigits(text.substr(digitsBegin, digitsEnd - digitsBegin));
  exponent = negative ? -magnitude : magnitude;
  return digitsEnd;
}

NumberSpan ScanNumber(std::string_view text, std::string_view separator) {
  NumberSpan span;
  std::size_t position = 0;
  if (position < text.size() && (text[position] == '+' || text[position] == '-')) {
    span.negative = text[position] == '-';
    ++position;
  }
  span.mantissaBegin = position;
  span.integerEnd = SkipDigits(text, position);
  span.fractionBegin = span.fractionEnd = span.integerEnd;
  if (!separator.empty() && text.substr(span.integerEnd).starts_with(separator)) {
    span.fractionBegin = span.integerEnd + separator.size();
    span.fractionEnd = SkipDigits(text, span.fractionBegin);
  }
  const bool hasIntegerDigits = span.integerEnd > span.mantissaBegin;
  const bool hasFractionDigits = span.fractionEnd > span.fractionBegin;
  if (!hasIntegerDigits && !hasFractionDigits) return span;
  span.found = true;
  // A separator without fraction digits still belongs to the number ("5.").
  span.end = span.hasSeparator() ? span.fractionEnd : span.integerEnd;
  span.end = ScanExponent(text, span.end, span.exponent);
  return span;
}

// The power of ten of the leading significant digit, give or take one: far
// above zero for a value that overflows a double, far below for one that
// underflows.
std::int64_t DecimalMagnitude(std::string_view text, const NumberSpan& span) {
  std::size_t position = span.mantissaBegin;
  while (position < span.integerEnd && text[position] == '0') ++position;
  if (position < span.integerEnd) {
    return static_cast<std::int64_t>(span.integerEnd - position) + span.exponent;
  }
  std::size_t fraction = span.fractionBegin;
  while (fraction < span.fractionEnd && text[fraction] == '0') ++fraction;
  return span.exponent - static_cast<std::int64_t>(fraction - span.fractionBegin);
}

std::errc FromChars(std::string_view number, double& value) {
  return std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::general).ec;
}

// Reads the number with another separator by handing the same digits, with
// "." in its place, to the period-form conversion.
std::errc FromCharsWithSeparator(std::string_view text, const NumberSpan& span, double& value) {
  TextBuffer periodForm;
  periodForm.Append(text.substr(span.mantissaBegin, span.integerEnd - span.mantissaBegin));
  if (span.hasSeparator()) periodForm.Append('.');
  periodForm.Append(text.substr(span.fractionBegin, span.end - span.fractionBegin));
  return FromChars(periodForm.View(), value);
}

// Up to 15 digits without an exponent, the digits as one integer and the
// power of ten for the fraction are both exact doubles, so a single division
// rounds the decimal value correctly, exactly as from_chars would.
constexpr std::size_t kMostExactDigits = 15;
constexpr std::array<double, kMostExactDigits + 1> kExactPowersOfTen{
    1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The digits from `position` on, appended to `value` as they are passed;
// the end of them. Past 19 digits `value` wraps, and the caller drops it.
std::size_t TakeDigits(std::string_view text, std::size_t position, std::uint64_t& value) {
  for (; position < text.size() && IsDigit(text[position]); ++position)
    value = value * 10 + static_cast<std::uint64_t>(text[position] - '0');
  return position;
}

// Byte by byte: a separator is a character of a few bytes, too short for a
// call to pay.
bool HasAt(std::string_view text, std::size_t position, std::string_view part) {
  if (part.size() > text.size() - position) return false;
  for (std::size_t i = 0; i < part.size(); ++i) {
    if (text[position + i] != part[i]) return false;
  }
  return true;
}

// The number nearly every field and setting holds, read in one pass: an
// optional sign, at most kMostExactDigits digits with the separator among
// them, and no exponent after them. False, for ScanNumber and from_chars to
// settle, for anything else; the two agree bit for bit on what this reads.
bool ReadPlainNumber(std::string_view text, std::string_view separator, double& value, std::size_t& length) {
  std::size_t position = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) ++position;
  const std::size_t integerBegin = position;
  std::uint64_t digits = 0;
  position = TakeDigits(text, position, digits);
  std::size_t digitCount = position - integerBegin;
  std::size_t fractionDigits = 0;
  if (!separator.empty() && HasAt(text, position, separator)) {
    const std::size_t fractionBegin = position + separator.size();
    position = TakeDigits(text, fractionBegin, digits);
    fractionDigits = position - fractionBegin;
    digitCount += fractionDigits;
  }
  if (digitCount == 0 || digitCount > kMostExactDigits) return false;
  if (position < text.size() && (text[position] == 'e' || text[position] == 'E')) return false;
  // Most fields are whole: they skip the division, whose result by 1 would be the same.
  const double magnitude = fractionDigits == 0
                               ? static_cast<double>(digits)
                               : static_cast<double>(digits) / kExactPowersOfTen[fractionDigits];
  value = negative ? -magnitude : magnitude;
  length = position;
  return true;
}

// The magnitude of a found number; `overflowValue` for one beyond the double
// range, 0 for one too small for a double.
double SpanMagnitude(std::string_view text, const NumberSpan& span, std::string_view separator,
                     double overflowValue) {
  double value = 0.0;
  const std::errc error =
      separator == "." ? FromChars(text.substr(span.mantissaBegin, span.end - span.mantissaBegin), value)
                       : FromCharsWithSeparator(text, span, value);
  if (error == std::errc::result_out_of_range) {
    value = DecimalMagnitude(text, span) > 0 ? overflowValue : 0.0;
  }
  return value;
}

double SpanValue(std::string_view text, const NumberSpan& span, std::string_view separator,
                 double overflowValue) {
  if (!span.found) return 0.0;
  const double magnitude = SpanMagnitude(text, span, separator, overflowValue);
  return span.negative ? -magnitude : magnitude;
}

std::int64_t Saturated(bool negative) {
  return negative ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

// Whole numbers are read digit by digit: a double would round those beyond 2^53.
std::int64_t WholeValue(std::string_view text, const NumberSpan& span) {
  const std::string_view digits = text.substr(span.mantissaBegin, span.integerEnd - span.mantissaBegin);
  std::uint64_t magnitude = 0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
  const std::uint64_t limit = span.negative ? std::uint64_t{1} << 63 : (std::uint64_t{1} << 63) - 1;
  if (result.ec == std::errc::result_out_of_range || magnitude > limit) return Saturated(span.negative);
  return span.negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
}

}  // namespace

double ReadLeadingNumber(std::string_view text, std::string_view separator) {
  std::size_t length = 0;
  return ReadLeadingNumber(text, separator, length);
}

double ReadLeadingNumber(std::string_view text, std::string_view separator, std::size_t& length) {
  double value = 0.0;
  if (ReadPlainNumber(text, separator, value, length)) return value;
  const NumberSpan span = ScanNumber(text, separator);
  length = span.found ? span.end : 0;
  return SpanValue(text, span, separator, std::numeric_limits<double>::max());
}

std::size_t LeadingNumberLength(std::string_view text, std::string_view separator) {
  const NumberSpan span = ScanNumber(text, separator);
  return span.found ? span.end : 0;
}

double LeadingNumber(std::string_view text) {
  const std::string_view number = SkipBlanks(text);
  double value = 0.0;
  std::size_t length = 0;
  if (ReadPlainNumber(number, ".", value, length)) return value;
  return SpanValue(number, ScanNumber(number, "."), ".", std::numeric_limits<double>::infinity());
}

std::int64_t LeadingInteger(std::string_view text) {
  const std::string_view number = SkipBlanks(text);
  const NumberSpan span = ScanNumber(number, ".");
  if (!span.found) return 0;
  if (span.whole()) return WholeValue(number, span);
  return TruncateToInt64(SpanValue(number, span, ".", std::numeric_limits<double>::infinity()));
}

double RealFromText(std::string_view text) {
  const std::string_view rest = SkipBlanks(text);
  const bool negative = !rest.empty() && rest.front() == '-';
  const std::string_view word = rest.substr(negative ? 1 : 0, 3);
  if (word == "inf")
    return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
  if (word == "nan") return std::numeric_limits<double>::quiet_NaN();
  return LeadingNumber(text);
}

std::int64_t TruncateToInt64(double value) {
  if (std::isnan(value)) return 0;
  // 2^63 is exact as a double; anything at or beyond it does not fit.
  if (value >= 0x1p63) return Saturated(false);
  if (value < -0x1p63) return Saturated(true);
  return static_cast<std::int64_t>(value);
}

void AppendZeroPadded(TextBuffer& out, std::string_view digits, int width) {
  static constexpr std::string_view kZeros = "00000000000000000000000000000000";
  std::size_t count = width > 0 && static_cast<std::size_t>(width) > digits.size()
                          ? static_cast<std::size_t>(width) - digits.size()
                          : 0;
  while (count > 0) {
    const std::size_t chunk = std::min(count, kZeros.size());
    out.Append(kZeros.substr(0, chunk));
    count -= chunk;
  }
  out.Append(digits);
}

std::string RealText(double value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  // The largest double has 309 integer digits; 15 fraction digits and the point follow.
  char digits[400];
  const auto end =
      std::to_chars(digits, digits + sizeof digits, std::fabs(value), std::chars_format::fixed, 15).ptr;
  const char* first = digits;
  const char* last = end;
  while (last[-2] != '.' && last[-1] == '0') --last;
  if (first[0] == '0' && first[1] == '.') ++first;
  std::string text;
  text.reserve(static_cast<std::size_t>(last - first) + 1);
  if (value < 0) text += '-';
  text.append(first, last);
  return text;
}

std::string IntegerText(std::int64_t value) {
  char digits[24];
  return std::string(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

std::string HexText(std::uint32_t value) {
  char digits[12];
  std::string text(digits, std::to_chars(digits, digits + sizeof digits, value, 16).ptr);
  for (char& c : text) {
    if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

std::uint32_t LeadingHex(std::string_view text) {
  std::uint32_t value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  return result.ec == std::errc() ? value : 0;
}

}  // namespace orvanta
