#pragma once

#include <string_view>

#include "core/TextBuffer.h"
#include "core/formats/FormatCatalogue.h"

namespace orvanta::testing {

// AppendCoordinateFields written the general way: the fields split in
// doubles, the last one rounded as text by AppendFixed and compared with
// the text of 60 for its carry. Slow, and plainly right; the program's
// writer, which keeps the last field as a count of last-digit units, is
// checked against it.
void AppendCoordinateFieldsReference(TextBuffer& out, const CoordinateLayout& layout, double magnitude,
                                     int decimals, std::string_view separator, double wrapAt);

}  // namespace orvanta::testing
