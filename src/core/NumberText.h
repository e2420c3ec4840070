#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/TextBuffer.h"

// Number text for the whole core, locale-free: the one leading-number
// scanner (coordinate readers and settings), the saturating conversion to a
// 64-bit integer, zero-padded integers, and the settings file's number text.
namespace orvanta {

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

// The decimal digits of `value`, zero-padded to at least `width` digits.
void AppendDigits(TextBuffer& out, std::uint64_t value, int width);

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
