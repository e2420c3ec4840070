#include "cli/ConvertOptions.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <set>
#include <string_view>
#include <thread>

#include "core/Platform.h"
#include "core/epochs/EpochPresets.h"
#include "core/formats/FormatCatalogue.h"
#include "core/frames/MotionEpochs.h"
#include "core/formats/TextMatch.h"
#include "core/formats/TypographicText.h"
#include "core/TextCase.h"
#include "core/frames/LongitudeLayouts.h"
#include "core/lists/ListColumns.h"

namespace orvanta::cli {
namespace {

std::vector<std::string> SplitFormatFields(const std::string& text) {
  std::vector<std::string> fields(1);
  for (char c : text) {
    if (c == '\t' || c == '|')
      fields.emplace_back();
    else
      fields.back().push_back(c);
  }
  return fields;
}

// The catalogue's own spelling of a layout name, letter case ignored.
std::optional<std::string> CatalogueName(const std::string& name, const std::vector<std::string>& catalogue) {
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
  const ListLayout layout = ListLayoutOptionNamed(text);
  if (layout == ListLayout::None) return std::nullopt;
  return layout;
}

bool HasBlank(const std::string& layoutName) { return layoutName.find(' ') != std::string::npos; }

// An error message when an option's value is refused, nothing when it is
// taken; an empty message when the value counts as missing.
using OptionError = std::optional<std::string>;

// Epochs within a million years of J2000.0: far beyond any use of the
// IAU 1976 angles, yet their cubic terms stay finite.
constexpr double kEarliestJulianDate = -362798455.0;  // J2000.0 - 1,000,000 Julian years
constexpr double kLatestJulianDate = 367701545.0;     // J2000.0 + 1,000,000 Julian years

OptionError ReadEpoch(double& julianDate, std::string& epochText, const std::string& text,
                      EpochReckoning reckoning) {
  const auto parsed =
      ParseEpochJulianDate(text, reckoning, EpochNow(platform::now(), InstantJulianDate(platform::utcNow())));
  if (!parsed && reckoning == EpochReckoning::ExactEpochs)
    return "unknown epoch \"" + text +
           "\" (use a B or J epoch such as B1950.0 or J2016.5, JNow, YYYY-MM-DD or JD<number>)";
  if (!parsed)
    return "unknown epoch \"" + text +
           "\" (use B1900.0, B1950.0, J2000.0, J2050.0, JNow, YYYY-MM-DD or JD<number>)";
  if (!(*parsed >= kEarliestJulianDate && *parsed <= kLatestJulianDate))
    return "epoch \"" + text +
           "\" is out of range (use one within 1,000,000 years of J2000.0: JD-362798455 to JD367701545)";
  julianDate = *parsed;
  epochText = text;
  return std::nullopt;
}

// A blank, TAB or digit would read back as part of a neighbouring field.
OptionError ReadDecimalSeparator(std::string& separator, const std::string& text) {
  if (text.empty()) return "";
  const bool unusable = std::any_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= ' ' || byte == 0x7f || (c >= '0' && c <= '9');
  });
  if (unusable)
    return std::string("--decimal-separator cannot be a blank, a TAB, a control character or a digit");
  // Read as the plain character it stands for, it would be no separator.
  std::string storage;
  if (PlainTypography(text, storage) != text)
    return std::string(
        "--decimal-separator cannot be a typographic minus, dash, prime, quote or no-break space, which "
        "are read as \"-\", \"'\", \"\"\" or a blank");
  separator = text;
  return std::nullopt;
}

OptionError ReadColumn(ColumnOption& column, std::string_view option, const std::string& text);

// Epochs of observation are instants: B and J epochs are the exact ones.
OptionError ReadObserved(ConvertOptions& options, const std::string& text) {
  std::string epochText;
  if (auto error = ReadEpoch(options.observedJulianDate, epochText, text, EpochReckoning::ExactEpochs))
    return error;
  options.observedBesselianYear = BesselianEpochOf(options.observedJulianDate);
  options.observedGiven = true;
  return std::nullopt;
}

