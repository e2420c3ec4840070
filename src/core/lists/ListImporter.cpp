/*
 * Drives a line source over an opened file in bounded steps. open() makes the stream and the
 * ListLineSource. Each step() pulls up to maxLines outcomes, appends converted rows to the
 * caller's table and records every outcome in the problem log. Lines the source passed over before
 * the heading are logged late, once it reports them.
 */
#include "core/lists/ListImporter.h"

#include <cerrno>
#include <cstring>

#include "core/RegularFile.h"

namespace orvanta {

ListImporter::ListImporter(std::filesystem::path file, ListLayout layout, CoordinateConverter converter,
                           ListColumns columns, bool headingLine)
    : file(std::move(file)),
      layout(layout),
      converter(std::move(converter)),
      columns(columns),
      headingLine(headingLine),
      log(columns.fieldsNeeded()) {}

ListImporter::~ListImporter() {
  // The stream is closed only if open() got one.
  if (stream) std::fclose(stream);
}

bool ListImporter::open() {
  stream = OpenRegularFileStream(file, message);
  if (!stream) return false;
  std::error_code ignored;
  size = std::filesystem::file_size(file, ignored);
  source = std::make_unique<ListLineSource>(stream, layout, converter, columns, headingLine);
  // Motion columns reach the source only here, so readMotionFrom() must come before open().
  source->readMotionFrom(motionColumns);
  return true;
}

bool ListImporter::step(std::size_t maxLines, ResultTable& rows) {
  if (!source) return false;
  LineOutcome outcome;
  for (std::size_t i = 0; i < maxLines; ++i) {
    const bool more = source->next(outcome, row, problem);
    // Blank and comment lines before the heading are counted once it is read.
    for (; countedBeforeHeading < source->linesBeforeHeading(); ++countedBeforeHeading)
      log.add(LineOutcome::NotData, countedBeforeHeading + 1, {});
    // This is checked after the catch-up above, so lines passed over before a heading are logged
    // even when the file ends there.
    if (!more) {
      if (source->failed()) message = source->error();
      return false;
    }
    if (outcome == LineOutcome::Converted) rows.append(row);
    // Every outcome goes to the log, which itself drops converted lines and only counts blank and
    // comment ones.
    log.add(outcome, source->lineNumber(), problem, source->lastLine());
  }
  return true;
}

}  // namespace orvanta
