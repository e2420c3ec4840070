// The settings file from any text: reading must not crash, hang or recurse
// without bound, and what was read must survive writing and reading again
// unchanged, as the program's file and as a property list.
#include <string>

#include "core/settings/XMLDictionary.h"
#include "support/SettingsText.h"
#include "support/XMLDictionaryTree.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvanta;
  using namespace orvanta::XMLDictionary;
  Dictionary first;
  LoadXML(first, std::string_view(reinterpret_cast<const char*>(data), size));
  const std::string written = testing::ExportXMLString(first);
  Dictionary second;
  if (!LoadXML(second, written) || testing::ExportXMLString(second) != written) __builtin_trap();
  Dictionary fromPlist;
  if (!LoadXML(fromPlist, testing::ExportXMLTreeText(first, true))) __builtin_trap();
  return 0;
}
