/*
 * Reads and writes numbers as text for the settings file. Reading first scans the extent of a
 * leading decimal number with its sign, kind and power of ten, and only then converts it with
 * from_chars. Because of that scan, a conversion that falls out of range can be told apart as
 * overflow or underflow, and whole numbers can be read exactly as integers. Writing formats with
 * to_chars into fixed buffers and then trims the result to the file's number form.
 */
#include "core/settings/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace orvanta {
namespace {

// Compares plain ASCII digits only, so no locale setting can change what counts as a digit.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The extent of a leading decimal number, found before any conversion.
struct NumberSpan {
  std::string_view digits;  // mantissa and exponent, without the sign
  bool negative = false;
  bool whole = true;  // no point and no exponent
  // Power of ten of the first significant digit, for telling an overflow of
  // the double range from an underflow.
  std::int64_t magnitude = 0;
  bool allZero = true;
};

// ScanNumber skips only spaces and tabs and takes the sign off itself, since from_chars accepts
// neither leading blanks nor a '+'.
std::optional<NumberSpan> ScanNumber(std::string_view text) {
  std::size_t position = 0;
  while (position < text.size() && (text[position] == ' ' || text[position] == '\t')) ++position;
  NumberSpan span;
  if (position < text.size() && (text[position] == '-' || text[position] == '+')) {
    span.negative = text[position] == '-';
    ++position;
  }
  const std::size_t start = position;
  std::int64_t integerDigits = 0;
  std::int64_t leadingFractionZeros = 0;
  std::size_t mantissaDigits = 0;
  for (; position < text.size() && IsDigit(text[position]); ++position, ++mantissaDigits) {
    if (text[position] != '0') span.allZero = false;
    // Counts integer digits from the first nonzero one, so "0012" counts 2.
    if (!span.allZero) ++integerDigits;
  }
  if (position < text.size() && text[position] == '.') {
    span.whole = false;
    for (++position; position < text.size() && IsDigit(text[position]); ++position, ++mantissaDigits) {
      if (text[position] != '0') span.allZero = false;
      // Counts the zeros after the point up to the first nonzero digit, so "0.004" counts 2.
      if (span.allZero) ++leadingFractionZeros;
    }
  }
  // A lone sign, a lone "." or a text with no digits is not a number.
  if (mantissaDigits == 0) return std::nullopt;

  std::int64_t exponent = 0;
  // The exponent counts only when a digit follows it, so "3e" and "3e+" stay the number 3 with the
  // rest left unread.
  if (position < text.size() && (text[position] == 'e' || text[position] == 'E')) {
    std::size_t look = position + 1;
    bool negativeExponent = false;
    if (look < text.size() && (text[look] == '-' || text[look] == '+')) {
      negativeExponent = text[look] == '-';
      ++look;
    }
    if (look < text.size() && IsDigit(text[look])) {
      span.whole = false;
      for (; look < text.size() && IsDigit(text[look]); ++look) {
        // Capping the exponent at a billion keeps this sum within 64 bits on long runs of digits.
        exponent = std::min<std::int64_t>(exponent * 10 + (text[look] - '0'), 1'000'000'000);
      }
      if (negativeExponent) exponent = -exponent;
      position = look;
    }
  }
  span.digits = text.substr(start, position - start);
  // "123.4e2" gives 2 + 2 = 4, since the value is 1.234e4, and "0.004" gives -2 - 1 = -3.
  span.magnitude = (integerDigits > 0 ? integerDigits - 1 : -leadingFractionZeros - 1) + exponent;
  return span;
}

double SpanValue(const NumberSpan& span) {
  double value = 0;
  const auto result =
      std::from_chars(span.digits.data(), span.digits.data() + span.digits.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // from_chars leaves the value unset when it is out of range, so the sign of the magnitude
    // decides: "1e400" becomes infinity and "1e-400" becomes 0.
    value = (!span.allZero && span.magnitude > 0) ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return span.negative ? -value : value;
}

std::int64_t Saturated(bool negative) {
  return negative ? std::numeric_limits<std::int64_t>::min()
                  : std::numeric_limits<std::int64_t>::max();
}

std::int64_t TruncatedToInteger(double value) {
  // 2^63 is exact as a double; anything at or beyond it does not fit.
  constexpr double kLimit = 9223372036854775808.0;
  if (std::isnan(value)) return 0;
  if (value >= kLimit) return Saturated(false);
  // -2^63 itself still fits, hence < rather than <=.
  if (value < -kLimit) return Saturated(true);
  return static_cast<std::int64_t>(value);
}

}  // namespace

double LeadingNumber(std::string_view text) {
  const auto span = ScanNumber(text);
  return span ? SpanValue(*span) : 0.0;
}

std::int64_t LeadingInteger(std::string_view text) {
  const auto span = ScanNumber(text);
  if (!span) return 0;
  if (!span->whole) return TruncatedToInteger(SpanValue(*span));
  // Whole numbers are read digit by digit: a double would round those beyond 2^53.
  std::uint64_t magnitude = 0;
  const auto result = std::from_chars(span->digits.data(),
                                      span->digits.data() + span->digits.size(), magnitude);
  // A negative number may reach 2^63, because the most negative int64 has that magnitude; 0 -
  // magnitude in unsigned arithmetic then gives exactly that value.
  const std::uint64_t limit = span->negative ? std::uint64_t{1} << 63 : (std::uint64_t{1} << 63) - 1;
  if (result.ec == std::errc::result_out_of_range || magnitude > limit) return Saturated(span->negative);
  return span->negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
}

double RealFromText(std::string_view text) {
  std::size_t position = 0;
  while (position < text.size() && (text[position] == ' ' || text[position] == '\t')) ++position;
  const std::string_view rest = text.substr(position);
  const bool negative = !rest.empty() && rest.front() == '-';
  // Only the first three letters are compared, so "infinity" also reads as infinity, while "+inf"
  // falls through to 0.
  const std::string_view word = rest.substr(negative ? 1 : 0, 3);
  if (word == "inf") return negative ? -std::numeric_limits<double>::infinity()
                                     : std::numeric_limits<double>::infinity();
  if (word == "nan") return std::numeric_limits<double>::quiet_NaN();
  return LeadingNumber(text);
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
  // 0.5 written as "0.500000000000000" ends as ".5", and zero ends as ".0".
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
  // to_chars writes lower-case hex digits, so they are raised to upper case after it.
  std::string text(digits, std::to_chars(digits, digits + sizeof digits, value, 16).ptr);
  for (char& c : text) {
    if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

std::uint32_t LeadingHex(std::string_view text) {
  std::uint32_t value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  // A leading blank, a sign or a value above 32 bits all give 0.
  return result.ec == std::errc() ? value : 0;
}

}  // namespace orvanta
