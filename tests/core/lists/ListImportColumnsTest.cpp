/*
 * Tests ListImporter given chosen columns and a heading flag. The Import helper writes the text to
 * a temporary file and imports it with the default RADecFormat on both sides and equal epochs,
 * collecting rows and problems. The tests check that labels come from the chosen column and that
 * problem line numbers count the heading line. They also check that a heading-only file gives
 * nothing, and how ResultTable keeps labels when rows and tables are appended.
 */
#include <gtest/gtest.h>

#include "core/lists/ListImporter.h"
#include "support/TempFolder.h"

namespace orvanta {
namespace {

constexpr double kJ2000 = 2451544.5;

struct Imported {
  ResultTable rows;
  ProblemLog problems;
};

Imported Import(const std::string& text, ListLayout layout, ListColumns columns, bool heading) {
  testing::TempFolder folder;
  testing::WriteFile(folder / "list.txt", text);
  const RADecFormat format;
  ListImporter importer(folder / "list.txt", layout, CoordinateConverter(format, format, kJ2000, kJ2000),
                        columns, heading);
  EXPECT_TRUE(importer.open()) << importer.error();
  Imported imported;
  while (importer.step(2, imported.rows)) {
  }
  EXPECT_FALSE(importer.failed());
  imported.problems = importer.problems();
  return imported;
}

const std::string kCatalogue =
    "id,name,RAJ2000,DEJ2000,Vmag\n"
    "1,\"Alpha, Cen\",14 39 36,\u221260 50 02,-0.01\n"
    "2,Vega,18 36 56,+38 47 01,0.03\n"
    "3,Short,12 00 00\n"
    "4,Bad,25 00 00,+00 00 00,1\n";

TEST(ListImportColumns, ImportsTheChosenColumnsWithTheirLabels) {
  const Imported imported = Import(kCatalogue, ListLayout::Comma, {2, 3, 1}, true);
  ASSERT_EQ(imported.rows.rowCount(), 2u);
  EXPECT_EQ(imported.rows.row(0)[0], "14 39 36");
  // The typographic minus of the file is written back with a plain "-".
  EXPECT_EQ(imported.rows.row(0)[1], "-60 50 02");
  EXPECT_EQ(imported.rows.label(0), "Alpha, Cen");
  EXPECT_EQ(imported.rows.row(1)[3], "+38 47 01");
  EXPECT_EQ(imported.rows.label(1), "Vega");
  // Problems keep the file's line numbers, the heading counted.
  ASSERT_EQ(imported.problems.first().size(), 2u);
  EXPECT_EQ(imported.problems.first()[0].lineNumber, 4u);
  // The highest chosen column is 3, so a line needs 4 fields, and "3,Short,12 00 00" has only 3.
  EXPECT_EQ(imported.problems.first()[0].message, "fewer than 4 fields");
  EXPECT_EQ(imported.problems.first()[1].lineNumber, 5u);
  EXPECT_NE(imported.problems.Summary().find("1 line was skipped (fewer than 4 fields)."), std::string::npos);
}

TEST(ListImportColumns, WithoutChoicesTheFirstTwoFieldsAndNoLabels) {
  const Imported imported = Import("12 00 00\t+10 00 00\tVega\nRA\tDec\n", ListLayout::Tab, {}, false);
  ASSERT_EQ(imported.rows.rowCount(), 1u);
  EXPECT_FALSE(imported.rows.hasLabels());
  EXPECT_EQ(imported.rows.label(0), "");
  ASSERT_EQ(imported.problems.first().size(), 1u);
  EXPECT_EQ(imported.problems.first()[0].lineNumber, 2u);
}

TEST(ListImportColumns, AHeadingAloneGivesNothing) {
  const Imported imported = Import("ra,dec\n", ListLayout::Comma, {}, true);
  EXPECT_TRUE(imported.rows.empty());
  // The one heading line is neither a row nor a problem.
  EXPECT_TRUE(imported.problems.empty());
}

TEST(ListImportColumns, TablesKeepLabelsOnlyWhereRowsHaveThem) {
  ResultTable table;
  // The four texts come first, then two numbers, then the label, which is empty here.
  ResultRow row{"1", "2", "3", "4", 1, 2, ""};
  table.append(row);
  row.label = "Vega";
  table.append(row);
  table.append("a", "b", "c", "d");
  // One labelled row is enough for hasLabels, and rows without a label report "".
  EXPECT_TRUE(table.hasLabels());
  EXPECT_EQ(table.label(0), "");
  EXPECT_EQ(table.label(1), "Vega");
  EXPECT_EQ(table.label(2), "");

  ResultTable joined;
  row.label = "Deneb";
  joined.append(row);
  // Appending a table keeps its rows' labels, empty ones included, after the rows already present.
  joined.append(table);
  ASSERT_EQ(joined.rowCount(), 4u);
  EXPECT_EQ(joined.label(0), "Deneb");
  EXPECT_EQ(joined.label(1), "");
  EXPECT_EQ(joined.label(2), "Vega");
  EXPECT_EQ(joined.label(3), "");
  joined.clear();
  // clear also resets hasLabels.
  EXPECT_FALSE(joined.hasLabels());
}

}  // namespace
}  // namespace orvanta
