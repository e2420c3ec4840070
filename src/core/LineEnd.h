#pragma once

#include <string_view>

namespace orvanta {

// The line end the platform's text files use: list files and the settings file alike.
#if defined(_WIN32)
inline constexpr std::string_view kLineEnd = "\r\n";
#else
inline constexpr std::string_view kLineEnd = "\n";
#endif

}  // namespace orvanta
