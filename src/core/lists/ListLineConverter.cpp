/*
 * Turns a list line into a position. ReadLine sorts out cut and blank or comment lines, splits the
 * line and reads the chosen RA and Dec. Outcome turns the reading messages into a problem text.
 * ConvertRead and ReadPosition then read any motion fields and convert, precess or move the
 * position. ProblemLog counts each outcome and keeps the first few problems for its summary and
 * details.
 */
#include "core/lists/ListLineConverter.h"

#include <charconv>
#include <cmath>

#include "core/TrimBlanks.h"
#include "core/formats/NotationGuess.h"

namespace orvanta {

// The default of two fields gets words; 4, for example, gives "fewer than 4 fields".
std::string FewerFieldsText(std::size_t fieldsNeeded) {
  if (fieldsNeeded == 2) return "fewer than two fields";
  return "fewer than " + std::to_string(fieldsNeeded) + " fields";
}

namespace {

// A span's fields in the comma layout are the pieces the decimal comma split.
bool JoinsWithComma(ListLayout layout, const PreparedFormat& input) {
  // A decimal comma in a comma-separated file splits "12,5" into two fields. These are joined back
  // with "," and read in the format's own layout.
  return layout == ListLayout::Comma && input.ReadingSeparator() == ",";
}

const CoordinateLayout* SpanReading(const CoordinateLayout* reading, std::size_t fields, bool commaJoin,
                                    bool isRA) {
  // A one-field value, a comma join or no reading keeps the format's layout. A value over two or
  // more fields, joined with a space, reads in its blank-separated form.
  if (fields < 2 || commaJoin || reading == nullptr) return reading;
  return &BlankSeparatedLayout(*reading, isRA);
}

// A motion field: a plain decimal number, "+" allowed, the input's decimal
// separator taken for the point; empty is zero.
bool ReadMotionNumber(std::string_view text, std::string_view separator, double& value) {
  text = TrimBlanks(text);
  value = 0;
  if (text.empty()) return true;
  // std::from_chars takes no leading plus, so it is dropped first.
  if (text.front() == '+') text.remove_prefix(1);
  std::string pointed;
  // Only the first separator becomes a point, so "1,2,3" with "," turns into "1.2,3" and fails the
  // full-length check below.
  if (separator != "." && !separator.empty() && text.find(separator) != std::string_view::npos) {
    pointed.assign(text);
    pointed.replace(pointed.find(separator), separator.size(), ".");
    text = pointed;
  }
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be taken and the value finite: "12abc", "inf" and "nan" are refused.
  return result.ec == std::errc() && result.ptr == text.data() + text.size() && std::isfinite(value);
}

}  // namespace

ListLineConverter::ListLineConverter(ListLayout layout, CoordinateConverter converter, ListColumns columns,
                                     bool rawFields)
    : splitter(layout, rawFields),
      coordinates(std::move(converter)),
      columns(columns),
      fewerFields(FewerFieldsText(columns.fieldsNeeded())) {
  const PreparedFormat& input = coordinates.inputFormat();
  const bool commaJoin = JoinsWithComma(layout, input);
  // JoinedText puts this between a span's fields, so the joined text matches the reading chosen
  // just below.
  spanSeparator = commaJoin ? "," : " ";
  coordinates.ReadInputIn({SpanReading(input.raReading(), columns.raFields, commaJoin, true),
                           SpanReading(input.decReading(), columns.decFields, commaJoin, false),
                           std::string(input.ReadingSeparator())});
}

std::string_view ListLineConverter::JoinedText(std::size_t column, std::size_t count,
                                               std::string& joined) const {
  joined.assign(fields[column]);
  // For example, fields "12", "30" and "15.5" from column 0 with count 3, joined by " ", give "12
  // 30 15.5".
  for (std::size_t i = column + 1; i < column + count; ++i) joined.append(spanSeparator).append(fields[i]);
  return joined;
}

LineOutcome ListLineConverter::ConvertRead(std::string_view line, bool cutForLength, ResultRow& row,
                                           std::string& problem) {
  Pair read;
  const LineOutcome outcome = ReadLine(line, cutForLength, read, problem);
  // Skipped and blank or comment lines end here with no row. An unreadable line still fills the
  // row from what was read, with no motion, and the outcome tells the caller whether to use it.
  if (outcome != LineOutcome::Converted && outcome != LineOutcome::Unreadable) return outcome;
  StarMotion motion;
  // Motion is read only for a converted line; a motion field that fails makes the line unreadable.
  if (outcome == LineOutcome::Converted && motionColumns.any() && !ReadMotion(motion, problem))
    return LineOutcome::Unreadable;
  row = coordinates.Convert(read.Left, read.Right, motion);
  if (columns.labelColumn) row.label = fields[*columns.labelColumn];
  return outcome;
}

LineOutcome ListLineConverter::Convert(std::string_view line, ResultRow& row, std::string& problem) {
  return ConvertRead(line, false, row, problem);
}

bool ListLineConverter::SplitFields(std::string_view line, std::string& problem) {
  splitter.split(line, fields);
  if (fields.size() >= columns.fieldsNeeded()) return true;
  problem = fewerFields;
  return false;
}

// A value that another notation reads says so, since a file or a choice in
// the wrong layout is the usual cause.
LineOutcome ListLineConverter::Outcome(std::string& problem) const {
  if (messages.clean()) return LineOutcome::Converted;
  problem.clear();
  const PreparedFormat& input = coordinates.inputFormat();
  // A line failing both parts reads "RA: …; Dec: …", each part followed by the hint on what else
  // would read it.
  if (!messages.ra.empty())
    problem = "RA: " + messages.ra + ReadsAsHint(raText, true, input.raReading(), input.ReadingSeparator());
  if (!messages.dec.empty())
    problem += (problem.empty() ? "Dec: " : "; Dec: ") + messages.dec +
               ReadsAsHint(decText, false, input.decReading(), input.ReadingSeparator());
  return LineOutcome::Unreadable;
}

bool ListLineConverter::ReadMotion(StarMotion& motion, std::string& problem) const {
  const struct {
    const std::optional<std::size_t>& column;
    double& value;
    std::string_view name;
  } values[] = {{motionColumns.pmRa, motion.pmRaCosDecMasPerYear, "proper motion in RA"},
                {motionColumns.pmDec, motion.pmDecMasPerYear, "proper motion in Dec"},
                {motionColumns.parallax, motion.parallaxMas, "parallax"},
                {motionColumns.radialVelocity, motion.radialVelocityKmPerSecond, "radial velocity"}};
  const std::string_view separator = coordinates.inputFormat().ReadingSeparator();
  for (const auto& value : values) {
    // A motion column not chosen, or past the line's last field, reads as zero instead of failing
    // the line.
    if (!value.column || *value.column >= fields.size()) {
      value.value = 0;
      continue;
    }
    if (ReadMotionNumber(fields[*value.column], separator, value.value)) continue;
    // For example, "abc" in the parallax column gives: parallax: "abc" is not a number.
    problem = std::string(value.name) + ": \"" + std::string(fields[*value.column]) + "\" is not a number";
    return false;
  }
  return true;
}

// The one step from a line to its position, for rows and records alike.
LineOutcome ListLineConverter::ReadLine(std::string_view line, bool cutForLength, Pair& read,
                                        std::string& problem) {
  // Fields are cleared on these early returns, so no view of an earlier line is left in them.
  if (cutForLength) {
    fields.clear();
    problem = "line too long";
    return LineOutcome::Skipped;
  }
  if (IsNotDataLine(line)) {
    fields.clear();
    return LineOutcome::NotData;
  }
  if (!SplitFields(line, problem)) return LineOutcome::Skipped;
  read = ReadChosen();
  return Outcome(problem);
}

LineOutcome ListLineConverter::ReadPosition(std::string_view line, bool cutForLength, Position& position,
                                            std::string& problem) {
  const LineOutcome outcome = ReadLine(line, cutForLength, position.read, problem);
  if (outcome != LineOutcome::Converted) return outcome;
  // Without motion columns the position is only precessed. With them it is moved by its motion,
  // which also gives the moved motion.
  if (!motionColumns.any()) {
    position.precessed = coordinates.Precess(position.read);
    return outcome;
  }
  if (!ReadMotion(position.motion, problem)) return LineOutcome::Unreadable;
  const MovedPosition moved = coordinates.Move(position.read, position.motion);
  position.precessed = moved.position;
  position.movedMotion = moved.motion;
  return outcome;
}

void ProblemLog::add(LineOutcome outcome, std::size_t lineNumber, std::string_view message,
                     std::string_view line) {
  // Converted lines leave no trace, and blank or comment lines are only counted, never kept.
  if (outcome == LineOutcome::Converted) return;
  if (outcome == LineOutcome::NotData) {
    ++notDataCount;
    return;
  }
  (outcome == LineOutcome::Skipped ? skippedCount : unreadableCount) += 1;
  // Only the first kKept problems are kept, each with at most kKeptLineBytes of its line; the
  // counts go on past them.
  if (kept.size() < kKept)
    kept.push_back(
        {lineNumber, std::string(message), std::string(line.substr(0, LineProblem::kKeptLineBytes))});
}

std::string ProblemLog::Summary() const {
  if (empty()) return {};
  std::string text;
  if (unreadableCount > 0)
    text += std::to_string(unreadableCount) +
            (unreadableCount == 1 ? " line could not be read" : " lines could not be read") +
            " in the input format and " + (unreadableCount == 1 ? "was" : "were") + " not added.\n";
  if (skippedCount > 0)
    text += std::to_string(skippedCount) + (skippedCount == 1 ? " line was skipped" : " lines were skipped") +
            " (" + FewerFieldsText(fieldsNeeded) + ").\n";
  if (notDataCount > 0)
    text += std::to_string(notDataCount) + (notDataCount == 1 ? " blank or comment line was skipped.\n"
                                                              : " blank or comment lines were skipped.\n");
  text += "\n";
  for (std::size_t i = 0; i < kept.size() && i < kShown; ++i)
    text += "Line " + std::to_string(kept[i].lineNumber) + ": " + kept[i].message + "\n";
  // The ellipsis shows that more problems were counted than the kShown listed.
  if (unreadableCount + skippedCount > kShown) text += "…\n";
  return text;
}

// The reason, then the line as it was read, indented.
std::string ProblemLog::Details() const {
  std::string text;
  for (const auto& problem : kept) {
    text += "Line " + std::to_string(problem.lineNumber) + ": " + problem.message + "\n";
    // A kept text of exactly kKeptLineBytes is marked as cut, even when the line had just that
    // length.
    text += "    " + problem.text + (problem.text.size() == LineProblem::kKeptLineBytes ? "…\n" : "\n");
  }
  // The note counts skipped and unreadable lines beyond those kept; blank and comment lines are
  // not in it.
  if (unreadableCount + skippedCount > kept.size())
    text += "(" + std::to_string(unreadableCount + skippedCount - kept.size()) + " more not listed)\n";
  return text;
}

}  // namespace orvanta
