#include "cli/ConvertOptions.h"

#include <algorithm>
#include <charconv>

#include "core/epochs/EpochPresets.h"
#include "core/TextCase.h"

namespace orvanta::cli {
namespace {

std::vector<std::string> SplitFormatFields(const std::string& text) {
  std::vector<std::string> fields(1);
  for (char c : text) {
    if (c == '\t' || c == '|') fields.emplace_back();
    else fields.back().push_back(c);
  }
  return fields;
}

// The catalogue's own spelling of a layout name, letter case ignored.
std::optional<std::string> CatalogueName(const std::string& name,
                                         const std::vector<std::string>& catalogue) {
  const auto found = std::find_if(catalogue.begin(), catalogue.end(),
                                  [&](const std::string& entry) { return EqualsIgnoringCase(entry, name); });
  if (found == catalogue.end()) return std::nullopt;
  return *found;
}

std::optional<std::int64_t> Decimals(const std::string& text) {
  std::int64_t value = -1;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  if (value < 0 || value > 8) return std::nullopt;
  return value;
}

std::optional<ListLayout> LayoutOption(const std::string& text) {
  if (EqualsIgnoringCase(text, "tab")) return ListLayout::Tab;
  if (EqualsIgnoringCase(text, "comma")) return ListLayout::Comma;
  if (EqualsIgnoringCase(text, "space")) return ListLayout::Space;
  return std::nullopt;
}

bool HasBlankInLayoutNames(const RADecFormat& format) {
  return format.raFormat.find(' ') != std::string::npos ||
         format.decFormat.find(' ') != std::string::npos;
}

}  // namespace

std::optional<RADecFormat> ParseFormatOption(const std::string& text, std::string& error) {
  const auto fields = SplitFormatFields(text);
  RADecFormat format;
  const auto ra = CatalogueName(fields[0], RADecFormat::SupportedRAFormats());
  if (!ra) {
    error = "unknown RA layout \"" + fields[0] + "\" (see --list-formats)";
    return std::nullopt;
  }
  format.raFormat = *ra;
  if (fields.size() > 1) {
    const auto dec = CatalogueName(fields[1], RADecFormat::SupportedDecFormats());
    if (!dec) {
      error = "unknown Dec layout \"" + fields[1] + "\" (see --list-formats)";
      return std::nullopt;
    }
    format.decFormat = *dec;
  }
  if (fields.size() > 2) {
    if (!EqualsIgnoringCase(fields[2], "Y") && !EqualsIgnoringCase(fields[2], "N")) {
      error = "the third field of a format is Y or N, not \"" + fields[2] + "\"";
      return std::nullopt;
    }
    format.localised = EqualsIgnoringCase(fields[2], "Y");
  }
  for (std::size_t i = 3; i < 5 && i < fields.size(); ++i) {
    const auto decimals = Decimals(fields[i]);
    if (!decimals) {
      error = "decimals must be a whole number from 0 to 8, not \"" + fields[i] + "\"";
      return std::nullopt;
    }
    (i == 3 ? format.RADecimals : format.DecDecimals) = *decimals;
  }
  if (fields.size() > 5) {
    error = "a format has at most five fields";
    return std::nullopt;
  }
  return format;
}

ParsedOptions ParseConvertOptions(const std::vector<std::string>& arguments) {
  ConvertOptions options;
  bool haveInput = false;
  auto usage = [](std::string message) { return ParsedOptions{std::nullopt, std::move(message)}; };

  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    auto value = [&](std::string& into) {
      if (i + 1 >= arguments.size()) return false;
      into = arguments[++i];
      return true;
    };
    std::string text;
    if (argument == "--help" || argument == "-h") {
      options.action = Action::Help;
    } else if (argument == "--version") {
      options.action = Action::Version;
    } else if (argument == "--list-formats") {
      options.action = Action::ListFormats;
    } else if (argument == "--header") {
      options.header = true;
    } else if (argument == "--output-only") {
      options.outputOnly = true;
    } else if (argument == "--strict") {
      options.strict = true;
    } else if (argument == "-o" || argument == "--output") {
      if (!value(options.outputFile)) return usage(argument + " needs a file name");
    } else if (argument == "--from" || argument == "--to") {
      if (!value(text)) return usage(argument + " needs an epoch");
      const auto julianDate = ParseEpochJulianDate(text);
      if (!julianDate) return usage("unknown epoch \"" + text + "\" (use B1900.0, B1950.0, J2000.0, J2050.0, JNow, YYYY-MM-DD or JD<number>)");
      (argument == "--from" ? options.fromJulianDate : options.toJulianDate) = *julianDate;
    } else if (argument == "--in-format" || argument == "--out-format") {
      if (!value(text)) return usage(argument + " needs a format");
      std::string error;
      const auto format = ParseFormatOption(text, error);
      if (!format) return usage(argument + ": " + error);
      (argument == "--in-format" ? options.inFormat : options.outFormat) = *format;
    } else if (argument == "--layout") {
      if (!value(text)) return usage("--layout needs tab, comma or space");
      const auto layout = LayoutOption(text);
      if (!layout) return usage("unknown layout \"" + text + "\" (use tab, comma or space)");
      options.layout = *layout;
    } else if (argument == "--decimal-separator") {
      if (!value(options.decimalSeparator) || options.decimalSeparator.empty())
        return usage("--decimal-separator needs a character");
    } else if (argument.size() > 1 && argument[0] == '-' && argument != "-") {
      return usage("unknown option " + argument);
    } else {
      if (haveInput) return usage("only one input file may be given");
      options.inputFile = argument;
      haveInput = true;
    }
  }
  if (options.action == Action::Convert && options.layout == ListLayout::Space &&
      (HasBlankInLayoutNames(options.inFormat) || HasBlankInLayoutNames(options.outFormat)))
    return usage(std::string(kSpaceLayoutIncompatible));
  return {options, {}};
}

