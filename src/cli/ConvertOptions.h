#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/conversion/FrameEpochOptions.h"
#include "core/formats/RADecFormat.h"
#include "core/frames/FrameConversion.h"
#include "core/lists/ListLayout.h"

namespace orvanta::cli {

enum class Action { Convert, Help, Version, ListFormats };

// A column named on the command line: by its 1-based number (or a span of
// numbers, "1-3", for a value written over several fields), or (with a
// heading line) by its heading; given is false for a column left to its
// default.
struct ColumnOption {
  std::size_t number = 0;  // 0 when named
  std::size_t fields = 1;  // how many fields from number on
  std::string name;
  bool given = false;
};

// Everything one run of orvanta-convert needs, with the defaults it has when
// the option is not given: the frames and epochs (--from, --to, --from-frame,
// --to-frame, --exact-epochs, --observed, --at) as FrameEpochOptions reads
// them, and the rest.
struct ConvertOptions : FrameEpochOptions {
  Action action = Action::Convert;
  std::string inputFile = "-";          // "-" is standard input
  std::vector<std::string> inputFiles;  // every FILE named, in order (several with --output-dir)
  std::string outputFile;               // "" is standard output
  std::string outputFolder;             // --output-dir: "" for none
  RADecFormat inFormat;                 // the default descriptor
  RADecFormat outFormat;
  ListLayout layout = ListLayout::Tab;
  bool layoutAuto = false;    // --layout auto: found from the first lines
  bool inFormatAuto = false;  // --in-format auto: found from the first lines
  bool header = false;
  bool outputOnly = false;
  bool strict = false;
  std::string decimalSeparator;  // "" takes the environment's locale
  ColumnOption raColumn{1, 1, "", false};
  ColumnOption decColumn{2, 1, "", false};
  // Motion columns: none unless given (or, with --heading, found by heading).
  ColumnOption pmRaColumn;
  ColumnOption pmDecColumn;
  ColumnOption parallaxColumn;
  ColumnOption radialVelocityColumn;
  bool heading = false;     // the first input line is a heading
  bool keep = false;        // every input field written, RA and Dec replaced
  std::string rejectsFile;  // "" for none
  unsigned jobs = 0;        // 0: one per processor core

  bool anyAuto() const { return layoutAuto || inFormatAuto; }
};

// A format as --in-format and --out-format take it: "HH MM SS|+DD MM SS|N|1|0".
std::string FormatOptionText(const RADecFormat& format);

struct ParsedOptions {
  std::optional<ConvertOptions> options;  // set when the command line is usable
  std::string error;                      // a usage error otherwise
};

// Reads the command line (without the program name). Epochs, formats and the
// layout are checked here, before any input is read.
ParsedOptions ParseConvertOptions(const std::vector<std::string>& arguments);

// Reads a format given as its five serialised fields separated by TAB or "|";
// nullopt with error set for a layout name the catalogue does not have, a
// flag other than Y or N, or decimals outside 0 to kMostFormatDecimals.
std::optional<RADecFormat> ParseFormatOption(const std::string& text, std::string& error);

}  // namespace orvanta::cli
