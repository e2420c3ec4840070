// The saved rows read a step at a time must be the rows read at once, in
// order, whatever the step and wherever their keys stand in the file; and
// the list written where it stands must give the file of its copy.
#include <gtest/gtest.h>

#include <cstdio>

#include <fstream>
#include <limits>

#include "core/Platform.h"
#include "core/settings/Preferences.h"
#include "core/workspace/StoredRowReader.h"
#include "core/workspace/WorkspaceState.h"
#include "support/SettingsFolderTest.h"
#include "support/TempFolder.h"

namespace orvanta {
namespace {

class StoredRowReaderTest : public testing::SettingsFolderTest {};

// A text in the default input layouts ("HH MM", "+DD MM"), one per row.
std::string RowText(const char* sign, int major, int minor) {
  char text[16];
  std::snprintf(text, sizeof text, "%s%02d %02d.0", sign, major, minor);
  return text;
}

std::vector<StoredRow> SomeRows(int count) {
  std::vector<StoredRow> rows;
  for (int i = 0; i < count; ++i)
    rows.push_back(
        {RowText("", i % 24, i / 24 % 60), RowText("+", i % 90, i / 90 % 60), true, i * 0.25, -i * 0.5});
  return rows;
}

void ExpectSameRows(const std::vector<StoredRow>& read, const std::vector<StoredRow>& expected) {
  ASSERT_EQ(read.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(read[i].ra, expected[i].ra);
    EXPECT_EQ(read[i].dec, expected[i].dec);
    EXPECT_EQ(read[i].positioned, expected[i].positioned);
    if (expected[i].positioned) {
      EXPECT_EQ(read[i].raHours, expected[i].raHours);  // stored bit for bit
      EXPECT_EQ(read[i].decDegrees, expected[i].decDegrees);
    }
  }
}

std::vector<StoredRow> ReadInSteps(const Preferences& prefs, std::size_t rowsPerStep) {
  StoredRowReader reader(prefs, ".");
  std::vector<StoredRow> rows;
  while (reader.step(rowsPerStep, rows)) EXPECT_LE(rows.size(), reader.rowCount());
  EXPECT_EQ(reader.rowsRead(), reader.rowCount());
  return rows;
}

TEST_F(StoredRowReaderTest, StepsOfAnySizeGiveTheRowsInOrder) {
  const std::vector<StoredRow> saved = SomeRows(37);
  WorkspaceState state;
  state.rows = saved;
  auto prefs = open();
  state.Write(*prefs);
  for (const std::size_t step : {1u, 2u, 5u, 36u, 37u, 1000u}) {
    SCOPED_TRACE(step);
    ExpectSameRows(ReadInSteps(*prefs, step), saved);
  }
}

// Keys stored out of order (a list that grew in a later run, or keys written
// by hand) are found all the same.
TEST_F(StoredRowReaderTest, KeysOutOfOrderAreFound) {
  auto prefs = open();
  prefs->SetValue(workspace_keys::kContentsCount, std::int64_t{3});
  for (const int i : {2, 0, 1})
    prefs->SetValue(workspace_keys::kContentsDec + std::to_string(i), RowText("+", i, 0));
  prefs->SetValue("other", std::string("x"));
  for (const int i : {1, 2, 0})
    prefs->SetValue(workspace_keys::kContentsRA + std::to_string(i), RowText("", i, 0));
  const std::vector<StoredRow> expected = {
      {"00 00.0", "+00 00.0"}, {"01 00.0", "+01 00.0"}, {"02 00.0", "+02 00.0"}};
  ExpectSameRows(ReadInSteps(*prefs, 1), expected);
}

// Positions written with other texts (an earlier version changed a row) are
// not trusted: every row is then read by its texts alone.
TEST_F(StoredRowReaderTest, PositionsOfOtherTextsAreNotTrusted) {
  WorkspaceState state;
  state.rows = SomeRows(5);
  auto prefs = open();
  state.Write(*prefs);
  prefs->SetValue(workspace_keys::kContentsRA + "3", std::string("23 59.0"));
  std::vector<StoredRow> expected = SomeRows(5);
  expected[3].ra = "23 59.0";
  for (StoredRow& row : expected) row.positioned = false;
  ExpectSameRows(ReadInSteps(*prefs, 2), expected);
}

// The list written in place and its copy written as rows give the same file.
TEST_F(StoredRowReaderTest, TheListWrittenInPlaceGivesTheFileOfItsCopy) {
  ResultTable table;
  std::vector<StoredRow> copy;
  for (int i = 0; i < 40; ++i) {
    ResultRow row{"ra " + std::to_string(i), "dec " + std::to_string(i), "out", "out", i * 0.1, i * -1.5};
    table.append(row);
    copy.push_back({row.inputRA, row.inputDec, true, row.raHours, row.decDegrees});
  }
  std::string fromCopy;
  for (const bool inPlace : {false, true}) {
    SCOPED_TRACE(inPlace ? "in place" : "copy");
    std::filesystem::remove(folder / "Orvanta" / "Preferences.xml");
    auto prefs = open();
    WorkspaceState state;
    if (inPlace) {
      state.listRows = &table;
    } else {
      state.rows = copy;
    }
    state.Write(*prefs);
    ASSERT_TRUE(prefs->Close());
    if (!inPlace) fromCopy = fileText();
    EXPECT_EQ(fileText(), fromCopy);
    ExpectSameRows(WorkspaceState::ReadRows(*open(), "."), copy);
  }
}

// The check written beside the positions and labels, pinned: files written
// by this version must still match it after any change to the code.
TEST(RowTextsCheck, KeepsItsKnownValues) {
  EXPECT_EQ(RowTextsCheck().value(), 0xcbf29ce484222325u);  // FNV-1a's offset basis
  RowTextsCheck empty;
  empty.add("", "");
  EXPECT_EQ(empty.value(), 0x0a99c907b6f64763u);
  RowTextsCheck rows;  // the values an independent FNV-1a gives
  rows.add("12 30.0", "+45 00.0");
  rows.add("01 02.0", "-03 04.0");
  rows.add("\u03B1 Cen", "+89 59");
  EXPECT_EQ(rows.value(), 0x7af0bfd5b1d3cef5u);
}

// A position that is not finite or not a place in the sky spoils the
// block: every row is read from its texts, and the user is told.
TEST_F(StoredRowReaderTest, PositionsThatAreNoPlaceInTheSkyAreNotTrusted) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  struct Case {
    const char* label;
    double raHours;
    double decDegrees;
    bool trusted;
  };
  const Case cases[] = {
      {"NaN RA", kNaN, 10, false},
      {"NaN Dec", 10, -kNaN, false},
      {"infinite RA", kInfinity, 10, false},
      {"infinite Dec", 10, -kInfinity, false},
      {"huge RA", 1e308, 10, false},
      {"RA 24 h", 24, 10, false},
      {"RA 25 h", 25, 10, false},
      {"negative RA", -0.5, 10, false},
      {"Dec -200", 10, -200, false},
      {"Dec past the pole", 10, 90.000001, false},
      {"RA 0 h", 0, 10, true},
      {"RA just below 24 h", 23.9999999, 10, true},
      {"north pole", 10, 90, true},
      {"south pole", 10, -90, true},
  };
  const std::string refused =
      "The saved positions of the list hold values that are no place in the sky; the rows were read again "
      "from their texts.";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::vector<StoredRow> saved = SomeRows(3);
    saved[1].raHours = c.raHours;
    saved[1].decDegrees = c.decDegrees;
    auto prefs = open();
    WorkspaceState state;
    state.rows = saved;
    state.Write(*prefs);
    std::vector<std::string> problems;
    const std::vector<StoredRow> read = WorkspaceState::ReadRows(*prefs, ".", &problems);
    if (!c.trusted)
      for (StoredRow& row : saved) row.positioned = false;
    ExpectSameRows(read, saved);
    EXPECT_EQ(problems, c.trusted ? std::vector<std::string>{} : std::vector<std::string>{refused});
  }
}

