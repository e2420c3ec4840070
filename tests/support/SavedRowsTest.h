#pragma once

#include <vector>

#include "core/workspace/WorkspaceState.h"
#include "support/SettingsFolderTest.h"

namespace orvanta::testing {

// A settings folder whose list is written as the window writes it at exit.
class SavedRowsTest : public SettingsFolderTest {
protected:
  // Writes the rows with their blocks and closes the file.
  void save(const std::vector<StoredRow>& rows) {
    auto prefs = open();
    WorkspaceState state;
    state.rows = rows;
    state.Write(*prefs);
    ASSERT_TRUE(prefs->Close());
  }
};

}  // namespace orvanta::testing
