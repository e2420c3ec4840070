#include "core/lists/ListLayout.h"

#include <algorithm>

#include "core/lists/ListRecordAppender.h"

namespace orvanta {
namespace {

void SplitAt(std::string_view line, char separator, ListFields& fields) {
  while (true) {
    const auto at = line.find(separator);
    fields.add(line.substr(0, at));
    if (at == std::string_view::npos) return;
    line.remove_prefix(at + 1);
  }
}

// One left-to-right pass over non-overlapping pairs of blanks, so a run of n
// blanks keeps ceil(n/2) of them and three or more still leave empty fields.
void SplitSpaceSeparated(std::string_view line, ListFields& fields) {
  std::string_view::size_type start = 0;
  for (std::string_view::size_type i = 0; i < line.size(); ++i) {
    if (line[i] != ' ') continue;
    fields.add(line.substr(start, i - start));
    if (i + 1 < line.size() && line[i + 1] == ' ') ++i;
    start = i + 1;
  }
  fields.add(line.substr(start));
}

// A file's lines go straight into the field list, as views of the line but
// for the fields unquoted into storage, which the next field reuses.
void SplitCommaSeparatedInto(std::string_view line, std::string& unquoted, ListFields& fields) {
  std::string_view rest = TrimmedCommaRecord(line);
  std::string_view field;
  while (NextCommaField(rest, unquoted, field)) {
    if (!field.empty() && field.data() == unquoted.data())
      fields.addCopy(field);
    else
      fields.add(field);
  }
}

}  // namespace

void ListFields::addCopy(std::string_view field) {
  if (copies == storage.size()) storage.emplace_back();
  std::string& copy = storage[copies++];
  copy.assign(field);
  views.push_back(copy);
}

void ListLineSplitter::split(std::string_view line, ListFields& fields) {
  fields.clear();
  switch (layout) {
    case ListLayout::Tab:
      SplitAt(line, '\t', fields);
      break;
    case ListLayout::Space:
      SplitSpaceSeparated(line, fields);
      break;
    case ListLayout::Comma:
      SplitCommaSeparatedInto(line, unquoted, fields);
      break;
    case ListLayout::None:
      break;
  }
}

std::string HeadingField(std::string_view heading, ListLayout layout) {
  std::string field(heading);
  if (layout == ListLayout::Space) std::replace(field.begin(), field.end(), ' ', '_');
  return field;
}

bool AppendListRecord(std::string& out, std::span<const std::string_view> fields, ListLayout layout) {
  if (layout == ListLayout::None) return false;
  ListRecordAppender record(out, layout, fields.size());
  for (const std::string_view field : fields) record.appendField(field);
  return true;
}

}  // namespace orvanta
