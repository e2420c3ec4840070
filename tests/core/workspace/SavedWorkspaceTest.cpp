#include "core/workspace/SavedWorkspace.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "support/SavedRowsTest.h"

namespace orvanta {
namespace {

std::vector<StoredRow> Rows(int count) {
  std::vector<StoredRow> rows;
  for (int i = 0; i < count; ++i)
    rows.push_back({"10 0" + std::to_string(i % 10), "+20 12", true, 10.0 + i / 100.0, 20.2,
                    "star " + std::to_string(i)});
  return rows;
}

// The saved workspace brought back and written again without a window: the
// rows arrive a step at a time, then live in the list alone, and the file
// written from the list is the one the settings would write with them.
class SavedWorkspaceTest : public testing::SavedRowsTest {
protected:
  // Every saved row, converted as it was saved, a few rows a step.
  ResultTable restore(SavedWorkspace& workspace) {
    const WorkspaceState state = workspace.controls();
    const CoordinateConverter converter(RADecFormat(state.inFormat), RADecFormat(state.outFormat), 2451544.5,
                                        2451544.5);
    ResultTable table;
    while (workspace.nextRows(3, converter, table, ".")) {
    }
    EXPECT_EQ(workspace.rowsRead(), 10u);
    return table;
  }
};

TEST_F(SavedWorkspaceTest, RowsSavedFromTheListAreWrittenAsTheSettingsWriteThem) {
  save(Rows(10));
  auto workspace = SavedWorkspace::Open();
  ResultTable table = restore(*workspace);
  ASSERT_EQ(table.rowCount(), 10u);
  EXPECT_EQ(table.label(9), "star 9");
  EXPECT_TRUE(workspace->listRestored(table).empty());
  table.append(ResultRow{"11 30.0", "-05 00.0", "", "", 11.5, -5.0, "added", {}});
  std::string error;
  ASSERT_TRUE(workspace->save(workspace->controls(), table, error)) << error;
  const std::string written = fileText();

  // The same rows stored in the settings' dictionary, over the same file.
  std::filesystem::remove(folder / "Orvanta" / "Preferences.xml");
  save(Rows(10));
  auto prefs = open();
  WorkspaceState state = WorkspaceState::ReadWithoutRows(*prefs);
  state.rows.emplace();
  for (std::size_t i = 0; i < table.rowCount(); ++i)
    state.rows->push_back({std::string(table.cell(i, 0)), std::string(table.cell(i, 1)), true,
                           table.raHours(i), table.decDegrees(i), std::string(table.label(i))});
  state.Write(*prefs);
  ASSERT_TRUE(prefs->Close());
  EXPECT_EQ(written, fileText());
}

// A list that never came back (the window closed first, or memory ran out)
// is not written: the saved one stays as it is.
TEST_F(SavedWorkspaceTest, ASavedListThatDidNotComeBackStays) {
  save(Rows(10));
  const std::string before = fileText();
  for (const bool abandoned : {false, true}) {
    SCOPED_TRACE(abandoned ? "abandoned" : "never begun");
    auto workspace = SavedWorkspace::Open();
    ResultTable table;
    if (abandoned) {
      workspace->nextRows(3, CoordinateConverter(RADecFormat(), RADecFormat(), 2451544.5, 2451544.5), table,
                          ".");
      workspace->rowsAbandoned();
      table = ResultTable();
    }
    std::string error;
    ASSERT_TRUE(workspace->save(workspace->controls(), table, error)) << error;
    EXPECT_EQ(fileText(), before);
  }
}

// The rows lived in a list that is gone: the file is never written without them.
TEST_F(SavedWorkspaceTest, TheFileIsNotWrittenWithoutTheListsRows) {
  save(Rows(10));
  const std::string before = fileText();
  auto workspace = SavedWorkspace::Open();
  {
    ResultTable table = restore(*workspace);
    workspace->listRestored(table);
    workspace->listGone();
  }
  WorkspaceState state = workspace->controls();
  state.exactEpochs = !state.exactEpochs;
  std::string error;
  EXPECT_FALSE(workspace->save(state, ResultTable(), error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(fileText(), before);
}

// The window is told when the read is over, once, and never after it let go.
TEST_F(SavedWorkspaceTest, WhenSettledCallsOnceTheReadIsOver) {
  save(Rows(10));
  auto workspace = SavedWorkspace::Open();
  std::atomic<int> calls = 0;
  workspace->whenSettled([&calls] { ++calls; });
  for (int i = 0; i < 500 && calls == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(workspace->settled());
  workspace->whenSettled(nullptr);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace orvanta
