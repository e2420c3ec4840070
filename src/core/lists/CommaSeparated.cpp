// Own code: neither the standard library nor pugixml reads comma-separated fields with quotes.
#include "core/lists/CommaSeparated.h"

#include <algorithm>

namespace orvanta {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Reads a quoted field from rest, which starts just after the opening quote.
std::string ReadQuotedField(std::string_view& rest) {
  std::string field;
  while (!rest.empty()) {
    if (rest.front() != '"') {
      field.push_back(rest.front());
      rest.remove_prefix(1);
    } else if (rest.size() > 1 && rest[1] == '"') {
      field.push_back('"');
      rest.remove_prefix(2);
    } else {
      rest = Trimmed(rest.substr(1));
      if (!rest.empty() && rest.front() == ',') rest = Trimmed(rest.substr(1));
      break;
    }
  }
  return field;
}

std::string ReadUnquotedField(std::string_view& rest) {
  const auto comma = rest.find(',');
  if (comma == std::string_view::npos) {
    std::string field(Trimmed(rest));
    rest = {};
    return field;
  }
  std::string field(Trimmed(rest.substr(0, comma)));
  rest = Trimmed(rest.substr(comma + 1));
  return field;
}

bool NeedsQuotes(std::string_view field, bool isLast) {
  if (field.find_first_of(",\"") != std::string_view::npos) return true;
  if (field.empty()) return isLast;
  return IsBlank(field.front()) || IsBlank(field.back());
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

void ForEachCommaField(std::string_view line, const std::function<void(std::string&&)>& take) {
  std::string_view rest = Trimmed(line);
  while (!rest.empty()) {
    if (rest.front() == '"') {
      rest.remove_prefix(1);
      take(ReadQuotedField(rest));
    } else {
      take(ReadUnquotedField(rest));
    }
  }
}

bool EndsWithEmptyCommaField(std::string_view line) {
  line = Trimmed(line);
  // With the quotes paired, a last comma stands outside every quoted field.
  return !line.empty() && line.back() == ',' && std::count(line.begin(), line.end(), '"') % 2 == 0;
}

std::vector<std::string> CommaSplitter::SplitCommaSeparated(std::string_view line) {
  // The cache compares exactly: a line differing only in letter case has
  // different fields.
  if (line == nCommaLast) return nComma;
  nComma.clear();
  ForEachCommaField(line, [this](std::string&& field) { nComma.push_back(std::move(field)); });
  nCommaLast.assign(line);
  return nComma;
}

std::string JoinCommaSeparated(std::span<const std::string> fields, bool quoteAll) {
  return Join(fields, quoteAll);
}

std::string JoinCommaSeparated(std::span<const std::string_view> fields, bool quoteAll) {
  return Join(fields, quoteAll);
}

}  // namespace orvanta
