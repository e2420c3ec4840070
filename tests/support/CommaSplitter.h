#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/lists/CommaSeparated.h"

namespace orvanta::testing {

// A comma-separated record's fields as a list, as ForEachCommaField reads
// them. It keeps the last line and its fields, so splitting the same line
// twice in a row costs one comparison; every call still hands out a fresh
// list.
class CommaSplitter {
public:
  std::vector<std::string> SplitCommaSeparated(std::string_view line) {
    // The cache compares exactly: a line differing only in letter case has
    // different fields.
    if (line == lastLine) return lastFields;
    lastFields.clear();
    ForEachCommaField(line, [this](std::string&& field) { lastFields.push_back(std::move(field)); });
    lastLine.assign(line);
    return lastFields;
  }

private:
  std::string lastLine;
  std::vector<std::string> lastFields;
};

}  // namespace orvanta::testing
