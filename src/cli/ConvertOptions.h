#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/epochs/EpochPresets.h"
#include "core/epochs/ExactEpochs.h"
#include "core/formats/RADecFormat.h"
#include "core/frames/FrameConversion.h"
#include "core/lists/ListLayout.h"

namespace orvanta::cli {

enum class Action { Convert, Help, Version, ListFormats };

// A column named on the command line: by its 1-based number, or (with a
// heading line) by its heading; given is false for a column left to its
// default.
struct ColumnOption {
  std::size_t number = 0;  // 0 when named
  std::string name;
  bool given = false;
};

// Everything one run of orvanta-convert needs, with the defaults it has when
// the option is not given.
struct ConvertOptions {
  Action action = Action::Convert;
  std::string inputFile = "-";          // "-" is standard input
  std::vector<std::string> inputFiles;  // every FILE named, in order (several with --output-dir)
  std::string outputFile;               // "" is standard output
  std::string outputFolder;             // --output-dir: "" for none
  double fromJulianDate = 2451544.5;    // J2000.0
  double toJulianDate = 2451544.5;      // J2000.0
  RADecFormat inFormat;                 // the default descriptor
  RADecFormat outFormat;
  ListLayout layout = ListLayout::Tab;
  bool header = false;
  bool outputOnly = false;
  bool strict = false;
  std::string decimalSeparator;                       // "" takes the environment's locale
  ReferenceFrame fromFrame = kDefaultReferenceFrame;  // FK5
  ReferenceFrame toFrame = kDefaultReferenceFrame;
  EpochReckoning reckoning = EpochReckoning::CalendarDates;  // --exact-epochs: ExactEpochs
  double observedBesselianYear = kB1950BesselianYear;        // FK4 epoch of observation
  bool fromEpochGiven = false;
  bool toEpochGiven = false;
  bool observedGiven = false;
  ColumnOption raColumn{1, "", false};
  ColumnOption decColumn{2, "", false};
  bool heading = false;     // the first input line is a heading
  bool keep = false;        // every input field written, RA and Dec replaced
  std::string rejectsFile;  // "" for none
  unsigned jobs = 0;        // 0: one per processor core

  // The two sides as the conversion takes them.
  FramedEpoch from() const { return {fromFrame, fromJulianDate}; }
  FramedEpoch to() const { return {toFrame, toJulianDate}; }
  // True when the run asks for anything beyond FK5 with calendar-date presets.
  bool framed() const;
};

struct ParsedOptions {
  std::optional<ConvertOptions> options;  // set when the command line is usable
  std::string error;                      // a usage error otherwise
};

// Reads the command line (without the program name). Epochs, formats and the
// layout are checked here, before any input is read.
ParsedOptions ParseConvertOptions(const std::vector<std::string>& arguments);

// Reads a format given as its five serialised fields separated by TAB or "|";
// nullopt with error set for a layout name the catalogue does not have, a
// flag other than Y or N, or decimals outside 0 to 8.
std::optional<RADecFormat> ParseFormatOption(const std::string& text, std::string& error);

std::string UsageText();
std::string FormatListText();

// One option as --help shows it, for the manual page.
struct OptionDescription {
  std::string_view group;  // the heading the option starts, "" when it goes on under the one before
  std::string_view shortName;
  std::string_view longName;
  std::string_view valueName;
  std::vector<std::string_view> helpLines;
  std::string_view defaultText;
};
// Every option in the order and groups of --help.
std::vector<OptionDescription> OptionDescriptions();
// What each exit status means, as --help ends.
std::string_view ExitStatusText();

}  // namespace orvanta::cli
