#include "core/lists/ListLineSource.h"

namespace orvanta {

ListLineSource::ListLineSource(std::FILE* stream, ListLayout layout, CoordinateConverter converter,
                               ListColumns columns, bool headingLine)
    : reader(stream), lines(layout, std::move(converter), columns), headingPending(headingLine) {}

bool ListLineSource::readHeading() {
  if (!headingPending) return true;
  headingPending = false;
  std::string_view line;
  if (!reader.next(line)) return false;
  headingText.assign(line);
  return true;
}

bool ListLineSource::next(LineOutcome& outcome, ResultRow& row, std::string& problem) {
  std::string_view line;
  if (!readHeading() || !reader.next(line)) return false;
  outcome = lines.ConvertRead(line, reader.lineTooLong(), row, problem);
  return true;
}

bool ListLineSource::nextChunk(LineChunk& chunk, std::size_t maxLines, std::size_t maxBytes) {
  chunk.clear();
  chunk.firstLineNumber = reader.lineNumber() + 1;
  if (!readHeading()) return false;
  chunk.firstLineNumber = reader.lineNumber() + 1;
  std::string_view line;
  while (chunk.size() < maxLines && chunk.textBytes() < maxBytes && reader.next(line))
    chunk.add(line, reader.lineTooLong());
  return !chunk.empty();
}

bool ListLineSource::nextLine(std::string_view& line, bool& cutForLength) {
  if (!readHeading() || !reader.next(line)) return false;
  cutForLength = reader.lineTooLong();
  return true;
}

}  // namespace orvanta
