#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/conversion/CoordinateConverter.h"
#include "core/TextEnds.h"

namespace orvanta {

// The rows of the result list: four texts each, in the order they were added.
// All cell texts live in one character store, so a million rows cost a few
// dozen bytes each instead of four heap strings.
class ResultTable {
public:
  static constexpr int kColumns = 4;

  void append(const ResultRow& row);
  // A row of texts alone; its position reads as 0, 0.
  void append(std::string_view inputRA, std::string_view inputDec, std::string_view outputRA,
              std::string_view outputDec);
  // Appends every row of another table, in one step.
  void append(const ResultTable& rows);
  // Makes room for the rows of another table, so that appending them then
  // takes no memory and cannot fail half way; throws std::bad_alloc (with
  // the table as it was) when there is no room.
  void reserveFor(const ResultTable& rows);
  std::string_view cell(std::size_t row, int column) const;
  std::array<std::string_view, kColumns> row(std::size_t index) const;
  // The row's label text; "" when it has none.
  std::string_view label(std::size_t row) const;
  // Whether any row has a label.
  bool hasLabels() const { return !labelEnds.empty(); }
  // The motion the row was read with; all zero when it has none.
  StarMotion motion(std::size_t row) const { return row < motions.size() ? motions[row] : StarMotion{}; }
  // Whether any row has a motion.
  bool hasMotions() const { return !motions.empty(); }
  // The position the row was read as.
  double raHours(std::size_t row) const { return positions[2 * row]; }
  double decDegrees(std::size_t row) const { return positions[2 * row + 1]; }
  std::size_t rowCount() const { return cellEnds.size() / kColumns; }
  bool empty() const { return cellEnds.empty(); }
  // Empties the table but keeps its memory for the next rows.
  void clear();

private:
  std::string text;
  TextEnds cellEnds;
  std::vector<double> positions;  // RA hours and Dec degrees, a pair a row
  // Labels cost nothing until a row has one: labelEnds then reaches as far
  // as the last row with a label.
  std::string labelText;
  TextEnds labelEnds;
  void appendLabel(std::size_t row, std::string_view label);
  // Motions too cost nothing until a row has one: the vector then reaches
  // as far as the last row with a motion.
  std::vector<StarMotion> motions;
  void appendMotion(std::size_t row, const StarMotion& motion);
};

}  // namespace orvanta
