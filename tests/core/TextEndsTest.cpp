#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/TextEnds.h"

namespace orvanta {
namespace {

constexpr std::uint64_t kGiB4 = std::uint64_t{1} << 32;

// Offsets read back whole on either side of 4 GiB and its multiples, also
// when one text passes several multiples at once; no text store is needed,
// only the ends it would have.
TEST(TextEnds, EndsReadBackWholeAcrossMultiplesOf4GiB) {
  struct Case {
    const char* label;
    std::vector<std::uint64_t> ends;
  };
  const Case cases[] = {
      {"small", {0, 0, 7, 20, 20, 4096}},
      {"just under", {kGiB4 - 2, kGiB4 - 1}},
      {"exactly 4 GiB", {5, kGiB4 - 1, kGiB4, kGiB4, kGiB4 + 3}},
      {"starting past", {kGiB4 + 1, kGiB4 + 2}},
      {"one text over two multiples", {10, 3 * kGiB4 + 10, 3 * kGiB4 + 11}},
      {"each text past the next", {kGiB4 - 1, 2 * kGiB4 - 1, 2 * kGiB4, 3 * kGiB4 + 5, 5 * kGiB4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TextEnds ends;
    for (const std::uint64_t end : c.ends) ends.push_back(end);
    ASSERT_EQ(ends.size(), c.ends.size());
    for (std::size_t i = 0; i < c.ends.size(); ++i) EXPECT_EQ(ends[i], c.ends[i]) << i;
  }
}

TEST(TextEnds, ResizeKeepsOrAddsEndsAndForgetsCrossingsCut) {
  TextEnds ends;
  for (const std::uint64_t end : {std::uint64_t{4}, kGiB4 + 4, 2 * kGiB4 + 4}) ends.push_back(end);

  ends.resize(1, 0);
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0], 4u);
  // Crossings of the cut ends must not lift the ends stored after them.
  ends.push_back(9);
  EXPECT_EQ(ends[1], 9u);

  ends.resize(4, kGiB4 + 1);
  ASSERT_EQ(ends.size(), 4u);
  EXPECT_EQ(ends[1], 9u);
  EXPECT_EQ(ends[2], kGiB4 + 1);
  EXPECT_EQ(ends[3], kGiB4 + 1);

  ends.clear();
  EXPECT_TRUE(ends.empty());
  ends.push_back(3);
  EXPECT_EQ(ends[0], 3u);
}

}  // namespace
}  // namespace orvanta
