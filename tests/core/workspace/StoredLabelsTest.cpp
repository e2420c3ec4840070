#include <gtest/gtest.h>

#include <fstream>

#include "core/settings/Preferences.h"
#include "core/workspace/StoredLabels.h"
#include "core/workspace/StoredRowReader.h"
#include "core/workspace/WorkspaceState.h"
#include "support/SavedRowsTest.h"
#include "support/TempFolder.h"

namespace orvanta {
namespace {

using StoredLabelsTest = testing::SavedRowsTest;

std::vector<StoredRow> LabelledRows() {
  return {{"12 30", "+45 00", true, 12.5, 45.0, "Alpha, \"the first\""},
          {"01 02", "-03 04", true, 1.0333, -3.0667, ""},
          {"23 59", "+89 59", true, 23.983, 89.983, "\xCE\xB1 Cen \t tab"}};
}

TEST_F(StoredLabelsTest, LabelsComeBackWithTheirRowsEmptyOnesIncluded) {
  save(LabelledRows());
  auto prefs = open();
  const auto rows = WorkspaceState::ReadRows(*prefs, ".");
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

// Rows as the window saves them: texts written in the default input format
// from the positions the rows were read as.
std::vector<StoredRow> FormattedRows() {
  const RADecFormat format(workspace_keys::kDefaultInFormat);
  std::vector<StoredRow> rows = LabelledRows();
  for (StoredRow& row : rows) {
    row.ra = format.ExportRA(row.raHours);
    row.dec = format.ExportDec(row.decDegrees);
  }
  return rows;
}

std::vector<std::string> LabelsOf(const std::vector<StoredRow>& rows) {
  std::vector<std::string> labels;
  for (const StoredRow& row : rows) labels.push_back(row.label);
  return labels;
}

struct ReadBack {
  std::vector<std::string> labels;
  std::vector<std::string> problems;
  bool labelsLeftOut = false;
};

ReadBack ReadLabels(const Preferences& prefs) {
  StoredRowReader reader(prefs, ".");
  std::vector<StoredRow> rows;
  while (reader.step(2, rows)) {
  }
  return {LabelsOf(rows), reader.problems(), reader.labelsLeftOut()};
}

const std::string kLabelsKept = " The settings file keeps them until the list is changed.";

// An earlier version reads the rows and leaves the unknown key as it found
// it, also when it changes the rows: the labels go back on the rows that
// are still theirs (the first ones, when rows were only added; those whose
// texts their stored positions still give, when texts changed), and the
// user is told of the others.
TEST_F(StoredLabelsTest, LabelsStayWithTheRowsAnEarlierVersionLeftAlone) {
  const std::vector<std::string> all = LabelsOf(LabelledRows());
  struct Case {
    const char* label;
    std::vector<std::pair<std::string, Variant>> changes;
    std::vector<std::string> labels;
    std::string problem;  // "" when every label found its row
  };
  const Case cases[] = {
      {"another RA text",
       {{"Contents.RA.0", std::string("12 31.0")}},
       {"", all[1], all[2]},
       "Some saved labels could not be matched to their rows and are not shown (1 was put back)." +
           kLabelsKept},
      {"another Dec text",
       {{"Contents.Dec.2", std::string("+89 58.0")}},
       {all[0], all[1], ""},
       "Some saved labels could not be matched to their rows and are not shown (1 was put back)." +
           kLabelsKept},
      {"a row added",
       {{"nContents", std::int64_t{4}},
        {"Contents.RA.3", std::string("05 00.0")},
        {"Contents.Dec.3", std::string("+05 00.0")}},
       {all[0], all[1], all[2], ""},
       ""},
      {"every row another",
       {{"Contents.RA.0", std::string("01 00.0")},
        {"Contents.RA.1", std::string("02 00.0")},
        {"Contents.RA.2", std::string("03 00.0")}},
       {"", "", ""},
       "The saved labels could not be matched to their rows and are not shown." + kLabelsKept},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    save(FormattedRows());
    auto prefs = open();
    for (const auto& [key, value] : c.changes) prefs->SetValue(key, value);
    const ReadBack read = ReadLabels(*prefs);
    EXPECT_EQ(read.labels, c.labels);
    EXPECT_EQ(read.problems,
              c.problem.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.problem});
    EXPECT_EQ(read.labelsLeftOut, !c.problem.empty());
  }
}

// A block that does not decode to its end, or holds more or fewer labels
// than its rows, gives back the labels that come before the damage for
// sure, and says that others are not shown.
TEST_F(StoredLabelsTest, ADamagedBlockGivesTheLabelsBeforeTheDamage) {
  const std::vector<StoredRow> rows = LabelledRows();
  auto prefs = open();
  WorkspaceState state;
  state.rows = rows;
  state.Write(*prefs);
  const MemoryBlock written = *prefs->Value("Contents.Labels", Variant()).get<MemoryBlock>();
  const std::vector<std::string> all = LabelsOf(rows);
  const std::size_t lastLength =
      written.bytes.size() - all[2].size() - 4;  // where the last label's length is
  struct Case {
    const char* label;
    std::vector<std::uint8_t> bytes;
    std::vector<std::string> labels;
  };
  std::vector<Case> cases{
      {"empty", {}, {"", "", ""}},
      {"check alone", {written.bytes.begin(), written.bytes.begin() + 8}, {"", "", ""}},
      {"cut in the last label", {written.bytes.begin(), written.bytes.end() - 1}, {all[0], "", ""}},
      {"a byte too many", written.bytes, {all[0], all[1], ""}},
      {"the first length one too long", written.bytes, {"", "", ""}},
      {"the last length one too short", written.bytes, {all[0], all[1], ""}},
      {"the last length one too long", written.bytes, {all[0], "", ""}},
      {"a length beyond the block", written.bytes, {"", "", ""}},
  };
  cases[3].bytes.push_back('x');
  ++cases[4].bytes[8];
  --cases[5].bytes[lastLength];
  ++cases[6].bytes[lastLength];
  cases[7].bytes[8 + 3] = 0x7F;
  for (const Case& damaged : cases) {
    SCOPED_TRACE(damaged.label);
    prefs->SetValue("Contents.Labels", MemoryBlock{damaged.bytes});
    const ReadBack read = ReadLabels(*prefs);
    EXPECT_EQ(read.labels, damaged.labels);
    EXPECT_TRUE(read.labelsLeftOut);
    ASSERT_EQ(read.problems.size(), 1u);
    EXPECT_TRUE(read.problems[0].ends_with(kLabelsKept)) << read.problems[0];
  }
  // One label too many: the rows' own come back.
  std::vector<std::uint8_t> oneTooMany = written.bytes;
  oneTooMany.insert(oneTooMany.end(), {3, 0, 0, 0, 'e', 'x', 't'});
  prefs->SetValue("Contents.Labels", MemoryBlock{oneTooMany});
  ReadBack read = ReadLabels(*prefs);
  EXPECT_EQ(read.labels, all);
  EXPECT_TRUE(read.labelsLeftOut);

  prefs->SetValue("Contents.Labels", std::string("not a block"));
  read = ReadLabels(*prefs);
  EXPECT_EQ(read.labels, (std::vector<std::string>{"", "", ""}));
  EXPECT_FALSE(read.labelsLeftOut);
  prefs->SetValue("Contents.Labels", written);
  read = ReadLabels(*prefs);
  EXPECT_EQ(read.labels, all);
  EXPECT_TRUE(read.problems.empty());
}

// While the list is as it was restored, labels that could not be put back
// stay in the file; once the list is written anew they go.
TEST_F(StoredLabelsTest, LabelsLeftOutStayUntilTheListIsWrittenAnew) {
  save(FormattedRows());
  {
    auto prefs = open();
    prefs->SetValue("Contents.RA.0", std::string("12 31.0"));
    ASSERT_TRUE(prefs->Close());
  }
  const std::string before = fileText();
  auto prefs = open();
  std::vector<std::string> problems;
  WorkspaceState state;
  state.rows = WorkspaceState::ReadRows(*prefs, ".", &problems);
  ASSERT_EQ(problems.size(), 1u);
  state.keepStoredBlocks = true;
  state.Write(*prefs);
  EXPECT_FALSE(prefs->changed());
  ASSERT_TRUE(prefs->Close());
  EXPECT_EQ(fileText(), before);

  state.keepStoredBlocks = false;
  state.Write(*prefs);
  ASSERT_TRUE(prefs->Close());
  const ReadBack read = ReadLabels(*open());
  EXPECT_EQ(read.labels, (std::vector<std::string>{"", LabelledRows()[1].label, LabelledRows()[2].label}));
  EXPECT_TRUE(read.problems.empty());
}

// The loop that looks for a label once stopped a row early.
TEST_F(StoredLabelsTest, ALabelOnTheLastRowAloneIsSaved) {
  std::vector<StoredRow> rows = LabelledRows();
  rows[0].label.clear();
  rows[1].label.clear();
  save(rows);
  EXPECT_EQ(LabelsOf(WorkspaceState::ReadRows(*open(), ".")), LabelsOf(rows));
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
