/*
 * Holds the single table of options that both parsing and help are built from. Each row gives the
 * names, value name, the phrase for a missing value, help, default text and an action that writes
 * the value into ConvertOptions. FindOption matches an argument to a row, and ApplyOption takes
 * the row's value from the next argument and runs the action. ReckoningOf scans the line before
 * parsing, so that epochs are read in the right reckoning. Group titles attach to the first option
 * of each group.
 */
#include "cli/OptionTable.h"

#include "cli/HelpText.h"
#include "core/TextCase.h"

namespace orvanta::cli {
namespace {

// Short parameter types, so that each row's action fits on its line.
using O = ConvertOptions&;
using N = std::string_view;
using V = const std::string&;

// The action of an option without a value: one member set to one value.
template <auto member, auto value>
OptionError Set(O o, N, V) {
  // Member and value are template arguments, so each flag row gets a plain function with no state.
  // A later flag on the same member overrides an earlier one: --help then --version leaves
  // Action::Version.
  o.*member = value;
  return std::nullopt;
}

// In the order --help lists them.
constexpr OptionRow kOptionTable[] = {
    {"", "--from", "EPOCH", "an epoch", "epoch of the input positions", "J2000.0",
     [](O o, N, V v) {
       // Set even when the epoch then fails to read; that error stops the whole parse anyway.
       o.fromEpochGiven = true;
       // Reads in o.reckoning, which ParseConvertOptions settles from the whole line before any
       // row runs.
       return ReadEpochOption(o.fromJulianDate, o.fromEpochText, v, o.reckoning);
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
       return ReadEpochOption(o.toJulianDate, o.toEpochText, v, o.reckoning);
     }},
    {"", "--from-frame", "FRAME", "a frame", "reference frame of the input positions", "FK5",
     [](O o, N, V v) { return ReadFrameOption(o.fromFrame, v); }},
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
     "FK5", [](O o, N, V v) { return ReadFrameOption(o.toFrame, v); }},
    {"", "--observed", "EPOCH", "an epoch",
     "when the input positions hold\n"
     "(J2016.0 for Gaia; J2000.0 for ICRS and Galactic),\n"
     "and FK4's epoch of observation",
     "the input equinox's", [](O o, N, V v) { return ReadObservedOption(o, v); }},
    {"", "--at", "EPOCH", "an epoch",
     "when the output positions hold\n"
     "(for ICRS and Galactic the input's): stars with\n"
     "motion columns are moved there (ERFA's eraPmsafe;\n"
     "FK4 through eraFk425 and eraFk524). An Apparent\n"
     "position holds at its date (--to)",
     "the output equinox's", [](O o, N, V v) { return ReadAtOption(o, v); }},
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
       // ReadFormat reports the word auto as the error text "auto". It becomes inFormatAuto and no
       // error, while any other error passes through unchanged.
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
    // Its help names the headings the columns are found by, from their one list.
    {"", "--heading", "", "", "", "", Set<&ConvertOptions::heading, true>, &HeadingOptionHelp},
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
       // "-" is stored as the empty name, which ConvertOptions takes as standard output.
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
  // The long name of the group's first option, compared exactly with OptionRow::longName.
  std::string_view firstOption;
  // The heading printed before that option.
  std::string_view title;
};
// A firstOption that matches no row's long name means the title is never shown.
constexpr OptionGroup kOptionGroups[] = {
    {"--from", "Epochs and frames"},   {"--in-format", "Text formats and layout"},
    {"--ra-column", "Catalogues"},     {"--jobs", "Output and running"},
    {"--list-formats", "Information"},
};

// True when the row is --from-frame or --to-frame and its value names a frame that calls for exact
// epochs. A missing value, or a name FrameNamed does not know, gives false.
bool NamesFrameOtherThanFk5(const OptionRow& row, const std::vector<std::string>& arguments,
                            std::size_t value) {
  if (row.longName != "--from-frame" && row.longName != "--to-frame") return false;
  if (value >= arguments.size()) return false;
  const auto frame = FrameNamed(arguments[value]);
  // Asked with exact epochs off and FK5 on the other side, so only the named frame itself can make
  // the answer exact.
  return frame && ReckoningFor(false, *frame, ReferenceFrame::FK5) == EpochReckoning::ExactEpochs;
}

}  // namespace

std::span<const OptionRow> OptionTable() { return kOptionTable; }

// madeHelp, when set, takes the place of the static help; --heading uses it to build its text from
// the heading name lists.
std::string_view HelpOf(const OptionRow& row) { return row.madeHelp ? row.madeHelp() : row.help; }

// A linear search over the few groups; "" means the option continues the group before it.
std::string_view GroupStartingAt(const OptionRow& row) {
  for (const OptionGroup& group : kOptionGroups)
    if (group.firstOption == row.longName) return group.title;
  return "";
}

const OptionRow* FindOption(std::string_view argument) {
  for (const OptionRow& row : kOptionTable) {
    // Only whole arguments match. "--from=J2000" or "-oout" is not found, and the parser reports
    // it as an unknown option.
    if (argument == row.longName || (!row.shortName.empty() && argument == row.shortName)) return &row;
  }
  return nullptr;
}

OptionError ApplyOption(const OptionRow& row, const std::vector<std::string>& arguments, std::size_t& i,
                        ConvertOptions& options) {
  const std::string& option = arguments[i];
  std::string value;
  OptionError error;
  // A valued option takes the next argument whatever it looks like, so "--output --strict" writes
  // to a file named --strict.
  if (!row.valueName.empty()) {
    if (i + 1 < arguments.size())
      value = arguments[++i];
    else
      error = "";
  }
  // The action runs only when a needed value was present; flag rows get an empty value.
  if (!error) error = row.apply(options, option, value);
  // An empty error text, whether from a missing value or from an action returning "", becomes for
  // example "--to needs an epoch".
  if (error && error->empty()) return option + " needs " + std::string(row.valueNeeded);
  return error;
}

// Walks the line ahead of parsing and steps over each option's value. A value that looks like an
// option, as in "--output --exact-epochs", is therefore not taken for one.
EpochReckoning ReckoningOf(const std::vector<std::string>& arguments) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const OptionRow* row = FindOption(arguments[i]);
    if (!row) continue;
    // --exact-epochs anywhere on the line wins, whether it comes before or after --from and --to.
    if (row->longName == "--exact-epochs") return EpochReckoning::ExactEpochs;
    if (row->valueName.empty()) continue;
    // A frame row's value is looked at before it is stepped over.
    if (NamesFrameOtherThanFk5(*row, arguments, i + 1)) return EpochReckoning::ExactEpochs;
    ++i;
  }
  // Without either, B and J epochs are read as calendar dates.
  return EpochReckoning::CalendarDates;
}

}  // namespace orvanta::cli
