#pragma once

#include <cstddef>
#include <string_view>

#include "core/LineEnd.h"

// The fixed pieces of a settings file's text (docs/settings-file.md), shared
// by the writer and the scanner that reads the program's own files.
namespace orvanta::XMLDictionary {

inline constexpr std::string_view kEol = kLineEnd;

inline constexpr std::size_t kBase64BytesPerLine = 45;

// What follows "<!DOCTYPE " in the document type line.
inline constexpr const char* kXmlDictDoctype = R"(xmldict PUBLIC "-//Tessarine//DTD XMLDICT 1.1//EN" )"
                                               R"("http://www.tessarine.com/DTDs/XMLDictionary-1.1.dtd")";

}  // namespace orvanta::XMLDictionary
