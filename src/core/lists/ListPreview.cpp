#include "core/lists/ListPreview.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/formats/TypographicText.h"
#include "core/lists/LineReader.h"

namespace orvanta {
namespace {

constexpr std::string_view kMissingField = "No such field";

// The fewest fields a non-blank line splits into; 0 without such a line.
std::size_t FewestFields(std::span<const std::string> lines, ListLayout layout) {
  ListLineSplitter splitter(layout);
  ListFields split;
  std::size_t fewest = 0;
  bool any = false;
  for (const std::string& line : lines) {
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    splitter.split(line, split);
    fewest = any ? std::min(fewest, split.size()) : split.size();
    any = true;
  }
  return fewest;
}

}  // namespace

ListLayout PreviewLayout(std::span<const std::string> lines, ListLayout chosen) {
  if (FewestFields(lines, chosen) != 1 || ListPreview(lines, chosen).columnCount() != 1) return chosen;
  for (const ListLayout other : {ListLayout::Comma, ListLayout::Tab})
    if (other != chosen && FewestFields(lines, other) >= 2) return other;
  return chosen;
}

ListPreview::ListPreview(std::span<const std::string> lines, ListLayout layout) {
  ListLineSplitter splitter(layout);
  ListFields split;
  for (const std::string& line : lines) {
    splitter.split(line, split);
    auto& fields = lineFields.emplace_back();
    for (std::size_t i = 0; i < split.size(); ++i) fields.emplace_back(split[i]);
  }
}

std::size_t ListPreview::columnCount() const {
  std::size_t most = 0;
  for (const auto& fields : lineFields) most = std::max(most, fields.size());
  return most;
}

bool ListPreview::firstLineIsHeading(const ListColumns& columns, const RADecFormat& inFormat) const {
  if (lineFields.empty()) return false;
  return !readRA(0, columns.raColumn, inFormat, inFormat).readable ||
         !readDec(0, columns.decColumn, inFormat, inFormat).readable;
}

ColumnGuess ListPreview::guessColumns() const {
  if (lineFields.empty()) return {};
  return GuessCoordinateColumns(lineFields.front());
}

ListColumns ListPreview::proposedColumns() const {
  const ColumnGuess guess = guessColumns();
  if (!guess.found()) return {};
  return {*guess.ra.column, *guess.dec.column, std::nullopt};
}

bool ListPreview::needsChoice(const RADecFormat& inFormat) const {
  return firstLineIsHeading({}, inFormat) || columnCount() > 2;
}

CoordinateReading ListPreview::read(std::size_t line, std::size_t column, bool isRA,
                                    const RADecFormat& inFormat, const RADecFormat& outFormat) const {
  const auto& fields = lineFields[line];
  if (column >= fields.size()) return {false, std::string(kMissingField)};
  std::string plain;
  CoordinateReading reading;
  const std::string_view read = PlainTypography(fields[column], plain);
  const double value = isRA ? inFormat.ImportRA(read, reading.text) : inFormat.ImportDec(read, reading.text);
  reading.readable = reading.text.empty();
  if (!reading.readable)
    QuoteOriginal(reading.text, read, fields[column]);
  else
    reading.text = isRA ? outFormat.ExportRA(value) : outFormat.ExportDec(value);
  return reading;
}

std::optional<std::vector<std::string>> ReadFirstLines(const std::filesystem::path& file,
                                                       std::size_t maxLines, std::string& error) {
  std::FILE* stream = std::fopen(file.c_str(), "rb");
  if (!stream) {
    error = std::strerror(errno);
    return std::nullopt;
  }
  std::vector<std::string> lines;
  LineReader reader(stream);
  std::string_view line;
  while (lines.size() < maxLines && reader.next(line)) lines.emplace_back(line);
  const bool failed = reader.failed();
  if (failed) error = reader.error();
  std::fclose(stream);
  if (failed) return std::nullopt;
  return lines;
}

}  // namespace orvanta
