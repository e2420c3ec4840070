/*
 * Checks how ParseConvertOptions turns an argument list into ConvertOptions or a usage error, and
 * pins the help text word for word. Each test calls Parse and reads either parsed.options, present
 * when the command is accepted, or parsed.error, the message given when it is refused. The tests
 * cover the defaults, the value each option stores, the rule that the last value given counts, the
 * exact wording of every usage error, the epoch range, and the decimal-separator checks. Accepted
 * separators are proved by a round trip through CoordinateConverter. The last part checks that
 * UsageText names every heading the column guess takes.
 */
#include <gtest/gtest.h>

#include "cli/ConvertOptions.h"
#include "cli/HelpText.h"
#include "core/lists/ListColumns.h"
#include "core/conversion/CoordinateConverter.h"

namespace orvanta::cli {
namespace {

// Takes the vector by value so each test can pass a braced list of string literals straight in.
ParsedOptions Parse(std::vector<std::string> arguments) { return ParseConvertOptions(arguments); }

// With no arguments the run converts standard input ("-") to standard output (an empty
// outputFile). Both epochs are 2451544.5, the Julian date J2000.0 gets when B and J epochs are not
// exact (January 1, 0 h, as --help says). The layout is tab and the input format is a
// default-constructed RADecFormat.
TEST(ConvertOptions, Defaults) {
  const auto parsed = Parse({});
  ASSERT_TRUE(parsed.options);
  const ConvertOptions& o = *parsed.options;
  EXPECT_EQ(o.action, Action::Convert);
  EXPECT_EQ(o.inputFile, "-");
  EXPECT_EQ(o.outputFile, "");
  EXPECT_DOUBLE_EQ(o.fromJulianDate, 2451544.5);
  EXPECT_DOUBLE_EQ(o.toJulianDate, 2451544.5);
  EXPECT_EQ(o.inFormat.AsString(), RADecFormat().AsString());
  EXPECT_EQ(o.layout, ListLayout::Tab);
  EXPECT_FALSE(o.header || o.outputOnly || o.strict);
}

// Every conversion option given at once; the bare argument at the end is the input file.
TEST(ConvertOptions, ReadsEveryOption) {
  const auto parsed = Parse({"--from", "B1950.0", "--to", "JD2451545.0", "--in-format", "hh:mm:ss|+dd:mm:ss",
                             "--out-format", "DDD\t+DD\tY\t3\t4", "--layout", "Comma", "--header",
                             "--output-only", "--strict", "-o", "out.txt", "in.txt"});
  ASSERT_TRUE(parsed.options) << parsed.error;
  const ConvertOptions& o = *parsed.options;
  // B1950.0 reads as 2433282.5, January 1, 0 h, not the exact Besselian 2433282.4235, because
  // --exact-epochs is not given. JD2451545.0 is taken as written.
  EXPECT_DOUBLE_EQ(o.fromJulianDate, 2433282.5);
  EXPECT_DOUBLE_EQ(o.toJulianDate, 2451545.0);
  // The lower-case layouts come back upper case, and the three missing trailing fields take the
  // defaults N, 0 and 0. AsString joins the five fields with TABs.
  EXPECT_EQ(o.inFormat.AsString(), "HH:MM:SS\t+DD:MM:SS\tN\t0\t0");
  // A format whose fields are separated by TABs instead of "|" is accepted and printed back
  // unchanged.
  EXPECT_EQ(o.outFormat.AsString(), "DDD\t+DD\tY\t3\t4");
  // Layout names ignore letter case, so "Comma" gives ListLayout::Comma.
  EXPECT_EQ(o.layout, ListLayout::Comma);
  EXPECT_TRUE(o.header && o.outputOnly && o.strict);
  EXPECT_EQ(o.outputFile, "out.txt");
  EXPECT_EQ(o.inputFile, "in.txt");
}

// Each bad command must leave options empty and carry some message; the exact wording is pinned in
// UsageErrorMessages.
TEST(ConvertOptions, UsageErrors) {
  const std::vector<std::vector<std::string>> commands = {
      {"--bogus"},
      {"--from", "B1951.0"},
      {"--to"},
      {"--in-format", "HH-MM"},
      {"--out-format", "HH MM|+DD|maybe"},
      {"--out-format", "HH MM|+DD|N|9"},
      {"--out-format", "HH MM|+DD|N|1|x"},
      {"--layout", "semicolon"},
      {"a.txt", "b.txt"},
  };
  // command[0] names the case in a failure; every command here has at least one argument, so
  // indexing is in range.
  for (const auto& command : commands) {
    SCOPED_TRACE(command[0]);
    const auto parsed = Parse(command);
    EXPECT_FALSE(parsed.options);
    EXPECT_FALSE(parsed.error.empty());
  }
}

// The space layout splits fields at blanks, so the default formats, which hold blanks, are refused
// with it. Formats free of blanks on both sides are accepted.
TEST(ConvertOptions, SpaceLayoutRefusesLayoutNamesWithBlanks) {
  auto parsed = Parse({"--layout", "space"});
  EXPECT_FALSE(parsed.options);
  EXPECT_EQ(parsed.error,
            "The file format is incompatible with the data format (i.e. the data contain spaces)!");
  // Both --in-format and --out-format must be given, since the output format otherwise stays the
  // default with blanks.
  parsed = Parse({"--layout", "space", "--in-format", "HH:MM:SS|+DD:MM:SS", "--out-format", "HH|DD"});
  EXPECT_TRUE(parsed.options) << parsed.error;
}

// Each information flag picks its own action.
TEST(ConvertOptions, InformationActions) {
  EXPECT_EQ(Parse({"--version"}).options->action, Action::Version);
  EXPECT_EQ(Parse({"--help"}).options->action, Action::Help);
  EXPECT_EQ(Parse({"--list-formats"}).options->action, Action::ListFormats);
  // The format list shows each layout on a line of its own, after two blanks.
  const std::string list = FormatListText();
  EXPECT_NE(list.find("  DDD°MM'SS\"\n"), std::string::npos);
  EXPECT_NE(list.find("  +DD:MM\n"), std::string::npos);
}

// The whole --help text, byte for byte, as users and scripts have seen it.
TEST(ConvertOptions, UsageTextIsPinned) {
  // The raw string must equal UsageText exactly, so any change to the help, even one blank or line
  // break, fails here until the text is updated.
  EXPECT_EQ(UsageText(), R"(Usage: orvanta-convert [options] [FILE]
       orvanta-convert [options] --output-dir DIR FILE...

Precesses every line of a list file (or standard input when FILE is "-" or
missing) from one epoch to another, or converts it between frames, and
writes the result rows: input RA, input Dec, output RA, output Dec (or the
frame's longitude and latitude). The same epoch and frame on both sides
writes every position back unchanged. A FILE packed with gzip, xz or zstd
is read unpacked, whatever its name.

Options (defaults in brackets):

Epochs and frames:
  --from EPOCH          epoch of the input positions [J2000.0]
  --to EPOCH            epoch wanted [J2000.0]
                        EPOCH: B1900.0, B1950.0, J2000.0, J2050.0, JNow,
                        a date YYYY-MM-DD, or a Julian date JD2451545.0,
                        within 1,000,000 years of J2000.0 (one more than
                        2,000 years away is taken with a note: the
                        precession models are not meant for it)
  --from-frame FRAME    reference frame of the input positions [FK5]
  --to-frame FRAME      reference frame wanted [FK5]
                        FRAME: FK5 (equinox from --from or --to), FK4
                        (equinox B1950.0, which --from or --to may name
                        or leave out), ICRS (no equinox: --from or --to
                        is not needed), GALACTIC (IAU 1958 l and b, tied
                        to ICRS as ERFA's eraIcrs2g defines it; astropy
                        ties it to FK4/FK5 instead, about 20 mas away)
                        or ECLIPTIC (lambda and beta, mean ecliptic and
                        equinox of --from or --to, IAU 2006) or APPARENT
                        (geocentric apparent RA and Dec: true equator and
                        equinox of the date --from or --to, IAU 2006/2000A,
                        aberration and light deflection); letter case
                        is ignored. Galactic and ecliptic longitudes are
                        read and written in the DDD layouts, latitudes in
                        the Dec layouts. A frame other than FK5 makes B
                        and J epochs exact, as --exact-epochs does
  --observed EPOCH      when the input positions hold [the input equinox's]
                        (J2016.0 for Gaia; J2000.0 for ICRS and Galactic),
                        and FK4's epoch of observation
  --at EPOCH            when the output positions hold [the output equinox's]
                        (for ICRS and Galactic the input's): stars with
                        motion columns are moved there (ERFA's eraPmsafe;
                        FK4 through eraFk425 and eraFk524). An Apparent
                        position holds at its date (--to)
  --exact-epochs        B and J epochs are Besselian and Julian epochs
                        (B1950.0 = JD 2433282.4235, J2000.0 = JD 2451545.0),
                        not January 1, 0 h; any B or J epoch number is
                        then accepted (B1975.5, J2016.0), and JNow is the
                        current instant

Text formats and layout:
  --in-format FORMAT    how the input is written ["HH MM SS|+DD MM SS|N|0|0"]
                        auto: found from the first lines, as said on
                        standard error
  --out-format FORMAT   how the output is written [same]
                        FORMAT: RA layout|Dec layout|Y or N|RA decimals|Dec
                        decimals; fields may be separated by TAB instead of
                        "|", and missing trailing fields keep the defaults
  --layout LAYOUT       tab, comma or space, for reading and writing; [tab]
                        auto: the one that splits the first lines alike
                        (written tab-separated where blanks would split
                        the cells); with auto a first line that is not
                        data is taken as the heading
  --decimal-separator C the locale's decimal separator for formats marked Y
                        [from the environment's locale]

Catalogues:
  --ra-column C         the RA column: its number, numbers such as 1-3 [1]
                        for a value written over several fields, or its
                        heading (with --heading; letter case is ignored)
  --dec-column C        the Dec column, as --ra-column [2]
  --pm-ra-column C      proper motion in RA, mu_alpha cos delta, in mas per
                        Julian year (per tropical year for FK4), as
                        --ra-column; an empty field is no motion
  --pm-dec-column C     proper motion in Dec, as --pm-ra-column
  --parallax-column C   parallax in mas
  --rv-column C         radial velocity in km/s
  --heading             the first input line is a heading; a column not
                        chosen is found by its heading: RA by ra, raj2000,
                        _raj2000, ra_j2000, ra2000, ra_icrs, ra_deg, radeg,
                        ra_hms, rahms, right ascension, right_ascension;
                        Dec by dec, de, decj2000, dej2000, _dej2000,
                        dec_j2000, dec2000, de_icrs, dec_icrs, dec_deg,
                        decdeg, dec_dms, decdms, declination; motions by
                        pmra, pm_ra, pmra_cosdec, pmracosd, pm_ra_cosdec;
                        pmde, pmdec, pm_dec, pm_de; plx, parallax, px; rv,
                        radial_velocity, radial velocity, radvel
  --keep                write every input field in its place, RA and Dec
                        (and the motions of a star that moved) replaced
                        by the converted ones (and the heading line too,
                        with --heading); each line ends in a line feed
  --rejects FILE        write every line that cannot be converted to FILE
                        as read (after the heading line, with --heading),
                        except that each ends in a line feed and a line
                        over 1 MiB is cut there

Output and running:
  --jobs N              convert on N threads; the output is the same
                        [number of cores]
  --header              write the column headings first
  --output-only         write only the two output columns
  --strict              stop at the first line that cannot be converted
  -o, --output FILE     write to FILE (replaced only when done) [stdout]
                        packed when its name ends in .gz, .xz or .zst;
                        "-" is standard output
  --output-dir DIR      write each FILE's rows to a file of its name in
                        DIR, several FILEs side by side; --rejects then
                        names a folder too

Information:
  --list-formats        list the RA and Dec layouts
  --version             print the version
  -h, --help            print this text

Blank lines and lines starting with "#" are passed over. Where the options
leave them open (no columns given, auto), the layout, the columns and the
notations are found once from the first lines and every line is then read
strictly in them.

Exit status: 0 every line converted; 1 some line could not be read (its
line number and reason go to standard error) or the output failed; 2 the
command line is wrong, or the heading line or the first lines do not settle
the layouts and the RA and Dec columns (the choices are named). With
--output-dir, the highest status of any FILE.
)");
}

// Spans of columns and the layouts found from the input.
TEST(ConvertOptions, ReadsSpansAndAuto) {
  // "1-3" and "4-6" read as a first column (number) and a count of fields (3). "auto" in either
  // letter case sets the matching auto flag, and anyAuto is true once any of them is set.
  auto parsed =
      Parse({"--ra-column", "1-3", "--dec-column", "4-6", "--layout", "auto", "--in-format", "AUTO"});
  ASSERT_TRUE(parsed.options) << parsed.error;
  const ConvertOptions& o = *parsed.options;
  EXPECT_EQ(o.raColumn.number, 1u);
  EXPECT_EQ(o.raColumn.fields, 3u);
  EXPECT_EQ(o.decColumn.number, 4u);
  EXPECT_EQ(o.decColumn.fields, 3u);
  EXPECT_TRUE(o.layoutAuto && o.inFormatAuto && o.anyAuto());
  // The last --in-format counts; a span goes back into a layout of blanks.
  parsed = Parse({"--in-format", "auto", "--in-format", "HH:MM|+DD:MM", "--layout", "space", "--keep",
                  "--ra-column", "1-2", "--dec-column", "3-4", "--out-format", "HH MM|+DD MM"});
  // The later --in-format replaces "auto", so inFormatAuto goes back to false. Two-column spans
  // are accepted with the space layout in this command.
  ASSERT_TRUE(parsed.options) << parsed.error;
  EXPECT_FALSE(parsed.options->inFormatAuto);
  // raFormat holds only the RA part of the last format given.
  EXPECT_EQ(parsed.options->inFormat.raFormat, "HH:MM");
}

// RA is given by heading name and Dec by number.
TEST(ConvertOptions, ReadsCatalogueOptions) {
  auto parsed = Parse({"--ra-column", "RAJ2000", "--dec-column", "4", "--heading", "--keep", "--rejects",
                       "bad.csv", "--jobs", "3"});
  ASSERT_TRUE(parsed.options) << parsed.error;
  const ConvertOptions& o = *parsed.options;
  // A name leaves number at 0 and keeps the name as typed, case included; given marks a column
  // chosen on the command line.
  EXPECT_EQ(o.raColumn.number, 0u);
  EXPECT_EQ(o.raColumn.name, "RAJ2000");
  EXPECT_TRUE(o.raColumn.given);
  EXPECT_EQ(o.decColumn.number, 4u);
  EXPECT_TRUE(o.decColumn.given);
  EXPECT_TRUE(o.heading && o.keep);
  EXPECT_EQ(o.rejectsFile, "bad.csv");
  EXPECT_EQ(o.jobs, 3u);

  // The last value given counts; a number replaces a name.
  parsed = Parse({"--ra-column", "ra", "--ra-column", "3"});
  // Here the number came last, so it replaced the earlier name.
  ASSERT_TRUE(parsed.options) << parsed.error;
  EXPECT_EQ(parsed.options->raColumn.number, 3u);
  // The later number also clears the stored name.
  EXPECT_EQ(parsed.options->raColumn.name, "");

  // With a heading line, a column not given is guessed, so a default cannot clash.
  parsed = Parse({"--heading", "--dec-column", "1"});
  // Without --heading, Dec column 1 would clash with the default RA column 1 and be refused, as
  // UsageErrorMessages shows; with it, RA is left to the guess.
  ASSERT_TRUE(parsed.options) << parsed.error;

  // Without the options: columns 1 and 2, no heading, one job a core.
  parsed = Parse({});
  ASSERT_TRUE(parsed.options) << parsed.error;
  EXPECT_EQ(parsed.options->raColumn.number, 1u);
  EXPECT_EQ(parsed.options->decColumn.number, 2u);
  EXPECT_FALSE(parsed.options->raColumn.given || parsed.options->decColumn.given);
  EXPECT_FALSE(parsed.options->heading || parsed.options->keep);
  EXPECT_EQ(parsed.options->rejectsFile, "");
  // jobs stays 0 when --jobs is not given, while --jobs 0 itself is refused. The help names one
  // thread per core as the default.
  EXPECT_EQ(parsed.options->jobs, 0u);
}

// --help lists every heading name the guess takes.
TEST(ConvertOptions, UsageNamesEveryGuessedHeading) {
  // Line feeds become blanks so a name at the end of a help line still matches.
  std::string usage = UsageText();
  for (auto& c : usage) {
    if (c == '\n') c = ' ';
  }
  // kRAHeadingNames and kDecHeadingNames are the lists the column guess uses; every name in them
  // must appear in the help.
  for (const auto& names : {std::span<const std::string_view>(kRAHeadingNames),
                            std::span<const std::string_view>(kDecHeadingNames)})
    for (std::string_view name : names) {
      SCOPED_TRACE(name);
      // A blank before the name and a comma, semicolon or two blanks after it keep a short name
      // such as "ra" from matching inside a longer one such as "pmra". Two blanks cover a name at
      // a line end followed by the next line's indentation.
      const std::string spaced = " " + std::string(name);
      EXPECT_TRUE(usage.find(spaced + ",") != std::string::npos ||
                  usage.find(spaced + ";") != std::string::npos ||
                  usage.find(spaced + "  ") != std::string::npos);
    }
}

// Every usage error, word for word: scripts match these messages.
TEST(ConvertOptions, UsageErrorMessages) {
  // The tail shared by every unknown-epoch message.
  const std::string epochs = " (use B1900.0, B1950.0, J2000.0, J2050.0, JNow, YYYY-MM-DD or JD<number>)";
  struct Case {
    std::vector<std::string> command;
    std::string error;
  };
  // Covers each option missing its value, malformed values, and options that clash with each other
  // or with a default. An unknown option fails even after --help. Dec column 1 clashes with the
  // default RA column 1. Spans must be one to three columns in rising order. --jobs takes only 1
  // to 256.
  const Case cases[] = {
      {{"--bogus"}, "unknown option --bogus"},
      {{"-x", "in.txt"}, "unknown option -x"},
      {{"--help", "--bogus"}, "unknown option --bogus"},
      {{"-o"}, "-o needs a file name"},
      {{"--output"}, "--output needs a file name"},
      {{"--from"}, "--from needs an epoch"},
      {{"--to"}, "--to needs an epoch"},
      {{"--from", "B1951.0"}, "unknown epoch \"B1951.0\"" + epochs},
      {{"--to", ""}, "unknown epoch \"\"" + epochs},
      {{"--in-format"}, "--in-format needs a format"},
      {{"--out-format"}, "--out-format needs a format"},
      {{"--in-format", "HH-MM"}, "--in-format: unknown RA layout \"HH-MM\" (see --list-formats)"},
      {{"--out-format", "HH MM|+DD-MM"}, "--out-format: unknown Dec layout \"+DD-MM\" (see --list-formats)"},
      {{"--out-format", "HH MM|+DD|maybe"},
       "--out-format: the third field of a format is Y or N, not \"maybe\""},
      {{"--out-format", "HH MM|+DD|N|9"},
       "--out-format: decimals must be a whole number from 0 to 8, not \"9\""},
      {{"--in-format", "HH MM|+DD|N|1|x"},
       "--in-format: decimals must be a whole number from 0 to 8, not \"x\""},
      {{"--in-format", "HH MM|+DD|N|1|1|1"}, "--in-format: a format has at most five fields"},
      {{"--layout"}, "--layout needs tab, comma, space or auto"},
      {{"--layout", "semicolon"}, "unknown layout \"semicolon\" (use tab, comma, space or auto)"},
      {{"--decimal-separator"}, "--decimal-separator needs a character"},
      {{"--decimal-separator", ""}, "--decimal-separator needs a character"},
      {{"a.txt", "b.txt"}, "only one input file may be given (several with --output-dir DIR)"},
      {{"-", "-"}, "only one input file may be given (several with --output-dir DIR)"},
      {{"--output-dir"}, "--output-dir needs a folder"},
      {{"--output-dir", "out", "-o", "x.txt", "a.txt"}, "--output-dir and --output cannot be used together"},
      {{"--output-dir", "out"}, "--output-dir needs the input files named, not standard input"},
      {{"--output-dir", "out", "a.txt", "-"}, "--output-dir needs the input files named, not standard input"},
      {{"--output-dir", "out", "a/x.csv.gz", "b/x.csv.gz"},
       "two input files are called \"x.csv.gz\": their outputs in --output-dir would be one file"},
      {{"--ra-column"}, "--ra-column needs a column"},
      {{"--dec-column", ""}, "--dec-column needs a column"},
      {{"--ra-column", "0"}, "--ra-column: columns are numbered from 1, not \"0\""},
      {{"--dec-column", "00"}, "--dec-column: columns are numbered from 1, not \"00\""},
      {{"--ra-column", "99999999999999999999999"},
       "--ra-column: columns are numbered from 1, not \"99999999999999999999999\""},
      {{"--ra-column", "raj2000"},
       "--ra-column \"raj2000\" names a heading: give --heading, or a column number"},
      {{"--dec-column", "3x"}, "--dec-column \"3x\" names a heading: give --heading, or a column number"},
      {{"--ra-column", "2", "--dec-column", "2"}, "--ra-column and --dec-column name the same column"},
      {{"--dec-column", "1"}, "--ra-column and --dec-column name the same column"},
      {{"--ra-column", "1-3", "--dec-column", "3-4"}, "--ra-column and --dec-column overlap"},
      {{"--ra-column", "1-4"}, "--ra-column: a value spans one to three columns, not \"1-4\""},
      {{"--dec-column", "3-2"}, "--dec-column: a value spans one to three columns, not \"3-2\""},
      {{"--ra-column", "0-2"}, "--ra-column: columns are numbered from 1, not \"0-2\""},
      {{"--layout", "space", "--in-format", "HH MM SS|+DD:MM:SS", "--out-format", "HH:MM:SS|+DD:MM:SS"},
       "The file format is incompatible with the data format (i.e. the data contain spaces)!"},
      {{"--keep", "--output-only"}, "--keep writes every input field; it cannot be used with --output-only"},
      {{"--keep", "--header"}, "--keep writes the input's own heading line (see --heading), not --header"},
      {{"--rejects"}, "--rejects needs a file name"},
      {{"--rejects", ""}, "--rejects needs a file name"},
      {{"--rejects", "a.txt", "-o", "a.txt"}, "--rejects and --output name the same file"},
      {{"--jobs"}, "--jobs needs a number"},
      {{"--jobs", "0"}, "--jobs takes a whole number from 1 to 256, not \"0\""},
      {{"--jobs", "257"}, "--jobs takes a whole number from 1 to 256, not \"257\""},
      {{"--jobs", "2x"}, "--jobs takes a whole number from 1 to 256, not \"2x\""},
      {{"--jobs", "-1"}, "--jobs takes a whole number from 1 to 256, not \"-1\""},
  };
  // The first argument names the case in any failure.
  for (const auto& [command, error] : cases) {
    SCOPED_TRACE(command[0]);
    const auto parsed = Parse(command);
    EXPECT_FALSE(parsed.options);
    EXPECT_EQ(parsed.error, error);
  }
}

// Epochs far enough out overflow the precession's cubic terms into rows of
// "nan"; they are refused before any line is read.
TEST(ConvertOptions, EpochsOutsideAMillionYearsOfJ2000AreRefused) {
  // The bounds are J2000.0's JD 2451545 minus and plus 1,000,000 Julian years of 365.25 days. That
  // is 365250000 days, giving JD-362798455 and JD367701545.
  const std::string range =
      " is out of range (use one within 1,000,000 years of J2000.0: JD-362798455 to JD367701545)";
  struct Case {
    std::string option;
    std::string epoch;
    bool accepted;
  };
  // Each bound is itself accepted, and half a day above the top or one day below the bottom is
  // refused. Huge exponents and far calendar dates get the same range message. Year -990000 is
  // inside the range and -1000000 is outside it.
  const Case cases[] = {
      {"--from", "JD367701545", true},     {"--to", "JD-362798455", true},
      {"--to", "JD367701545.5", false},    {"--from", "JD-362798456", false},
      {"--to", "JD1e103", false},          {"--from", "JD-1e300", false},
      {"--to", "1000000000-01-01", false}, {"--from", "-990000-01-01", true},
      {"--from", "-1000000-01-01", false},
  };
  for (const auto& [option, epoch, accepted] : cases) {
    SCOPED_TRACE(option + " " + epoch);
    const auto parsed = Parse({option, epoch});
    EXPECT_EQ(parsed.options.has_value(), accepted);
    if (!accepted) {
      // The refusal quotes the epoch as it was typed.
      EXPECT_EQ(parsed.error, "epoch \"" + epoch + "\"" + range);
    }
  }
}

// A separator that is blank or a digit would make the written rows read back
// as other angles.
TEST(ConvertOptions, DecimalSeparatorsThatReadBackWrongAreRefused) {
  const std::string refused = "--decimal-separator cannot be a blank, a TAB, a control character or a digit";
  // ",\t" shows that a longer separator holding a TAB is refused too. 0x7f is a control character.
  const std::string separators[] = {"\t", " ", "\n", "\r", ",\t", "7", std::string(1, '\x7f')};
  for (const auto& separator : separators) {
    // The trace prints the last byte as a number, since these characters do not print legibly.
    SCOPED_TRACE(static_cast<int>(separator.back()));
    const auto parsed = Parse({"--decimal-separator", separator});
    EXPECT_FALSE(parsed.options);
    EXPECT_EQ(parsed.error, refused);
  }
  // Typographic characters read as the plain ones they stand for.
  for (const std::string separator : {"\u2212", "\u2013", "\u2032", "\u2033", "\u201D", "\u00A0", "\u202F"}) {
    const auto parsed = Parse({"--decimal-separator", separator});
    EXPECT_FALSE(parsed.options);
    EXPECT_EQ(
        parsed.error,
        "--decimal-separator cannot be a typographic minus, dash, prime, quote or no-break space, which are "
        "read as \"-\", \"'\", \"\"\" or a blank");
  }
  // Comma, dot and the Arabic decimal separator U+066B are accepted and stored as given.
  for (const std::string separator : {",", ".", "\u066b"}) {
    const auto parsed = Parse({"--decimal-separator", separator});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->decimalSeparator, separator);
  }
}

// A separator that a localised layout writes between its fields would cut
// the number there. Every separator taken reads back what it wrote.
TEST(ConvertOptions, DecimalSeparatorsThatALayoutUsesAreRefused) {
  struct Case {
    std::string format;
    std::string separator;
    std::string layout;  // the one named in the refusal, "" when taken
  };
  // Each case pairs a format marked Y with a separator. A separator that occurs in either layout
  // is refused, and the message names that layout, for example ":" in "HH:MM:SS" or "m" in
  // "HHhMMmSSs". Cases with an empty layout are accepted, including ":" with an N format or with
  // layouts of blanks.
  const Case cases[] = {
      {"HH:MM:SS|+DD MM SS|Y|2|1", ":", "HH:MM:SS"}, {"HH MM SS|+DD:MM|Y|2|1", ":", "+DD:MM"},
      {"HHhMMmSSs|+DD MM|Y|2|1", "m", "HHhMMmSSs"},  {"HHhMMmSSs|+DD MM|Y|2|1", "S", "HHhMMmSSs"},
      {"HHhMMm|+DD MM|Y|2|1", ":", "HHhMMm"},        {"DDD°MM'SS\"|+DD MM|Y|2|1", "\"", "DDD°MM'SS\""},
      {"HH MM|+DD°MM'|Y|2|1", "°", "+DD°MM'"},       {"HH MM|+DD°MM'|Y|2|1", "'", "+DD°MM'"},
      {"HH:MM:SS|+DD:MM:SS|N|2|1", ":", ""},  // not localised: the separator is not used
      {"HH MM SS|+DD MM SS|Y|2|1", ":", ""},         {"HHhMMmSSs|+DD MM|Y|2|1", ",", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format + " " + c.separator);
    // The same rule holds whether the format is given to --in-format or to --out-format.
    for (const char* side : {"--in-format", "--out-format"}) {
      const auto parsed = Parse({side, c.format, "--decimal-separator", c.separator});
      if (c.layout.empty()) {
        EXPECT_TRUE(parsed.options) << parsed.error;
        continue;
      }
      EXPECT_FALSE(parsed.options);
      EXPECT_EQ(parsed.error, "--decimal-separator \"" + c.separator + "\" is part of the layout \"" +
                                  c.layout + "\"; choose another separator or a format marked N");
    }
  }
  // Whatever layout and separator are taken, a text with decimals reads
  // back as the value it was written from.
  for (const std::string& ra : RADecFormat::SupportedRAFormats()) {
    for (const std::string& dec : RADecFormat::SupportedDecFormats()) {
      for (const std::string separator :
           {":",      "h", "M", "s",      "°",      "'",      "\"",     ",",      ";",      "/", "_",
            "\u066b", "+", "-", "\u2212", "\u2032", "\u2033", "\u201D", "\u00A0", "\u202F", "x"}) {
        const auto parsed =
            Parse({"--in-format", ra + "|" + dec + "|Y|3|3", "--decimal-separator", separator});
        // Refused combinations are skipped here; the refusal wording is checked above.
        if (!parsed.options) continue;
        SCOPED_TRACE(ra + " " + dec + " " + separator);
        RADecFormat format = parsed.options->inFormat;
        // Copies the separator onto the format so writing and reading both use it.
        format.decimalSeparator = separator;
        // Read as the conversion reads a line, typographic characters included.
        const CoordinateConverter converter(format, format, 2451545.0, 2451545.0);
        const std::string raText = format.ExportRA(13.56789);
        const std::string decText = format.ExportDec(-45.12345);
        ReaderMessages messages;
        const Pair read = converter.Read(raText, decText, messages);
        EXPECT_TRUE(messages.clean()) << messages.ra << messages.dec;
        // Comparing the text written again, not the numbers, allows for the rounding to three
        // decimals.
        EXPECT_EQ(format.ExportRA(read.Left), raText);
        EXPECT_EQ(format.ExportDec(read.Right), decText);
      }
    }
  }
}

TEST(ConvertOptions, AnOutputNamedDashIsStandardOutput) {
  for (const char* option : {"-o", "--output"}) {
    const auto parsed = Parse({option, "-"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    // "-" is stored as an empty outputFile, the same as giving no output option.
    EXPECT_EQ(parsed.options->outputFile, "");
  }
}

// An option's value is the next argument whatever it looks like; the last
// action named wins; "-" alone is the input file.
TEST(ConvertOptions, ArgumentOrder) {
  // "--help" after -o is taken as its file name, and "-" after --decimal-separator is the
  // separator. The final "-" is the input file, so the action stays Convert.
  auto parsed = Parse({"-o", "--help", "--decimal-separator", "-", "-"});
  ASSERT_TRUE(parsed.options) << parsed.error;
  EXPECT_EQ(parsed.options->action, Action::Convert);
  EXPECT_EQ(parsed.options->outputFile, "--help");
  EXPECT_EQ(parsed.options->decimalSeparator, "-");
  EXPECT_EQ(parsed.options->inputFile, "-");

  // Version is the last action named, so it wins over Help and ListFormats.
  parsed = Parse({"--help", "--version", "--list-formats", "--version"});
  ASSERT_TRUE(parsed.options) << parsed.error;
  EXPECT_EQ(parsed.options->action, Action::Version);

  // Only a conversion checks the space layout against the formats.
  parsed = Parse({"--layout", "space", "--help"});
  ASSERT_TRUE(parsed.options) << parsed.error;
  EXPECT_EQ(parsed.options->action, Action::Help);

  // The later --from and --output replace the earlier ones. J2050.0 reads as 2469807.5, January 1,
  // 0 h.
  parsed = Parse({"--from", "B1950.0", "--from", "J2050.0", "-o", "a", "--output", "b"});
  ASSERT_TRUE(parsed.options) << parsed.error;
  EXPECT_DOUBLE_EQ(parsed.options->fromJulianDate, 2469807.5);
  EXPECT_EQ(parsed.options->outputFile, "b");
}

// The defaults that --help names are the ones a run without the option gets.
TEST(ConvertOptions, DocumentedDefaultsAreTheDefaults) {
  // Spells out the defaults as --help states them and compares each with a default-constructed
  // ConvertOptions, so the help and the code cannot drift apart. One parsed value is checked
  // against both the input and output defaults, because the help gives them as "[same]" and
  // "[J2000.0]".
  const auto parsed =
      Parse({"--in-format", "HH MM SS|+DD MM SS|N|0|0", "--from", "J2000.0", "--layout", "tab"});
  ASSERT_TRUE(parsed.options) << parsed.error;
  const ConvertOptions defaults;
  EXPECT_EQ(parsed.options->inFormat.AsString(), defaults.inFormat.AsString());
  EXPECT_EQ(parsed.options->inFormat.AsString(), defaults.outFormat.AsString());
  EXPECT_DOUBLE_EQ(parsed.options->fromJulianDate, defaults.fromJulianDate);
  EXPECT_DOUBLE_EQ(parsed.options->fromJulianDate, defaults.toJulianDate);
  EXPECT_EQ(parsed.options->layout, defaults.layout);
}

}  // namespace
}  // namespace orvanta::cli
