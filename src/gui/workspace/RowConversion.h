#pragma once

#include <cstddef>
#include <string_view>

#include "core/workspace/CoordinateConverter.h"
#include "core/workspace/ResultTable.h"
#include "core/workspace/WorkspaceState.h"

namespace orvanta {

// A row of the list, or a saved one, to be converted again.
struct RowToConvert {
  std::string_view ra;
  std::string_view dec;
  // Whether the position the texts were read as is known; a saved row may
  // have been stored without it.
  bool positioned = false;
  double raHours = 0;
  double decDegrees = 0;
  std::string_view label;

  static RowToConvert Listed(const ResultTable& rows, std::size_t row);
  static RowToConvert Saved(const StoredRow& row);
};

// The row converted again with `converter`, its label kept. A row is
// converted from its position when known, so that it comes back exactly
// whatever format its texts were written in; else from its texts.
ResultRow ConvertedAgain(const CoordinateConverter& converter, const RowToConvert& row);

// Appends rows first to last - 1 of `rows` to `to`, converted again.
void AppendConvertedAgain(const CoordinateConverter& converter, const ResultTable& rows, std::size_t first,
                          std::size_t last, ResultTable& to);

}  // namespace orvanta