// The rows are those whose keys are both stored. A count that does not
// match them is not followed, so that rows are neither made up of "0"
// texts nor hidden (and deleted at the next exit); a row missing a key is
// left out. Each is told.
TEST_F(StoredRowReaderTest, TheRowsAreCountedByTheirKeys) {
  struct Case {
    const char* label;
    Variant count;
    std::vector<int> raRows;
    std::vector<int> decRows;
    std::vector<int> expected;
    std::string problem;
  };
  const Case cases[] = {
      {"as stored", std::int64_t{3}, {0, 1, 2}, {0, 1, 2}, {0, 1, 2}, ""},
      {"none", std::int64_t{0}, {}, {}, {}, ""},
      {"a count too large",
       std::int64_t{5},
       {0, 1, 2},
       {0, 1, 2},
       {0, 1, 2},
       "The saved list does not match its stored count of 5: 3 rows were found and restored."},
      {"a huge count",
       std::int64_t{5'000'000'000},
       {0},
       {0},
       {0},
       "The saved list does not match its stored count of 5000000000: 1 row was found and restored."},
      {"a count too small",
       std::int64_t{1},
       {0, 1, 2},
       {0, 1, 2},
       {0, 1, 2},
       "The saved list does not match its stored count of 1: 3 rows were found and restored."},
      {"a negative count",
       std::int64_t{-7},
       {0, 1},
       {0, 1},
       {0, 1},
       "The saved list does not match its stored count of -7: 2 rows were found and restored."},
      {"a count of another kind",
       std::string("3"),
       {0, 1, 2},
       {0, 1, 2},
       {0, 1, 2},
       "The saved list does not match its stored count of 0: 3 rows were found and restored."},
      {"a gap",
       std::int64_t{4},
       {0, 1, 3, 4},
       {0, 1, 3, 4},
       {0, 1, 3, 4},
       "The saved list does not match its stored count of 4: 4 rows were found and restored."},
      {"a row without its Dec",
       std::int64_t{3},
       {0, 1, 2},
       {0, 2},
       {0, 2},
       "The saved list does not match its stored count of 3: 2 rows were found and restored, and 1 row "
       "missing its RA or Dec text was left out."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    auto prefs = open();
    prefs->RemoveKeysWhere([](std::string_view) { return true; });
    prefs->SetValue(workspace_keys::kContentsCount, c.count);
    for (const int row : c.raRows)
      prefs->SetValue(workspace_keys::kContentsRA + std::to_string(row), RowText("", row, 0));
    for (const int row : c.decRows)
      prefs->SetValue(workspace_keys::kContentsDec + std::to_string(row), RowText("+", row, 0));
    prefs->SetValue("Contents.RA.01", std::string("not a row of this version"));
    std::vector<StoredRow> expected;
    for (const int row : c.expected) expected.push_back({RowText("", row, 0), RowText("+", row, 0)});
    ExpectSameRows(ReadInSteps(*prefs, 2), expected);
    std::vector<std::string> problems;
    WorkspaceState::ReadRows(*prefs, ".", &problems);
    EXPECT_EQ(problems, c.problem.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.problem});
  }
}

}  // namespace
}  // namespace orvanta
