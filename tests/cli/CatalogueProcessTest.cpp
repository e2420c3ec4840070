// Catalogues through orvanta-convert as a whole process: chosen columns,
// heading lines, every field kept, rejected lines, several threads.
#include <gtest/gtest.h>

#include <random>

#include "cli/ConvertProcess.h"
#include "core/lists/ListLayout.h"
#include "support/TempFolder.h"

namespace orvanta::cli {
namespace {

// Splits text at each '\n'. A last piece with no line feed after it is dropped, so "a\nb" gives
// only "a", and the counts below require every written line to end in a line feed.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

// Splits a line with the program's own ListLineSplitter and copies out each field. Fields are
// therefore compared as the reader sees them, quotes undone, not as raw bytes.
std::vector<std::string> Fields(const std::string& line, ListLayout layout) {
  ListFields split;
  ListLineSplitter(layout).split(line, split);
  std::vector<std::string> fields;
  for (std::size_t i = 0; i < split.size(); ++i) fields.emplace_back(split[i]);
  return fields;
}

// Names with commas, doubled quotes, blanks inside and around, an empty
// one; RA and Dec third and fourth, columns after them.
const std::string kCatalogue =
    "id,name,RAJ2000,DEJ2000,Vmag,\"Spectral, type\"\n"
    "1,\"Alpha, Cen \"\"A\"\"\",14 39 36.5,-60 50 02,-0.01,G2V\n"
    "2,\"  Vega  \",18 36 56.3,+38 47 01,0.03,\"A0 Va\"\n"
    "3,\"\",00 08 23.3,+29 05 26,2.06,B8IVpMnHg\n"
    "4,Sirius,06 45 08.9,−16 42 58,-1.46,\"A1V, DA2\"\n";

// Converts the same catalogue twice for each job count: once with --keep for whole rows, and once
// with --output-only for just the converted pair. Kept rows must match the input in every field
// except RA and Dec, which must equal that pair.
TEST(CatalogueProcess, KeepWritesEveryOtherFieldAsRead) {
  for (const char* jobs : {"1", "2"}) {
    SCOPED_TRACE(jobs);
    // With --heading, RA and Dec are found by their headings RAJ2000 and DEJ2000, the third and
    // fourth columns. They are converted from B1950.0 to the J2000.0 default.
    const std::vector<std::string> common{"--layout", "comma",  "--heading", "--from",
                                          "B1950.0",  "--jobs", jobs};
    auto keepArguments = common;
    keepArguments.push_back("--keep");
    const ProcessResult kept = RunConvert(keepArguments, kCatalogue);
    auto plainArguments = common;
    plainArguments.push_back("--output-only");
    const ProcessResult plain = RunConvert(plainArguments, kCatalogue);
    ASSERT_EQ(kept.status, 0) << kept.err;
    ASSERT_EQ(plain.status, 0) << plain.err;

    const auto in = Lines(kCatalogue);
    const auto out = Lines(kept.out);
    const auto converted = Lines(plain.out);
    // --keep writes the heading line back, so the kept output has as many lines as the input. The
    // --output-only run writes no heading, so it has one line fewer.
    ASSERT_EQ(out.size(), in.size());
    ASSERT_EQ(converted.size(), in.size() - 1);
    // The heading comes back byte for byte, its quoted field with a comma still quoted.
    EXPECT_EQ(out[0], "id,name,RAJ2000,DEJ2000,Vmag,\"Spectral, type\"");
    for (std::size_t i = 1; i < in.size(); ++i) {
      SCOPED_TRACE(in[i]);
      // Comparing split fields lets a re-quoted field that reads the same pass. The byte checks
      // after the loop pin the exact text.
      const auto inFields = Fields(in[i], ListLayout::Comma);
      const auto outFields = Fields(out[i], ListLayout::Comma);
      const auto pair = Fields(converted[i - 1], ListLayout::Comma);
      ASSERT_EQ(outFields.size(), inFields.size());
      for (std::size_t f = 0; f < inFields.size(); ++f) {
        // Zero-based fields 2 and 3 are RA and Dec. They map to fields 0 and 1 of the output-only
        // line, which holds only the two output columns.
        if (f == 2 || f == 3)
          EXPECT_EQ(outFields[f], pair[f - 2]);
        else
          EXPECT_EQ(outFields[f], inFields[f]) << f;
      }
    }
    // Row 1 byte for byte: the doubled quotes inside the name are written back doubled. RA and Dec
    // are precessed to J2000.0 in the default layout, without decimals.
    EXPECT_EQ(out[1], "1,\"Alpha, Cen \"\"A\"\"\",14 43 28,-61 02 45,-0.01,G2V");
    // Byte for byte: the empty quoted name stays quoted.
    EXPECT_EQ(out[3], "3,\"\",00 10 59,+29 22 07,2.06,B8IVpMnHg");
  }
}

// The reader leaves out an empty last field; a kept record keeps it as it came.
TEST(CatalogueProcess, KeepKeepsAnEmptyLastField) {
  // With the heading "name,ra,dec,vmag", ra and dec are guessed as columns 2 and 3. The trailing
  // comma after Vega's Dec must survive in the kept row.
  const ProcessResult kept = RunConvert({"--layout", "comma", "--heading", "--from", "B1950.0", "--keep"},
                                        "name,ra,dec,vmag\nVega,18 36 56.3,+38 47 01,\n");
  ASSERT_EQ(kept.status, 0) << kept.err;
  // Index 1 is the data row, after the kept heading; at() throws rather than reading past a short
  // output.
  EXPECT_EQ(Lines(kept.out).at(1), "Vega,18 38 37,+38 49 45,");
}

// Uses the default tab layout and the heading "name, RA, Dec". Every way of choosing the columns
// must pick columns 2 and 3. With no epochs given, each position is written back unchanged: the
// input pair, then the output pair.
TEST(CatalogueProcess, ColumnsByNumberOrNameWithoutKeep) {
  const std::string tab = "name\tRA\tDec\nVega\t18 36 56\t+38 47 01\n";
  struct Case {
    const char* label;
    std::vector<std::string> arguments;
  };
  // "names in any case" matches ra and DEC against RA and Dec with letter case ignored. "one
  // given, one guessed" takes Dec by number and finds RA by its heading.
  const Case cases[] = {
      {"numbers", {"--heading", "--ra-column", "2", "--dec-column", "3"}},
      {"names in any case", {"--heading", "--ra-column", "ra", "--dec-column", "DEC"}},
      {"guessed", {"--heading"}},
      {"one given, one guessed", {"--heading", "--dec-column", "3"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const ProcessResult run = RunConvert(c.arguments, tab);
    EXPECT_EQ(run.status, 0) << run.err;
    // The input has no decimals and the default format writes none, so the output pair repeats the
    // input text.
    EXPECT_EQ(run.out, "18 36 56\t+38 47 01\t18 36 56\t+38 47 01\n");
  }
  // Without --heading, the heading line is a line that does not read.
  const ProcessResult run = RunConvert({"--ra-column", "2", "--dec-column", "3"}, tab);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "18 36 56\t+38 47 01\t18 36 56\t+38 47 01\n");
  // The message gives the line number and one reason per coordinate, with RA and Dec joined by ";
  // ".
  EXPECT_EQ(run.err,
            "orvanta-convert: line 1: RA: Expected the hours, found \"RA\"; Dec: Expected the degrees, found "
            "\"Dec\"\n");
}

// A heading line that does not settle the columns stops the run before any
// row, with status 2 and the columns named; no output file is made.
TEST(CatalogueProcess, HeadingsThatDoNotSettleTheColumns) {
  struct Case {
    const char* label;
    std::string heading;
    std::vector<std::string> arguments;
    std::string error;
  };
  // Each case gives a comma heading that fails to settle RA or Dec. The message lists the columns
  // as read so the user can choose one.
  const Case cases[] = {
      {"nothing fits",
       "name,alpha,delta",
       {},
       "no RA column found by its heading; the columns are \"name\", \"alpha\", \"delta\" (give "
       "--ra-column)"},
      {"two fit",
       "ra,ra_deg,dec",
       {},
       "2 columns could be RA; the columns are \"ra\", \"ra_deg\", \"dec\" (give --ra-column)"},
      {"no Dec",
       "name,ra,mag",
       {},
       "no Dec column found by its heading; the columns are \"name\", \"ra\", \"mag\" (give --dec-column)"},
      {"name not there",
       "name,ra,dec",
       {"--ra-column", "raj2000"},
       "no column is headed \"raj2000\"; the columns are \"name\", \"ra\", \"dec\""},
      {"name twice",
       "x,x,dec",
       {"--ra-column", "X"},
       "2 columns are headed \"X\"; the columns are \"x\", \"x\", \"dec\""},
      {"same column", "ra,dec", {"--dec-column", "ra"}, "the RA and Dec columns are the same column"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    testing::TempFolder folder;
    auto arguments = c.arguments;
    // -o points into a fresh folder, so the check below can see that the output file was never
    // created.
    for (const char* a : {"--layout", "comma", "--heading", "--keep", "-o"}) arguments.push_back(a);
    arguments.push_back((folder / "out.csv").string());
    // A data row follows the heading, so the refusal must come from the heading alone, before any
    // row is written.
    const ProcessResult run = RunConvert(arguments, c.heading + "\n12 00 00,+10 00 00,x\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "orvanta-convert: " + c.error + "\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "out.csv"));
  }
}

// Uses the space layout and colon notation, run with and without --keep. The rejects file must
// hold the heading and each unreadable line exactly as read, blanks included.
TEST(CatalogueProcess, RejectedLinesAreKeptAsRead) {
  testing::TempFolder folder;
  const std::string input =
      "name RA Dec\n"
      "Vega 18:36:56 +38:47:01\n"
      "  Bad   25:00:00  +00:00:00 \n"
      "\n"
      "Deneb 20:41:26 +45:16:49 extra\n"
      "Short 1:0:0\n";
  for (const bool keep : {true, false}) {
    SCOPED_TRACE(keep);
    std::vector<std::string> arguments{"--layout",
                                       "space",
                                       "--in-format",
                                       "HH:MM:SS|+DD:MM:SS",
                                       "--heading",
                                       "--rejects",
                                       (folder / "rejects.txt").string(),
                                       "--out-format",
                                       "HH:MM:SS|+DD:MM:SS"};
    if (keep) arguments.push_back("--keep");
    const ProcessResult run = RunConvert(arguments, input);
    // Status 1 because two lines fail. Deneb's extra fourth field is allowed, since only the RA
    // and Dec columns are read.
    EXPECT_EQ(run.status, 1);
    // Runs of blanks are one separator, and a blank line is no data: it is
    // no reject, and --keep copies it.
    EXPECT_EQ(testing::ReadFile(folder / "rejects.txt"),
              "name RA Dec\n  Bad   25:00:00  +00:00:00 \nShort 1:0:0\n");
    EXPECT_EQ(run.err,
              "orvanta-convert: line 3: RA: Hours must be non-negative and less than 24\n"
              "orvanta-convert: line 6: fewer than 3 fields\n");
    // With --keep the heading, the good rows and the blank line pass through as read, and rejected
    // lines are left out. Without it, only converted pairs are written.
    EXPECT_EQ(run.out,
              keep ? "name RA Dec\nVega 18:36:56 +38:47:01\n\nDeneb 20:41:26 +45:16:49 extra\n"
                   : "18:36:56 +38:47:01 18:36:56 +38:47:01\n20:41:26 +45:16:49 20:41:26 +45:16:49\n");
  }
}

// Enough lines for many chunks, with unreadable ones among them: every
// thread count writes the same bytes, reports the same lines and stops a
// strict run at the same place.
TEST(CatalogueProcess, ThreadsChangeNothingInTheOutput) {
  // A fixed seed makes every run build the same 40000-row input.
  std::mt19937 random(7);
  std::string input = "name,ra,dec,mag\n";
  for (int i = 0; i < 40000; ++i) {
    const auto hours = random() % 24;
    // Degrees run from -89 to 89, so every good Dec is in range.
    const auto degrees = static_cast<int>(random() % 179) - 89;
    // About one row in 500 gets unreadable RA and Dec fields and a quoted name holding a comma.
    // Rejects therefore fall in many chunks.
    if (random() % 500 == 0) {
      input += "\"bad, row\",xx,yy,1\n";
      continue;
    }
    // A good row looks like "\"star 12\",5 1 2,-30 3 4,7": RA and Dec written as blank-separated
    // sexagesimal values.
    input += "\"star " + std::to_string(i) + "\"," + std::to_string(hours) + " 1 2," +
             std::to_string(degrees) + " 3 4," + std::to_string(random() % 10) + "\n";
  }
  testing::TempFolder folder;
  // Three runs: kept rows, converted pairs, and --strict with --keep. Each ends in --rejects, and
  // the file name is appended below.
  const std::vector<std::vector<std::string>> runs{
      {"--layout", "comma", "--heading", "--keep", "--rejects"},
      {"--layout", "comma", "--heading", "--rejects"},
      {"--layout", "comma", "--heading", "--strict", "--keep", "--rejects"},
  };
  for (const auto& arguments : runs) {
    // The argument count (5, 4 or 6) tells the three runs apart in a failure.
    SCOPED_TRACE(arguments.size());
    std::optional<ProcessResult> first;
    std::string firstRejects;
    for (const char* jobs : {"1", "2", "3"}) {
      SCOPED_TRACE(jobs);
      auto withJobs = arguments;
      withJobs.push_back((folder / "rejects.csv").string());
      // Converting from the default J2000.0 to B1950.0 makes every good line really change.
      withJobs.insert(withJobs.end(), {"--jobs", jobs, "--to", "B1950.0"});
      const ProcessResult run = RunConvert(withJobs, input);
      const std::string rejects = testing::ReadFile(folder / "rejects.csv");
      // Every run meets bad rows, so the status is 1 even without --strict, and the first bad
      // row's reason always appears.
      EXPECT_EQ(run.status, 1);
      EXPECT_NE(run.err.find("Expected the hours, found \"xx\""), std::string::npos);
      // The one-job run is the reference. Two and three jobs must match its output, its messages
      // and its rejects byte for byte, and for --strict the place where it stops.
      if (!first) {
        first = run;
        firstRejects = rejects;
        continue;
      }
      EXPECT_EQ(run.out, first->out);
      EXPECT_EQ(run.err, first->err);
      EXPECT_EQ(rejects, firstRejects);
    }
  }
}

}  // namespace
}  // namespace orvanta::cli
