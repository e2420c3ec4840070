/*
 * Runs the command-line conversion in-process on temporary files and checks its exit status,
 * standard output and standard error. The tests cover bad lines with and without --strict,
 * headers, output files left as they were after a failure, extreme and far epochs, and frame
 * changes. One test checks the output byte for byte against a ListImporter and ListExporter round
 * trip through the window's code. Status 1 means some line or the input or output failed; status 0
 * means every line was converted.
 */
#include <gtest/gtest.h>

#include "cli/BatchConverter.h"
#include "core/lists/ListExporter.h"
#include "core/lists/ListImporter.h"
#include "core/conversion/ResultHeadings.h"
#include "support/TempFolder.h"

namespace orvanta::cli {
namespace {

// Holds the exit status and all text written to standard output and standard error.
struct RunResult {
  int status;
  std::string out;
  std::string err;
};

// The file was written up to its end, so it is rewound before reading. It is closed here, so each
// tmpfile can be drained only once.
std::string Drain(std::FILE* file) {
  std::rewind(file);
  std::string text;
  char buffer[4096];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
  std::fclose(file);
  return text;
}

// Input goes through a rewound tmpfile. The input file is closed here, while out and err are
// closed by Drain.
RunResult Convert(const std::vector<std::string>& arguments, const std::string& input) {
  const auto parsed = ParseConvertOptions(arguments);
  EXPECT_TRUE(parsed.options) << parsed.error;
  std::FILE* in = std::tmpfile();
  std::fputs(input.c_str(), in);
  std::rewind(in);
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  const int status = RunConversion(*parsed.options, in, out, err);
  std::fclose(in);
  return {status, Drain(out), Drain(err)};
}

// Seconds away from 0, so the truncated unit constants cannot show 45 00 00
// as 44 59 60 when both epochs are the same.
const std::string kInput = "12 30 10\t+45 00 10\n25 00 00\t+45 00 00\n\n06 00 10\t-10 00 10\n";

TEST(BatchConverter, ConvertsGoodLinesAndReportsTheRest) {
  const RunResult run = Convert({"--from", "J2000.0", "--to", "J2000.0"}, kInput);
  // Status 1 comes from one bad line, even though later lines were converted.
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out,
            "12 30 10\t+45 00 10\t12 30 10\t+45 00 10\n"
            "06 00 10\t-10 00 10\t06 00 10\t-10 00 10\n");
  // The blank line is no data, and no problem.
  EXPECT_EQ(run.err, "orvanta-convert: line 2: RA: Hours must be non-negative and less than 24\n");
}

TEST(BatchConverter, StrictStopsAtTheFirstBadLine) {
  const RunResult run = Convert({"--strict"}, kInput);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "12 30 10\t+45 00 10\t12 30 10\t+45 00 10\n");
  EXPECT_EQ(run.err, "orvanta-convert: line 2: RA: Hours must be non-negative and less than 24\n");
}

TEST(BatchConverter, HeaderAndOutputOnly) {
  const RunResult run = Convert(
      {"--header", "--output-only", "--layout", "comma", "--from", "B1950.0", "--out-format", "HH|DD|N|3|3"},
      "10 06 00,+20 12 00\n");
  EXPECT_EQ(run.status, 0) << run.err;
  // --output-only drops the input columns, and the heading names the default target epoch 2000.0.
  EXPECT_EQ(run.out, "Output RA (2000.0),Output Dec (2000.0)\n10.146,19.955\n");
}

