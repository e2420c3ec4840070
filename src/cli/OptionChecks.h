#pragma once

#include <string>

#include "cli/OptionValues.h"

namespace orvanta::cli {

// The checks of options against each other, made once every option is read
// and before any input is: the space layout (unless something is found
// from the file), the frames and their equinoxes (which also settle
// the default epochs' reckoning), the catalogue columns, the output folder
// and the decimal separator, in that order; the first problem found.
OptionError CheckOptionsTogether(ConvertOptions& options);

// Why writing a run in the space layout would lose fields, or "": a cell
// written with blanks reads back as several fields. With --keep a value read
// from several fields may go back as several (raFields, decFields).
std::string SpaceLayoutProblem(const ConvertOptions& options, const RADecFormat& inFormat,
                               std::size_t raFields, std::size_t decFields);

}  // namespace orvanta::cli
