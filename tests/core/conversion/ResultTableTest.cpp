#include "core/conversion/ResultTable.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

ResultRow Row(double pmDec) {
  ResultRow row;
  row.motion.pmDecMasPerYear = pmDec;
  return row;
}

// Motions stay with their rows however the rows are put together, and a
// table without them keeps none.
TEST(ResultTableMotions, MotionsStayWithTheirRows) {
  ResultTable still;
  still.append(Row(0));
  still.append(Row(0));
  EXPECT_FALSE(still.hasMotions());

  ResultTable moving;
  moving.append(Row(0));
  moving.append(Row(5));
  ResultTable all;
  all.append(still);
  all.reserveFor(moving);
  all.append(moving);
  all.append(still);
  all.append(Row(7));
  ASSERT_EQ(all.rowCount(), 7u);
  const double expected[] = {0, 0, 0, 5, 0, 0, 7};
  for (std::size_t row = 0; row < all.rowCount(); ++row)
    EXPECT_EQ(all.motion(row).pmDecMasPerYear, expected[row]) << row;
  all.clear();
  EXPECT_FALSE(all.hasMotions());
}

}  // namespace
}  // namespace orvanta