OptionError ReadAt(ConvertOptions& options, const std::string& text) {
  std::string epochText;
  if (auto error = ReadEpoch(options.atJulianDate, epochText, text, EpochReckoning::ExactEpochs))
    return error;
  options.atGiven = true;
  return std::nullopt;
}

// A motion column is one field, by number or by heading.
OptionError ReadMotionColumn(ColumnOption& column, std::string_view option, const std::string& text) {
  if (auto error = ReadColumn(column, option, text)) return error;
  if (column.fields > 1) return std::string(option) + ": a motion is one column, not \"" + text + "\"";
  return std::nullopt;
}

OptionError ReadFrame(ReferenceFrame& frame, const std::string& text) {
  const auto parsed = FrameNamed(text);
  if (!parsed) return "unknown frame \"" + text + "\" (use " + FrameNameList() + ")";
  frame = *parsed;
  return std::nullopt;
}

OptionError ReadFormat(RADecFormat& format, std::string_view option, const std::string& text) {
  std::string error;
  if (option == "--in-format" && EqualsIgnoringCase(text, "auto")) return std::string("auto");
  const auto parsed = ParseFormatOption(text, error);
  if (!parsed) return std::string(option) + ": " + error;
  format = *parsed;
  return std::nullopt;
}

OptionError ReadLayout(ConvertOptions& options, const std::string& text) {
  options.layoutAuto = EqualsIgnoringCase(text, "auto");
  if (options.layoutAuto) return std::nullopt;
  const auto parsed = LayoutOption(text);
  if (!parsed) return "unknown layout \"" + text + "\" (use tab, comma, space or auto)";
  options.layout = *parsed;
  return std::nullopt;
}

bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<std::size_t> ColumnNumber(std::string_view digits) {
  std::size_t number = 0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (result.ec != std::errc() || number == 0) return std::nullopt;
  return number;
}

// Digits alone are a column number, two numbers joined by "-" a span of
// columns ("1-3"); any other text a heading.
OptionError ReadColumn(ColumnOption& column, std::string_view option, const std::string& text) {
  if (text.empty()) return "";
  column.given = true;
  const auto dash = text.find('-');
  const bool span = dash != std::string::npos && AllDigits(std::string_view(text).substr(0, dash)) &&
                    AllDigits(std::string_view(text).substr(dash + 1));
  if (!AllDigits(text) && !span) {
    column.number = 0;
    column.fields = 1;
    column.name = text;
    return std::nullopt;
  }
  const auto first = ColumnNumber(std::string_view(text).substr(0, span ? dash : text.size()));
  const auto last = span ? ColumnNumber(std::string_view(text).substr(dash + 1)) : first;
  if (!first || !last) return std::string(option) + ": columns are numbered from 1, not \"" + text + "\"";
  if (*last < *first || *last - *first >= 3)
    return std::string(option) + ": a value spans one to three columns, not \"" + text + "\"";
  column.number = *first;
  column.fields = *last - *first + 1;
  column.name.clear();
  return std::nullopt;
}

// A file or folder name; an empty one counts as missing.
OptionError ReadName(std::string& name, const std::string& text) {
  if (text.empty()) return "";
  name = text;
  return std::nullopt;
}

constexpr unsigned kMostJobs = 256;

OptionError ReadJobs(unsigned& jobs, const std::string& text) {
  unsigned value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size() || value < 1 || value > kMostJobs)
    return "--jobs takes a whole number from 1 to 256, not \"" + text + "\"";
  jobs = value;
  return std::nullopt;
}

// One command-line option: how it is spelled, what its value is, how --help
// describes it and what it does. `help` may run over several lines ('\n');
// the default, in brackets, follows its first line.
struct OptionRow {
  std::string_view shortName;  // "" when there is none
  std::string_view longName;
  std::string_view valueName;    // "" for an option without a value
  std::string_view valueNeeded;  // named by the error for a missing value
  std::string_view help;
  std::string_view defaultText;  // "" for none
  OptionError (*apply)(ConvertOptions& options, std::string_view option, const std::string& value);
};

// Short parameter types, so that each row's action fits on its line.
using O = ConvertOptions&;
using N = std::string_view;
using V = const std::string&;

