#pragma once

#include <cstddef>

#include "core/conversion/CoordinateConverter.h"
#include "core/conversion/ResultTable.h"
#include "core/workspace/WorkspaceState.h"

namespace orvanta {

// A saved row converted again with `converter`, its label and motion kept
// (a star with motion is moved when the converter moves stars). A row is
// converted from its position when known, so that it comes back exactly
// whatever format its texts were written in; else from its texts.
ResultRow ConvertedAgain(const CoordinateConverter& converter, const StoredRow& row);

// Appends rows first to last - 1 of `rows` to `to`, converted again from
// the positions they were read as.
void AppendConvertedAgain(const CoordinateConverter& converter, const ResultTable& rows, std::size_t first,
                          std::size_t last, ResultTable& to);

}  // namespace orvanta
