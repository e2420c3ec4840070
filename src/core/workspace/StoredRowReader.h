#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/formats/PreparedFormat.h"
#include "core/workspace/RowTextsCheck.h"
#include "core/workspace/StoredLabels.h"
#include "core/workspace/WorkspaceState.h"

namespace orvanta {

class Preferences;

// Reads the saved rows of the result list a step at a time, so that a long
// list can come back while the window is already in use. The stored
// positions and labels are trusted only when they were written with these
// very texts, which takes a look at every text first: the first steps do
// that, the later ones hand out rows. The preferences must not change
// meanwhile.
//
// Nothing stored is trusted blindly. The rows are the ones whose RA and
// Dec keys are both stored: a count ("nContents") that does not match them
// is not followed, and a row missing one of its keys is left out, rather
// than made up of "0" texts. Positions that are not finite or not a place
// in the sky make the whole block untrusted. Labels that do not fit the
// rows exactly are put back on the rows that can still be told to be
// theirs: the first rows, when the list only grew since; rows whose texts
// their stored positions still give, when some texts changed. Rows saved
// without their positions are read from their texts here, in the format
// they were saved in with either decimal point (a localised format wrote
// the point of the locale it ran under); a row whose texts do not read is
// left out, never made a position it did not have. problems()
// tells the user about each of these. The rules in full, and the blocks'
// layout: docs/settings-file.md.
class StoredRowReader {
public:
  // decimalSeparator: the locale's, which localised texts were written with.
  StoredRowReader(const Preferences& prefs, std::string decimalSeparator);

  // The number of saved rows.
  std::size_t rowCount() const { return count; }
  // Rows handed out so far.
  std::size_t rowsRead() const { return nextRow; }
  // Looks at up to `rows` rows and appends those it reads to `batch`; false
  // once every row has been handed out.
  bool step(std::size_t rows, std::vector<StoredRow>& batch);

  // What of the saved list could not be taken as it was stored, a sentence
  // each for the user; complete once step() has returned false.
  std::vector<std::string> problems() const;
  // Labels were stored that could not all be put back on their rows. The
  // stored blocks are then best kept as they are while the list stays as
  // it was restored, so that a run that changes nothing loses none of them.
  bool labelsLeftOut() const { return labelsUnplaced > 0 || labelsDamaged; }

private:
  enum class LabelMatch { None, FirstRows, ByPosition };

  void countRows();
  std::size_t storedIndex(std::size_t row) const { return indices.empty() ? row : indices[row]; }
  StoredRow storedTexts(std::size_t row) const;
  const std::vector<std::uint8_t>* positionBytes() const;
  const std::vector<std::uint8_t>* labelPositions() const;
  void checkTexts(std::size_t rows);
  void trustPositions();
  void trustMotions();
  void matchLabels();
  void labelRow(std::size_t row, StoredRow& stored);
  bool readTexts(StoredRow& row);

  const Preferences& prefs;
  const std::string decimalSeparator;
  std::size_t count = 0;
  std::size_t nextChecked = 0;
  bool checked = false;
  std::size_t nextRow = 0;
  // Where the next row's key is likely to be among the stored entries.
  mutable std::size_t guess = 0;

  // The stored index of each row, when the rows are not those of 0 to
  // count - 1 ("nContents" did not match the keys).
  std::vector<std::size_t> indices;
  std::int64_t statedCount = 0;
  bool countMismatch = false;
  std::size_t incompleteRows = 0;

  RowTextsCheck textsCheck;
  bool positioned = false;
  bool positionsInvalid = false;
  bool moving = false;
  bool motionsUntrusted = false;

  std::optional<StoredLabelsBlock> labels;
  // The number of first rows whose texts gave the labels' check.
  std::optional<std::size_t> labelledRows;
  LabelMatch labelMatch = LabelMatch::None;
  // The format the texts were written in, to tell a row by its position.
  std::optional<PreparedFormat> textFormat;
  // Readers of the texts of rows saved without their positions: in this
  // locale's decimal point, and in the other one.
  std::optional<PreparedFormat> localPointReader;
  std::optional<PreparedFormat> otherPointReader;
  std::size_t unreadableRows = 0;
  StoredRow firstUnreadable;
  std::size_t labelsPlaced = 0;
  std::size_t labelsUnplaced = 0;
  bool labelsDamaged = false;
};

}  // namespace orvanta
