#include "core/lists/ListLineConverter.h"

namespace orvanta {

std::string FewerFieldsText(std::size_t fieldsNeeded) {
  if (fieldsNeeded == 2) return "fewer than two fields";
  return "fewer than " + std::to_string(fieldsNeeded) + " fields";
}

ListLineConverter::ListLineConverter(ListLayout layout, CoordinateConverter converter, ListColumns columns)
    : splitter(layout),
      coordinates(std::move(converter)),
      columns(columns),
      fewerFields(FewerFieldsText(columns.fieldsNeeded())) {}

LineOutcome ListLineConverter::ConvertRead(std::string_view line, bool cutForLength, ResultRow& row,
                                           std::string& problem) {
  if (!cutForLength) return Convert(line, row, problem);
  fields.clear();
  problem = "line too long";
  return LineOutcome::Skipped;
}

bool ListLineConverter::SplitFields(std::string_view line, std::string& problem) {
  splitter.split(line, fields);
  if (fields.size() >= columns.fieldsNeeded()) return true;
  problem = fewerFields;
  return false;
}

LineOutcome ListLineConverter::Outcome(std::string& problem) const {
  if (messages.clean()) return LineOutcome::Converted;
  problem.clear();
  if (!messages.ra.empty()) problem = "RA: " + messages.ra;
  if (!messages.dec.empty()) problem += (problem.empty() ? "Dec: " : "; Dec: ") + messages.dec;
  return LineOutcome::Unreadable;
}

LineOutcome ListLineConverter::Convert(std::string_view line, ResultRow& row, std::string& problem) {
  if (!SplitFields(line, problem)) return LineOutcome::Skipped;
  row = coordinates.Convert(fields[columns.raColumn], fields[columns.decColumn], messages);
  if (columns.labelColumn) row.label = fields[*columns.labelColumn];
  return Outcome(problem);
}

LineOutcome ListLineConverter::ReadPosition(std::string_view line, bool cutForLength, Position& position,
                                            std::string& problem) {
  if (cutForLength) {
    fields.clear();
    problem = "line too long";
    return LineOutcome::Skipped;
  }
  if (!SplitFields(line, problem)) return LineOutcome::Skipped;
  position.read = coordinates.Read(fields[columns.raColumn], fields[columns.decColumn], messages);
  const LineOutcome outcome = Outcome(problem);
  if (outcome == LineOutcome::Converted) position.precessed = coordinates.Precess(position.read);
  return outcome;
}

void ProblemLog::add(LineOutcome outcome, std::size_t lineNumber, std::string_view message) {
  if (outcome == LineOutcome::Converted) return;
  (outcome == LineOutcome::Skipped ? skippedCount : unreadableCount) += 1;
  if (kept.size() < kKept) kept.push_back({lineNumber, std::string(message)});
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
  text += "\n";
  for (std::size_t i = 0; i < kept.size() && i < kShown; ++i)
    text += "Line " + std::to_string(kept[i].lineNumber) + ": " + kept[i].message + "\n";
  if (unreadableCount + skippedCount > kShown) text += "…\n";
  return text;
}

std::string ProblemLog::Details() const {
  std::string text;
  for (const auto& problem : kept)
    text += "Line " + std::to_string(problem.lineNumber) + ": " + problem.message + "\n";
  if (unreadableCount + skippedCount > kept.size())
    text += "(" + std::to_string(unreadableCount + skippedCount - kept.size()) + " more not listed)\n";
  return text;
}

}  // namespace orvanta