// The action of an option without a value: one member set to one value.
template <auto member, auto value>
OptionError Set(O o, N, V) {
  o.*member = value;
  return std::nullopt;
}

// In the order --help lists them.
constexpr OptionRow kOptionTable[] = {
    {"", "--from", "EPOCH", "an epoch", "epoch of the input positions", "J2000.0",
     [](O o, N, V v) {
       o.fromEpochGiven = true;
       return ReadEpoch(o.fromJulianDate, o.fromEpochText, v, o.reckoning);
     }},
    {"", "--to", "EPOCH", "an epoch",
     "epoch wanted\n"
     "EPOCH: B1900.0, B1950.0, J2000.0, J2050.0, JNow,\n"
     "a date YYYY-MM-DD, or a Julian date JD2451545.0,\n"
     "within 1,000,000 years of J2000.0 (one more than\n"
     "2,000 years away is taken with a note: the\n"
     "precession models are not meant for it)",
     "J2000.0",
     [](O o, N, V v) {
       o.toEpochGiven = true;
       return ReadEpoch(o.toJulianDate, o.toEpochText, v, o.reckoning);
     }},
    {"", "--from-frame", "FRAME", "a frame", "reference frame of the input positions", "FK5",
     [](O o, N, V v) { return ReadFrame(o.fromFrame, v); }},
    {"", "--to-frame", "FRAME", "a frame",
     "reference frame wanted\n"
     "FRAME: FK5 (equinox from --from or --to), FK4\n"
     "(equinox B1950.0, which --from or --to may name\n"
     "or leave out), ICRS (no equinox: --from or --to\n"
     "is not needed), GALACTIC (IAU 1958 l and b, tied\n"
     "to ICRS as ERFA's eraIcrs2g defines it; astropy\n"
     "ties it to FK4/FK5 instead, about 20 mas away)\n"
     "or ECLIPTIC (lambda and beta, mean ecliptic and\n"
     "equinox of --from or --to, IAU 2006) or APPARENT\n"
     "(geocentric apparent RA and Dec: true equator and\n"
     "equinox of the date --from or --to, IAU 2006/2000A,\n"
     "aberration and light deflection); letter case\n"
     "is ignored. Galactic and ecliptic longitudes are\n"
     "read and written in the DDD layouts, latitudes in\n"
     "the Dec layouts. A frame other than FK5 makes B\n"
     "and J epochs exact, as --exact-epochs does",
     "FK5", [](O o, N, V v) { return ReadFrame(o.toFrame, v); }},
    {"", "--observed", "EPOCH", "an epoch",
     "when the input positions hold\n"
     "(J2016.0 for Gaia; J2000.0 for ICRS and Galactic),\n"
     "and FK4's epoch of observation",
     "the input equinox's", [](O o, N, V v) { return ReadObserved(o, v); }},
    {"", "--at", "EPOCH", "an epoch",
     "when the output positions hold\n"
     "(for ICRS and Galactic the input's): stars with\n"
     "motion columns are moved there (ERFA's eraPmsafe;\n"
     "FK4 through eraFk425 and eraFk524). An Apparent\n"
     "position holds at its date (--to)",
     "the output equinox's", [](O o, N, V v) { return ReadAt(o, v); }},
    {"", "--exact-epochs", "", "",
     "B and J epochs are Besselian and Julian epochs\n"
     "(B1950.0 = JD 2433282.4235, J2000.0 = JD 2451545.0),\n"
     "not January 1, 0 h; any B or J epoch number is\n"
     "then accepted (B1975.5, J2016.0), and JNow is the\n"
     "current instant",
     "", Set<&ConvertOptions::reckoning, EpochReckoning::ExactEpochs>},
    {"", "--in-format", "FORMAT", "a format",
     "how the input is written\n"
     "auto: found from the first lines, as said on\n"
     "standard error",
     "\"HH MM SS|+DD MM SS|N|0|0\"",
     [](O o, N n, V v) -> OptionError {
       auto error = ReadFormat(o.inFormat, n, v);
       o.inFormatAuto = error == "auto";
       if (o.inFormatAuto) return std::nullopt;
       return error;
     }},
    {"", "--out-format", "FORMAT", "a format",
     "how the output is written\n"
     "FORMAT: RA layout|Dec layout|Y or N|RA decimals|Dec\n"
     "decimals; fields may be separated by TAB instead of\n"
     "\"|\", and missing trailing fields keep the defaults",
     "same", [](O o, N n, V v) { return ReadFormat(o.outFormat, n, v); }},
    {"", "--layout", "LAYOUT", "tab, comma, space or auto",
     "tab, comma or space, for reading and writing;\n"
     "auto: the one that splits the first lines alike\n"
     "(written tab-separated where blanks would split\n"
     "the cells); with auto a first line that is not\n"
     "data is taken as the heading",
     "tab", [](O o, N, V v) { return ReadLayout(o, v); }},
    {"", "--decimal-separator", "C", "a character", "the locale's decimal separator for formats marked Y",
     "from the environment's locale",
     [](O o, N, V v) { return ReadDecimalSeparator(o.decimalSeparator, v); }},
    {"", "--ra-column", "C", "a column",
     "the RA column: its number, numbers such as 1-3\n"
     "for a value written over several fields, or its\n"
     "heading (with --heading; letter case is ignored)",
     "1", [](O o, N n, V v) { return ReadColumn(o.raColumn, n, v); }},
    {"", "--dec-column", "C", "a column", "the Dec column, as --ra-column", "2",
     [](O o, N n, V v) { return ReadColumn(o.decColumn, n, v); }},
    {"", "--pm-ra-column", "C", "a column",
     "proper motion in RA, mu_alpha cos delta, in mas per\n"
     "Julian year (per tropical year for FK4), as\n"
     "--ra-column; an empty field is no motion",
     "", [](O o, N n, V v) { return ReadMotionColumn(o.pmRaColumn, n, v); }},
    {"", "--pm-dec-column", "C", "a column", "proper motion in Dec, as --pm-ra-column", "",
     [](O o, N n, V v) { return ReadMotionColumn(o.pmDecColumn, n, v); }},
    {"", "--parallax-column", "C", "a column", "parallax in mas", "",
     [](O o, N n, V v) { return ReadMotionColumn(o.parallaxColumn, n, v); }},
    {"", "--rv-column", "C", "a column", "radial velocity in km/s", "",
     [](O o, N n, V v) { return ReadMotionColumn(o.radialVelocityColumn, n, v); }},
    {"", "--heading", "", "",
     "the first input line is a heading; a column not\n"
     "chosen is found by its heading: RA by ra, raj2000,\n"
     "_raj2000, ra_j2000, ra2000, ra_icrs, ra_deg, radeg,\n"
     "ra_hms, rahms, right ascension, right_ascension;\n"
     "Dec by dec, de, decj2000, dej2000, _dej2000,\n"
     "dec_j2000, dec2000, de_icrs, dec_icrs, dec_deg,\n"
     "decdeg, dec_dms, decdms, declination; motions by\n"
     "pmra, pm_ra, pmra_cosdec, pmracosd, pm_ra_cosdec;\n"
     "pmde, pmdec, pm_dec, pm_de; plx, parallax, px; rv,\n"
     "radial_velocity, radial velocity, radvel",
     "", Set<&ConvertOptions::heading, true>},
    {"", "--keep", "", "",
     "write every input field in its place, RA and Dec\n"
     "(and the motions of a star that moved) replaced\n"
     "by the converted ones (and the heading line too,\n"
     "with --heading); each line ends in a line feed",
     "", Set<&ConvertOptions::keep, true>},
    {"", "--rejects", "FILE", "a file name",
     "write every line that cannot be converted to FILE\n"
     "as read (after the heading line, with --heading),\n"
     "except that each ends in a line feed and a line\n"
     "over 1 MiB is cut there",
     "", [](O o, N, V v) { return ReadName(o.rejectsFile, v); }},
    {"", "--jobs", "N", "a number", "convert on N threads; the output is the same", "number of cores",
     [](O o, N, V v) { return ReadJobs(o.jobs, v); }},
    {"", "--header", "", "", "write the column headings first", "", Set<&ConvertOptions::header, true>},
    {"", "--output-only", "", "", "write only the two output columns", "",
     Set<&ConvertOptions::outputOnly, true>},
    {"", "--strict", "", "", "stop at the first line that cannot be converted", "",
     Set<&ConvertOptions::strict, true>},
    {"-o", "--output", "FILE", "a file name",
     "write to FILE (replaced only when done)\n"
     "packed when its name ends in .gz, .xz or .zst;\n"
     "\"-\" is standard output",
     "stdout",
     [](O o, N, V v) -> OptionError {
       o.outputFile = v == "-" ? std::string() : v;
       return std::nullopt;
     }},
    {"", "--output-dir", "DIR", "a folder",
     "write each FILE's rows to a file of its name in\n"
     "DIR, several FILEs side by side; --rejects then\n"
     "names a folder too",
     "", [](O o, N, V v) { return ReadName(o.outputFolder, v); }},
    {"", "--list-formats", "", "", "list the RA and Dec layouts", "",
     Set<&ConvertOptions::action, Action::ListFormats>},
    {"", "--version", "", "", "print the version", "", Set<&ConvertOptions::action, Action::Version>},
    {"-h", "--help", "", "", "print this text", "", Set<&ConvertOptions::action, Action::Help>},
};

