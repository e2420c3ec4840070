// The coordinate readers on any text, in every layout and both separator
// modes; whatever they return must write back without a crash and without
// an infinite or not-a-number value reaching the text.
#include <cmath>
#include <string>

#include "FuzzInput.h"
#include "core/formats/RADecFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvanta;
  static const auto raLayouts = RADecFormat::SupportedRAFormats();
  static const auto decLayouts = RADecFormat::SupportedDecFormats();
  FuzzInput input(data, size);
  RADecFormat format;
  format.raFormat = raLayouts[input.choice(static_cast<unsigned>(raLayouts.size()))];
  format.decFormat = decLayouts[input.choice(static_cast<unsigned>(decLayouts.size()))];
  format.localised = input.choice(2) == 1;
  format.decimalSeparator = input.choice(2) == 1 ? "," : ".";
  format.RADecimals = input.choice(10);
  format.DecDecimals = input.choice(10);
  const std::string_view text = input.rest();

  std::string message;
  const double hours = format.ImportRA(text, message);
  const std::string raText = format.ExportRA(hours);
  const double degrees = format.ImportDec(text, message);
  const std::string decText = format.ExportDec(degrees);
  for (const std::string& written : {raText, decText})
    if (written.find("inf") != std::string::npos || written.find("nan") != std::string::npos)
      __builtin_trap();
  return 0;
}
