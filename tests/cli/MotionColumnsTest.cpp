/*
 * Tests how ChooseMotionColumns fills the proper-motion, parallax and radial-velocity columns,
 * either from options or from the headings when --heading is given. Each result is compared as a
 * whole: the columns chosen, the list of headings it reports as taken, and any error.
 */
#include <gtest/gtest.h>

#include "cli/ColumnChoice.h"

namespace orvanta::cli {
namespace {

// A parse failure fails the test but still returns a default ConvertOptions, so the remaining
// checks run.
ConvertOptions Options(std::vector<std::string> arguments) {
  const ParsedOptions parsed = ParseConvertOptions(arguments);
  EXPECT_TRUE(parsed.options) << parsed.error;
  return parsed.options.value_or(ConvertOptions{});
}

const std::vector<std::string> kHeadings{"name", "ra", "dec", "PMRA", "pmDE", "plx", "rv"};
const ListColumns kPositions{1, 2, {}, 1, 1};

// Given numbers count from one (7 becomes index 6), a heading such as "name" can name a column
// (index 0), and "taken" lists only the headings found, not those given.
TEST(MotionColumns, GivenOrFoundByHeading) {
  const struct {
    std::vector<std::string> arguments;
    MotionColumns columns;
    std::string taken;
  } cases[] = {
      {{}, {}, ""},
      {{"--heading"}, {3, 4, 5, 6}, "\"PMRA\", \"pmDE\", \"plx\", \"rv\""},
      {{"--heading", "--rv-column", "name", "--parallax-column", "7"}, {3, 4, 6, 0}, "\"PMRA\", \"pmDE\""},
      {{"--pm-ra-column", "7", "--pm-dec-column", "8"}, {6, 7, {}, {}}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    const MotionChoice choice = ChooseMotionColumns(Options(c.arguments), kHeadings, kPositions);
    EXPECT_EQ(choice.error, "");
    EXPECT_EQ(choice.columns, c.columns);
    EXPECT_EQ(choice.taken, c.taken);
  }
}

// A proper motion found without its partner is no motion; a heading found
// in a position's column is not taken; a column given there is refused.
TEST(MotionColumns, PairsPositionsAndMissingHeadings) {
  const std::vector<std::string> lonely{"ra", "pmra", "dec", "parallax"};
  const MotionChoice alone = ChooseMotionColumns(Options({"--heading"}), lonely, ListColumns{0, 2, {}, 1, 1});
  // "pmra" has no Dec partner, so both proper motions stay empty while parallax at index 3 is
  // kept.
  EXPECT_EQ(alone.columns, (MotionColumns{{}, {}, 3, {}}));
  const std::vector<std::string> spanned{"ra", "plx", "x", "dec"};
  EXPECT_EQ(ChooseMotionColumns(Options({"--heading"}), spanned, ListColumns{0, 3, {}, 3, 1}).columns,
            MotionColumns{});
  // Column 2 counts from one, so it is index 1, which kPositions holds for a position.
  EXPECT_EQ(ChooseMotionColumns(Options({"--parallax-column", "2"}), {}, kPositions).error,
            "--parallax-column names a column of RA or Dec");
  EXPECT_EQ(ChooseMotionColumns(Options({"--heading", "--rv-column", "vr"}), kHeadings, kPositions).error,
            "no column is headed \"vr\"; the columns are \"name\", \"ra\", \"dec\", \"PMRA\", \"pmDE\", "
            "\"plx\", \"rv\"");
}

}  // namespace
}  // namespace orvanta::cli