// --help and the manual page list the options under these headings: each
// heading before the option it names, over the options after it in
// kOptionTable's order, up to the next heading.
struct OptionGroup {
  std::string_view firstOption;
  std::string_view title;
};
constexpr OptionGroup kOptionGroups[] = {
    {"--from", "Epochs and frames"},   {"--in-format", "Text formats and layout"},
    {"--ra-column", "Catalogues"},     {"--jobs", "Output and running"},
    {"--list-formats", "Information"},
};

std::string_view GroupStartingAt(const OptionRow& row) {
  for (const OptionGroup& group : kOptionGroups)
    if (group.firstOption == row.longName) return group.title;
  return "";
}

const OptionRow* FindOption(std::string_view argument) {
  for (const OptionRow& row : kOptionTable) {
    if (argument == row.longName || (!row.shortName.empty() && argument == row.shortName)) return &row;
  }
  return nullptr;
}

// Takes the option's value, if it has one, from the next argument and
// applies it; the usage error otherwise.
OptionError ApplyOption(const OptionRow& row, const std::vector<std::string>& arguments, std::size_t& i,
                        ConvertOptions& options) {
  const std::string& option = arguments[i];
  std::string value;
  OptionError error;
  if (!row.valueName.empty()) {
    if (i + 1 < arguments.size())
      value = arguments[++i];
    else
      error = "";
  }
  if (!error) error = row.apply(options, option, value);
  if (error && error->empty()) return option + " needs " + std::string(row.valueNeeded);
  return error;
}

