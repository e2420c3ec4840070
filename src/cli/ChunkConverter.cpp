#include "cli/ChunkConverter.h"

#include <algorithm>
#include <charconv>

#include "core/lists/CommaSeparated.h"
#include "core/TrimBlanks.h"
#include "core/lists/ListRecordAppender.h"

namespace orvanta::cli {
namespace {

CoordinateConverter ReadingConverter(const ConvertOptions& options, const RunReading& reading) {
  CoordinateConverter converter(reading.inFormat, options.outFormat, options.from(), options.to());
  converter.ReadInputIn(reading.notation);
  if (reading.motion.any()) converter.MoveStars(options.observedEpoch(), options.atEpoch(), options.keep);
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

// A field written in place of the text read: RA, Dec or a motion value.
struct Replacement {
  Extent extent;
  int what;  // kRA, kDec, or the motion value's index
};
constexpr int kRA = -2;
constexpr int kDec = -1;

// A motion written back with as many decimals as it was read with, and at
// least three: a change of frame turns whole numbers into fractions.
void AppendMotion(std::string& records, double value, std::string_view read) {
  const std::size_t point = read.find_first_of(".,");
  const int decimals = std::max<int>(3, point == std::string_view::npos ? 0 : int(read.size() - point - 1));
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  records.append(buffer, result.ptr);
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
      keepRejects(!options.rejectsFile.empty()) {
  lines.ReadMotionFrom(reading.motion);
}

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

// The line exactly as it came, but for the RA and Dec fields, and the
// motion fields of a star that moved.
void ChunkConverter::appendKept(std::string_view line, const ListLineConverter::Position& position,
                                std::string& records) {
  const ListFields& fields = lines.lastFields();
  const ListColumns& columns = lines.chosenColumns();
  Replacement replaced[6];
  std::size_t count = 0;
  replaced[count++] = {ExtentOf(fields, line, columns.raColumn, columns.raFields), kRA};
  replaced[count++] = {ExtentOf(fields, line, columns.decColumn, columns.decFields), kDec};
  const MotionColumns& motion = lines.motionColumnsRead();
  const std::optional<std::size_t> motionColumns[] = {motion.pmRa, motion.pmDec, motion.parallax,
                                                      motion.radialVelocity};
  if (position.motion.any())
    for (int i = 0; i < 4; ++i)
      if (motionColumns[i] && *motionColumns[i] < fields.size() &&
          !TrimBlanks(fields[*motionColumns[i]]).empty())
        replaced[count++] = {ExtentOf(fields, line, *motionColumns[i], 1), i};
  // At most six fields, mostly in order already: an insertion sort, which
  // also spares GCC's false array-bounds warning on std::sort's inner loop.
  for (std::size_t i = 1; i < count; ++i)
    for (std::size_t j = i; j > 0 && replaced[j].extent.begin < replaced[j - 1].extent.begin; --j)
      std::swap(replaced[j], replaced[j - 1]);
  const double moved[] = {position.movedMotion.pmRaCosDecMasPerYear, position.movedMotion.pmDecMasPerYear,
                          position.movedMotion.parallaxMas, position.movedMotion.radialVelocityKmPerSecond};
  std::size_t written = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const Replacement& field = replaced[i];
    records.append(line.substr(written, field.extent.begin - written));
    if (field.what < 0)
      appendValue(field.what == kRA, field.what == kRA ? position.precessed.Left : position.precessed.Right,
                  records);
    else
      AppendMotion(records, moved[field.what], TrimBlanks(fields[*motionColumns[field.what]]));
    written = field.extent.end;
  }
  records.append(line.substr(written));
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
