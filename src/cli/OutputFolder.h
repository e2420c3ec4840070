#pragma once

#include <cstdio>

#include "cli/ConvertOptions.h"

namespace orvanta::cli {

// Converts each of options.inputFiles into a file of the same name in
// options.outputFolder, as a run of its own for that file with -o would
// (packed by the same name, replaced only when done), and its unread lines
// into a file of that name in the folder --rejects names, if it does. The
// files are shared out over JobsOf(options) threads; one file gets several
// when there are fewer files than threads. Messages name their file.
// Returns the highest exit status of any file; 2, before anything is
// converted, when a folder is missing or an output would replace an input.
int ConvertIntoFolder(const ConvertOptions& options, std::FILE* errors);

}  // namespace orvanta::cli
