#pragma once

#include <cstdio>
#include <string>

#include "core/lists/LineReader.h"
#include "core/lists/ListLineConverter.h"

namespace orvanta {

// The one way a list file's lines become result rows, for the window's
// import and the command line alike: lines read in blocks, each split by the
// layout and converted, a line cut for length reported and skipped. The
// source does not own the stream.
class ListLineSource {
public:
  ListLineSource(std::FILE* stream, ListLayout layout, CoordinateConverter converter);

  // Reads and converts the next line into row (problem set unless the
  // outcome is Converted); false at the end of the input or on a read error.
  bool next(LineOutcome& outcome, ResultRow& row, std::string& problem);

  std::size_t lineNumber() const { return reader.lineNumber(); }
  std::size_t bytesRead() const { return reader.bytesRead(); }
  bool failed() const { return reader.failed(); }

private:
  LineReader reader;
  ListLineConverter lines;
};

}  // namespace orvanta
