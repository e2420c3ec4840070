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

struct MotionChoice {
  MotionColumns columns;
  std::string error;  // why the columns given cannot be used
  std::string taken;  // which headings were taken by their usual names
};

// The motion columns a run reads: those given, by number or (with a heading
// line) by heading; with a heading line, one not given is the one column
// headed by a usual name (kPmRaHeadingNames and the rest), unless that is
// one of the position's fields. The proper motions come in pairs.
MotionChoice ChooseMotionColumns(const ConvertOptions& options, std::span<const std::string> headings,
                                 const ListColumns& positions);

}  // namespace orvanta::cli
