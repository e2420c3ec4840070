// A format descriptor from any serialised text (a corrupted settings file):
// building it, writing with it and making its masks must stay bounded and
// safe, and its serialised form must read back to the same descriptor.
#include <string>

#include "core/formats/RADecFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvanta;
  const RADecFormat format(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::string serialised = format.AsString();
  if (RADecFormat(serialised).AsString() != serialised) __builtin_trap();
  for (double value : {0.0, 15.7851, -22.6751, 23.9999999, 1e300}) {
    if (format.ExportRA(value).size() > 4096 || format.ExportDec(value).size() > 4096) __builtin_trap();
  }
  (void)format.RAMask();
  (void)format.DecMask();
  return 0;
}
