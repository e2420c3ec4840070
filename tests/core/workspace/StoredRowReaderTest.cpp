// The saved rows read a step at a time must be the rows read at once, in
// order, whatever the step and wherever their keys stand in the file; and
// the list written where it stands must give the file of its copy.
#include <gtest/gtest.h>

#include <fstream>

#include "core/Platform.h"
#include "core/settings/Preferences.h"
#include "core/workspace/StoredRowReader.h"
#include "core/workspace/WorkspaceState.h"
#include "support/SettingsFolderTest.h"
#include "support/TempFolder.h"

namespace orvanta {
namespace {

class StoredRowReaderTest : public testing::SettingsFolderTest {};

std::vector<StoredRow> SomeRows(int count) {
  std::vector<StoredRow> rows;
  for (int i = 0; i < count; ++i)
    rows.push_back({"ra " + std::to_string(i), "dec " + std::to_string(i), true, i * 0.25, -i * 0.5});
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
  StoredRowReader reader(prefs);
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
    prefs->SetValue(workspace_keys::kContentsDec + std::to_string(i), "d" + std::to_string(i));
  prefs->SetValue("other", std::string("x"));
  for (const int i : {1, 2, 0})
    prefs->SetValue(workspace_keys::kContentsRA + std::to_string(i), "r" + std::to_string(i));
  const std::vector<StoredRow> expected = {{"r0", "d0"}, {"r1", "d1"}, {"r2", "d2"}};
  ExpectSameRows(ReadInSteps(*prefs, 1), expected);
}

// Positions written with other texts (an earlier version changed a row) are
// not trusted: every row is then read by its texts alone.
TEST_F(StoredRowReaderTest, PositionsOfOtherTextsAreNotTrusted) {
  WorkspaceState state;
  state.rows = SomeRows(5);
  auto prefs = open();
  state.Write(*prefs);
  prefs->SetValue(workspace_keys::kContentsRA + "3", std::string("changed"));
  std::vector<StoredRow> expected = SomeRows(5);
  expected[3].ra = "changed";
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
    ExpectSameRows(WorkspaceState::ReadRows(*open()), copy);
  }
}

}  // namespace
}  // namespace orvanta
