// The settings file from any text: reading must not crash, hang or recurse
// without bound, and what was read must survive writing and reading again
// unchanged.
#include <string>

#include "core/settings/XMLDictionary.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvanta;
  using namespace orvanta::XMLDictionary;
  Dictionary first;
  LoadXML(first, std::string_view(reinterpret_cast<const char*>(data), size));
  for (bool plist : {false, true}) {
    const std::string written = ExportXMLString(first, plist);
    Dictionary second;
    if (!LoadXML(second, written)) __builtin_trap();
    if (!plist && ExportXMLString(second, false) != written) __builtin_trap();
  }
  return 0;
}
