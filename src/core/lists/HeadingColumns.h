#pragma once

#include <optional>
#include <span>
#include <string>

#include "core/formats/NotationGuess.h"
#include "core/lists/ListColumns.h"

namespace orvanta {

// The columns a heading line names, looked for in this order:
//   1. the program's own export headings: "Input RA (...)", "Input Dec (...)",
//      "Output RA (...)", "Output Dec (...)" and "Label", also as a
//      space-separated export writes them ("Input_RA_(2000.0)"); the input
//      pair is taken where both pairs are there;
//   2. a position written over several columns, as catalogue services name
//      the pieces: RAh RAm RAs and DE- DEd DEm DEs;
//   3. the usual names (kRAHeadingNames, kDecHeadingNames), one of each.
struct HeadingColumns {
  enum class Kind { None, Own, Pieces, UsualNames };
  std::optional<ListColumns> columns;  // set when the headings settle RA and Dec
  Kind kind = Kind::None;              // which of the three settled them
  RAUnit raUnit = RAUnit::Unknown;     // what the RA's heading says of its unit
  std::string taken;                   // which headings were taken, for the user
};
HeadingColumns ColumnsFromHeadings(std::span<const std::string> headings);

// What an RA heading says of the unit: "ra_deg", "RAdeg" degrees; "RAh",
// "ra_hms", "RA (hours)" hours; anything else nothing.
RAUnit UnitOfRAHeading(std::string_view heading);

}  // namespace orvanta
