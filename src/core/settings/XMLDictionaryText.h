#pragma once

#include <cstddef>
#include <string_view>

#include "core/LineEnd.h"

// The fixed pieces of a settings file's text, shared by the tree writer and
// the streamed one so that both write the same bytes.
namespace orvanta::XMLDictionary {

inline constexpr std::string_view kEol = kLineEnd;

inline constexpr std::size_t kBase64BytesPerLine = 45;

// What follows "<!DOCTYPE " in each format's document type line.
inline constexpr const char* kXmlDictDoctype = R"(xmldict PUBLIC "-//Tessarine//DTD XMLDICT 1.1//EN" )"
                                               R"("http://www.tessarine.com/DTDs/XMLDictionary-1.1.dtd")";
inline constexpr const char* kPlistDoctype = R"(plist PUBLIC "-//Apple Computer//DTD PLIST 1.0//EN" )"
                                             R"("http://www.apple.com/DTDs/PropertyList-1.0.dtd")";

}  // namespace orvanta::XMLDictionary
