#pragma once

#include <cstdio>

#include "cli/ConvertOptions.h"

namespace orvanta::cli {

struct StreamResult {
  bool allConverted = true;     // every line gave a row
  bool failed = false;          // reading or writing failed: the output is not whole
  bool columnsUnknown = false;  // the heading line did not settle the columns: nothing was converted
  int exitStatus() const {
    if (columnsUnknown) return 2;
    return allConverted && !failed ? 0 : 1;
  }
};

// Converts every line of input and writes one record per converted line to
// output, in input order, on options.jobs threads (0: one per core), in
// bounded memory: lines go through in chunks, a few at a time. Lines that
// cannot be converted go to errors with their line number, and to rejects,
// as read, when it is given.
StreamResult ConvertStream(const ConvertOptions& options, std::FILE* input, std::FILE* output,
                           std::FILE* errors, std::FILE* rejects = nullptr);

// Opens the input and output the options name (standard streams for "-" and
// ""), converts, and puts an output file in place only when reading and
// writing succeeded and a strict run did not stop early; otherwise a file of
// that name stays as it was. A rejects file is put in place whenever reading
// and writing succeeded. Returns the exit status.
int RunConversion(const ConvertOptions& options, std::FILE* standardInput, std::FILE* standardOutput,
                  std::FILE* errors);

// The threads options.jobs asks for: one per processor core for 0.
unsigned JobsOf(const ConvertOptions& options);

}  // namespace orvanta::cli
