#include "cli/BatchConverter.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <string>

#include "cli/SignalCleanup.h"
#include "core/AtomicFileWriter.h"
#include "core/epochs/JulianDate.h"
#include "core/lists/ListLineSource.h"
#include "core/lists/ListRecordWriter.h"
#include "core/workspace/ResultHeadings.h"
#include "core/Platform.h"

namespace orvanta::cli {
namespace {

// The two or four cells of a row, as --output-only asks.
std::span<const std::string_view> RowCells(const std::array<std::string_view, 4>& cells, bool outputOnly) {
  return outputOnly ? std::span(cells).subspan(2) : std::span(cells);
}

double EpochYearOfJulianDate(double julianDate) { return EpochYearOf(JulianToDate(julianDate)); }

// Which frames and instants a run beyond plain FK5 uses, so the user can
// check them; on standard error, apart from the rows.
void ReportFrames(const ConvertOptions& options, std::FILE* errors) {
  std::string report = "from " + FrameInstantText(options.fromFrame, options.fromJulianDate, ".") + " to " +
                       FrameInstantText(options.toFrame, options.toJulianDate, ".");
  if (options.fromFrame == ReferenceFrame::FK4 || options.toFrame == ReferenceFrame::FK4)
    report += "; FK4 observed at B" + EpochYearText(options.observedBesselianYear, ".");
  std::fprintf(errors, "orvanta-convert: %s\n", report.c_str());
}

}  // namespace

StreamResult ConvertStream(const ConvertOptions& options, std::FILE* input, std::FILE* output,
                           std::FILE* errors) {
  ListLineSource source(input, options.layout,
                        CoordinateConverter(options.inFormat, options.outFormat, options.from(), options.to(),
                                            options.observedBesselianYear));
  ListRecordWriter writer(ListRecordWriter::StreamSink(output), options.layout);
  if (options.framed()) ReportFrames(options, errors);
  if (options.header) {
    auto headings = FramedResultHeadings(options.fromFrame, EpochYearOfJulianDate(options.fromJulianDate),
                                         options.toFrame, EpochYearOfJulianDate(options.toJulianDate),
                                         platform::decimalSeparator());
    for (auto& heading : headings) heading = HeadingField(heading, options.layout);
    writer.write(RowCells({headings[0], headings[1], headings[2], headings[3]}, options.outputOnly));
  }

  LineOutcome outcome;
  ResultRow row;
  std::string problem;
  StreamResult result;
  while (writer.ok() && source.next(outcome, row, problem)) {
    if (outcome == LineOutcome::Converted) {
      writer.write(RowCells({row.inputRA, row.inputDec, row.outputRA, row.outputDec}, options.outputOnly));
      continue;
    }
    result.allConverted = false;
    std::fprintf(errors, "orvanta-convert: line %zu: %s\n", source.lineNumber(), problem.c_str());
    if (options.strict) break;
  }
  if (source.failed()) {
    std::fprintf(errors, "orvanta-convert: cannot read the input: %s\n", std::strerror(errno));
    result.failed = true;
  }
  if (!writer.flush() || std::fflush(output) != 0) {
    std::fprintf(errors, "orvanta-convert: cannot write the output: %s\n", std::strerror(errno));
    result.failed = true;
  }
  return result;
}

int RunConversion(const ConvertOptions& options, std::FILE* standardInput, std::FILE* standardOutput,
                  std::FILE* errors) {
  std::FILE* input = standardInput;
  if (options.inputFile != "-") {
    input = std::fopen(options.inputFile.c_str(), "rb");
    if (!input) {
      std::fprintf(errors, "orvanta-convert: cannot open %s: %s\n", options.inputFile.c_str(),
                   std::strerror(errno));
      return 1;
    }
  }
  struct Closer {
    std::FILE* file;
    std::FILE* standard;
    ~Closer() {
      if (file != standard) std::fclose(file);
    }
  } closeInput{input, standardInput};

  if (options.outputFile.empty()) return ConvertStream(options, input, standardOutput, errors).exitStatus();

  AtomicFileWriter writer(options.outputFile);
  if (!writer.open()) {
    std::fprintf(errors, "orvanta-convert: cannot create %s: %s\n", options.outputFile.c_str(),
                 writer.error().c_str());
    return 1;
  }
  const SignalCleanup cleanup(writer.temporaryFile());
  const StreamResult result = ConvertStream(options, input, writer.stream(), errors);
  // A failed read or write, or a strict run that stopped early, leaves no
  // file behind; otherwise the rows that converted are kept, as on standard
  // output.
  if (result.failed || (options.strict && !result.allConverted)) return 1;
  if (!writer.commit()) {
    std::fprintf(errors, "orvanta-convert: cannot write %s: %s\n", options.outputFile.c_str(),
                 writer.error().c_str());
    return 1;
  }
  return result.exitStatus();
}

}  // namespace orvanta::cli
