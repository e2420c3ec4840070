#pragma once

#include <cstdio>

#include "cli/ConvertOptions.h"

namespace orvanta::cli {

struct StreamResult {
  bool allConverted = true;  // every line gave a row
  bool failed = false;       // reading or writing failed: the output is not whole
  int exitStatus() const { return allConverted && !failed ? 0 : 1; }
};

// Converts every line of input and writes one record per converted line to
// output, streaming, in constant memory. Lines that cannot be converted go to
// errors with their line number.
StreamResult ConvertStream(const ConvertOptions& options, std::FILE* input, std::FILE* output,
                           std::FILE* errors);

// Opens the input and output the options name (standard streams for "-" and
// ""), converts, and puts an output file in place only when reading and
// writing succeeded and a strict run did not stop early; otherwise a file of
// that name stays as it was. Returns the exit status.
int RunConversion(const ConvertOptions& options, std::FILE* standardInput, std::FILE* standardOutput,
                  std::FILE* errors);

}  // namespace orvanta::cli
