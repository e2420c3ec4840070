/*
 * Checks per-row star motions, saved as one block under their own key and read back through the
 * stepwise row reader. Motions return with their rows, and a list without motion leaves no key. A
 * block that does not match its rows is dropped whole, with a single problem reported.
 */
#include <gtest/gtest.h>

#include <bit>
#include <limits>

#include "core/settings/Preferences.h"
#include "core/workspace/StoredRowReader.h"
#include "core/workspace/WorkspaceState.h"
#include "support/SavedRowsTest.h"

namespace orvanta {
namespace {

const std::string kMotionsKey = "Contents.Motions";

using StoredMotionsTest = testing::SavedRowsTest;

std::vector<StoredRow> PlainRows() {
  return {{"12 30", "+45 00", true, 12.5, 45.0, "Vega"},
          {"01 02", "-03 04", true, 1.0333, -3.0667, ""},
          {"23 59", "+89 59", true, 23.983, 89.983, ""}};
}

// The middle row moves; the others have none.
std::vector<StoredRow> MovingRows() {
  std::vector<StoredRow> rows = PlainRows();
  // Only row 1 gets the four motion values; the other rows keep a default StarMotion.
  rows[1].motion = {-801.551, 10362.394, 546.976, -110.353};
  return rows;
}

struct ReadBack {
  std::vector<StarMotion> motions;
  std::vector<std::string> problems;
};

// Reads every row two at a time, keeping only each row's motion and the reader's problems.
ReadBack ReadMotions(const Preferences& prefs) {
  StoredRowReader reader(prefs, ".");
  std::vector<StoredRow> rows;
  while (reader.step(2, rows)) {
  }
  ReadBack read{{}, reader.problems()};
  for (const StoredRow& row : rows) read.motions.push_back(row.motion);
  return read;
}

// Exact equality is used, since the values must come back bit for bit.
void ExpectSame(const StarMotion& a, const StarMotion& b) {
  EXPECT_EQ(a.pmRaCosDecMasPerYear, b.pmRaCosDecMasPerYear);
  EXPECT_EQ(a.pmDecMasPerYear, b.pmDecMasPerYear);
  EXPECT_EQ(a.parallaxMas, b.parallaxMas);
  EXPECT_EQ(a.radialVelocityKmPerSecond, b.radialVelocityKmPerSecond);
}

TEST_F(StoredMotionsTest, MotionsComeBackWithTheirRows) {
  save(MovingRows());
  auto prefs = open();
  const ReadBack read = ReadMotions(*prefs);
  ASSERT_EQ(read.motions.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) ExpectSame(read.motions[i], MovingRows()[i].motion);
  EXPECT_TRUE(read.problems.empty());
}

// A list without motion is saved byte for byte as before motions were kept,
// also once a list with them was saved in its place.
TEST_F(StoredMotionsTest, NoMotionNoKey) {
  save(PlainRows());
  const std::string plain = fileText();
  EXPECT_EQ(plain.find("Motions"), std::string::npos);
  save(MovingRows());
  EXPECT_NE(fileText().find(kMotionsKey), std::string::npos);
  // Saving plain rows over moving ones must remove the key, giving the first file text again.
  save(PlainRows());
  EXPECT_EQ(fileText(), plain);
}

// A block that is not exactly the rows' is not trusted at all: the rows come
// back without motion, and the user is told.
TEST_F(StoredMotionsTest, ABlockThatDoesNotFitItsRowsIsLeftOut) {
  auto prefs = open();
  WorkspaceState state;
  state.rows = MovingRows();
  state.Write(*prefs);
  // The block just written, which each case below damages in its own way.
  const MemoryBlock written = *prefs->Value(kMotionsKey, Variant()).get<MemoryBlock>();
  struct Case {
    const char* label;
    std::vector<std::uint8_t> bytes;
  };
  std::vector<Case> cases{
      {"empty", {}},
      {"a byte short", {written.bytes.begin(), written.bytes.end() - 1}},
      {"a row too many", written.bytes},
      {"another list's check", written.bytes},
      {"a number that is not finite", written.bytes},
  };
  // Grows the block by 32 zero bytes, which the case label counts as one extra row.
  cases[2].bytes.resize(written.bytes.size() + 32);
  // Bumps the first byte, which the case label treats as part of the list's check.
  ++cases[3].bytes[0];
  const auto nan = std::bit_cast<std::uint64_t>(std::numeric_limits<double>::quiet_NaN());
  // Writes a quiet NaN's bit pattern, lowest byte first, over the eight bytes from offset 40.
  for (std::size_t i = 0; i < 8; ++i) cases[4].bytes[8 + 32 + i] = static_cast<std::uint8_t>(nan >> (8 * i));
  for (const Case& damaged : cases) {
    SCOPED_TRACE(damaged.label);
    prefs->SetValue(kMotionsKey, MemoryBlock{damaged.bytes});
    const ReadBack read = ReadMotions(*prefs);
    ASSERT_EQ(read.motions.size(), 3u);
    // Every row comes back without motion, not only the damaged one, and the one problem mentions
    // motions.
    for (const StarMotion& motion : read.motions) EXPECT_FALSE(motion.any());
    ASSERT_EQ(read.problems.size(), 1u);
    EXPECT_NE(read.problems[0].find("motions"), std::string::npos) << read.problems[0];
  }
  prefs->SetValue(kMotionsKey, std::string("not a block"));
  // A value of another type under the key is not reported as a problem.
  EXPECT_TRUE(ReadMotions(*prefs).problems.empty());
  // Putting the original block back restores the middle row's motion with no problem.
  prefs->SetValue(kMotionsKey, written);
  const ReadBack read = ReadMotions(*prefs);
  EXPECT_TRUE(read.problems.empty());
  ExpectSame(read.motions[1], MovingRows()[1].motion);
}

}  // namespace
}  // namespace orvanta
