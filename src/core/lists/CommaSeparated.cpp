// Own code: neither the standard library nor pugixml reads comma-separated fields with quotes.
#include "core/lists/CommaSeparated.h"

#include <algorithm>

#include "core/TrimBlanks.h"

namespace orvanta {
namespace {

// Reads a quoted field from rest, which starts just after the opening quote:
// a view of rest up to the closing quote when no doubled quote comes before
// it, else the text unquoted into storage. rawEnd is set just past the
// closing quote (the end of the line when there is none).
std::string_view ReadQuotedField(std::string_view& rest, std::string& storage, const char*& rawEnd) {
  std::size_t end = 0;
  while (end < rest.size() && rest[end] != '"') ++end;
  const bool doubled = end + 1 < rest.size() && rest[end + 1] == '"';
  std::string_view field = rest.substr(0, end);
  if (doubled) {
    storage.assign(field);
    rest.remove_prefix(end);
    while (!rest.empty()) {
      if (rest.front() != '"') {
        storage.push_back(rest.front());
        rest.remove_prefix(1);
      } else if (rest.size() > 1 && rest[1] == '"') {
        storage.push_back('"');
        rest.remove_prefix(2);
      } else {
        break;
      }
    }
    field = storage;
  } else {
    rest.remove_prefix(end);
  }
  // rest now starts at the closing quote, or is empty when there is none.
  rawEnd = rest.data() + (rest.empty() ? 0 : 1);
  if (!rest.empty()) {
    rest = TrimBlanks(rest.substr(1));
    if (!rest.empty() && rest.front() == ',') rest = TrimBlanks(rest.substr(1));
  }
  return field;
}

std::string_view ReadUnquotedField(std::string_view& rest) {
  const auto comma = rest.find(',');
  if (comma == std::string_view::npos) {
    const std::string_view field = TrimBlanks(rest);
    rest = {};
    return field;
  }
  const std::string_view field = TrimBlanks(rest.substr(0, comma));
  rest = TrimBlanks(rest.substr(comma + 1));
  return field;
}

bool NeedsQuotes(std::string_view field, bool isLast) {
  if (field.find_first_of(",\"") != std::string_view::npos) return true;
  if (field.empty()) return isLast;
  return IsTabOrSpace(field.front()) || IsTabOrSpace(field.back());
}

template <typename Field>
std::string Join(std::span<const Field> fields, bool quoteAll) {
  std::string record;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::string_view field = fields[i];
    if (i > 0) record.push_back(',');
    const bool quoted = quoteAll || NeedsQuotes(field, i + 1 == fields.size());
    if (quoted) record.push_back('"');
    for (char c : field) {
      if (c == '"') record.push_back('"');
      record.push_back(c);
    }
    if (quoted) record.push_back('"');
  }
  return record;
}

}  // namespace

std::string_view TrimmedCommaRecord(std::string_view line) { return TrimBlanks(line); }

bool NextCommaField(std::string_view& rest, std::string& unquoted, std::string_view& field,
                    std::string_view* raw) {
  if (rest.empty()) return false;
  if (rest.front() == '"') {
    const char* rawBegin = rest.data();
    const char* rawEnd = nullptr;
    rest.remove_prefix(1);
    field = ReadQuotedField(rest, unquoted, rawEnd);
    if (raw) *raw = std::string_view(rawBegin, static_cast<std::size_t>(rawEnd - rawBegin));
  } else {
    field = ReadUnquotedField(rest);
    if (raw) *raw = field;
  }
  return true;
}

void ForEachCommaField(std::string_view line, const std::function<void(std::string&&)>& take) {
  std::string_view rest = TrimBlanks(line);
  std::string unquoted;
  std::string_view field;
  while (NextCommaField(rest, unquoted, field)) take(std::string(field));
}

bool CommaFieldNeedsQuotes(std::string_view field, bool isLast) { return NeedsQuotes(field, isLast); }

void AppendQuotedCommaField(std::string& out, std::string_view field) {
  out.push_back('"');
  for (char c : field) {
    if (c == '"') out.push_back('"');
    out.push_back(c);
  }
  out.push_back('"');
}

std::string JoinCommaSeparated(std::span<const std::string> fields, bool quoteAll) {
  return Join(fields, quoteAll);
}

std::string JoinCommaSeparated(std::span<const std::string_view> fields, bool quoteAll) {
  return Join(fields, quoteAll);
}

}  // namespace orvanta
