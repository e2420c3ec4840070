#pragma once

#include <cstdio>

#include "cli/ConvertOptions.h"

namespace orvanta::cli {

// Converts every line of input and writes one record per converted line to
// output, streaming, in constant memory. Lines that cannot be converted go to
// errors with their line number. Returns the exit status: 0 when every line
// converted, 1 otherwise (or when writing failed).
int ConvertStream(const ConvertOptions& options, std::FILE* input, std::FILE* output,
                  std::FILE* errors);

// Opens the input and output the options name (standard streams for "-" and
// ""), converts, and puts an output file in place only when the run did not
// stop early. Returns the exit status.
int RunConversion(const ConvertOptions& options, std::FILE* standardInput,
                  std::FILE* standardOutput, std::FILE* errors);

}  // namespace orvanta::cli
