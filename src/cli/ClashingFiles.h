#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "cli/ConvertOptions.h"

namespace orvanta::cli {

// Why the output or the rejects file would be written over the input or
// over each other, or nothing when they are three different files. Files are
// told apart by device and inode once the links in their names are
// followed, so "./out.txt" and "out.txt", a link and its target, and two
// hard links are each one file; a file that does not exist yet is told by
// its folder and name. The input "-" is the file standard input reads; the
// output "" is standard output, a clash only when it is the input file itself
// (appended to, it would be read again for ever).
std::optional<std::string> ClashingFiles(const ConvertOptions& options, std::FILE* standardInput,
                                         std::FILE* standardOutput);

}  // namespace orvanta::cli
