/*
 * Runs the command-line conversion from one input stream to an output and an optional rejects
 * file. RunConversion checks for clashing files, opens the input and an AtomicFileWriter for each
 * named file, wraps each output in a CompressingStream chosen by its name, and hands their
 * temporary files to SignalCleanup. ConvertStream samples the first lines to settle the reading,
 * reports it, writes any headings, then passes each chunk that ConvertChunks produces to
 * WriteConverted. Afterwards the packed streams are finished, and the rejects file and then the
 * output file are committed, each only when the result allows it.
 */
#include "cli/BatchConverter.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "cli/ChunkPipeline.h"
#include "cli/ClashingFiles.h"
#include "cli/RunReading.h"
#include "cli/RunReport.h"
#include "cli/SignalCleanup.h"
#include "cli/WritebackSink.h"
#include "core/AtomicFileWriter.h"
#include "core/io/CompressingStream.h"
#include "core/lists/ListLineSource.h"
#include "core/lists/ListRecordWriter.h"
#include "core/conversion/ResultHeadings.h"

namespace orvanta::cli {
namespace {

// The two or four cells of a row, as --output-only asks.
std::span<const std::string_view> RowCells(const std::array<std::string_view, 4>& cells, bool outputOnly) {
  // With --output-only only cells 2 and 3 are kept; otherwise all four go out.
  return outputOnly ? std::span(cells).subspan(2) : std::span(cells);
}

// The first lines a run looks at to settle what its options leave open.
constexpr std::size_t kSampleLines = 200;
// Both limits go to source.sample for the lines ChooseRunReading looks at.
constexpr std::size_t kSampleBytes = 1 << 20;

CoordinateConverter ConverterOf(const ConvertOptions& options) {
  return CoordinateConverter(options.inFormat, options.outFormat, options.from(), options.to());
}

// How the headings and notes name each side's epoch.
std::string EpochName(const std::string& epochText, double julianDate, const ConvertOptions& options) {
  return EpochHeadingText(epochText, julianDate, options.reckoning, options.outFormat.decimalSeparator);
}

void WriteResultHeadings(const ConvertOptions& options, ListLayout layout, ListRecordWriter& writer) {
  auto headings = FramedResultHeadings(
      {options.fromFrame, EpochName(options.fromEpochText, options.fromJulianDate, options)},
      {options.toFrame, EpochName(options.toEpochText, options.toJulianDate, options)});
  // Each heading is passed through HeadingField for the write layout before it is written.
  for (auto& heading : headings) heading = HeadingField(heading, layout);
  writer.write(RowCells({headings[0], headings[1], headings[2], headings[3]}, options.outputOnly));
}

void ReportProblem(std::FILE* errors, const ConvertedChunk::Problem& problem) {
  std::fprintf(errors, "orvanta-convert: line %zu: %s\n", problem.lineNumber, problem.message.c_str());
}

// Writes one converted chunk and reports its problems; a strict run writes
// only what came before the first problem, and false tells the caller to stop.
bool WriteConverted(const ConvertedChunk& converted, bool strict, ListRecordWriter& writer,
                    ListRecordWriter* rejects, std::FILE* errors, StreamResult& result) {
  // Any problem marks the run as not all converted, strict or not.
  if (!converted.problems.empty()) result.allConverted = false;
  if (strict && !converted.problems.empty()) {
    const auto& first = converted.problems.front();
    // recordsBefore is the length of the records text ahead of the first problem, so only those
    // records are written.
    writer.writeRecords(std::string_view(converted.records).substr(0, first.recordsBefore));
    // Rejects run up to the second problem's offset, so the first problem's own rejected line is
    // included; with a single problem all rejects are written.
    const std::size_t rejectEnd =
        converted.problems.size() > 1 ? converted.problems[1].rejectsBefore : converted.rejects.size();
    if (rejects) rejects->writeRecords(std::string_view(converted.rejects).substr(0, rejectEnd));
    ReportProblem(errors, first);
    return false;
  }
  writer.writeRecords(converted.records);
  if (rejects) rejects->writeRecords(converted.rejects);
  for (const auto& problem : converted.problems) ReportProblem(errors, problem);
  // A failed write also returns false.
  return writer.ok();
}

bool OpenFile(std::optional<AtomicFileWriter>& file, const std::string& name, std::FILE* errors) {
  file.emplace(name);
  if (file->open()) return true;
  std::fprintf(errors, "orvanta-convert: cannot create %s: %s\n", name.c_str(), file->error().c_str());
  return false;
}

// The rejects file is put in place whenever the run read and wrote what it
// meant to, a strict run that stopped included: it then holds the line that stopped it.
bool CommitRejects(std::optional<AtomicFileWriter>& rejects, const StreamResult& result,
                   const ConvertOptions& options, std::FILE* errors) {
  // With no rejects file, a failed run or unknown columns nothing is committed; the result is then
  // true unless the run failed.
  if (!rejects || result.failed || result.columnsUnknown) return !result.failed;
  if (rejects->commit()) return true;
  std::fprintf(errors, "orvanta-convert: cannot write %s: %s\n", options.rejectsFile.c_str(),
               rejects->error().c_str());
  return false;
}

// A file named .gz, .xz or .zst is written packed; its packed data ends
// only here, before the file is put in place.
bool FinishPacking(CompressingStream& packing, const std::string& file, std::FILE* errors) {
  if (packing.finish()) return true;
  std::fprintf(errors, "orvanta-convert: cannot write %s: %s\n", file.c_str(), packing.error().c_str());
  return false;
}

}  // namespace

unsigned JobsOf(const ConvertOptions& options) {
  // A positive --jobs count is used as given; otherwise the hardware thread count, at least 1
  // because hardware_concurrency may report 0.
  if (options.jobs > 0) return options.jobs;
  return std::max(1U, std::thread::hardware_concurrency());
}

StreamResult ConvertStream(const ConvertOptions& options, std::FILE* input, std::FILE* output,
                           std::FILE* errors, std::FILE* rejects) {
  ListLineSource source(input, options.layout, ConverterOf(options));
  StreamResult result;
  // Read with what the options leave open settled from the first lines.
  const RunReadingChoice choice = ChooseRunReading(options, source.sample(kSampleLines, kSampleBytes));
  // Checked first, so a read failure is reported as such rather than as a choice error.
  if (source.failed()) {
    std::fprintf(errors, "orvanta-convert: cannot read the input: %s\n", source.error().c_str());
    result.failed = true;
    return result;
  }
  if (!choice.reading) {
    std::fprintf(errors, "orvanta-convert: %s\n", choice.error.c_str());
    // Marked columnsUnknown, not failed: CommitRejects then commits nothing and returns true, and
    // RunConversion commits no output.
    result.columnsUnknown = true;
    return result;
  }
  const RunReading& reading = *choice.reading;
  RunReport::Of(options, choice).Write(errors);
  // Tells the source whether a heading line comes before it reads one.
  source.expectHeading(reading.headingLine);
  ListRecordWriter writer(WritebackSink(output), reading.writeLayout);
  std::optional<ListRecordWriter> rejectWriter;
  // Rejects are written in the read layout, so rejected lines keep the input's shape.
  if (rejects) rejectWriter.emplace(ListRecordWriter::StreamSink(rejects), reading.readLayout);

  const bool haveHeading = reading.headingLine && source.readHeading();
  // Result headings go first, ahead of any kept heading line.
  if (options.header) WriteResultHeadings(options, reading.writeLayout, writer);
  // The heading line, like every line --keep copies, goes out as it came in.
  if (haveHeading && options.keep)
    writer.writeRecords(source.textBeforeHeading() + source.heading() + std::string(kLineEnd));
  // When a heading was read, the rejects file starts with it.
  if (haveHeading && rejectWriter) rejectWriter->writeRecords(source.heading() + std::string(kLineEnd));

  const auto write = [&](const ConvertedChunk& converted) {
    return WriteConverted(converted, options.strict, writer, rejectWriter ? &*rejectWriter : nullptr, errors,
                          result);
  };
  // When the writer has already failed, no chunks are converted and readAll stays true, leaving
  // the failure to the flush check below.
  const bool readAll = !writer.ok() || ConvertChunks(source, options, reading, JobsOf(options), write);
  if (!readAll) {
    std::fprintf(errors, "orvanta-convert: cannot read the input: %s\n", source.error().c_str());
    result.failed = true;
  }
  // The writer's buffer, then the stdio buffer; either failure is reported with errno's text.
  if (!writer.flush() || std::fflush(output) != 0) {
    std::fprintf(errors, "orvanta-convert: cannot write the output: %s\n", std::strerror(errno));
    result.failed = true;
  }
  if (rejectWriter && (!rejectWriter->flush() || std::fflush(rejects) != 0)) {
    std::fprintf(errors, "orvanta-convert: cannot write the rejects: %s\n", std::strerror(errno));
    result.failed = true;
  }
  return result;
}

int RunConversion(const ConvertOptions& options, std::FILE* standardInput, std::FILE* standardOutput,
                  std::FILE* errors) {
  // Exit status 2, before anything is opened.
  if (const auto clash = ClashingFiles(options, standardInput, standardOutput)) {
    std::fprintf(errors, "orvanta-convert: %s\n", clash->c_str());
    return 2;
  }
  std::FILE* input = standardInput;
  if (options.inputFile != "-") {
    input = std::fopen(options.inputFile.c_str(), "rb");
    if (!input) {
      std::fprintf(errors, "orvanta-convert: cannot open %s: %s\n", options.inputFile.c_str(),
                   std::strerror(errno));
      return 1;
    }
  }
  // Closes a file opened here on every return path, never the standard input it was given.
  struct Closer {
    std::FILE* file;
    std::FILE* standard;
    ~Closer() {
      if (file != standard) std::fclose(file);
    }
  } closeInput{input, standardInput};

  std::optional<AtomicFileWriter> rejects;
  // Rejects are opened before the output; failing to create either ends the run with status 1.
  if (!options.rejectsFile.empty() && !OpenFile(rejects, options.rejectsFile, errors)) return 1;
  CompressingStream rejectStream(rejects ? rejects->stream() : nullptr,
                                 CompressionOfName(options.rejectsFile));

  std::optional<AtomicFileWriter> writer;
  if (!options.outputFile.empty() && !OpenFile(writer, options.outputFile, errors)) return 1;
  CompressingStream output(writer ? writer->stream() : standardOutput, CompressionOfName(options.outputFile));
  // A null stream means packing could not start; the message gives the output's error when its
  // stream is null, else the rejects'.
  if (!output.stream() || (rejects && !rejectStream.stream())) {
    std::fprintf(errors, "orvanta-convert: cannot pack the output: %s\n",
                 (output.stream() ? rejectStream : output).error().c_str());
    return 1;
  }
  // Both writers' temporary files, empty paths where a writer is absent, handed over before
  // conversion writes to them.
  const SignalCleanup cleanup(writer ? writer->temporaryFile() : std::filesystem::path(),
                              rejects ? rejects->temporaryFile() : std::filesystem::path());
  StreamResult result = ConvertStream(options, input, output.stream(), errors, rejectStream.stream());
  // Packed data must end before any commit; if the output's finish fails, the rejects' finish is
  // not attempted.
  if (!FinishPacking(output, options.outputFile, errors) ||
      (rejects && !FinishPacking(rejectStream, options.rejectsFile, errors)))
    result.failed = true;
  // Rejects are committed before the output is judged, so a strict run that stopped still keeps
  // them.
  if (!CommitRejects(rejects, result, options, errors)) return 1;
  if (!writer) return result.exitStatus();
  // A failed read or write, or a strict run that stopped early, leaves no
  // file behind; otherwise the rows that converted are kept, as on standard
  // output.
  if (result.columnsUnknown) return result.exitStatus();
  // No output file is committed after a failure or, in a strict run, after any problem.
  if (result.failed || (options.strict && !result.allConverted)) return 1;
  if (!writer->commit()) {
    std::fprintf(errors, "orvanta-convert: cannot write %s: %s\n", options.outputFile.c_str(),
                 writer->error().c_str());
    return 1;
  }
  return result.exitStatus();
}

}  // namespace orvanta::cli
