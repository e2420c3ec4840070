/*
 * Splits the sampled lines once for display and reads a chosen line on demand through a fresh
 * ListLineConverter, so the preview and the import share one reading path. lineFields runs
 * parallel to text, one entry per line. read() turns the converter's messages and texts into
 * CoordinateReading values, and ReadFirstLines gathers the lines from a file.
 */
#include "core/lists/ListPreview.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/formats/NotationGuess.h"
#include "core/lists/LineReader.h"
#include "core/lists/ListLineConverter.h"
#include "core/RegularFile.h"

namespace orvanta {
namespace {

constexpr std::string_view kMissingField = "No such field";
constexpr double kJ2000 = 2451545.0;  // any epoch: the preview reads, it does not precess

CoordinateReading Reading(std::string_view message, std::string_view text, double value, bool isRA,
                          const RADecFormat& inFormat, const PreparedFormat& input) {
  if (!message.empty())
    return {false,
            std::string(message) + ReadsAsHint(text, isRA, isRA ? input.raReading() : input.decReading(),
                                               input.ReadingSeparator())};
  // A readable value is written back in the input format, with its decimals set to the count
  // DecimalsWritten finds in the text, so a value typed with two decimals is shown with two.
  RADecFormat shown = inFormat;
  const std::int64_t digits = DecimalsWritten(text, input.ReadingSeparator());
  (isRA ? shown.RADecimals : shown.DecDecimals) = digits;
  return {true, isRA ? shown.ExportRA(value) : shown.ExportDec(value)};
}

}  // namespace

ListPreview::ListPreview(std::vector<std::string> lines, ListLayout layout)
    : text(std::move(lines)), splitIn(layout) {
  // One splitter and one field list serve every line; each field is copied into a string kept with
  // the preview.
  ListLineSplitter splitter(layout);
  ListFields split;
  // A blank or comment line is not split: it is one text, as it stands.
  for (const std::string& line : text) {
    auto& fields = lineFields.emplace_back();
    if (IsNotDataLine(line)) {
      fields.push_back(line);
      continue;
    }
    splitter.split(line, split);
    for (std::size_t i = 0; i < split.size(); ++i) fields.emplace_back(split[i]);
  }
}

std::size_t ListPreview::columnCount() const {
  // Blank and comment lines are left out, since each of them counts as one field whatever its
  // width.
  std::size_t most = 0;
  for (std::size_t line = 0; line < text.size(); ++line)
    if (!IsNotDataLine(text[line])) most = std::max(most, lineFields[line].size());
  return most;
}

std::optional<std::size_t> ListPreview::firstDataLine() const {
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!IsNotDataLine(text[i])) return i;
  return std::nullopt;
}

// line must be below lineCount(). A converter is built for each call, so columns, format and
// notation can change between calls with no state left from earlier lines.
PreviewLineReading ListPreview::read(std::size_t line, const ListColumns& columns,
                                     const RADecFormat& inFormat, const InputNotation& notation) const {
  PreviewLineReading reading;
  if (IsNotDataLine(text[line])) {
    reading.notData = true;
    return reading;
  }
  CoordinateConverter coordinates(inFormat, inFormat, kJ2000, kJ2000);
  coordinates.ReadInputIn(notation);
  ListLineConverter converter(splitIn, std::move(coordinates), columns);
  ListLineConverter::Position position;
  std::string problem;
  const LineOutcome outcome = converter.ReadPosition(text[line], false, position, problem);
  const std::size_t count = lineFields[line].size();
  if (outcome == LineOutcome::Skipped) {
    // The import skips the line: a value that is there says why.
    const bool raThere = columns.raColumn + columns.raFields <= count;
    const bool decThere = columns.decColumn + columns.decFields <= count;
    reading.ra = {false, raThere ? problem : std::string(kMissingField)};
    reading.dec = {false, decThere ? problem : std::string(kMissingField)};
    return reading;
  }
  const ReaderMessages& messages = converter.lastMessages();
  const PreparedFormat& input = converter.converter().inputFormat();
  // position.read is shown only when the reader left no message, so an Unreadable value shows its
  // message instead.
  reading.ra = Reading(messages.ra, converter.lastRAText(), position.read.Left, true, inFormat, input);
  reading.dec = Reading(messages.dec, converter.lastDecText(), position.read.Right, false, inFormat, input);
  return reading;
}

std::optional<std::vector<std::string>> ReadFirstLines(const std::filesystem::path& file,
                                                       std::size_t maxLines, std::string& error) {
  std::FILE* stream = OpenRegularFileStream(file, error);
  if (!stream) return std::nullopt;
  std::vector<std::string> lines;
  LineReader reader(stream);
  std::string_view line;
  while (lines.size() < maxLines && reader.next(line)) lines.emplace_back(line);
  // The stream is closed on success and on failure alike; a read error discards the lines already
  // gathered.
  const bool failed = reader.failed();
  if (failed) error = reader.error();
  std::fclose(stream);
  if (failed) return std::nullopt;
  return lines;
}

}  // namespace orvanta
