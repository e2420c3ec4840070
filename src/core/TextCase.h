#pragma once

#include <cstdint>
#include <string_view>

// Every comparison of two texts in the program ignores letter case. The
// program's own names are ASCII apart from the degree sign, which has no
// case, so folding ASCII letters is enough; other UTF-8 bytes compare exactly.
namespace orvanta {

constexpr char FoldAsciiCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(std::string_view left, std::string_view right);

// A hash that agrees with EqualsIgnoringCase.
std::uint64_t HashIgnoringCase(std::string_view text);

}  // namespace orvanta
