#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvanta {

// Number reading and writing for the settings file. Locale-independent.

// The leading decimal number of a text ("12.7abc" gives 12.7, " -3e2" gives
// -300), after any leading blanks; 0 when the text does not begin with one.
// Magnitudes beyond a double give infinity, too small ones 0.
double LeadingNumber(std::string_view text);

// The leading decimal number truncated toward zero to a 64-bit integer
// ("12.7" gives 12, "-3.9" gives -3). Whole numbers are read exactly; values
// beyond the 64-bit range saturate at its ends; 0 when there is no number.
std::int64_t LeadingInteger(std::string_view text);

// Like LeadingNumber, and also reads what RealText writes for infinities and
// NaN ("inf", "-inf", "nan").
double RealFromText(std::string_view text);

// The number with the mask "-#.0##############": "-" only for negative values,
// no integer digits when the integer part is zero (0.5 gives ".5"), then at
// least one and at most 15 fraction digits, rounded at the fifteenth, without
// trailing zeros after the first ("12.0").
std::string RealText(double value);

std::string IntegerText(std::int64_t value);

// Hexadecimal digits, upper case, no leading zeros ("0" for zero).
std::string HexText(std::uint32_t value);

// The leading hexadecimal digits of a text as a 32-bit value; 0 when there
// are none or they do not fit.
std::uint32_t LeadingHex(std::string_view text);

}  // namespace orvanta
