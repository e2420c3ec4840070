// One line of the command-line converter: split by any layout, the chosen
// fields read, precessed and written, in any pair of formats.
#include <string>

#include "FuzzInput.h"
#include "core/lists/ListLineConverter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvanta;
  static const auto raLayouts = RADecFormat::SupportedRAFormats();
  static const auto decLayouts = RADecFormat::SupportedDecFormats();
  FuzzInput input(data, size);
  const ListLayout layouts[] = {ListLayout::Tab, ListLayout::Comma, ListLayout::Space, ListLayout::None};
  RADecFormat in;
  in.raFormat = raLayouts[input.choice(static_cast<unsigned>(raLayouts.size()))];
  in.decFormat = decLayouts[input.choice(static_cast<unsigned>(decLayouts.size()))];
  RADecFormat out;
  out.raFormat = raLayouts[input.choice(static_cast<unsigned>(raLayouts.size()))];
  out.decFormat = decLayouts[input.choice(static_cast<unsigned>(decLayouts.size()))];
  out.RADecimals = input.choice(9);
  out.DecDecimals = input.choice(9);
  const double epochs[] = {2415020.5, 2433282.5, 2451544.5, 2469807.5, 0.0, 5373484.5};
  // Values over several fields too, read from the fields put together.
  ListColumns columns{input.choice(4), input.choice(4), std::nullopt, 1 + input.choice(3),
                      1 + input.choice(3)};
  if (columns.overlap()) columns = {};
  ListLineConverter converter(layouts[input.choice(4)],
                              CoordinateConverter(in, out, epochs[input.choice(6)], epochs[input.choice(6)]),
                              columns, input.choice(2) == 1);
  ResultRow row;
  std::string problem;
  converter.Convert(input.rest(), row, problem);
  return 0;
}
