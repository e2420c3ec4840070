#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "core/lists/LineChunk.h"
#include "core/lists/LineReader.h"
#include "core/lists/ListLineConverter.h"

namespace orvanta {

// The one way a list file's lines become result rows, for the window's
// import and the command line alike: lines read in blocks (unpacked first
// when the file is gzip, xz or zstd data), each split by the layout and
// converted, a line cut for length reported and skipped. With headingLine
// set, the first line that is not blank or a comment is a heading: it is
// kept apart (see heading()) and gives no row; the lines after it keep their
// file numbers. The first lines can be looked at before any is converted
// (see sample()). The source does not own the stream.
class ListLineSource {
public:
  ListLineSource(std::FILE* stream, ListLayout layout, CoordinateConverter converter,
                 ListColumns columns = {}, bool headingLine = false);

  // Reads up to maxLines lines (fewer once maxBytes of text are in) and keeps
  // them, to be handed out again as if read now; only before any line was
  // handed out. The lines as read, cut ones included.
  const std::vector<std::string>& sample(std::size_t maxLines, std::size_t maxBytes);
  // Whether a heading line comes first; only before any line was handed out.
  void expectHeading(bool headingLine) { headingPending = headingLine; }

  // Reads and converts the next line into row (problem set unless the
  // outcome is Converted); false at the end of the input or on a read error.
  bool next(LineOutcome& outcome, ResultRow& row, std::string& problem);
  // The line next() last converted, until the next read.
  std::string_view lastLine() const { return current; }
  // Reads the following lines, unconverted, into chunk: up to maxLines, and
  // no more once maxBytes of text are in; false when no line was left.
  bool nextChunk(LineChunk& chunk, std::size_t maxLines, std::size_t maxBytes);
  // Reads the following line, unconverted and uncopied (valid until the next
  // read; lineNumber() is its number); false when no line was left.
  bool nextLine(std::string_view& line, bool& cutForLength);
  // Reads the heading line now if there is one and it was not read yet;
  // false when the input holds no line at all.
  bool readHeading();
  // The heading line as read ("" before it is read or without one).
  const std::string& heading() const { return headingText; }
  // Blank and comment lines read before the heading line: how many, and
  // their text, each ended by the platform's line end.
  std::size_t linesBeforeHeading() const { return beforeHeading; }
  const std::string& textBeforeHeading() const { return beforeHeadingText; }

  std::size_t lineNumber() const { return number; }
  std::size_t bytesRead() const { return reader.bytesRead(); }
  bool failed() const { return reader.failed(); }
  const std::string& error() const { return reader.error(); }
  const ListLineConverter& converter() const { return lines; }
  // Reads each line's motion from these fields too (see ListLineConverter).
  void readMotionFrom(const MotionColumns& motion) { lines.ReadMotionFrom(motion); }

private:
  bool readLine(std::string_view& line, bool& cutForLength) {
    if (replayed < sampled.size()) return replaySampled(line, cutForLength);
    if (!reader.next(line)) return false;
    cutForLength = reader.lineTooLong();
    number = reader.lineNumber();
    return true;
  }
  bool replaySampled(std::string_view& line, bool& cutForLength);

  LineReader reader;
  ListLineConverter lines;
  bool headingPending;
  std::string headingText;
  std::size_t beforeHeading = 0;
  std::string beforeHeadingText;
  std::size_t number = 0;
  std::string_view current;
  std::vector<std::string> sampled;
  std::vector<bool> sampledCut;
  std::size_t replayed = 0;
};

}  // namespace orvanta
