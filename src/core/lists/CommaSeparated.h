#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

// Reads the fields of one comma-separated record with double-quote quoting,
// handing each to take in order.
void ForEachCommaField(std::string_view line, const std::function<void(std::string&&)>& take);

// Takes the next field of a comma-separated record off the front of rest, as
// ForEachCommaField reads it; false when rest holds no more. The field is a
// view of the record where it needs no unquoting, else of unquoted, which
// holds its text until the next call. Start with rest = TrimmedCommaRecord(line).
// raw, when given, is set to the field as it stands in the record: with its
// quotes and doubled quotes, without the blanks around it.
bool NextCommaField(std::string_view& rest, std::string& unquoted, std::string_view& field,
                    std::string_view* raw = nullptr);
std::string_view TrimmedCommaRecord(std::string_view line);

// Whether a field is written in quotes (see JoinCommaSeparated).
bool CommaFieldNeedsQuotes(std::string_view field, bool isLast);
// Appends a field in quotes, its double quotes doubled.
void AppendQuotedCommaField(std::string& out, std::string_view field);

// Writes one record. A field is quoted when quoteAll is set, when it holds a
// comma or a double quote, or when the reader would otherwise lose part of
// it: leading or trailing blanks or tabs, or an empty last field.
std::string JoinCommaSeparated(std::span<const std::string> fields, bool quoteAll);
std::string JoinCommaSeparated(std::span<const std::string_view> fields, bool quoteAll);

}  // namespace orvanta
