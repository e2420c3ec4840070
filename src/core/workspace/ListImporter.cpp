/*
 * Imports a list file line by line: open sets up the stream, size and reader, then each step reads
 * up to a given number of lines, converts each into a row, appends the rows not skipped, and logs
 * an outcome for every line.
 */
#include "core/workspace/ListImporter.h"

#include <cerrno>
#include <cstring>

namespace orvanta {

ListImporter::ListImporter(std::filesystem::path file, ListLayout layout, CoordinateConverter converter)
    : file(std::move(file)), lines(layout, std::move(converter)) {}

ListImporter::~ListImporter() {
  if (stream) std::fclose(stream);
}

bool ListImporter::open() {
  std::error_code ignored;
  // A folder is refused by name before any attempt to open it.
  if (std::filesystem::is_directory(file, ignored)) {
    message = "it is a folder";
    return false;
  }
  stream = std::fopen(file.c_str(), "rb");
  if (!stream) {
    message = std::strerror(errno);
    return false;
  }
  size = std::filesystem::file_size(file, ignored);
  reader = std::make_unique<LineReader>(stream);
  return true;
}

bool ListImporter::step(std::size_t maxLines, ResultTable& rows) {
  if (!reader) return false;
  std::string_view line;
  for (std::size_t i = 0; i < maxLines; ++i) {
    if (!reader->next(line)) {
      if (reader->failed()) message = std::strerror(errno);
      return false;
    }
    LineOutcome outcome = LineOutcome::Skipped;
    // A line that is too long is skipped and logged with that problem, not converted.
    if (reader->lineTooLong()) problem = "line too long";
    else outcome = lines.Convert(line, row, problem);
    if (outcome != LineOutcome::Skipped) rows.append(row);
    log.add(outcome, reader->lineNumber(), problem);
  }
  return true;
}

}  // namespace orvanta
