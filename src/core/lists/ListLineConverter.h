#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/conversion/CoordinateConverter.h"
#include "core/lists/ListColumns.h"
#include "core/lists/ListLayout.h"

namespace orvanta {

// What became of one line of a list file.
enum class LineOutcome {
  Converted,   // both fields read cleanly
  Unreadable,  // a reader objected: the row means nothing
  Skipped,     // fewer fields than the columns need, or cut for length: no row
  NotData,     // blank, or a comment: no row, and nothing wrong
};

// Whether a line holds no data: nothing but blanks, or "#" first after them.
// Every line is asked, so only its leading blanks are looked at.
inline bool IsNotDataLine(std::string_view line) {
  for (const char c : line) {
    if (c != ' ' && c != '\t') return c == '#';
  }
  return true;
}

// "fewer than two fields", or the count the chosen columns need.
std::string FewerFieldsText(std::size_t fieldsNeeded);

struct LineProblem {
  std::size_t lineNumber = 0;
  std::string message;
  std::string text;  // the line as read, cut after kKeptLineBytes
  static constexpr std::size_t kKeptLineBytes = 1000;
};

// Turns list-file lines into result rows: split by the layout, the chosen
// fields (the first two by default) taken as RA and Dec text, converted
// through the one conversion path; the label field, if chosen, kept as text.
// A value that spans several fields is read from them put back together:
// with the comma that split it where the comma is the decimal separator of
// a comma-separated file ("12 30 00,5"), else with blanks between the fields
// and in the blank-separated layout of the input's unit, whatever the
// separators of the input layout. Blank and comment lines are NotData.
// With rawFields, lastFields() knows where each field stands in the line.
class ListLineConverter {
public:
  ListLineConverter(ListLayout layout, CoordinateConverter converter, ListColumns columns = {},
                    bool rawFields = false);

  // Converts one line into row. problem is set unless the outcome is Converted.
  LineOutcome Convert(std::string_view line, ResultRow& row, std::string& problem);
  // The same for a line as a LineReader hands it out: one cut for length is
  // skipped unread.
  LineOutcome ConvertRead(std::string_view line, bool cutForLength, ResultRow& row, std::string& problem);
  // The same without the row's cells: the position the chosen fields give
  // and where it goes, for a caller that writes the cells itself.
  // With motion columns, the motion read (all zero for none) and, for a
  // star that moves, its motion after the conversion.
  struct Position {
    Pair read;
    Pair precessed;
    StarMotion motion{};
    StarMotion movedMotion{};
  };
  LineOutcome ReadPosition(std::string_view line, bool cutForLength, Position& position,
                           std::string& problem);
  // Reads each line's motion from these fields too: an empty field, or one
  // the line does not reach, is no motion; one that is not a number makes
  // the line Unreadable.
  void ReadMotionFrom(const MotionColumns& motion) { motionColumns = motion; }
  const MotionColumns& motionColumnsRead() const { return motionColumns; }
  const CoordinateConverter& converter() const { return coordinates; }
  // The fields of the line last converted (none for a line cut for length).
  const ListFields& lastFields() const { return fields; }
  const ListColumns& chosenColumns() const { return columns; }
  // What the readers said of the line last read, and the RA and Dec texts
  // they read (a span's fields put together); valid until the next line.
  const ReaderMessages& lastMessages() const { return messages; }
  std::string_view lastRAText() const { return raText; }
  std::string_view lastDecText() const { return decText; }

private:
  // Splits the line; false, with problem set, when the chosen fields are not there.
  bool SplitFields(std::string_view line, std::string& problem);
  // The text of the value in `count` fields from `column` on.
  std::string_view ValueText(std::size_t column, std::size_t count, std::string& joined) const {
    return count < 2 ? fields[column] : JoinedText(column, count, joined);
  }
  std::string_view JoinedText(std::size_t column, std::size_t count, std::string& joined) const;
  Pair ReadChosen() {
    raText = ValueText(columns.raColumn, columns.raFields, joinedRA);
    decText = ValueText(columns.decColumn, columns.decFields, joinedDec);
    return coordinates.Read(raText, decText, messages);
  }
  LineOutcome Outcome(std::string& problem) const;
  // The position the chosen fields of a line give; `read` means nothing
  // unless the outcome is Converted or Unreadable. Always inlined into its
  // two callers, as it was written in each before: it runs for every line.
  [[gnu::always_inline]] inline LineOutcome ReadLine(std::string_view line, bool cutForLength, Pair& read,
                                                     std::string& problem);
  bool ReadMotion(StarMotion& motion, std::string& problem) const;

  ListLineSplitter splitter;
  ListFields fields;
  CoordinateConverter coordinates;
  ListColumns columns;
  MotionColumns motionColumns;
  std::string fewerFields;
  std::string_view spanSeparator;
  ReaderMessages messages;
  std::string joinedRA;
  std::string joinedDec;
  std::string_view raText;
  std::string_view decText;
};

// Counts problems and keeps them for the report after an import: a few in
// the summary, all of them (up to kKept) in the details, each with its line
// number, the line's text and the reason. Blank and comment lines are
// counted apart: they are no problem.
class ProblemLog {
public:
  static constexpr std::size_t kShown = 5;
  static constexpr std::size_t kKept = 100000;
  explicit ProblemLog(std::size_t fieldsNeeded = 2) : fieldsNeeded(fieldsNeeded) {}
  void add(LineOutcome outcome, std::size_t lineNumber, std::string_view message, std::string_view line = {});
  std::size_t unreadable() const { return unreadableCount; }
  std::size_t skipped() const { return skippedCount; }
  std::size_t notData() const { return notDataCount; }
  bool empty() const { return unreadableCount + skippedCount == 0; }
  const std::vector<LineProblem>& first() const { return kept; }
  // A few lines for a message box, or "" when nothing went wrong.
  std::string Summary() const;
  // Every kept problem, a line each.
  std::string Details() const;

private:
  std::size_t fieldsNeeded;
  std::size_t unreadableCount = 0;
  std::size_t skippedCount = 0;
  std::size_t notDataCount = 0;
  std::vector<LineProblem> kept;
};

}  // namespace orvanta
