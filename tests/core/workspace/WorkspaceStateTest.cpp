#include <gtest/gtest.h>

#include <fstream>

#include "core/Platform.h"
#include "core/TextCase.h"
#include "core/settings/Preferences.h"
#include "core/workspace/WorkspaceState.h"
#include "support/SettingsFolderTest.h"
#include "support/TempFolder.h"

namespace orvanta {
namespace {

class WorkspaceStateTest : public testing::SettingsFolderTest {};

TEST_F(WorkspaceStateTest, AnEmptyStoreGivesTheDefaults) {
  const auto prefs = open();
  const WorkspaceState state = WorkspaceState::Read(*prefs, ".");
  EXPECT_EQ(state.inFormat, "HH MM\t+DD MM\tY\t1\t1");
  EXPECT_EQ(state.outFormat, "HH MM SS\t+DD MM SS\tY\t1\t0");
  EXPECT_TRUE(state.dataEntryMask);
  EXPECT_EQ(state.importLayout, "Tab-separated");
  EXPECT_EQ(state.exportLayout, "Tab-separated");
  EXPECT_FALSE(state.placed);
  EXPECT_FALSE(state.contentHeight);
  ASSERT_TRUE(state.rows);
  EXPECT_TRUE(state.rows->empty());
}

TEST_F(WorkspaceStateTest, WhatIsWrittenReadsBackAndTheSecondWriteChangesNothing) {
  WorkspaceState written;
  written.fromEpoch = R"({"epochPopup":"1","epochDate":""})";
  written.inFormat = "HH:MM:SS\t+DD:MM:SS\tN\t2\t1";
  written.dataEntryMask = false;
  written.exportLayout = "Comma-separated";
  written.windowLeft = 40;
  written.windowTop = -12;
  written.contentHeight = 640;
  written.rows = std::vector<StoredRow>{{"12:30:00.00", "+45:00:00.0"}, {"01:02:30.00", "-03:04:30.0"}};
  {
    auto prefs = open();
    written.Write(*prefs);
    prefs->Close();
  }
  const std::string firstFile = fileText();
  auto prefs = open();
  const WorkspaceState read = WorkspaceState::Read(*prefs, ".");
  EXPECT_EQ(read.fromEpoch, written.fromEpoch);
  EXPECT_EQ(read.inFormat, written.inFormat);
  EXPECT_FALSE(read.dataEntryMask);
  EXPECT_EQ(read.exportLayout, "Comma-separated");
  EXPECT_TRUE(read.placed);
  EXPECT_EQ(read.windowLeft, 40);
  EXPECT_EQ(read.windowTop, -12);
  EXPECT_EQ(read.contentHeight, 640);
  ASSERT_EQ(read.rows->size(), 2u);
  EXPECT_EQ((*read.rows)[1].dec, "-03:04:30.0");
  read.Write(*prefs);
  EXPECT_FALSE(prefs->changed());
  // Keys keep the order of the window's first versions: place, rows, controls.
  EXPECT_LT(firstFile.find("MWin.Height"), firstFile.find("nContents"));
  EXPECT_LT(firstFile.find("Contents.Dec.1"), firstFile.find("fromEpochA"));
  EXPECT_LT(firstFile.find("fileFormat"), firstFile.find("ListFormat"));
}

// A damaged count makes up no rows: a row is read only when both its texts
// are stored (StoredRowReaderTest has the rest).
TEST_F(WorkspaceStateTest, RowsAreLeftAloneWhenNotSetAndADamagedCountIsBounded) {
  auto prefs = open();
  prefs->SetValue(workspace_keys::kContentsCount, std::int64_t{5'000'000'000});
  prefs->SetValue("Contents.RA.0", std::string("10 06"));
  WorkspaceState state;
  state.Write(*prefs);
  EXPECT_EQ(prefs->IntegerValue(workspace_keys::kContentsCount, 0), 5'000'000'000);
  EXPECT_TRUE(WorkspaceState::ReadRows(*prefs, ".").empty());
  prefs->SetValue("Contents.Dec.0", std::string("+20 12"));
  const auto rows = WorkspaceState::ReadRows(*prefs, ".");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].ra, "10 06");
  EXPECT_EQ(rows[0].dec, "+20 12");
}

// Rows written over what a store already holds: a count of any kind or size,
// row keys in another letter case or holding another kind of value. The rows
// read back as written, stored keys keep their spelling and place, and rows
// past the list's end go.
TEST_F(WorkspaceStateTest, RowsWrittenOverAnyStoredCountReadBackAsWritten) {
  struct Case {
    const char* label;
    Variant count;
  };
  const Case cases[] = {
      {"none", Variant()},
      {"fewer", Variant(std::int64_t{1})},
      {"more", Variant(std::int64_t{4})},
      {"negative", Variant(std::int64_t{-7})},
      {"huge", Variant(std::int64_t{5'000'000'000})},
      {"a text", Variant("3")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    auto prefs = open();
    prefs->RemoveKeysWhere([](std::string_view) { return true; });
    if (!c.count.isNil()) prefs->SetValue(workspace_keys::kContentsCount, c.count);
    prefs->SetValue("CONTENTS.ra.0", std::string("00 01"));
    prefs->SetValue("Contents.Dec.0", std::int64_t{12});
    prefs->SetValue("Contents.RA.3", std::string("03 00"));
    WorkspaceState state;
    state.rows = std::vector<StoredRow>{{"10 00", "+10 00"}, {"11 00", "-11 00"}, {"12 00", "+12 00"}};
    state.Write(*prefs);
    EXPECT_EQ(prefs->IntegerValue(workspace_keys::kContentsCount, 0), 3);
    EXPECT_EQ(prefs->Find("Contents.RA.3"), nullptr);
    const auto& values = prefs->values();
    std::vector<std::string_view> rowKeys;
    for (std::size_t i = 0; i < values.Count(); ++i) {
      const std::string_view key = values.Key(i);
      if (EqualsIgnoringCase(key.substr(0, 12), "Contents.RA.") ||
          EqualsIgnoringCase(key.substr(0, 13), "Contents.Dec."))
        rowKeys.push_back(key);
    }
    const std::vector<std::string_view> expectedKeys = {"CONTENTS.ra.0",  "Contents.Dec.0", "Contents.RA.1",
                                                        "Contents.Dec.1", "Contents.RA.2",  "Contents.Dec.2"};
    EXPECT_EQ(rowKeys, expectedKeys);
    const auto rows = WorkspaceState::ReadRows(*prefs, ".");
    ASSERT_EQ(rows.size(), 3u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i].ra, (*state.rows)[i].ra) << i;
      EXPECT_EQ(rows[i].dec, (*state.rows)[i].dec) << i;
    }
  }
}

TEST_F(WorkspaceStateTest, AWindowPlaceStoredAsAnotherKindIsPlacedButNotMoved) {
  auto prefs = open();
  prefs->SetValue(workspace_keys::kWindowLeft, std::int64_t{300});
  prefs->SetValue(workspace_keys::kWindowTop, std::string("77.9px"));
  const WorkspaceState state = WorkspaceState::Read(*prefs, ".");
  EXPECT_TRUE(state.placed);
  EXPECT_FALSE(state.windowLeft);
  EXPECT_EQ(state.windowTop, 77);
}

// The frame keys came after the file's first version: absent, they mean FK5
// and calendar-date presets, and they are written only once they matter.
TEST_F(WorkspaceStateTest, FrameKeysAreWrittenOnlyOnceTheyDifferFromTheDefaults) {
  {
    auto prefs = open();
    WorkspaceState().Write(*prefs);
    prefs->Close();
  }
  for (const char* key : {"fromFrame", "toFrame", "ExactEpochs"}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(fileText().find(key), std::string::npos);
  }
  WorkspaceState framed;
  framed.fromFrame = ReferenceFrame::FK4;
  framed.toFrame = ReferenceFrame::ICRS;
  framed.exactEpochs = true;
  {
    auto prefs = open();
    const WorkspaceState read = WorkspaceState::Read(*prefs, ".");
    EXPECT_EQ(read.fromFrame, ReferenceFrame::FK5);
    EXPECT_EQ(read.toFrame, ReferenceFrame::FK5);
    EXPECT_FALSE(read.exactEpochs);
    framed.Write(*prefs);
    prefs->Close();
  }
  {
    auto prefs = open();
    const WorkspaceState read = WorkspaceState::Read(*prefs, ".");
    EXPECT_EQ(read.fromFrame, ReferenceFrame::FK4);
    EXPECT_EQ(read.toFrame, ReferenceFrame::ICRS);
    EXPECT_TRUE(read.exactEpochs);
    // Back to the defaults: a stored key is kept, now holding the default.
    WorkspaceState().Write(*prefs);
    prefs->Close();
  }
  auto prefs = open();
  EXPECT_EQ(prefs->TextValue("fromFrame", ""), "FK5");
  EXPECT_EQ(prefs->TextValue("toFrame", ""), "FK5");
  EXPECT_FALSE(prefs->BooleanValue("ExactEpochs", true));
}

// A stored value this version cannot use gives way to the default, and the
// user is told which; a format naming an unknown layout does so before any
// row is read, so the rows' texts never turn into "Unknown format!".
TEST_F(WorkspaceStateTest, StoredValuesThisVersionCannotUseAreToldAndReplaced) {
  struct Case {
    const char* label;
    std::string key;
    Variant value;
    std::string problem;
  };
  const Case cases[] = {
      {"input format", "inFormat", std::string("HH MM\t+DD MM SS XX\tY\t1\t1"),
       "The saved input format names a layout this version does not know (\u201C+DD MM SS XX\u201D); the "
       "default "
       "input format is used instead."},
      {"output format", "outFormat", std::string("HHH"),
       "The saved output format names a layout this version does not know (\u201CHHH\u201D); the default "
       "output "
       "format is used instead."},
      {"input format of another kind", "inFormat", std::int64_t{7},
       "The saved input format names a layout this version does not know (a value of another kind); the "
       "default input format is used instead."},
      {"input frame", "fromFrame", std::string("FK6"),
       "The saved frame of the input epoch (\u201CFK6\u201D) is not one this version knows; FK5 is used "
       "instead."},
      {"output frame", "toFrame", true,
       "The saved frame of the output epoch (a value of another kind) is not one this version knows; FK5 is "
       "used instead."},
      {"exact epochs", "ExactEpochs", std::string("yes"),
       "The saved choice of Options > Exact Epochs could not be read; it is off."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    auto prefs = open();
    prefs->SetValue("Contents.RA.0", std::string("12 30.0"));
    prefs->SetValue("Contents.Dec.0", std::string("+45 00.0"));
    prefs->SetValue("nContents", std::int64_t{1});
    prefs->SetValue(c.key, c.value);
    const WorkspaceState state = WorkspaceState::Read(*prefs, ".");
    EXPECT_EQ(state.problems, std::vector<std::string>{c.problem});
    EXPECT_EQ(state.inFormat, workspace_keys::kDefaultInFormat);
    EXPECT_EQ(state.outFormat, workspace_keys::kDefaultOutFormat);
    EXPECT_EQ(state.fromFrame, ReferenceFrame::FK5);
    EXPECT_EQ(state.toFrame, ReferenceFrame::FK5);
    EXPECT_FALSE(state.exactEpochs);
    EXPECT_EQ(WorkspaceState::StoredInputFormat(*prefs, ".").AsString(), workspace_keys::kDefaultInFormat);
    prefs->RemoveKeysWhere([&c](std::string_view key) { return key == c.key; });
  }
  // What this version knows is taken without a word, in any letter case.
  auto prefs = open();
  prefs->SetValue("inFormat", std::string("hh:mm:ss\t+dd:mm:ss\tN\t2\t1"));
  prefs->SetValue("fromFrame", std::string("icrs"));
  prefs->SetValue("ExactEpochs", true);
  const WorkspaceState state = WorkspaceState::Read(*prefs, ".");
  EXPECT_TRUE(state.problems.empty());
  EXPECT_EQ(state.inFormat, "hh:mm:ss\t+dd:mm:ss\tN\t2\t1");
  EXPECT_EQ(state.fromFrame, ReferenceFrame::ICRS);
  EXPECT_TRUE(state.exactEpochs);
}

// The list files' folder came later too: absent it is "", and it is written
// only once a file was chosen.
TEST_F(WorkspaceStateTest, TheLastFolderIsKeptOnlyOnceThereIsOne) {
  {
    auto prefs = open();
    EXPECT_EQ(WorkspaceState::Read(*prefs, ".").lastFolder, "");
    WorkspaceState().Write(*prefs);
    prefs->Close();
  }
  EXPECT_EQ(fileText().find("LastFolder"), std::string::npos);
  WorkspaceState chosen;
  chosen.lastFolder = "/home/astro/lists \u00E9";
  {
    auto prefs = open();
    chosen.Write(*prefs);
    prefs->Close();
  }
  auto prefs = open();
  EXPECT_EQ(WorkspaceState::Read(*prefs, ".").lastFolder, chosen.lastFolder);
}

// A file written by a later version may hold keys this one does not know:
// they are read past, and kept when the workspace is written back, as the
// earlier versions do with the keys added since.
TEST_F(WorkspaceStateTest, KeysOfLaterVersionsAreReadPastAndKept) {
  {
    auto prefs = open();
    prefs->SetValue("SomeLaterKey", std::string("kept"));
    prefs->SetValue(workspace_keys::kInFormat, std::string("HH:MM\t+DD:MM\tN\t1\t1"));
    prefs->Close();
  }
  {
    auto prefs = open();
    const WorkspaceState read = WorkspaceState::Read(*prefs, ".");
    EXPECT_EQ(read.inFormat, "HH:MM\t+DD:MM\tN\t1\t1");
    read.Write(*prefs);
    prefs->Close();
  }
  auto prefs = open();
  EXPECT_EQ(prefs->TextValue("SomeLaterKey", ""), "kept");
}

}  // namespace
}  // namespace orvanta
