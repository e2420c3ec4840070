#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/workspace/RowTextsCheck.h"
#include "core/workspace/WorkspaceState.h"

namespace orvanta {

class Preferences;

// Reads the saved rows of the result list a step at a time, so that a long
// list can come back while the window is already in use. The stored
// positions are trusted only when they were written with these very texts,
// which takes a look at every text first: the first steps do that, the
// later ones hand out rows. The preferences must not change meanwhile.
class StoredRowReader {
public:
  explicit StoredRowReader(const Preferences& prefs);

  // The number of saved rows. A count beyond the number of keys can only
  // come from a damaged file and is cut to it.
  std::size_t rowCount() const { return count; }
  // Rows handed out so far.
  std::size_t rowsRead() const { return nextRow; }
  // Looks at up to `rows` rows and appends those it reads to `batch`; false
  // once every row has been handed out.
  bool step(std::size_t rows, std::vector<StoredRow>& batch);

private:
  StoredRow storedTexts(std::size_t row) const;
  const std::vector<std::uint8_t>* positionBytes() const;
  void checkTexts(std::size_t rows);

  const Preferences& prefs;
  std::size_t count = 0;
  std::size_t nextChecked = 0;
  std::size_t nextRow = 0;
  // Where the next row's key is likely to be among the stored entries.
  mutable std::size_t guess = 0;
  RowTextsCheck textsCheck;
  bool positioned = false;
  // The labels, when a block written with these very texts holds them.
  std::vector<std::string> labels;
};

}  // namespace orvanta
