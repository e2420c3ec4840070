/*
 * Reads the decimal number at the start of a text with a caller-given separator, and clamps
 * doubles into 64-bit integers. ScanNumber only finds the byte positions of sign, integer digits,
 * separator, fraction digits and exponent. ConvertSpan then hands the unsigned digits to
 * std::from_chars, with a non-period separator rewritten as ".", and settles an out-of-range
 * result through DecimalMagnitude. ReadLeadingNumber applies the sign last, so a negative
 * underflow gives -0.0.
 */
#include "core/formats/NumberReading.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <system_error>

namespace orvanta {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipDigits(std::string_view text, std::size_t position) {
  while (position < text.size() && IsDigit(text[position])) ++position;
  return position;
}

// The parts of a number found at the start of a text (positions in bytes).
struct NumberSpan {
  std::size_t mantissaBegin = 0;  // after the sign
  std::size_t integerEnd = 0;     // end of the integer digits
  std::size_t fractionBegin = 0;  // first fraction digit (== end when none)
  std::size_t fractionEnd = 0;
  std::size_t end = 0;            // end of the whole number, exponent included
  std::int64_t exponent = 0;      // saturated well beyond any double exponent
  bool negative = false;
  bool found = false;
};

// Returns 1,000,000 as soon as the running value passes it, so a long exponent such as
// "1e99999999999999999999" cannot overflow the 64-bit total and still lies far outside any double
// exponent.
std::int64_t ReadExponentDigits(std::string_view digits) {
  constexpr std::int64_t kSaturation = 1'000'000;
  std::int64_t value = 0;
  for (char c : digits) {
    value = value * 10 + (c - '0');
    if (value > kSaturation) return kSaturation;
  }
  return value;
}

// An empty separator means no fraction part. For "-12.5e3x" with ".": mantissaBegin 1, integerEnd
// 3, fractionBegin 4, fractionEnd 5, exponent 3, end 7.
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
  // No digit on either side of the separator, as in "-", "." or "e5": found stays false and the
  // caller reads 0.
  if (!hasIntegerDigits && !hasFractionDigits) return span;
  span.found = true;
  // A separator without fraction digits still belongs to the number ("5.").
  span.end = hasFractionDigits || span.fractionBegin > span.integerEnd ? span.fractionEnd
                                                                       : span.integerEnd;

  std::size_t exponentPosition = span.end;
  if (exponentPosition < text.size() && (text[exponentPosition] == 'e' || text[exponentPosition] == 'E')) {
    ++exponentPosition;
    bool exponentNegative = false;
    if (exponentPosition < text.size() && (text[exponentPosition] == '+' || text[exponentPosition] == '-')) {
      exponentNegative = text[exponentPosition] == '-';
      ++exponentPosition;
    }
    const std::size_t digitsEnd = SkipDigits(text, exponentPosition);
    // An "e" with no digits after it, as in "5e" or "5e+", stays outside the number and the
    // exponent stays 0.
    if (digitsEnd > exponentPosition) {
      const std::int64_t magnitude =
          ReadExponentDigits(text.substr(exponentPosition, digitsEnd - exponentPosition));
      span.exponent = exponentNegative ? -magnitude : magnitude;
      span.end = digitsEnd;
    }
  }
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
  // Only zeros before the separator, so the fraction's leading zeros lower the magnitude:
  // "0.00123e-400" gives -400 - 2 = -402.
  std::size_t fraction = span.fractionBegin;
  while (fraction < span.fractionEnd && text[fraction] == '0') ++fraction;
  return span.exponent - static_cast<std::int64_t>(fraction - span.fractionBegin);
}

// The general format takes fixed or scientific notation but not hexadecimal, and from_chars takes
// no leading "+", so callers pass the digits without their sign.
std::errc FromChars(std::string_view number, double& value) {
  return std::from_chars(number.data(), number.data() + number.size(), value,
                         std::chars_format::general).ec;
}

// Reads the number with the locale's separator by handing the same digits,
// with "." in its place, to the period-form conversion.
std::errc FromCharsWithSeparator(std::string_view text, const NumberSpan& span, double& value) {
  const std::string_view integerDigits =
      text.substr(span.mantissaBegin, span.integerEnd - span.mantissaBegin);
  const std::string_view rest = text.substr(span.fractionBegin, span.end - span.fractionBegin);
  const bool hasSeparator = span.fractionBegin > span.integerEnd;
  const std::size_t length = integerDigits.size() + (hasSeparator ? 1 : 0) + rest.size();

  std::array<char, 64> shortForm;
  std::string longForm;
  char* periodForm = shortForm.data();
  if (length > shortForm.size()) {
    longForm.resize(length);
    periodForm = longForm.data();
  }
  // With "," the text "12,5e3" becomes "12.5e3": the fraction digits and the exponent, both in
  // rest, are copied unchanged.
  char* cursor = periodForm + integerDigits.copy(periodForm, integerDigits.size());
  if (hasSeparator) *cursor++ = '.';
  rest.copy(cursor, rest.size());
  return FromChars(std::string_view(periodForm, length), value);
}

double ConvertSpan(std::string_view text, const NumberSpan& span, std::string_view separator) {
  double value = 0.0;
  const std::errc error =
      separator == "." ? FromChars(text.substr(span.mantissaBegin, span.end - span.mantissaBegin), value)
                       : FromCharsWithSeparator(text, span, value);
  // The parsed value is not used on this error. A positive magnitude means overflow and gives the
  // largest finite double; otherwise the value underflowed and gives 0.
  if (error == std::errc::result_out_of_range) {
    value = DecimalMagnitude(text, span) > 0 ? std::numeric_limits<double>::max() : 0.0;
  }
  return value;
}

}  // namespace

double ReadLeadingNumber(std::string_view text, std::string_view separator) {
  const NumberSpan span = ScanNumber(text, separator);
  if (!span.found) return 0.0;
  const double magnitude = ConvertSpan(text, span, separator);
  return span.negative ? -magnitude : magnitude;
}

std::int64_t TruncateToInt64(double value) {
  if (std::isnan(value)) return 0;
  // From 2^63 up nothing fits, so the result saturates. -2^63 itself is exact and goes to the
  // cast, which truncates toward zero: -3.7 gives -3.
  if (value >= 0x1p63) return std::numeric_limits<std::int64_t>::max();
  if (value < -0x1p63) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(value);
}

}  // namespace orvanta
