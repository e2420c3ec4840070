/*
 * Converts saved rows again: each position is taken from the row's stored hours and degrees, or
 * read from its texts when unset, then converted with the row's motion, and the row's label is
 * copied onto the result.
 */
#include "core/workspace/ConvertedAgain.h"

namespace orvanta {

ResultRow ConvertedAgain(const CoordinateConverter& converter, const StoredRow& row) {
  Pair position;
  position.Left = row.raHours;
  position.Right = row.decDegrees;
  // Messages from reading the texts are dropped.
  if (!row.positioned) {
    ReaderMessages messages;
    position = converter.Read(row.ra, row.dec, messages);
  }
  ResultRow converted = converter.Convert(position.Left, position.Right, row.motion);
  converted.label = row.label;
  return converted;
}

void AppendConvertedAgain(const CoordinateConverter& converter, const ResultTable& rows, std::size_t first,
                          std::size_t last, ResultTable& to) {
  // A listed row always has its position; its texts are not read.
  StoredRow listed;
  // Set once; the loop overwrites every other field it uses, reusing one row and its label's
  // storage for all rows.
  listed.positioned = true;
  for (std::size_t row = first; row < last; ++row) {
    listed.raHours = rows.raHours(row);
    listed.decDegrees = rows.decDegrees(row);
    listed.label.assign(rows.label(row));
    listed.motion = rows.motion(row);
    to.append(ConvertedAgain(converter, listed));
  }
}

}  // namespace orvanta
