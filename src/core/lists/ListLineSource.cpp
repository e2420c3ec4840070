/*
 * Feeds a LineReader's lines to the converter, first replaying any lines that sample() copied, so
 * a preview needs no second read. readHeading() runs before each read path, and readLine() keeps
 * number as the file's line number of the line handed out last.
 */
#include "core/lists/ListLineSource.h"

namespace orvanta {

ListLineSource::ListLineSource(std::FILE* stream, ListLayout layout, CoordinateConverter converter,
                               ListColumns columns, bool headingLine)
    : reader(stream), lines(layout, std::move(converter), columns), headingPending(headingLine) {}

const std::vector<std::string>& ListLineSource::sample(std::size_t maxLines, std::size_t maxBytes) {
  std::size_t bytes = 0;
  std::string_view line;
  // Stops only once maxBytes is reached, so the last line kept can carry the total past it.
  while (sampled.size() < maxLines && bytes < maxBytes && reader.next(line)) {
    sampled.emplace_back(line);
    sampledCut.push_back(reader.lineTooLong());
    bytes += line.size();
  }
  return sampled;
}

// Called only while replayed < sampled.size(); the line number counts on from number, one per
// replayed line.
bool ListLineSource::replaySampled(std::string_view& line, bool& cutForLength) {
  line = sampled[replayed];
  cutForLength = sampledCut[replayed];
  ++replayed;
  ++number;
  return true;
}

bool ListLineSource::readHeading() {
  if (!headingPending) return true;
  // Cleared before reading, so any later call returns true at once, even after an input that held
  // no line.
  headingPending = false;
  std::string_view line;
  bool cut = false;
  while (true) {
    if (!readLine(line, cut)) return false;
    if (!IsNotDataLine(line)) break;
    ++beforeHeading;
    beforeHeadingText.append(line).append(kLineEnd);
  }
  headingText.assign(line);
  return true;
}

bool ListLineSource::next(LineOutcome& outcome, ResultRow& row, std::string& problem) {
  bool cut = false;
  if (!readHeading() || !readLine(current, cut)) return false;
  outcome = lines.ConvertRead(current, cut, row, problem);
  return true;
}

bool ListLineSource::nextChunk(LineChunk& chunk, std::size_t maxLines, std::size_t maxBytes) {
  chunk.clear();
  if (!readHeading()) return false;
  // The chunk's lines are numbered on from the last line handed out.
  chunk.firstLineNumber = number + 1;
  std::string_view line;
  bool cut = false;
  while (chunk.size() < maxLines && chunk.textBytes() < maxBytes && readLine(line, cut)) chunk.add(line, cut);
  return !chunk.empty();
}

bool ListLineSource::nextLine(std::string_view& line, bool& cutForLength) {
  return readHeading() && readLine(line, cutForLength);
}

}  // namespace orvanta
