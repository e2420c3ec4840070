#include "gui/workspace/RowConversion.h"

namespace orvanta {

RowToConvert RowToConvert::Listed(const ResultTable& rows, std::size_t row) {
  return {rows.cell(row, 0), rows.cell(row, 1),    true,
          rows.raHours(row), rows.decDegrees(row), rows.label(row)};
}

RowToConvert RowToConvert::Saved(const StoredRow& row) {
  return {row.ra, row.dec, row.positioned, row.raHours, row.decDegrees, row.label};
}

ResultRow ConvertedAgain(const CoordinateConverter& converter, const RowToConvert& row) {
  ResultRow converted =
      row.positioned ? converter.Convert(row.raHours, row.decDegrees) : converter.Convert(row.ra, row.dec);
  converted.label = row.label;
  return converted;
}

void AppendConvertedAgain(const CoordinateConverter& converter, const ResultTable& rows, std::size_t first,
                          std::size_t last, ResultTable& to) {
  for (std::size_t row = first; row < last; ++row)
    to.append(ConvertedAgain(converter, RowToConvert::Listed(rows, row)));
}

}  // namespace orvanta
