#include "core/lists/ListLineSource.h"

namespace orvanta {

ListLineSource::ListLineSource(std::FILE* stream, ListLayout layout, CoordinateConverter converter)
    : reader(stream), lines(layout, std::move(converter)) {}

bool ListLineSource::next(LineOutcome& outcome, ResultRow& row, std::string& problem) {
  std::string_view line;
  if (!reader.next(line)) return false;
  if (reader.lineTooLong()) {
    problem = "line too long";
    outcome = LineOutcome::Skipped;
  } else {
    outcome = lines.Convert(line, row, problem);
  }
  return true;
}

}  // namespace orvanta