bool NamesFrameOtherThanFk5(const OptionRow& row, const std::vector<std::string>& arguments,
                            std::size_t value) {
  if (row.longName != "--from-frame" && row.longName != "--to-frame") return false;
  if (value >= arguments.size()) return false;
  const auto frame = FrameNamed(arguments[value]);
  return frame && *frame != ReferenceFrame::FK5;
}

// --exact-epochs changes how every epoch is read, wherever it stands, and so
// does a frame other than FK5 on either side, since FK4, ICRS and the rest
// are defined at the exact epochs; both are looked for before any option is
// applied.
EpochReckoning ReckoningOf(const std::vector<std::string>& arguments) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const OptionRow* row = FindOption(arguments[i]);
    if (!row) continue;
    if (row->longName == "--exact-epochs") return EpochReckoning::ExactEpochs;
    if (row->valueName.empty()) continue;
    if (NamesFrameOtherThanFk5(*row, arguments, i + 1)) return EpochReckoning::ExactEpochs;
    ++i;
  }
  return EpochReckoning::CalendarDates;
}

// An FK4 side has the equinox B1950.0 whichever way the presets are read; an
// epoch given for it must name that instant.
OptionError CheckFk4Equinox(ReferenceFrame frame, bool given, double& julianDate, std::string& epochText,
                            std::string_view option, EpochReckoning reckoning) {
  if (frame != ReferenceFrame::FK4) return std::nullopt;
  const double calendar = *PresetEpochJulianDate(kFk4Equinox, EpochReckoning::CalendarDates);
  const double exact = *PresetEpochJulianDate(kFk4Equinox, EpochReckoning::ExactEpochs);
  if (given && julianDate != calendar && julianDate != exact)
    return "FK4 positions have the equinox " + std::string(kFk4Equinox) + " only: give " +
           std::string(option) + " " + std::string(kFk4Equinox) + " or leave it out";
  julianDate = *PresetEpochJulianDate(kFk4Equinox, reckoning);
  epochText = kFk4Equinox;
  return std::nullopt;
}

