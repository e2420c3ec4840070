#pragma once

#include <optional>
#include <span>
#include <string>

#include "cli/ConvertOptions.h"
#include "core/lists/ListColumns.h"

namespace orvanta::cli {

struct ColumnChoice {
  std::optional<ListColumns> columns;  // set when the columns are known
  std::string error;                   // why not, otherwise
  std::string taken;                   // which headings were taken, where the heading line chose
  bool ownHeadings = false;            // the program's own or a position's pieces: worth saying
};

// The RA and Dec columns a run converts. Without a heading line they are the
// numbers given (1 and 2 by default). With one (`headings` its fields), a
// column given by name is the one so headed, letter case ignored; with
// neither given the headings are looked for as ColumnsFromHeadings does (the
// program's own export headings first), else a column not given is found by
// the usual names (kRAHeadingNames, kDecHeadingNames); none or two that fit
// is an error naming the columns.
ColumnChoice ChooseColumns(const ConvertOptions& options, std::span<const std::string> headings);

}  // namespace orvanta::cli
