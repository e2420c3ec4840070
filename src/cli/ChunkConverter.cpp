#include "cli/ChunkConverter.h"

#include <array>

#include "core/lists/CommaSeparated.h"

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

void ChunkConverter::appendRecord(std::string_view line, const ResultRow& converted, std::string& records) {
  if (keep) {
    const ListFields& fields = lines.lastFields();
    const ListColumns& columns = lines.chosenColumns();
    cells.assign(fields.size(), {});
    for (std::size_t i = 0; i < fields.size(); ++i) cells[i] = fields[i];
    cells[columns.raColumn] = converted.outputRA;
    cells[columns.decColumn] = converted.outputDec;
    if (layout == ListLayout::Comma && EndsWithEmptyCommaField(line)) cells.emplace_back();
    AppendListRecord(records, cells, layout);
  } else {
    const std::array<std::string_view, 4> four{converted.inputRA, converted.inputDec, converted.outputRA,
                                               converted.outputDec};
    AppendListRecord(records, outputOnly ? std::span(four).subspan(2) : std::span(four), layout);
  }
  records.append(kLineEnd);
}

void ChunkConverter::convert(const LineChunk& chunk, ConvertedChunk& converted) {
  converted.clear();
  for (std::size_t i = 0; i < chunk.size(); ++i) {
    const std::string_view line = chunk.line(i);
    if (lines.ConvertRead(line, chunk.cutForLength(i), row, problem) == LineOutcome::Converted) {
      appendRecord(line, row, converted.records);
      continue;
    }
    converted.problems.push_back(
        {chunk.lineNumber(i), problem, converted.records.size(), converted.rejects.size()});
    if (keepRejects) converted.rejects.append(line).append(kLineEnd);
  }
}

}  // namespace orvanta::cli