std::string UsageText() {
  return R"(Usage: orvanta-convert [options] [FILE]

Precesses every line of a list file (or standard input when FILE is "-" or
missing) from one epoch to another and writes the result rows: input RA,
input Dec, output RA, output Dec.

Options (defaults in brackets):
  --from EPOCH          epoch of the input positions [J2000.0]
  --to EPOCH            epoch wanted [J2000.0]
                        EPOCH: B1900.0, B1950.0, J2000.0, J2050.0, JNow,
                        a date YYYY-MM-DD, or a Julian date JD2451545.0
  --in-format FORMAT    how the input is written ["HH MM SS|+DD MM SS|N|0|0"]
  --out-format FORMAT   how the output is written [same]
                        FORMAT: RA layout|Dec layout|Y or N|RA decimals|Dec
                        decimals; fields may be separated by TAB instead of
                        "|", and missing trailing fields keep the defaults
  --layout LAYOUT       tab, comma or space, for reading and writing [tab]
  --header              write the column headings first
  --output-only         write only the two output columns
  --strict              stop at the first line that cannot be converted
  --decimal-separator C the locale's decimal separator for formats marked Y
                        [from the environment's locale]
  -o, --output FILE     write to FILE (replaced only when done) [stdout]
  --list-formats        list the RA and Dec layouts
  --version             print the version
  -h, --help            print this text

Exit status: 0 every line converted; 1 some line could not be read (its
line number and reason go to standard error) or the output failed; 2 the
command line is wrong.
)";
}

std::string FormatListText() {
  std::string text = "RA layouts:\n";
  for (const auto& name : RADecFormat::SupportedRAFormats()) text += "  " + name + "\n";
  text += "Dec layouts:\n";
  for (const auto& name : RADecFormat::SupportedDecFormats()) text += "  " + name + "\n";
  return text;
}

}  // namespace orvanta::cli
