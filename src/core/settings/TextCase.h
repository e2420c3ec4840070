#pragma once

#include <cstdint>
#include <string_view>

namespace orvanta {

// Text comparison that ignores letter case, as every comparison of two texts
// in the program does. Only ASCII letters are folded; other bytes of UTF-8
// text compare exactly.
bool EqualsIgnoringCase(std::string_view left, std::string_view right);

// A hash that agrees with EqualsIgnoringCase.
std::uint64_t HashIgnoringCase(std::string_view text);

}  // namespace orvanta
