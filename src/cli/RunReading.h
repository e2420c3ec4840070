#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cli/ConvertOptions.h"
#include "core/formats/PreparedFormat.h"
#include "core/lists/ListColumns.h"

namespace orvanta::cli {

// How one run reads and writes its lines, once the first lines have settled
// what the options leave open.
struct RunReading {
  ListLayout readLayout = ListLayout::Tab;
  ListLayout writeLayout = ListLayout::Tab;
  bool headingLine = false;
  ListColumns columns;
  MotionColumns motion;
  RADecFormat inFormat;
  InputNotation notation;
};

struct RunReadingChoice {
  std::optional<RunReading> reading;
  std::string error;               // why the run cannot start, naming the choices
  std::vector<std::string> found;  // what was found, for standard error
  bool worthSaying = false;        // found what the user might not expect
};

// What the options give, and the rest as the first lines show it (see
// GuessListReading): the layout with --layout auto, the notations with
// --in-format auto, the heading line with either, the columns where none is
// given (with --heading by the headings, as ChooseColumns). An input without
// a data line settles nothing and needs nothing. Where the lines leave a
// choice open, the error names it and the options that settle it.
RunReadingChoice ChooseRunReading(const ConvertOptions& options, std::span<const std::string> firstLines);

}  // namespace orvanta::cli
