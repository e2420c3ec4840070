/*
 * Splits a list line into fields by its layout, and writes fields back as a record. The splitter
 * fills a ListFields with views of the line where a field is a piece of it. Where a comma field
 * had to be unquoted, it adds a copy into reused storage instead. AppendListRecord and
 * HeadingField go the other way, from fields to text.
 */
#include "core/lists/ListLayout.h"

#include <algorithm>

#include "core/TextCase.h"
#include "core/TrimBlanks.h"
#include "core/lists/ListRecordAppender.h"

namespace orvanta {
namespace {

// Each tab ends a field, so "a\t\tb" gives three fields with an empty middle one. A line with no
// tab gives one field, the whole line.
void SplitAt(std::string_view line, char separator, ListFields& fields) {
  while (true) {
    const auto at = line.find(separator);
    fields.add(line.substr(0, at));
    if (at == std::string_view::npos) return;
    line.remove_prefix(at + 1);
  }
}

// Catalogues align their columns with runs of blanks: a run is one separator.
void SplitSpaceSeparated(std::string_view line, ListFields& fields) {
  for (std::string_view field = TakeBlankSeparated(line); !field.empty(); field = TakeBlankSeparated(line))
    fields.add(field);
}

// A file's lines go straight into the field list, as views of the line but
// for the fields unquoted into storage, which the next field reuses.
void SplitCommaSeparatedInto(std::string_view line, std::string& unquoted, bool rawFields,
                             ListFields& fields) {
  std::string_view rest = TrimmedCommaRecord(line);
  std::string_view field;
  std::string_view raw;
  while (NextCommaField(rest, unquoted, field, rawFields ? &raw : nullptr)) {
    // A field whose data starts at the unquoted buffer was written there. It is copied because the
    // next field reuses that buffer; any other field is a view of the line.
    if (!field.empty() && field.data() == unquoted.data())
      fields.addCopy(field);
    else
      fields.add(field);
    if (rawFields) fields.addRaw(raw);
  }
}

}  // namespace

void ListFields::addCopy(std::string_view field) {
  // Storage grows only when every kept string is in use. After clear() the strings are reused from
  // the first, keeping their capacity.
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
      SplitCommaSeparatedInto(line, unquoted, rawFields, fields);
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
