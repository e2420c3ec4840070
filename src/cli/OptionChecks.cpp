#include "cli/OptionChecks.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <string_view>
#include <vector>

#include "core/TextCase.h"
#include "core/epochs/EpochPresets.h"
#include "core/formats/FormatCatalogue.h"
#include "core/formats/TextMatch.h"
#include "core/frames/LongitudeLayouts.h"
#include "core/lists/ListColumns.h"

namespace orvanta::cli {
namespace {

bool HasBlank(const std::string& layoutName) { return layoutName.find(' ') != std::string::npos; }

// Galactic and ecliptic longitudes are degrees, which only the RA field's
// degree layouts write.
OptionError CheckLongitudeLayouts(const ConvertOptions& options) {
  if (auto problem = LongitudeLayoutProblem(options.fromFrame, options.inFormat.raFormat))
    return "--in-format: " + *problem;
  if (auto problem = LongitudeLayoutProblem(options.toFrame, options.outFormat.raFormat))
    return "--out-format: " + *problem;
  return std::nullopt;
}

OptionError CheckCatalogueOptions(const ConvertOptions& options) {
  for (const auto& [column, option] :
       {std::pair{&options.raColumn, "--ra-column"}, std::pair{&options.decColumn, "--dec-column"}})
    if (column->number == 0 && !options.heading)
      return std::string(option) + " \"" + column->name +
             "\" names a heading: give --heading, or a column number";
  for (const auto& [column, option] :
       {std::pair{&options.pmRaColumn, "--pm-ra-column"}, std::pair{&options.pmDecColumn, "--pm-dec-column"},
        std::pair{&options.parallaxColumn, "--parallax-column"},
        std::pair{&options.radialVelocityColumn, "--rv-column"}})
    if (column->given && column->number == 0 && !options.heading)
      return std::string(option) + " \"" + column->name +
             "\" names a heading: give --heading, or a column number";
  if (options.pmRaColumn.given != options.pmDecColumn.given)
    return std::string("--pm-ra-column and --pm-dec-column go together");
  // With --heading a column not given is guessed, so only two given ones can clash here.
  const bool bothNumbered = !options.heading || (options.raColumn.given && options.decColumn.given);
  const ColumnOption& ra = options.raColumn;
  const ColumnOption& dec = options.decColumn;
  if (bothNumbered && ra.number != 0 && ra.number == dec.number)
    return std::string("--ra-column and --dec-column name the same column");
  const ListColumns columns{ra.number, dec.number, std::nullopt, ra.fields, dec.fields};
  if (bothNumbered && ra.number != 0 && dec.number != 0 && columns.overlap())
    return std::string("--ra-column and --dec-column overlap");
  if (options.keep && options.outputOnly)
    return std::string("--keep writes every input field; it cannot be used with --output-only");
  if (options.keep && options.header)
    return std::string("--keep writes the input's own heading line (see --heading), not --header");
  if (!options.rejectsFile.empty() && options.rejectsFile == options.outputFile)
    return std::string("--rejects and --output name the same file");
  return std::nullopt;
}

// With --output-dir every input is a file of its own name there, so two of
// one name would write one file.
OptionError CheckOutputFolder(const ConvertOptions& options) {
  const std::vector<std::string>& files = options.inputFiles;
  if (options.outputFolder.empty())
    return files.size() > 1 ? OptionError("only one input file may be given (several with --output-dir DIR)")
                            : std::nullopt;
  if (!options.outputFile.empty()) return std::string("--output-dir and --output cannot be used together");
  if (files.empty() || std::find(files.begin(), files.end(), "-") != files.end())
    return std::string("--output-dir needs the input files named, not standard input");
  std::set<std::string> names;
  for (const std::string& file : files) {
    const std::string name = std::filesystem::path(file).filename().string();
    if (!names.insert(name).second)
      return "two input files are called \"" + name + "\": their outputs in --output-dir would be one file";
  }
  return std::nullopt;
}

// The marks a layout's reader takes between or after fields, whichever of
// them the layout itself writes ("HHhMMm" reads an "s" too).
std::vector<std::string_view> MarksRead(const CoordinateLayout& layout) {
  switch (layout.method) {
    case FieldMethod::ColonSplit:
      return {":"};
    case FieldMethod::LetterMarks:
      return {":", "h", "m", "s"};
    case FieldMethod::SignMarks:
      return {":", "\u00B0", "'", "\""};
    case FieldMethod::WholeText:
    case FieldMethod::SpaceSplit:
    case FieldMethod::FixedWidth:
      break;
  }
  return {};
}

// Whether a layout's reader takes the character as a mark between fields:
// a decimal separator of that character would end the number there, and
// the fraction would be lost.
bool LayoutUses(const CoordinateLayout& layout, std::string_view character) {
  for (const std::string_view mark : MarksRead(layout))
    if (EqualsIgnoringCase(mark, character)) return true;
  return false;
}

// The input format found from the file (--in-format auto) is checked only
// once it is known.
OptionError CheckDecimalSeparator(const ConvertOptions& options) {
  if (options.decimalSeparator.empty()) return std::nullopt;
  const std::string_view character =
      std::string_view(options.decimalSeparator).substr(0, AdvanceCharacters(options.decimalSeparator, 0, 1));
  for (const RADecFormat* format : {&options.inFormat, &options.outFormat}) {
    if (!format->localised || (format == &options.inFormat && options.inFormatAuto)) continue;
    for (const CoordinateLayout* layout :
         {FindLayout(RALayouts(), format->raFormat), FindLayout(DecLayouts(), format->decFormat)}) {
      if (layout && LayoutUses(*layout, character))
        return "--decimal-separator \"" + std::string(character) + "\" is part of the layout \"" +
               std::string(layout->name) + "\"; choose another separator or a format marked N";
    }
  }
  return std::nullopt;
}

OptionError CheckFrames(ConvertOptions& options) {
  if (auto problem = CheckFrameEpochOptions(options, {"--from", "--to", "--at"})) return problem;
  return CheckLongitudeLayouts(options);
}

}  // namespace

OptionError CheckOptionsTogether(ConvertOptions& options) {
  // Found from the file, the formats and layout are checked once known.
  if (!options.anyAuto())
    if (auto problem =
            SpaceLayoutProblem(options, options.inFormat, options.raColumn.fields, options.decColumn.fields);
        !problem.empty())
      return problem;
  if (auto error = CheckFrames(options)) return error;
  if (auto error = CheckCatalogueOptions(options)) return error;
  if (auto error = CheckOutputFolder(options)) return error;
  return CheckDecimalSeparator(options);
}

std::string SpaceLayoutProblem(const ConvertOptions& options, const RADecFormat& inFormat,
                               std::size_t raFields, std::size_t decFields) {
  if (options.layout != ListLayout::Space) return {};
  const RADecFormat& out = options.outFormat;
  bool blanks = false;
  if (options.keep) {
    blanks = (HasBlank(out.raFormat) && raFields < 2) || (HasBlank(out.decFormat) && decFields < 2);
  } else {
    blanks = HasBlank(out.raFormat) || HasBlank(out.decFormat) ||
             (!options.outputOnly && (HasBlank(inFormat.raFormat) || HasBlank(inFormat.decFormat)));
  }
  return blanks ? std::string(kSpaceLayoutIncompatible) : std::string();
}

}  // namespace orvanta::cli
