#pragma once

#include <cstdio>
#include <string>

#include "core/lists/LineChunk.h"
#include "core/lists/LineReader.h"
#include "core/lists/ListLineConverter.h"

namespace orvanta {

// The one way a list file's lines become result rows, for the window's
// import and the command line alike: lines read in blocks (unpacked first
// when the file is gzip, xz or zstd data), each split by the layout and
// converted, a line cut for length reported and skipped. With headingLine
// set, the first line is a heading: it is kept apart (see heading()) and
// gives no row; the lines after it keep their file numbers. The source does
// not own the stream.
class ListLineSource {
public:
  ListLineSource(std::FILE* stream, ListLayout layout, CoordinateConverter converter,
                 ListColumns columns = {}, bool headingLine = false);

  // Reads and converts the next line into row (problem set unless the
  // outcome is Converted); false at the end of the input or on a read error.
  bool next(LineOutcome& outcome, ResultRow& row, std::string& problem);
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

  std::size_t lineNumber() const { return reader.lineNumber(); }
  std::size_t bytesRead() const { return reader.bytesRead(); }
  bool failed() const { return reader.failed(); }
  const std::string& error() const { return reader.error(); }
  const ListLineConverter& converter() const { return lines; }

private:
  LineReader reader;
  ListLineConverter lines;
  bool headingPending;
  std::string headingText;
};

}  // namespace orvanta
