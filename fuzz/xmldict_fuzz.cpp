// The settings file from any text: reading must not crash, hang or recurse
// without bound, and what was read must survive writing and reading again
// unchanged, as the program's file and as a property list. Read with the
// list's rows set aside, a file of the program's own layout must write back
// as the whole read writes it; the window's quick look must not crash.
#include <string>

#include "core/settings/XMLDictionary.h"
#include "core/settings/XMLDictionaryScan.h"
#include "core/workspace/RowKeyPlaces.h"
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

  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Dictionary plain;
  if (ScanPlainXML(plain, text)) {
    Dictionary rest;
    SetAsideTexts rows(RowKeyPlaces::RowKeysRule());
    if (!ScanPlainXML(rest, text, rows)) __builtin_trap();
    std::string writtenBack;
    WriteXML(
        rest,
        [&writtenBack](std::string_view piece) {
          writtenBack.append(piece);
          return true;
        },
        &rows);
    if (writtenBack != testing::ExportXMLString(plain)) __builtin_trap();
  }
  Dictionary quick;
  QuickLook(quick, text, "Contents.", 512);  // a small buffer, to read most inputs in pieces
  return 0;
}
