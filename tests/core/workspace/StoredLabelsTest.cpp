#include <gtest/gtest.h>

#include <fstream>

#include "core/Platform.h"
#include "core/settings/Preferences.h"
#include "core/workspace/StoredLabels.h"
#include "core/workspace/WorkspaceState.h"
#include "support/SettingsFolderTest.h"
#include "support/TempFolder.h"

namespace orvanta {
namespace {

class StoredLabelsTest : public testing::SettingsFolderTest {
protected:
  // Writes the rows the way the window does at exit and closes the file.
  void save(const std::vector<StoredRow>& rows) {
    auto prefs = open();
    WorkspaceState state;
    state.rows = rows;
    state.Write(*prefs);
    ASSERT_TRUE(prefs->Close());
  }
};

std::vector<StoredRow> LabelledRows() {
  return {{"12 30", "+45 00", true, 12.5, 45.0, "Alpha, \"the first\""},
          {"01 02", "-03 04", true, 1.0333, -3.0667, ""},
          {"23 59", "+89 59", true, 23.983, 89.983, "\xCE\xB1 Cen \t tab"}};
}

TEST_F(StoredLabelsTest, LabelsComeBackWithTheirRowsEmptyOnesIncluded) {
  save(LabelledRows());
  auto prefs = open();
  const auto rows = WorkspaceState::ReadRows(*prefs);
  ASSERT_EQ(rows.size(), 3u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rows[i].label, LabelledRows()[i].label);
    EXPECT_EQ(rows[i].ra, LabelledRows()[i].ra);
  }
  EXPECT_NE(fileText().find("Contents.Labels"), std::string::npos);
}

// A list without labels is saved as it always was, and a list whose labels
// are gone takes the key away.
TEST_F(StoredLabelsTest, NoLabelsNoKey) {
  std::vector<StoredRow> plain = LabelledRows();
  for (StoredRow& row : plain) row.label.clear();
  save(plain);
  const std::string unlabelled = fileText();
  EXPECT_EQ(unlabelled.find("Labels"), std::string::npos);

  save(LabelledRows());
  save(plain);
  EXPECT_EQ(fileText(), unlabelled);
}

// An earlier version reads the rows and leaves the unknown key as it found
// it, also when it changes the rows; the labels then belong to other rows
// and must not come back.
TEST_F(StoredLabelsTest, LabelsOfRowsChangedByAnEarlierVersionAreDropped) {
  save(LabelledRows());
  struct Case {
    const char* label;
    const char* key;
    const char* text;
  };
  for (const Case& change : {Case{"another RA text", "Contents.RA.0", "12 31"},
                             Case{"another Dec text", "Contents.Dec.2", "+89 58"}}) {
    SCOPED_TRACE(change.label);
    save(LabelledRows());
    auto prefs = open();
    prefs->SetValue(change.key, std::string(change.text));
    const auto rows = WorkspaceState::ReadRows(*prefs);
    ASSERT_EQ(rows.size(), 3u);
    for (const StoredRow& row : rows) EXPECT_EQ(row.label, "");
    prefs->Close();
  }
  // Fewer rows: the block no longer fits the list.
  save(LabelledRows());
  auto prefs = open();
  prefs->SetValue("nContents", std::int64_t{2});
  for (const StoredRow& row : WorkspaceState::ReadRows(*prefs)) EXPECT_EQ(row.label, "");
}

TEST_F(StoredLabelsTest, ADamagedBlockGivesNoLabels) {
  const std::vector<StoredRow> rows = LabelledRows();
  auto prefs = open();
  WorkspaceState state;
  state.rows = rows;
  state.Write(*prefs);
  const MemoryBlock written = *prefs->Value("Contents.Labels", Variant()).get<MemoryBlock>();
  struct Case {
    const char* label;
    std::vector<std::uint8_t> bytes;
  };
  std::vector<Case> cases{{"empty", {}},
                          {"check alone", {written.bytes.begin(), written.bytes.begin() + 8}},
                          {"cut in the last label", {written.bytes.begin(), written.bytes.end() - 1}},
                          {"a byte too many", written.bytes}};
  cases.back().bytes.push_back('x');
  Case hugeLength{"a length beyond the block", written.bytes};
  hugeLength.bytes[8 + 3] = 0x7F;
  cases.push_back(hugeLength);
  for (const Case& damaged : cases) {
    SCOPED_TRACE(damaged.label);
    prefs->SetValue("Contents.Labels", MemoryBlock{damaged.bytes});
    for (const StoredRow& row : WorkspaceState::ReadRows(*prefs)) EXPECT_EQ(row.label, "");
  }
  prefs->SetValue("Contents.Labels", std::string("not a block"));
  for (const StoredRow& row : WorkspaceState::ReadRows(*prefs)) EXPECT_EQ(row.label, "");
  prefs->SetValue("Contents.Labels", written);
  EXPECT_EQ(WorkspaceState::ReadRows(*prefs)[0].label, rows[0].label);
}

// The rows' check is only worked out when there is a block to check.
TEST_F(StoredLabelsTest, TheCheckIsAskedForOnlyWhenNeeded) {
  auto prefs = open();
  std::vector<StoredRow> rows = LabelledRows();
  int asked = 0;
  const TextsCheckFunction check = [&asked] {
    ++asked;
    return std::uint64_t{42};
  };
  const LabelOfRow labelOf = [&rows](std::size_t i) { return std::string_view(rows[i].label); };
  EXPECT_TRUE(ReadStoredLabels(*prefs, rows.size(), check).empty());
  EXPECT_EQ(asked, 0);
  for (StoredRow& row : rows) row.label.clear();
  WriteStoredLabels(*prefs, rows.size(), labelOf, check);
  EXPECT_EQ(asked, 0);
  rows[1].label = "Beta";
  WriteStoredLabels(*prefs, rows.size(), labelOf, check);
  const std::vector<std::string> labels = ReadStoredLabels(*prefs, rows.size(), check);
  EXPECT_EQ(asked, 2);
  ASSERT_EQ(labels.size(), rows.size());
  EXPECT_EQ(labels[1], "Beta");
}

}  // namespace
}  // namespace orvanta
