#include "cli/ChunkConverter.h"

#include "core/lists/CommaSeparated.h"
#include "core/lists/ListRecordAppender.h"

namespace orvanta::cli {
namespace {

CoordinateConverter ReadingConverter(const ConvertOptions& options, const RunReading& reading) {
  CoordinateConverter converter(reading.inFormat, options.outFormat, options.from(), options.to());
  converter.ReadInputIn(reading.notation);
  return converter;
}

// Where a span of fields stands in the line: from the first one's first
// byte to the last one's last, quotes included, blanks around left out.
struct Extent {
  std::size_t begin;
  std::size_t end;
};

Extent ExtentOf(const ListFields& fields, std::string_view line, std::size_t column, std::size_t count) {
  const std::string_view first = fields.raw(column);
  const std::string_view last = fields.raw(column + count - 1);
  return {static_cast<std::size_t>(first.data() - line.data()),
          static_cast<std::size_t>(last.data() + last.size() - line.data())};
}

}  // namespace

void ConvertedChunk::clear() {
  records.clear();
  rejects.clear();
  problems.clear();
}

ChunkConverter::ChunkConverter(const ConvertOptions& options, const RunReading& reading)
    : lines(reading.readLayout, ReadingConverter(options, reading), reading.columns, options.keep),
      layout(reading.writeLayout),
      outputOnly(options.outputOnly),
      keep(options.keep),
      keepRejects(!options.rejectsFile.empty()) {}

// A converted value in place of the fields it was read from, quoted where a
// comma-separated field needs it (a decimal comma).
void ChunkConverter::appendValue(bool isRA, double value, std::string& records) {
  const PreparedFormat& output = lines.converter().outputFormat();
  const std::size_t start = records.size();
  if (isRA)
    output.AppendRA(records, value);
  else
    output.AppendDec(records, value);
  if (layout != ListLayout::Comma || !CommaFieldNeedsQuotes(std::string_view(records).substr(start), false))
    return;
  const std::string text = records.substr(start);
  records.resize(start);
  AppendQuotedCommaField(records, text);
}

// The line exactly as it came, but for the RA and Dec fields.
void ChunkConverter::appendKept(std::string_view line, const ListLineConverter::Position& position,
                                std::string& records) {
  const ListFields& fields = lines.lastFields();
  const ListColumns& columns = lines.chosenColumns();
  const Extent ra = ExtentOf(fields, line, columns.raColumn, columns.raFields);
  const Extent dec = ExtentOf(fields, line, columns.decColumn, columns.decFields);
  const bool raFirst = ra.begin < dec.begin;
  const Extent& first = raFirst ? ra : dec;
  const Extent& second = raFirst ? dec : ra;
  records.append(line.substr(0, first.begin));
  appendValue(raFirst, raFirst ? position.precessed.Left : position.precessed.Right, records);
  records.append(line.substr(first.end, second.begin - first.end));
  appendValue(!raFirst, raFirst ? position.precessed.Right : position.precessed.Left, records);
  records.append(line.substr(second.end));
}

// The cells are written straight into the records: the input cells (the
// text read, written back in the input format) only when they are shown.
void ChunkConverter::appendRecord(std::string_view line, const ListLineConverter::Position& position,
                                  std::string& records) {
  if (layout == ListLayout::None) {
    records.append(kLineEnd);
    return;
  }
  if (keep) {
    appendKept(line, position, records);
    records.append(kLineEnd);
    return;
  }
  const PreparedFormat& input = lines.converter().inputFormat();
  const PreparedFormat& output = lines.converter().outputFormat();
  ListRecordAppender record(records, layout, outputOnly ? 2 : 4);
  if (!outputOnly) {
    input.AppendRA(record.beginField(), position.read.Left);
    record.endField();
    input.AppendDec(record.beginField(), position.read.Right);
    record.endField();
  }
  output.AppendRA(record.beginField(), position.precessed.Left);
  record.endField();
  output.AppendDec(record.beginField(), position.precessed.Right);
  record.endField();
  records.append(kLineEnd);
}

void ChunkConverter::convertLine(std::string_view line, bool cutForLength, std::size_t lineNumber,
                                 ConvertedChunk& converted) {
  const LineOutcome outcome = lines.ReadPosition(line, cutForLength, position, problem);
  if (outcome == LineOutcome::Converted) {
    appendRecord(line, position, converted.records);
    return;
  }
  if (outcome == LineOutcome::NotData) {
    if (keep) converted.records.append(line).append(kLineEnd);
    return;
  }
  converted.problems.push_back({lineNumber, problem, converted.records.size(), converted.rejects.size()});
  if (keepRejects) converted.rejects.append(line).append(kLineEnd);
}

void ChunkConverter::convert(const LineChunk& chunk, ConvertedChunk& converted) {
  converted.clear();
  for (std::size_t i = 0; i < chunk.size(); ++i)
    convertLine(chunk.line(i), chunk.cutForLength(i), chunk.lineNumber(i), converted);
}

}  // namespace orvanta::cli
