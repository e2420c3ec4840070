/*
 * Stores result rows in flat form. Cell texts share one string, and cellEnds records each cell's
 * end offset. Positions are two doubles per row, while labels and motions live in side arrays that
 * reach only to the last row having one. Every text append adds four cell ends and two positions,
 * so rowCount is cellEnds.size()/4 and row r's cells sit at indices 4r to 4r+3. Readers get
 * string_views into the stores, which a later append may reallocate.
 */
#include "core/conversion/ResultTable.h"

#include <algorithm>

namespace orvanta {

void ResultTable::append(const ResultRow& row) {
  append(row.inputRA, row.inputDec, row.outputRA, row.outputDec);
  // The text append pushed 0, 0 for this row; the row's real position overwrites that pair.
  positions[positions.size() - 2] = row.raHours;
  positions.back() = row.decDegrees;
  // rowCount() - 1 is the row just added, so labels and motions attach after the cells are in.
  if (!row.label.empty()) appendLabel(rowCount() - 1, row.label);
  if (row.motion.any()) appendMotion(rowCount() - 1, row.motion);
}

void ResultTable::appendMotion(std::size_t row, const StarMotion& motion) {
  // Fills the rows since the last motion with default StarMotion values, then adds this one at
  // index row.
  motions.resize(row);
  motions.push_back(motion);
}

void ResultTable::appendLabel(std::size_t row, std::string_view label) {
  // Rows without a label get an end equal to the current text size, which is an empty span. For
  // example, labels on rows 0 and 3 give ends a, a, a, a+n.
  labelEnds.resize(row, labelText.size());
  labelText.append(label);
  labelEnds.push_back(labelText.size());
}

std::string_view ResultTable::label(std::size_t row) const {
  // Rows past the last labelled one have no entry and read as empty.
  if (row >= labelEnds.size()) return {};
  const std::size_t begin = row == 0 ? 0 : labelEnds[row - 1];
  return std::string_view(labelText).substr(begin, labelEnds[row] - begin);
}

void ResultTable::append(std::string_view inputRA, std::string_view inputDec, std::string_view outputRA,
                         std::string_view outputDec) {
  for (std::string_view cellText : {inputRA, inputDec, outputRA, outputDec}) {
    text.append(cellText);
    cellEnds.push_back(text.size());
  }
  positions.insert(positions.end(), {0.0, 0.0});
}

void ResultTable::append(const ResultTable& rows) {
  const std::size_t firstRow = rowCount();
  for (std::size_t r = 0; r < rows.labelEnds.size(); ++r)
    if (!rows.label(r).empty()) appendLabel(firstRow + r, rows.label(r));
  if (rows.hasMotions()) {
    // Pads the rows so far with default motions, then copies the incoming vector, which reaches
    // only to its own last row with a motion.
    motions.resize(firstRow);
    motions.insert(motions.end(), rows.motions.begin(), rows.motions.end());
  }
  // Incoming cell ends count from the start of their own text, so each is shifted by this table's
  // text length before the append.
  const std::uint64_t offset = text.size();
  text.append(rows.text);
  for (std::size_t i = 0; i < rows.cellEnds.size(); ++i) cellEnds.push_back(offset + rows.cellEnds[i]);
  positions.insert(positions.end(), rows.positions.begin(), rows.positions.end());
}

namespace {

// Room for `needed` in all, growing by at least half, so that many appends
// in a row still cost linear time.
template <typename Container>
void ReserveGrowing(Container& container, std::size_t needed) {
  // Capacity grows by at least half; with capacity 100 and 101 needed, 150 is reserved.
  if (needed > container.capacity())
    container.reserve(std::max(needed, container.capacity() + container.capacity() / 2));
}

}  // namespace

void ResultTable::reserveFor(const ResultTable& rows) {
  ReserveGrowing(text, text.size() + rows.text.size());
  ReserveGrowing(cellEnds, cellEnds.size() + rows.cellEnds.size());
  ReserveGrowing(positions, positions.size() + rows.positions.size());
  if (rows.hasMotions()) ReserveGrowing(motions, rowCount() + rows.motions.size());
  // Label stores are reserved only when the incoming rows carry labels, so label-free tables keep
  // no label memory.
  if (!rows.hasLabels()) return;
  ReserveGrowing(labelText, labelText.size() + rows.labelText.size());
  ReserveGrowing(labelEnds, rowCount() + rows.labelEnds.size());
}

std::string_view ResultTable::cell(std::size_t row, int column) const {
  // Cells are row-major, four per row. Indices are not checked, so row must be below rowCount()
  // and column within 0 to 3.
  const std::size_t index = row * kColumns + static_cast<std::size_t>(column);
  const std::size_t begin = index == 0 ? 0 : cellEnds[index - 1];
  return std::string_view(text).substr(begin, cellEnds[index] - begin);
}

std::array<std::string_view, ResultTable::kColumns> ResultTable::row(std::size_t index) const {
  return {cell(index, 0), cell(index, 1), cell(index, 2), cell(index, 3)};
}

void ResultTable::clear() {
  // clear() on strings and vectors keeps their capacity, which is how the table's memory survives
  // for the next rows.
  text.clear();
  cellEnds.clear();
  positions.clear();
  labelText.clear();
  labelEnds.clear();
  motions.clear();
}

}  // namespace orvanta
