// Finding how a list file is read from its first lines, on any text: the
// guess must settle or say why, and whatever it settles must read the lines
// without a crash.
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "core/lists/ListGuess.h"
#include "core/lists/ListLineConverter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvanta;
  FuzzInput input(data, size);
  ListFacts facts;
  const ListLayout layouts[] = {ListLayout::Tab, ListLayout::Comma, ListLayout::Space};
  if (input.choice(2) == 1) facts.layout = layouts[input.choice(3)];
  if (input.choice(2) == 1) facts.headingLine = input.choice(2) == 1;
  facts.columnsAnywhere = input.choice(2) == 1;
  facts.localSeparator = input.choice(2) == 1 ? "," : ".";
  std::vector<std::string> lines;
  std::string_view text = input.rest();
  for (std::size_t end; (end = text.find('\n')) != std::string_view::npos; text.remove_prefix(end + 1))
    lines.emplace_back(text.substr(0, end));
  lines.emplace_back(text);

  const ListGuess guess = GuessListReading(lines, facts);
  if (guess.columns.raFields == 0 || guess.columns.decFields == 0 || guess.columns.raFields > 3 ||
      guess.columns.decFields > 3)
    __builtin_trap();
  if (!guess.columnsProblem.empty()) return 0;
  CoordinateConverter coordinates(guess.format, guess.format, 2451545.0, 2451545.0);
  coordinates.ReadInputIn(guess.notation);
  ListLineConverter converter(guess.layout, std::move(coordinates), guess.columns);
  ResultRow row;
  std::string problem;
  for (const std::string& line : lines) converter.Convert(line, row, problem);
  return 0;
}
