#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "core/lists/ListLineSource.h"
#include "core/conversion/ResultTable.h"

namespace orvanta {

// Imports a list file into result rows in steps, so that a window can show
// progress and stay responsive between them. Only lines that read cleanly
// give a row; the others are counted and listed in problems(). The columns
// choose the RA, Dec and label fields (the first two and none by default);
// with headingLine the first line is skipped as a heading.
class ListImporter {
public:
  ListImporter(std::filesystem::path file, ListLayout layout, CoordinateConverter converter,
               ListColumns columns = {}, bool headingLine = false);
  ~ListImporter();

  // Opens the file; false with error() set when it cannot be read or is not
  // a regular file (a folder, a FIFO, a device: see OpenRegularFile).
  bool open();
  // Converts up to maxLines further lines into rows; false once the file is done.
  bool step(std::size_t maxLines, ResultTable& rows);
  // Reads each row's motion from these fields too; before open().
  void readMotionFrom(const MotionColumns& motion) { motionColumns = motion; }
  bool failed() const { return !message.empty(); }
  const std::string& error() const { return message; }
  std::uintmax_t fileSize() const { return size; }
  std::size_t bytesRead() const { return source ? source->bytesRead() : 0; }
  const ProblemLog& problems() const { return log; }

private:
  std::filesystem::path file;
  std::FILE* stream = nullptr;
  ListLayout layout;
  CoordinateConverter converter;
  ListColumns columns;
  MotionColumns motionColumns;
  bool headingLine;
  std::unique_ptr<ListLineSource> source;
  ProblemLog log;
  ResultRow row;
  std::string problem;
  std::string message;
  std::uintmax_t size = 0;
  std::size_t countedBeforeHeading = 0;
};

}  // namespace orvanta
