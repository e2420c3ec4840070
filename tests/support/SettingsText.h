#pragma once

#include <string>
#include <string_view>

#include "core/settings/XMLDictionary.h"

namespace orvanta::testing {

// The first lines of the program's own settings file, up to the root's
// start tag (without its line end).
inline constexpr std::string_view kSettingsHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE xmldict PUBLIC \"-//Tessarine//DTD XMLDICT 1.1//EN\" "
    "\"http://www.tessarine.com/DTDs/XMLDictionary-1.1.dtd\">\n"
    "<xmldict version=\"1.1\">";

// The whole settings file text that WriteXML hands out piece by piece, in
// one string: what the tests and benchmarks compare and read back. The
// program itself streams the text into the file and never holds it whole.
inline std::string ExportXMLString(const Dictionary& dictionary) {
  std::string text;
  XMLDictionary::WriteXML(dictionary, [&text](std::string_view piece) {
    text.append(piece);
    return true;
  });
  return text;
}

}  // namespace orvanta::testing