TEST(BatchConverter, StrictFailureLeavesNoOutputFile) {
  testing::TempFolder folder;
  const auto output = (folder / "out.txt").string();
  EXPECT_EQ(Convert({"--strict", "-o", output}, kInput).status, 1);
  // No output file exists after the strict failure.
  EXPECT_FALSE(std::filesystem::exists(output));
  EXPECT_EQ(Convert({"-o", output}, "12 30 10\t+45 00 10\n").status, 0);
  EXPECT_EQ(testing::ReadFile(output), "12 30 10\t+45 00 10\t12 30 10\t+45 00 10\n");
  // The folder holds only out.txt after the good run, with no temporary file left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

// The furthest epochs the command line accepts still give numbers, not "nan".
TEST(BatchConverter, TheFurthestAcceptedEpochsGiveFiniteRows) {
  // Each pair sets the two Julian-date extremes, or J2000.0 and one extreme, as source and target.
  const std::pair<std::string, std::string> epochs[] = {
      {"JD-362798455", "JD367701545"}, {"JD367701545", "JD-362798455"}, {"J2000.0", "JD367701545"}};
  for (const auto& [from, to] : epochs) {
    SCOPED_TRACE(from + " -> " + to);
    const RunResult run = Convert({"--from", from, "--to", to, "--out-format", "HH|+DD|N|8|8"},
                                  "12 30 10\t+45 00 10\n00 00 00\t+89 59 59\n");
    EXPECT_EQ(run.status, 0) << run.err;
    // The two substring searches catch any non-finite number printed in the eight-decimal output.
    EXPECT_EQ(run.out.find("nan"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("inf"), std::string::npos) << run.out;
  }
}

// A run that cannot read its input or write its output in full leaves an
// existing output file as it was.
TEST(BatchConverter, AFailedRunKeepsTheOldOutputFile) {
  testing::TempFolder folder;
  const auto output = folder / "out.txt";
  testing::WriteFile(output, "previous good output\n");

  // The folder itself is given as the input path, so reading it fails.
  auto parsed = ParseConvertOptions({"-o", output.string(), folder.path().string()});
  ASSERT_TRUE(parsed.options);
  std::FILE* err = std::tmpfile();
  // The standard streams are passed, but the -o file is the output, and its earlier content must
  // survive.
  EXPECT_EQ(RunConversion(*parsed.options, stdin, stdout, err), 1);  // a folder cannot be read
  EXPECT_NE(Drain(err).find("cannot read the input"), std::string::npos);
  EXPECT_EQ(testing::ReadFile(output), "previous good output\n");

  parsed = ParseConvertOptions({});
  std::FILE* in = std::tmpfile();
  std::fputs("12 30 10\t+45 00 10\n", in);
  std::rewind(in);
  // Every write to /dev/full fails as if the disk were full, so the output cannot be written in
  // full.
  std::FILE* full = std::fopen("/dev/full", "wb");
  ASSERT_NE(full, nullptr);
  err = std::tmpfile();
  const StreamResult result = ConvertStream(*parsed.options, in, full, err);
  EXPECT_TRUE(result.failed);
  // The stream's failure maps to exit status 1.
  EXPECT_EQ(result.exitStatus(), 1);
  EXPECT_NE(Drain(err).find("cannot write the output"), std::string::npos);
  std::fclose(full);
  std::fclose(in);
}

// The command line writes exactly the rows the window's export writes for the
// same file, formats and epochs.
TEST(BatchConverter, RowsMatchTheWindowsExport) {
  testing::TempFolder folder;
  // The lines include quoted fields, a space-separated RA with no padding, a Dec written as "-0
  // 30" and an RA just under 24 hours.
  const std::string lines = "\"12 30 00\",\"+45 00 00\"\n1 2 3,-0 30\n23 59 59.999,+89 59 59\n";
  testing::WriteFile(folder / "in.txt", lines);
  const std::vector<std::string> arguments = {"--layout",     "comma",
                                              "--from",       "B1950.0",
                                              "--to",         "2024-03-20",
                                              "--in-format",  "HH MM SS|+DD MM|N|3|1",
                                              "--out-format", "HHhMMmSSs|+DD°MM'SS\"|N|2|1",
                                              "--header"};
  // The command-line path. The rest of the test builds the same rows through the window's importer
  // and exporter.
  const RunResult run = Convert(arguments, lines);
  ASSERT_EQ(run.status, 0) << run.err;

  const ConvertOptions options = *ParseConvertOptions(arguments).options;
  ListImporter importer(
      folder / "in.txt", ListLayout::Comma,
      CoordinateConverter(options.inFormat, options.outFormat, options.fromJulianDate, options.toJulianDate));
  ASSERT_TRUE(importer.open());
  ResultTable table;
  // step reads up to 100 lines per call into table and returns false once the file is done.
  while (importer.step(100, table)) {
  }
  ListExporter exporter(folder / "export.txt", ListLayout::Comma);
  ASSERT_TRUE(exporter.open());
  // The headings passed here must match what --header writes for these epochs.
  exporter.writeHeadings(
      FramedResultHeadings({ReferenceFrame::FK5, "1950.0"}, {ReferenceFrame::FK5, "2024-03-20"}));
  exporter.writeRows(table, 0, table.rowCount());
  ASSERT_TRUE(exporter.commit());
  // Byte equality covers the heading line, the field separators and every formatted value.
  EXPECT_EQ(run.out, testing::ReadFile(folder / "export.txt"));
}

// An FK4 list to ICRS: the rows are the conversion's, the headings name the
// frames, and standard error says which frames and instants were used.
TEST(BatchConverter, ConvertsBetweenFramesAndSaysWhich) {
  const std::vector<std::string> arguments = {
      "--from-frame", "FK4", "--to-frame", "ICRS", "--header", "--out-format", "HH MM SS|+DD MM SS|N|3|2"};
  const RunResult run = Convert(arguments, "10 00 00\t+20 00 00\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const ConvertOptions options = *ParseConvertOptions(arguments).options;
  const CoordinateConverter converter(options.inFormat, options.outFormat, options.from(), options.to());
  // The expected row comes from a converter built from the parsed options' own from() and to().
  const ResultRow row = converter.Convert("10 00 00", "+20 00 00");
  EXPECT_EQ(run.out,
            "Input RA (FK4 B1950.0)\tInput Dec (FK4 B1950.0)\tOutput RA (ICRS)\tOutput Dec (ICRS)\n"
            "10 00 00\t+20 00 00\t" +
                row.outputRA + "\t" + row.outputDec + "\n");
  // Not the plain precession's answer.
  const CoordinateConverter plain(options.inFormat, options.outFormat, 2433282.5, 2451544.5);
  EXPECT_NE(row.outputRA, plain.Convert("10 00 00", "+20 00 00").outputRA);
  // The report names the source frame, its equinox with the Julian date used, and the target
  // frame.
  EXPECT_EQ(run.err, "orvanta-convert: from FK4, equinox B1950.0 (JD 2433282.42346) to ICRS\n");
}

// Galactic longitudes in a degree layout, headed l and b; the exact epoch
// is named; the frames and instants are reported.
TEST(BatchConverter, ConvertsToGalacticAndHeadsLongitudeAndLatitude) {
  const std::vector<std::string> arguments = {"--to-frame", "galactic", "--header", "--out-format",
                                              "DDD|+DD|N|5|5"};
  const RunResult run = Convert(arguments, "17 45 37.2\t-28 56 10\n");
  ASSERT_EQ(run.status, 0) << run.err;
  // With a Galactic target, the output headings name l and b rather than RA and Dec.
  EXPECT_EQ(run.out.substr(0, run.out.find('\n')),
            "Input RA (FK5 J2000.0)\tInput Dec (FK5 J2000.0)\tOutput l (Galactic)\tOutput b (Galactic)");
  // The Galactic centre, within the input's tenth of a second of time.
  const std::string row = run.out.substr(run.out.find('\n') + 1);
  // The input columns come back as "17 45 37", without the input's tenth of a second.
  EXPECT_EQ(row.substr(0, row.find('\t', row.find('\t') + 1)), "17 45 37\t-28 56 10");
  const double longitude = std::stod(row.substr(row.find('\t', row.find('\t') + 1) + 1));
  // The longitude may be printed near 0 or near 360, so the distance to 0 is taken either way. For
  // example, 359.9995 gives 0.0005.
  EXPECT_LT(std::min(longitude, 360 - longitude), 0.001) << row;
  EXPECT_EQ(run.err,
            "orvanta-convert: from FK5, equinox JD 2451545.0 to Galactic (IAU 1958, tied to ICRS)\n");
}

TEST(BatchConverter, TheSameEpochAndFrameWriteThePositionsBack) {
  const std::string input = "123 45 06.12345678\t+45 00 00.12345678\n";
  // The frame names differ only in case, and the run still succeeds.
  const RunResult run =
      Convert({"--from-frame", "ecliptic", "--to-frame", "Ecliptic", "--from", "J2016.0", "--to", "J2016.0",
               "--in-format", "DDD MM SS|+DD MM SS|N|8|8", "--out-format", "DDD MM SS|+DD MM SS|N|8|8"},
              input);
  ASSERT_EQ(run.status, 0) << run.err;
  // With the same frame and epoch, all eight decimals come back unchanged.
  EXPECT_EQ(run.out, "123 45 06.12345678\t+45 00 00.12345678\t123 45 06.12345678\t+45 00 00.12345678\n");
}

// Far epochs are converted, with a note; headings name a date as a date.
TEST(BatchConverter, AFarEpochIsConvertedWithANote) {
  const RunResult run = Convert({"--to", "9999-12-31", "--header"}, "10 00 00\t+20 00 00\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.substr(0, run.out.find('\n')),
            "Input RA (2000.0)\tInput Dec (2000.0)\tOutput RA (9999-12-31)\tOutput Dec (9999-12-31)");
  EXPECT_EQ(run.err,
            "orvanta-convert: note: --to 9999-12-31 is more than 2,000 years from J2000.0: the IAU 1976 "
            "precession is not meant for it\n");
  // A target of 4000-01-01 writes nothing to standard error, so it gets no note.
  EXPECT_EQ(Convert({"--to", "4000-01-01"}, "10 00 00\t+20 00 00\n").err, "");
}

TEST(BatchConverter, PlainRunsSayNothingAboutFrames) {
  // A source frame given without a target frame, and with an ordinary epoch, leaves standard error
  // empty.
  const RunResult run = Convert({"--from", "B1950.0", "--from-frame", "fk5"}, "10 00 00\t+20 00 00\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
}

}  // namespace
}  // namespace orvanta::cli
