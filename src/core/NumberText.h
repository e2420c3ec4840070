#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/TextBuffer.h"

// Number text for the whole core, locale-free: the one leading-number
// scanner (coordinate readers and settings), the saturating conversion to a
// 64-bit integer, zero-padded integers, and the settings file's number text.
namespace orvanta {

// An ASCII digit, whatever the locale.
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the longest leading part of `text` that forms a decimal number:
// optional "+" or "-", digits with an optional `separator` and fraction
// digits (at least one digit in all), optional exponent ("e" or "E",
// optional sign, digits). Anything else reads as 0 and trailing text is
// ignored; "inf", "nan" and hexadecimal forms are not numbers here. A value
// beyond the double range saturates at the largest finite double with its
// sign; one too small for a double reads as 0 with its sign.
double ReadLeadingNumber(std::string_view text, std::string_view separator);
// How many characters of `text` that leading number takes; 0 when the text
// does not begin with one.
std::size_t LeadingNumberLength(std::string_view text, std::string_view separator);
// Both of the above from one scan: the value, and its length in `length`.
double ReadLeadingNumber(std::string_view text, std::string_view separator, std::size_t& length);

// The settings' reading: the leading number with "." as its separator
// ("12.7abc" gives 12.7, " -3e2" gives -300), after any leading blanks or
// tabs; 0 when the text does not begin with one. Magnitudes beyond a double
// give infinity, too small ones 0.
double LeadingNumber(std::string_view text);

// The leading number of LeadingNumber truncated toward zero to a 64-bit
// integer ("12.7" gives 12, "-3.9" gives -3). Whole numbers are read exactly;
// values beyond the 64-bit range saturate at its ends; 0 when there is no number.
std::int64_t LeadingInteger(std::string_view text);

// Like LeadingNumber, and also reads what RealText writes for infinities and
// NaN ("inf", "-inf", "nan").
double RealFromText(std::string_view text);

// Truncates toward zero, saturating at the 64-bit limits: anything at or
// beyond 2^63 (infinities included) gives the nearer limit; NaN gives 0.
std::int64_t TruncateToInt64(double value);

// `digits` with "0"s in front up to `width` characters.
void AppendZeroPadded(TextBuffer& out, std::string_view digits, int width);

// "00" to "99", each number's two digits at twice its place.
inline constexpr std::string_view kDigitPairs =
    "0001020304050607080910111213141516171819202122232425262728293031323334353637383940414243444546474849"
    "5051525354555657585960616263646566676869707172737475767778798081828384858687888990919293949596979899";

// The decimal digits of `value`, zero-padded to at least `width` digits, for
// any text with Append(char) and Append(std::string_view). Always inlined:
// a writer's fields are a few digits each, fewer instructions than a call.
template <typename Text>
[[gnu::always_inline]] inline void AppendDigitsTo(Text& out, std::uint64_t value, int width) {
  // Nearly every field is two digits: those come straight from the table.
  if (width == 2 && value < 100) {
    out.Append(std::string_view(kDigitPairs.data() + 2 * value, 2));
    return;
  }
  // Built back to front, then handed over a character at a time: copying
  // bytes just stored one by one in larger moves would stall on them.
  char digits[20];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  for (int pad = count; pad < width; ++pad) out.Append('0');
  while (count > 0) out.Append(digits[--count]);
}

inline void AppendDigits(TextBuffer& out, std::uint64_t value, int width) {
  AppendDigitsTo(out, value, width);
}

// The settings' real number text, with the mask "-#.0##############": "-"
// only for negative values, no integer digits when the integer part is zero
// (0.5 gives ".5"), then at least one and at most 15 fraction digits, rounded
// at the fifteenth, without trailing zeros after the first ("12.0").
std::string RealText(double value);

std::string IntegerText(std::int64_t value);

// Hexadecimal digits, upper case, no leading zeros ("0" for zero).
std::string HexText(std::uint32_t value);

// The leading hexadecimal digits of a text as a 32-bit value; 0 when there
// are none or they do not fit.
std::uint32_t LeadingHex(std::string_view text);

}  // namespace orvanta
