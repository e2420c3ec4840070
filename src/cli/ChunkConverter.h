#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "cli/ConvertOptions.h"
#include "core/lists/LineChunk.h"
#include "core/lists/ListLineConverter.h"

namespace orvanta::cli {

// What a chunk of lines became: the output records and the rejected lines,
// each ended by the platform's line end, and the lines that could not be
// converted, each with how much of the records and rejects came before it
// (so a strict run can stop exactly there).
struct ConvertedChunk {
  struct Problem {
    std::size_t lineNumber;
    std::string message;
    std::size_t recordsBefore;
    std::size_t rejectsBefore;
  };
  std::string records;
  std::string rejects;
  std::vector<Problem> problems;
  void clear();
};

// Converts chunks of lines as one run asks: four or two cells a row, or with
// --keep every field in its place with RA and Dec replaced; rejected lines
// kept as read when --rejects is given. One per thread.
class ChunkConverter {
public:
  ChunkConverter(const ConvertOptions& options, const ListColumns& columns);
  void convert(const LineChunk& chunk, ConvertedChunk& converted);
  // Converts one more line onto what `converted` holds.
  void convertLine(std::string_view line, bool cutForLength, std::size_t lineNumber,
                   ConvertedChunk& converted);

private:
  void appendRecord(std::string_view line, const ListLineConverter::Position& position, std::string& records);

  ListLineConverter lines;
  ListLayout layout;
  bool outputOnly;
  bool keep;
  bool keepRejects;
  ListLineConverter::Position position;
  std::string problem;
};

}  // namespace orvanta::cli
