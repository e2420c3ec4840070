#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "cli/ConvertOptions.h"
#include "cli/RunReading.h"

namespace orvanta::cli {

// What a run says on standard error before its rows, apart from the lines it
// cannot read: what it found from the first lines (when the user might not
// expect it), the frames and instants of a run beyond plain FK5, a note for
// an epoch the precession is not meant for, and when stars with motion
// columns are moved from and to. Each note is one line.
struct RunReport {
  std::vector<std::string> notes;

  static RunReport Of(const ConvertOptions& options, const RunReadingChoice& choice);
  // Every note, each after the program's name.
  void Write(std::FILE* errors) const;
};

}  // namespace orvanta::cli
