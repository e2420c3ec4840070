/*
 * Tests that ListExporter writes result tables as tab, comma or space lists and that ListImporter
 * reads them back into the same rows. The fixture's Import builds a ListImporter over a file in
 * the test's TempFolder, steps it until it stops, and returns the rows along with the ProblemLog
 * when asked. Export tests call open, writeHeadings and writeRows, then either commit or abort,
 * and compare the file's exact text. Import tests check row counts, problem counts, line numbers
 * and messages. A last test sends 10,000 seeded random positions through every list layout and
 * every supported RA and Dec notation.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "core/lists/ListExporter.h"
#include "core/lists/ListImporter.h"
#include "core/conversion/ResultHeadings.h"
#include "support/TempFolder.h"

namespace orvanta {
namespace {

constexpr double kB1950 = 2433282.5;
constexpr double kJ2000 = 2451544.5;

// Every format of these tests writes and reads a decimal comma when localised.
RADecFormat Format(const char* serialised) {
  // The serialised text sets the notations and the flags after them, and the separator is then set
  // to a comma. Cases labelled as localised put Y in the third field, and the expected texts then
  // show decimal commas.
  RADecFormat format{std::string_view(serialised)};
  format.decimalSeparator = ",";
  return format;
}

class ListFiles : public ::testing::Test {
protected:
  // The output format and the kB1950/kJ2000 arguments are fixed here, so callers vary only the
  // file, the layout and the input format. step is called with 3 until it returns false, and each
  // call adds to the same rows. The importer must not report failed() afterwards. When problems is
  // null the log is dropped.
  ResultTable Import(const std::filesystem::path& file, ListLayout layout, const RADecFormat& in,
                     ProblemLog* problems = nullptr) {
    ListImporter importer(file, layout,
                          CoordinateConverter(in, Format("HH:MM:SS\t+DD:MM:SS\tN\t2\t2"), kB1950, kJ2000));
    // Stepping is only meaningful after a successful open; on failure the gtest output shows
    // error()'s text.
    EXPECT_TRUE(importer.open()) << importer.error();
    ResultTable rows;
    while (importer.step(3, rows)) {
    }
    EXPECT_FALSE(importer.failed());
    if (problems) *problems = importer.problems();
    return rows;
  }

  // Every test writes to the same name, list.txt, inside this folder, so a later export in a loop
  // overwrites the file from the earlier case.
  testing::TempFolder folder;
};

// Each case's input format is used both to write the file and to read it back. The round trip can
// only pass if parsing the written text gives the same cells as the rows it was written from.
TEST_F(ListFiles, EveryLayoutRoundTrips) {
  struct Case {
    const char* label;
    ListLayout layout;
    const char* inFormat;
  };
  const Case cases[] = {
      {"tab", ListLayout::Tab, "HH MM SS\t+DD MM SS\tN\t2\t1"},
      {"comma with localised decimal commas", ListLayout::Comma, "HH MM SS\t+DD MM SS\tY\t2\t1"},
      {"space", ListLayout::Space, "HH:MM:SS\t+DD:MM:SS\tN\t2\t1"},
      {"comma with sign marks", ListLayout::Comma, "DDD°MM'SS\"\t+DD°MM'SS\"\tN\t3\t2"},
  };
  const std::pair<const char*, const char*> pairs[] = {
      {"12 30 00", "+45 00 00"}, {"0 0 0", "-89 59 59.9"}, {"23 59 59.99", "+00 00 01"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const RADecFormat in = Format(c.inFormat);
    // Write the pairs in the input format first, so they read in that format.
    const CoordinateConverter writer(Format("HH MM SS\t+DD MM SS\tN\t2\t1"), in, kJ2000, kJ2000);
    ResultTable table;
    // This converter has the same arguments as the one inside Import. Its rows are therefore what
    // a successful import of the same input text must produce, including the output columns.
    const CoordinateConverter converter(in, Format("HH:MM:SS\t+DD:MM:SS\tN\t2\t2"), kB1950, kJ2000);
    for (const auto& [ra, dec] : pairs) {
      // writer keeps the epochs equal on both sides, so its outputRA and outputDec are only the
      // pair re-written in the case's notation.
      const ResultRow typed = writer.Convert(ra, dec);
      table.append(converter.Convert(typed.outputRA, typed.outputDec));
    }
    const auto file = folder / "list.txt";
    ListExporter exporter(file, c.layout);
    ASSERT_TRUE(exporter.open());
    // The headings line is written with the comma separator, which gives text such as "Input RA
    // (1950,0)". The importer must still not take it as a position.
    ASSERT_TRUE(exporter.writeHeadings(ResultHeadings(1950.0, 2000.0, ",")));
    ASSERT_TRUE(exporter.writeRows(table, 0, table.rowCount()));
    ASSERT_TRUE(exporter.commit()) << exporter.error();

    const ResultTable back = Import(file, c.layout, in);
    ASSERT_EQ(back.rowCount(), table.rowCount());  // the headings line is no position
    for (std::size_t r = 0; r < table.rowCount(); ++r) {
      EXPECT_EQ(back.cell(r, 0), table.cell(r, 0));
      EXPECT_EQ(back.cell(r, 1), table.cell(r, 1));
      // Comparing the whole row as well checks the output columns and any numbers a row holds, not
      // just the two input cells.
      EXPECT_EQ(back.row(r), table.row(r));
    }
  }
}

// writeRows takes a half-open range of row indices, so (table, 0, 1) writes only row 0. Every
// line, the last included, ends in "\n", and the heading years take the "," separator passed to
// ResultHeadings.
TEST_F(ListFiles, ExportWritesHeadingsThenRowsWithLineEnds) {
  ResultTable table;
  table.append("12 30 00", "+45 00 00", "12 31 00", "+44 00 00");
  const auto file = folder / "list.txt";
  ListExporter exporter(file, ListLayout::Tab);
  ASSERT_TRUE(exporter.open());
  exporter.writeHeadings(ResultHeadings(1950.0, 2000.0, ","));
  exporter.writeRows(table, 0, 1);
  ASSERT_TRUE(exporter.commit());
  EXPECT_EQ(testing::ReadFile(file),
            "Input RA (1950,0)\tInput Dec (1950,0)\tOutput RA (2000,0)\tOutput Dec (2000,0)\n"
            "12 30 00\t+45 00 00\t12 31 00\t+44 00 00\n");
}

// With labels each line leads with its row's label, quoted where the layout
// needs it; the headings line with the label heading.
TEST_F(ListFiles, ExportWithLabelsWritesTheLabelFirst) {
  ResultTable table;
  ResultRow named{"12 30 00", "+45 00 00", "12 31 00", "+44 00 00"};
  // This label holds a comma and quotes. The comma layout must therefore wrap it in quotes and
  // double the inner ones, while tab writes it as it is.
  named.label = "Alpha, \"A\"";
  table.append(named);
  // This row has no label, so with labels on its line starts with an empty field, seen as the
  // leading tab or comma in the expected text.
  table.append("01 00 00", "-01 00 00", "01 01 00", "-01 01 00");
  struct Case {
    ListLayout layout;
    const char* expected;
  };
  const Case cases[] = {
      {ListLayout::Tab,
       "Label\tIn RA\tIn Dec\tOut RA\tOut Dec\n"
       "Alpha, \"A\"\t12 30 00\t+45 00 00\t12 31 00\t+44 00 00\n"
       "\t01 00 00\t-01 00 00\t01 01 00\t-01 01 00\n"},
      {ListLayout::Comma,
       "Label,In RA,In Dec,Out RA,Out Dec\n"
       "\"Alpha, \"\"A\"\"\",12 30 00,+45 00 00,12 31 00,+44 00 00\n"
       ",01 00 00,-01 00 00,01 01 00,-01 01 00\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.layout));
    const auto file = folder / "list.txt";
    // The third argument turns labels on: a "Label" heading is put before the four given headings,
    // and each row's label leads its line.
    ListExporter exporter(file, c.layout, true);
    ASSERT_TRUE(exporter.open());
    exporter.writeHeadings({"In RA", "In Dec", "Out RA", "Out Dec"});
    exporter.writeRows(table, 0, 2);
    ASSERT_TRUE(exporter.commit());
    EXPECT_EQ(testing::ReadFile(file), c.expected);
    // Without labels the same table is written as four fields, as always.
    ListExporter plain(file, c.layout);
    ASSERT_TRUE(plain.open());
    plain.writeHeadings({"In RA", "In Dec", "Out RA", "Out Dec"});
    // The range [1, 2) writes only the unlabelled second row. With labels off, no empty leading
    // field appears.
    plain.writeRows(table, 1, 2);
    ASSERT_TRUE(plain.commit());
    const std::string separator = c.layout == ListLayout::Tab ? "\t" : ",";
    EXPECT_EQ(testing::ReadFile(file), "In RA" + separator + "In Dec" + separator + "Out RA" + separator +
                                           "Out Dec\n01 00 00" + separator + "-01 00 00" + separator +
                                           "01 01 00" + separator + "-01 01 00\n");
  }
}

// The target keeps its earlier text through open, writeHeadings and abort. Nothing written before
// commit replaces the file.
TEST_F(ListFiles, AbortedExportKeepsTheOldFile) {
  const auto file = folder / "list.txt";
  testing::WriteFile(file, "precious");
  ListExporter exporter(file, ListLayout::Tab);
  ASSERT_TRUE(exporter.open());
  exporter.writeHeadings(PlainResultHeadings());
  exporter.abort();
  EXPECT_EQ(testing::ReadFile(file), "precious");
}

TEST_F(ListFiles, ImportCountsUnreadableAndSkippedLines) {
  const auto file = folder / "list.txt";
  testing::WriteFile(file, "12 30 00\t+45 00 00\n25 00 00\t+45 00 00\nno tab here\n\n12 60\t+91\r\n");
  ProblemLog problems;
  const ResultTable rows = Import(file, ListLayout::Tab, Format("HH MM SS\t+DD MM SS\tN\t0\t0"), &problems);
  EXPECT_EQ(rows.rowCount(), 1u);  // only lines that read cleanly give rows
  EXPECT_EQ(problems.unreadable(), 2u);
  EXPECT_EQ(problems.skipped(), 1u);
  EXPECT_EQ(problems.notData(), 1u);  // the blank line: no problem
  ASSERT_EQ(problems.first().size(), 3u);
  EXPECT_EQ(problems.first()[0].lineNumber, 2u);
  EXPECT_EQ(problems.first()[0].message, "RA: Hours must be non-negative and less than 24");
  EXPECT_EQ(problems.first()[1].lineNumber, 3u);
  EXPECT_EQ(problems.first()[1].message, "fewer than two fields");
  EXPECT_EQ(problems.first()[1].text, "no tab here");
  // When both values of a line fail, their messages are joined with "; ", RA first.
  EXPECT_EQ(problems.first()[2].message,
            "RA: Minutes must be non-negative and less than 60; Dec: Degrees must be between -90 and +90");
  // Summary gives each problem line as "Line N: " followed by its message.
  EXPECT_NE(problems.Summary().find("Line 5: RA: Minutes"), std::string::npos);
}

TEST_F(ListFiles, ImportOfAMissingFileSaysWhy) {
  ListImporter importer(folder / "absent.txt", ListLayout::Tab,
                        CoordinateConverter(RADecFormat(), RADecFormat(), kJ2000, kJ2000));
  EXPECT_FALSE(importer.open());
  // error() carries the operating system's text for the failed open, not a message of the
  // importer's own.
  EXPECT_EQ(importer.error(), "No such file or directory");
}

TEST(ResultHeadings, YearsWithOneDecimalAndTheLocaleSeparator) {
  // Years are shown with one decimal: 1987.2777 rounds to 1987.3.
  EXPECT_EQ(ResultHeadings(2000.0, 1987.2777, "."),
            (std::array<std::string, 4>{"Input RA (2000.0)", "Input Dec (2000.0)", "Output RA (1987.3)",
                                        "Output Dec (1987.3)"}));
  // 2024.99932 rounds up to 2025.0, and the given separator turns it into "2025,0". A negative
  // year keeps its minus sign.
  EXPECT_EQ(EpochYearText(2024.99932, ","), "2025,0");
  EXPECT_EQ(EpochYearText(-44.2, "."), "-44.2");
}

}  // namespace
}  // namespace orvanta

namespace orvanta {
namespace {

// A 10,000-row list exported in every list layout and every coordinate
// layout reads back with no message: the input columns as the same rows,
// the output columns (rounded, carried) as positions of their own.
TEST_F(ListFiles, TenThousandRowsExportedInEveryLayoutReadBackWithoutAMessage) {
  // A fixed seed gives the same 10,000 positions on every run, so a failure can be repeated.
  std::mt19937_64 random(1950);
  // uniform_real_distribution draws from the half-open range, so RA stays below 24 hours and Dec
  // below +90 degrees.
  std::uniform_real_distribution<double> raHours(0.0, 24.0);
  std::uniform_real_distribution<double> decDegrees(-90.0, 90.0);
  std::vector<std::pair<double, double>> positions(10000);
  for (auto& [ra, dec] : positions) ra = raHours(random), dec = decDegrees(random);
  positions[0] = {24.0 - 1e-9, 90.0 - 1e-9};  // rounds up to the next whole field everywhere
  const auto raLayouts = RADecFormat::SupportedRAFormats();
  const auto decLayouts = RADecFormat::SupportedDecFormats();
  for (const ListLayout layout : {ListLayout::Tab, ListLayout::Comma, ListLayout::Space}) {
    // Each RA notation is paired with the Dec notation at i modulo the Dec list's size. Decimals
    // cycle through 0 to 3, with Dec one step ahead of RA, and odd i are localised. For example, i
    // = 5 gives 1 RA decimal, 2 Dec decimals and localised on.
    for (std::size_t i = 0; i < raLayouts.size(); ++i) {
      RADecFormat in;
      in.raFormat = raLayouts[i];
      in.decFormat = decLayouts[i % decLayouts.size()];
      in.RADecimals = static_cast<std::int64_t>(i % 4);
      in.DecDecimals = static_cast<std::int64_t>((i + 1) % 4);
      in.localised = i % 2 == 1;
      in.decimalSeparator = ",";
      const bool blanks =
          in.raFormat.find(' ') != std::string::npos || in.decFormat.find(' ') != std::string::npos;
      // The space layout splits fields on blanks, so a notation containing a blank cannot be one
      // field there and is not tried.
      if (layout == ListLayout::Space && blanks) continue;
      SCOPED_TRACE(in.AsString() + " in list layout " + std::to_string(static_cast<int>(layout)));
      // The same format is used on both sides with different epoch arguments, so the output cells
      // generally differ from the input cells and are tested separately below.
      const CoordinateConverter converter(in, in, kB1950, kJ2000);
      ResultTable table;
      for (const auto& [ra, dec] : positions) table.append(converter.Convert(ra, dec));
      const auto file = folder / "list.txt";
      ListExporter exporter(file, layout);
      // && stops at the first false, so a failed open skips writing and commit. No headings are
      // written, so every line of the file is data.
      ASSERT_TRUE(exporter.open() && exporter.writeRows(table, 0, table.rowCount()) && exporter.commit());

      ProblemLog problems;
      const ResultTable back = Import(file, layout, in, &problems);
      EXPECT_TRUE(problems.empty()) << problems.Summary();
      ASSERT_EQ(back.rowCount(), table.rowCount());
      std::size_t unreadableOutputs = 0;
      for (std::size_t r = 0; r < table.rowCount(); ++r) {
        EXPECT_EQ(back.cell(r, 0), table.cell(r, 0));
        EXPECT_EQ(back.cell(r, 1), table.cell(r, 1));
        std::string raError, decError;
        // The output cells are not read back as positions by Import, so each is parsed here with
        // the input format. Any non-empty error string counts that row as unreadable.
        in.ImportRA(table.cell(r, 2), raError);
        in.ImportDec(table.cell(r, 3), decError);
        // The bool adds 1 when either value failed and 0 otherwise.
        unreadableOutputs += !raError.empty() || !decError.empty();
      }
      EXPECT_EQ(unreadableOutputs, 0u);
    }
  }
}

}  // namespace
}  // namespace orvanta
