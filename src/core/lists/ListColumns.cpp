#include "core/lists/ListColumns.h"

#include <algorithm>

#include "core/TextCase.h"

namespace orvanta {
namespace {

std::string_view TrimmedBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::size_t ListColumns::fieldsNeeded() const {
  std::size_t last = std::max(raColumn, decColumn);
  if (labelColumn) last = std::max(last, *labelColumn);
  return last + 1;
}

HeadingMatch FindHeading(std::span<const std::string> headings, std::span<const std::string_view> names) {
  HeadingMatch match;
  for (std::size_t i = 0; i < headings.size(); ++i) {
    const std::string_view heading = TrimmedBlanks(headings[i]);
    const bool fits = std::any_of(names.begin(), names.end(),
                                  [&](std::string_view name) { return EqualsIgnoringCase(heading, name); });
    if (!fits) continue;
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

}  // namespace orvanta
