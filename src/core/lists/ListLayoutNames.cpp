/*
 * Maps the layout names table to chooser rows and back to layouts. Lookups ignore letter case and
 * fall back to None, so text naming no layout, empty text included, never picks one.
 */
#include "core/lists/ListLayoutNames.h"

#include "core/TextCase.h"

namespace orvanta {

std::vector<std::string> ListLayoutRows() {
  std::vector<std::string> rows;
  for (const auto& name : kListLayoutNames) rows.emplace_back(name.chooserText);
  return rows;
}

ListLayout ListLayoutNamed(std::string_view chooserText) {
  for (const auto& name : kListLayoutNames)
    if (EqualsIgnoringCase(chooserText, name.chooserText)) return name.layout;
  return ListLayout::None;
}

ListLayout ListLayoutOptionNamed(std::string_view optionText) {
  for (const auto& name : kListLayoutNames)
    if (EqualsIgnoringCase(optionText, name.optionText)) return name.layout;
  return ListLayout::None;
}

}  // namespace orvanta
