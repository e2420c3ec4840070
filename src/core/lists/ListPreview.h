#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/formats/RADecFormat.h"
#include "core/lists/ListColumns.h"
#include "core/lists/ListLayout.h"

namespace orvanta {

// How one field read as a coordinate: the value as the output format writes
// it, or the reader's message.
struct CoordinateReading {
  bool readable = false;
  std::string text;
};

// The first lines of a list file, split, for an import preview: the fields
// of each line, whether the first line is a heading, the RA and Dec columns
// to propose and how each line's RA and Dec fields read. Reading goes the
// way an import reads (typographic characters included), so what the
// preview shows is what the import gives.
class ListPreview {
public:
  ListPreview(std::span<const std::string> lines, ListLayout layout);

  std::size_t lineCount() const { return lineFields.size(); }
  const std::vector<std::string>& fields(std::size_t line) const { return lineFields[line]; }
  // The most fields any previewed line has.
  std::size_t columnCount() const;

  // True when the first line does not read as a coordinate pair in the
  // chosen columns (a missing field counts as unreadable).
  bool firstLineIsHeading(const ListColumns& columns, const RADecFormat& inFormat) const;
  // The RA and Dec columns the first line names by the usual heading names.
  ColumnGuess guessColumns() const;
  // What to propose: the guessed columns when the first line is a heading
  // that names both, the first two columns otherwise.
  ListColumns proposedColumns() const;
  // Whether an import should show the preview at all: the first line does
  // not read as a pair in the first two columns, or a line has more than two
  // fields. A plain two-column file imports without a question.
  bool needsChoice(const RADecFormat& inFormat) const;

  CoordinateReading readRA(std::size_t line, std::size_t column, const RADecFormat& inFormat,
                           const RADecFormat& outFormat) const {
    return read(line, column, true, inFormat, outFormat);
  }
  CoordinateReading readDec(std::size_t line, std::size_t column, const RADecFormat& inFormat,
                            const RADecFormat& outFormat) const {
    return read(line, column, false, inFormat, outFormat);
  }

private:
  CoordinateReading read(std::size_t line, std::size_t column, bool isRA, const RADecFormat& inFormat,
                         const RADecFormat& outFormat) const;

  std::vector<std::vector<std::string>> lineFields;
};

// The layout a preview reads the lines in: the chosen one, unless it leaves
// every line a single field while comma or tab (tried in that order) splits
// every non-blank line into two or more - a catalogue's usual layouts. A
// space-separated reading is never guessed: blanks also stand inside fields.
ListLayout PreviewLayout(std::span<const std::string> lines, ListLayout chosen);

// The first maxLines lines of a file as text, as an import reads them;
// nullopt with error set when the file cannot be read or is not a regular
// file (see OpenRegularFile).
std::optional<std::vector<std::string>> ReadFirstLines(const std::filesystem::path& file,
                                                       std::size_t maxLines, std::string& error);

}  // namespace orvanta
