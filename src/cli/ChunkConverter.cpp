#include "cli/ChunkConverter.h"

#include "core/lists/CommaSeparated.h"
#include "core/lists/ListRecordAppender.h"

namespace orvanta::cli {

void ConvertedChunk::clear() {
  records.clear();
  rejects.clear();
  problems.clear();
}

ChunkConverter::ChunkConverter(const ConvertOptions& options, const ListColumns& columns)
    : lines(options.layout,
            CoordinateConverter(options.inFormat, options.outFormat, options.from(), options.to(),
                                options.observedBesselianYear),
            columns),
      layout(options.layout),
      outputOnly(options.outputOnly),
      keep(options.keep),
      keepRejects(!options.rejectsFile.empty()) {}

// The cells are written straight into the records: the input cells (the
// text read, written back in the input format) only when they are shown.
void ChunkConverter::appendRecord(std::string_view line, const ListLineConverter::Position& position,
                                  std::string& records) {
  if (layout == ListLayout::None) {
    records.append(kLineEnd);
    return;
  }
  const PreparedFormat& input = lines.converter().inputFormat();
  const PreparedFormat& output = lines.converter().outputFormat();
  if (keep) {
    const ListFields& fields = lines.lastFields();
    const ListColumns& columns = lines.chosenColumns();
    const bool emptyLast = layout == ListLayout::Comma && EndsWithEmptyCommaField(line);
    ListRecordAppender record(records, layout, fields.size() + (emptyLast ? 1 : 0));
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (i == columns.raColumn)
        output.AppendRA(record.beginField(), position.precessed.Left);
      else if (i == columns.decColumn)
        output.AppendDec(record.beginField(), position.precessed.Right);
      else
        record.beginField().append(fields[i]);
      record.endField();
    }
    if (emptyLast) record.appendField({});
  } else {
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
  }
  records.append(kLineEnd);
}

void ChunkConverter::convertLine(std::string_view line, bool cutForLength, std::size_t lineNumber,
                                 ConvertedChunk& converted) {
  if (lines.ReadPosition(line, cutForLength, position, problem) == LineOutcome::Converted) {
    appendRecord(line, position, converted.records);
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
