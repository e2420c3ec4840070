#pragma once

#include <string>

#include "core/settings/XMLDictionary.h"

namespace orvanta::testing {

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