// Galactic and ecliptic longitudes are degrees, which only the RA field's
// degree layouts write.
OptionError CheckLongitudeLayouts(const ConvertOptions& options) {
  if (auto problem = LongitudeLayoutProblem(options.fromFrame, options.inFormat.raFormat))
    return "--in-format: " + *problem;
  if (auto problem = LongitudeLayoutProblem(options.toFrame, options.outFormat.raFormat))
    return "--out-format: " + *problem;
  return std::nullopt;
}

// The defaults name J2000.0, which --exact-epochs makes the Julian epoch.
void ApplyReckoningToDefaults(ConvertOptions& options) {
  if (options.reckoning != EpochReckoning::ExactEpochs) return;
  const double j2000 = *PresetEpochJulianDate("J2000.0", EpochReckoning::ExactEpochs);
  if (!options.fromEpochGiven) options.fromJulianDate = j2000;
  if (!options.toEpochGiven) options.toJulianDate = j2000;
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
  ApplyReckoningToDefaults(options);
  if (auto error = CheckFk4Equinox(options.fromFrame, options.fromEpochGiven, options.fromJulianDate,
                                   options.fromEpochText, "--from", options.reckoning))
    return error;
  if (auto error = CheckFk4Equinox(options.toFrame, options.toEpochGiven, options.toJulianDate,
                                   options.toEpochText, "--to", options.reckoning))
    return error;
  if (options.atGiven && options.toFrame == ReferenceFrame::Apparent)
    return std::string("Apparent positions hold at their date: give it as --to, not --at");
  return CheckLongitudeLayouts(options);
}

constexpr std::string_view kUsageHead = R"(Usage: orvanta-convert [options] [FILE]
       orvanta-convert [options] --output-dir DIR FILE...

Precesses every line of a list file (or standard input when FILE is "-" or
missing) from one epoch to another, or converts it between frames, and
writes the result rows: input RA, input Dec, output RA, output Dec (or the
frame's longitude and latitude). The same epoch and frame on both sides
writes every position back unchanged. A FILE packed with gzip, xz or zstd
is read unpacked, whatever its name.

Options (defaults in brackets):
)";

constexpr std::string_view kReadingText = R"(
Blank lines and lines starting with "#" are passed over. Where the options
leave them open (no columns given, auto), the layout, the columns and the
notations are found once from the first lines and every line is then read
strictly in them.
)";

constexpr std::string_view kExitStatusText =
    R"(0 every line converted; 1 some line could not be read (its
line number and reason go to standard error) or the output failed; 2 the
command line is wrong, or the heading line or the first lines do not settle
the layouts and the RA and Dec columns (the choices are named). With
--output-dir, the highest status of any FILE.
)";

constexpr std::size_t kHelpColumn = 24;
constexpr std::size_t kLineWidth = 79;  // an 80-column terminal

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::size_t end; (end = text.find('\n')) != std::string_view::npos; text.remove_prefix(end + 1)) {
    lines.push_back(text.substr(0, end));
  }
  lines.push_back(text);
  return lines;
}

