#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

// Base64 (the standard alphabet, "=" padding) split into lines that each
// encode `bytesPerLine` input bytes; no lines at all for no bytes.
std::vector<std::string> Base64Lines(std::span<const std::uint8_t> bytes, std::size_t bytesPerLine);

// Decodes Base64 text, ignoring blanks and line ends anywhere in it; nothing
// when it holds any other character outside the alphabet or is cut short.
std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text);

}  // namespace orvanta
