#pragma once

#include <cstddef>
#include <string_view>

#include "core/TextCase.h"

// Small text helpers shared by the coordinate formats. Texts are UTF-8; the
// layout names and marks are ASCII apart from the degree sign, which has no
// letter case, so folding ASCII letters is enough for every comparison here.
namespace orvanta {

// True when the text holds nothing but ASCII white space.
bool IsBlank(std::string_view text);

// Byte offset reached after stepping over `count` characters from `from`;
// stops at the end of the text. A character is a lead byte with the
// continuation bytes that follow it, so malformed UTF-8 cannot stall it.
std::size_t AdvanceCharacters(std::string_view text, std::size_t from, std::size_t count);

}  // namespace orvanta