// The option's names and value name, then its help lines from kHelpColumn;
// the default goes on a line of its own when the first line has no room.
std::string OptionUsage(const OptionRow& row) {
  std::string text = "  ";
  if (!row.shortName.empty()) text.append(row.shortName).append(", ");
  text.append(row.longName);
  if (!row.valueName.empty()) text.append(" ").append(row.valueName);
  text.resize(std::max(text.size() + 1, kHelpColumn), ' ');
  const std::string indent(kHelpColumn, ' ');
  const auto lines = Lines(row.help);
  text.append(lines.front());
  if (!row.defaultText.empty()) {
    const std::string bracketed = "[" + std::string(row.defaultText) + "]";
    text.append(text.size() + 1 + bracketed.size() <= kLineWidth ? " " : "\n" + indent).append(bracketed);
  }
  text.append("\n");
  for (std::size_t i = 1; i < lines.size(); ++i) text.append(indent).append(lines[i]).append("\n");
  return text;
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
  options.reckoning = ReckoningOf(arguments);
  auto usage = [](std::string message) { return ParsedOptions{std::nullopt, std::move(message)}; };

  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (const OptionRow* row = FindOption(argument)) {
      if (auto error = ApplyOption(*row, arguments, i, options)) return usage(std::move(*error));
    } else if (argument.size() > 1 && argument[0] == '-') {
      return usage("unknown option " + argument);
    } else {
      options.inputFiles.push_back(argument);
    }
  }
  if (!options.inputFiles.empty()) options.inputFile = options.inputFiles.front();
  if (options.action == Action::Convert && !options.anyAuto())
    if (auto problem =
            SpaceLayoutProblem(options, options.inFormat, options.raColumn.fields, options.decColumn.fields);
        !problem.empty())
      return usage(std::move(problem));
  if (options.action == Action::Convert)
    if (auto error = CheckFrames(options)) return usage(std::move(*error));
  if (options.action == Action::Convert)
    if (auto error = CheckCatalogueOptions(options)) return usage(std::move(*error));
  if (options.action == Action::Convert)
    if (auto error = CheckOutputFolder(options)) return usage(std::move(*error));
  if (options.action == Action::Convert)
    if (auto error = CheckDecimalSeparator(options)) return usage(std::move(*error));
  return {options, {}};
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

std::string FormatOptionText(const RADecFormat& format) {
  return format.raFormat + "|" + format.decFormat + "|" + (format.localised ? "Y" : "N") + "|" +
         std::to_string(format.RADecimals) + "|" + std::to_string(format.DecDecimals);
}

double ConvertOptions::observedEpoch() const {
  if (observedGiven) return observedJulianDate;
  return EquinoxEpochJulianDate(fromFrame, fromJulianDate, fromEpochText);
}

double ConvertOptions::atEpoch() const {
  if (atGiven) return atJulianDate;
  return DefaultAtJulianDate(toFrame, toJulianDate, toEpochText, observedEpoch());
}

bool ConvertOptions::framed() const {
  return fromFrame != ReferenceFrame::FK5 || toFrame != ReferenceFrame::FK5 ||
         reckoning == EpochReckoning::ExactEpochs;
}

std::string UsageText() {
  std::string text(kUsageHead);
  for (const OptionRow& row : kOptionTable) {
    if (const std::string_view group = GroupStartingAt(row); !group.empty())
      text.append("\n").append(group).append(":\n");
    text += OptionUsage(row);
  }
  return text.append(kReadingText).append("\nExit status: ").append(kExitStatusText);
}

std::vector<OptionDescription> OptionDescriptions() {
  std::vector<OptionDescription> descriptions;
  for (const OptionRow& row : kOptionTable)
    descriptions.push_back(
        {GroupStartingAt(row), row.shortName, row.longName, row.valueName, Lines(row.help), row.defaultText});
  return descriptions;
}

std::string_view ExitStatusText() { return kExitStatusText; }

std::string FormatListText() {
  std::string text = "RA layouts:\n";
  for (const auto& name : RADecFormat::SupportedRAFormats()) text += "  " + name + "\n";
  text += "Dec layouts:\n";
  for (const auto& name : RADecFormat::SupportedDecFormats()) text += "  " + name + "\n";
  return text;
}

}  // namespace orvanta::cli
