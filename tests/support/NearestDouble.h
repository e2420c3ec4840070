#pragma once

#include <string_view>

namespace orvanta::testing {

// The double nearest to a decimal number written with `separator`: its
// period form handed to std::from_chars, which rounds correctly whatever the
// length. The general reading the program's one-pass reader of short
// numbers is checked against, bit for bit. `text` is only the number: an
// optional sign, digits, at most one separator, no exponent.
double NearestDouble(std::string_view text, std::string_view separator);

}  // namespace orvanta::testing
