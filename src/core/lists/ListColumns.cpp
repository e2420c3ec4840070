/*
 * Answers questions about a choice of RA, Dec and label fields, and finds columns from a heading
 * line by names matched with letter case and surrounding blanks ignored. FindHeading does the
 * matching for both the coordinate guess and the motion columns, and it yields a column only when
 * exactly one heading fits. A motion column that falls on an RA or Dec field is not taken.
 */
#include "core/lists/ListColumns.h"

#include <algorithm>

#include "core/TextCase.h"
#include "core/TrimBlanks.h"

namespace orvanta {

std::size_t ListColumns::fieldsNeeded() const {
  // Each span ends one past its last field: RA at column 2 over 3 fields needs 5 fields, even when
  // Dec sits in column 0.
  std::size_t needed = std::max(raColumn + raFields, decColumn + decFields);
  if (labelColumn) needed = std::max(needed, *labelColumn + 1);
  return needed;
}

bool ListColumns::overlap() const {
  const auto within = [](std::size_t column, std::size_t first, std::size_t count) {
    return column >= first && column < first + count;
  };
  // Two spans share a field when the later one starts before the earlier one ends: RA at 0 over 3
  // fields and Dec at 2 overlap, since 2 < 0 + 3.
  const bool raDec =
      raColumn < decColumn ? decColumn < raColumn + raFields : raColumn < decColumn + decFields;
  return raDec || (labelColumn &&
                   (within(*labelColumn, raColumn, raFields) || within(*labelColumn, decColumn, decFields)));
}

std::string ColumnSpanText(std::size_t column, std::size_t fields) {
  std::string text = std::to_string(column + 1);
  if (fields > 1) text += "-" + std::to_string(column + fields);
  return text;
}

HeadingMatch FindHeading(std::span<const std::string> headings, std::span<const std::string_view> names) {
  HeadingMatch match;
  for (std::size_t i = 0; i < headings.size(); ++i) {
    const std::string_view heading = TrimBlanks(headings[i]);
    const bool fits = std::any_of(names.begin(), names.end(),
                                  [&](std::string_view name) { return EqualsIgnoringCase(heading, name); });
    if (!fits) continue;
    // A second fit clears the column again, so two matching headings give no column but a count of
    // 2, which callers can report as ambiguous.
    match.column = ++match.fits == 1 ? std::optional<std::size_t>(i) : std::nullopt;
  }
  return match;
}

ColumnGuess GuessCoordinateColumns(std::span<const std::string> headings) {
  return {FindHeading(headings, kRAHeadingNames), FindHeading(headings, kDecHeadingNames)};
}

std::string HeadingList(std::span<const std::string> headings) {
  std::string list;
  for (const std::string& heading : headings) {
    if (!list.empty()) list += ", ";
    list += "\"" + heading + "\"";
  }
  return list;
}

std::optional<std::size_t> MotionColumnByHeading(std::span<const std::string> headings,
                                                 std::span<const std::string_view> usualNames,
                                                 const ListColumns& positions) {
  const HeadingMatch match = FindHeading(headings, usualNames);
  if (!match.column || positions.inPosition(*match.column)) return std::nullopt;
  return match.column;
}

MotionColumns MotionColumnsFromHeadings(std::span<const std::string> headings, const ListColumns& positions,
                                        std::string* taken) {
  MotionColumns motion;
  motion.pmRa = MotionColumnByHeading(headings, kPmRaHeadingNames, positions);
  motion.pmDec = MotionColumnByHeading(headings, kPmDecHeadingNames, positions);
  // A lone proper-motion column is dropped, so both proper motions are kept or neither is.
  if (motion.pmRa.has_value() != motion.pmDec.has_value()) motion.pmRa = motion.pmDec = std::nullopt;
  motion.parallax = MotionColumnByHeading(headings, kParallaxHeadingNames, positions);
  motion.radialVelocity = MotionColumnByHeading(headings, kRadialVelocityHeadingNames, positions);
  // Each heading taken is appended quoted; a comma goes before it whenever taken already holds
  // text, including text the caller put there.
  if (taken)
    for (const auto& column : {motion.pmRa, motion.pmDec, motion.parallax, motion.radialVelocity})
      if (column) *taken += (taken->empty() ? "\"" : ", \"") + headings[*column] + "\"";
  return motion;
}

}  // namespace orvanta
