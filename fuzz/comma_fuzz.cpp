// The comma reader on any line, and the writer's promise: every record it
// writes reads back to the same fields.
#include <string>
#include <vector>

#include "core/lists/CommaSeparated.h"

namespace {

std::vector<std::string> Fields(std::string_view line) {
  std::vector<std::string> fields;
  orvanta::ForEachCommaField(line, [&fields](std::string&& field) { fields.push_back(std::move(field)); });
  return fields;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvanta;
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  if (line.find_first_of("\r\n") != std::string_view::npos) return 0;  // one line at a time
  const std::vector<std::string> fields = Fields(line);
  // Taken a field at a time, the record reads the same.
  std::vector<std::string> taken;
  std::string unquoted;
  std::string_view rest = TrimmedCommaRecord(line);
  std::string_view field;
  while (NextCommaField(rest, unquoted, field)) taken.emplace_back(field);
  if (taken != fields) __builtin_trap();
  if (Fields(JoinCommaSeparated(fields, false)) != fields) __builtin_trap();
  return 0;
}
