#pragma once

#include <cstdint>
#include <string_view>

// Lenient, locale-free number reading for the coordinate readers.
namespace orvanta {

// Reads the longest leading part of `text` that forms a decimal number:
// optional "+" or "-", digits with an optional `separator` and fraction
// digits (at least one digit in all), optional exponent ("e" or "E",
// optional sign, digits). Anything else reads as 0 and trailing text is
// ignored; "inf", "nan" and hexadecimal forms are not numbers here. A value
// beyond the double range saturates at the largest finite double with its
// sign; one too small for a double reads as 0 with its sign.
double ReadLeadingNumber(std::string_view text, std::string_view separator);

// Truncates toward zero, saturating at the 64-bit limits (NaN gives 0).
std::int64_t TruncateToInt64(double value);

}  // namespace orvanta
