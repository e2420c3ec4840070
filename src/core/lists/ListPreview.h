#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/formats/PreparedFormat.h"
#include "core/formats/RADecFormat.h"
#include "core/lists/ListColumns.h"
#include "core/lists/ListLayout.h"

namespace orvanta {

// How one value of a previewed line read: as the input layout writes it,
// with every digit that was read, or the reader's message.
struct CoordinateReading {
  bool readable = false;
  std::string text;
};

struct PreviewLineReading {
  CoordinateReading ra;
  CoordinateReading dec;
  bool notData = false;  // a blank or comment line: nothing is read
};

// The first lines of a list file as an import preview shows them: split in
// a layout, and read line by line with a choice of columns, format and
// notation exactly as the import reads them (ListLineConverter), so that what
// the preview shows is what the import gives.
class ListPreview {
public:
  ListPreview(std::vector<std::string> lines, ListLayout layout);

  const std::vector<std::string>& lines() const { return text; }
  ListLayout layout() const { return splitIn; }
  std::size_t lineCount() const { return lineFields.size(); }
  const std::vector<std::string>& fields(std::size_t line) const { return lineFields[line]; }
  // The most fields any previewed line but a blank or comment one has (such
  // a line is one field, as it stands).
  std::size_t columnCount() const;
  // The line a heading would be: the first that is not blank or a comment.
  std::optional<std::size_t> firstDataLine() const;

  PreviewLineReading read(std::size_t line, const ListColumns& columns, const RADecFormat& inFormat,
                          const InputNotation& notation = {}) const;

private:
  std::vector<std::string> text;
  ListLayout splitIn;
  std::vector<std::vector<std::string>> lineFields;
};

// The first maxLines lines of a file as text, as an import reads them;
// nullopt with error set when the file cannot be read or is not a regular
// file (see OpenRegularFile).
std::optional<std::vector<std::string>> ReadFirstLines(const std::filesystem::path& file,
                                                       std::size_t maxLines, std::string& error);

}  // namespace orvanta
