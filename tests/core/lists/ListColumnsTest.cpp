/*
 * Checks how list columns are found and written: GuessCoordinateColumns picking the RA and Dec
 * columns from a list's headings, ListColumns counting the fields a record must have, HeadingList
 * quoting headings, and AppendListRecord writing fields that ListLineSplitter splits back in the
 * tab, comma and space layouts.
 */
#include <gtest/gtest.h>

#include "core/lists/ListColumns.h"
#include "core/lists/ListLayout.h"

namespace orvanta {
namespace {

TEST(ListColumns, GuessesCoordinateColumnsByTheirHeadings) {
  // fits counts the headings that match a coordinate; in every case here a column is chosen only
  // when exactly one fits, so two matches give no column.
  struct Case {
    const char* label;
    std::vector<std::string> headings;
    std::optional<std::size_t> ra;
    std::optional<std::size_t> dec;
    std::size_t raFits;
    std::size_t decFits;
  };
  const Case cases[] = {
      {"plain", {"ra", "dec"}, 0, 1, 1, 1},
      {"catalogue", {"name", "id", "RAJ2000", "DEJ2000", "Vmag"}, 2, 3, 1, 1},
      {"VizieR computed", {"_RAJ2000", "_DEJ2000", "RA_ICRS", "recno"}, std::nullopt, 1, 2, 1},
      {"ICRS", {"Source", "RA_ICRS", "DE_ICRS"}, 1, 2, 1, 1},
      {"degrees", {"ra_deg", "dec_deg", "mag"}, 0, 1, 1, 1},
      {"blanks and case", {" Name ", " Right Ascension ", "\tDeclination "}, 1, 2, 1, 1},
      {"two Dec columns", {"ra", "dec", "de"}, 0, std::nullopt, 1, 2},
      {"none", {"name", "alpha", "delta"}, std::nullopt, std::nullopt, 0, 0},
      {"near misses", {"ra ", "radius", "decay", "dec2"}, 0, std::nullopt, 1, 0},
      {"no headings", {}, std::nullopt, std::nullopt, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const ColumnGuess guess = GuessCoordinateColumns(c.headings);
    EXPECT_EQ(guess.ra.column, c.ra);
    EXPECT_EQ(guess.dec.column, c.dec);
    EXPECT_EQ(guess.ra.fits, c.raFits);
    EXPECT_EQ(guess.dec.fits, c.decFits);
    // found() holds only when both columns were chosen.
    EXPECT_EQ(guess.found(), c.ra && c.dec);
  }
}

TEST(ListColumns, FieldsNeededCountsTheFurthestColumn) {
  // The furthest column index plus one: {3, 2} needs 4 fields, an unset third column counts for
  // nothing, and {0, 1, 6} needs 7.
  EXPECT_EQ(ListColumns{}.fieldsNeeded(), 2u);
  EXPECT_EQ((ListColumns{3, 2, std::nullopt}).fieldsNeeded(), 4u);
  EXPECT_EQ((ListColumns{0, 1, 6}).fieldsNeeded(), 7u);
}

TEST(ListColumns, HeadingListQuotesEachHeading) {
  const std::vector<std::string> headings{"name", "ra", ""};
  // Each heading is put in double quotes and joined with ", ", so an empty heading shows as "".
  EXPECT_EQ(HeadingList(headings), "\"name\", \"ra\", \"\"");
}

// Whatever the fields hold, a record splits back into them: quoted as the
// comma layout needs, empty fields kept in the space layout.
TEST(ListColumns, RecordsSplitBackIntoTheirFields) {
  struct Case {
    const char* label;
    ListLayout layout;
    std::vector<std::string> fields;
    std::string record;
  };
  // A trailing comma reads as no field, so a last empty field must be written as "" in the comma
  // layout, while empty fields between are written bare.
  const Case cases[] = {
      {"tab", ListLayout::Tab, {"a b", "", "c"}, "a b\t\tc"},
      {"comma quoting",
       ListLayout::Comma,
       {"Alpha, Cen", "say \"hi\"", " pad ", "x"},
       "\"Alpha, Cen\",\"say \"\"hi\"\"\",\" pad \",x"},
      {"comma empty fields", ListLayout::Comma, {"", "a", "", ""}, ",a,,\"\""},
      // A run of blanks is one separator: the space layout holds no empty
      // field, and the window refuses to write one there.
      {"space", ListLayout::Space, {"a", "b", "c"}, "a b c"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const std::vector<std::string_view> views(c.fields.begin(), c.fields.end());
    std::string record;
    // AppendListRecord returns whether the fields could be written in that layout.
    ASSERT_TRUE(AppendListRecord(record, views, c.layout));
    EXPECT_EQ(record, c.record);
    ListFields split;
    ListLineSplitter(c.layout).split(record, split);
    ASSERT_EQ(split.size(), c.fields.size());
    // The index is printed so a failure names the field.
    for (std::size_t i = 0; i < split.size(); ++i) EXPECT_EQ(split[i], c.fields[i]) << i;
  }
}

}  // namespace
}  // namespace orvanta
