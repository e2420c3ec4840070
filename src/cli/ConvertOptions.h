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
// the option is not given.
struct ConvertOptions {
  Action action = Action::Convert;
  std::string inputFile = "-";            // "-" is standard input
  std::vector<std::string> inputFiles;    // every FILE named, in order (several with --output-dir)
  std::string outputFile;                 // "" is standard output
  std::string outputFolder;               // --output-dir: "" for none
  double fromJulianDate = 2451544.5;      // J2000.0
  double toJulianDate = 2451544.5;        // J2000.0
  std::string fromEpochText = "J2000.0";  // as given, for the headings and notes
  std::string toEpochText = "J2000.0";
  RADecFormat inFormat;  // the default descriptor
  RADecFormat outFormat;
  ListLayout layout = ListLayout::Tab;
  bool layoutAuto = false;    // --layout auto: found from the first lines
  bool inFormatAuto = false;  // --in-format auto: found from the first lines
  bool header = false;
  bool outputOnly = false;
  bool strict = false;
  std::string decimalSeparator;                       // "" takes the environment's locale
  ReferenceFrame fromFrame = kDefaultReferenceFrame;  // FK5
  ReferenceFrame toFrame = kDefaultReferenceFrame;
  // ExactEpochs with --exact-epochs, or when a frame other than FK5 is in play.
  EpochReckoning reckoning = EpochReckoning::CalendarDates;
  double observedBesselianYear = kB1950BesselianYear;  // FK4 epoch of observation
  bool fromEpochGiven = false;
  bool toEpochGiven = false;
  bool observedGiven = false;
  ColumnOption raColumn{1, 1, "", false};
  ColumnOption decColumn{2, 1, "", false};
  // Motion columns: none unless given (or, with --heading, found by heading).
  ColumnOption pmRaColumn;
  ColumnOption pmDecColumn;
  ColumnOption parallaxColumn;
  ColumnOption radialVelocityColumn;
  // --observed as a Julian date: when the input positions hold.
  double observedJulianDate = 0;
  // --at: when the output positions hold.
  double atJulianDate = 0;
  bool atGiven = false;
  bool heading = false;     // the first input line is a heading
  bool keep = false;        // every input field written, RA and Dec replaced
  std::string rejectsFile;  // "" for none
  unsigned jobs = 0;        // 0: one per processor core

  // The two sides as the conversion takes them.
  FramedEpoch from() const { return {fromFrame, fromJulianDate, observedBesselianYear}; }
  FramedEpoch to() const { return {toFrame, toJulianDate, observedBesselianYear}; }
  // True when the run asks for anything beyond FK5 with calendar-date presets.
  bool framed() const;
  bool anyAuto() const { return layoutAuto || inFormatAuto; }
  // When the input positions hold: --observed, else the input equinox's
  // epoch (B1950.0 for FK4, J2000.0 for ICRS and Galactic), a B or J epoch
  // taken as the exact epoch whatever the reckoning.
  double observedEpoch() const;
  // When the output positions hold: --at, else the output equinox's epoch,
  // or for ICRS and Galactic output the input's.
  double atEpoch() const;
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
