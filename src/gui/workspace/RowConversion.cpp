/*
 * Converts stored rows again with a given converter, keeping each row's label. A row converts from
 * its stored hours and degrees when positioned is set, and from its RA and Dec texts otherwise.
 * The append helper always takes the position path.
 */
#include "gui/workspace/RowConversion.h"

#include <string>

namespace orvanta {

ResultRow ConvertedAgain(const CoordinateConverter& converter, const StoredRow& row) {
  ResultRow converted =
      row.positioned ? converter.Convert(row.raHours, row.decDegrees) : converter.Convert(row.ra, row.dec);
  converted.label = row.label;
  return converted;
}

void AppendConvertedAgain(const CoordinateConverter& converter, const ResultTable& rows, std::size_t first,
                          std::size_t last, ResultTable& to) {
  // A listed row always has its position; its texts are not read.
  StoredRow listed;
  listed.positioned = true;
  // The range is half-open, so first == last appends nothing.
  for (std::size_t row = first; row < last; ++row) {
    listed.raHours = rows.raHours(row);
    listed.decDegrees = rows.decDegrees(row);
    // A single StoredRow is reused for every row, so assign can reuse the label's storage from one
    // row to the next.
    listed.label.assign(rows.label(row));
    to.append(ConvertedAgain(converter, listed));
  }
}

}  // namespace orvanta
