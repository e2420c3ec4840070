// The comma reader on any line, and the writer's promise: every record it
// writes reads back to the same fields.
#include <string>
#include <vector>

#include "core/lists/CommaSeparated.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvanta;
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  if (line.find_first_of("\r\n") != std::string_view::npos) return 0;  // one line at a time
  CommaSplitter splitter;
  const std::vector<std::string> fields = splitter.SplitCommaSeparated(line);
  if (splitter.SplitCommaSeparated(line) != fields) __builtin_trap();
  const std::string written = JoinCommaSeparated(fields, false);
  CommaSplitter fresh;
  if (fresh.SplitCommaSeparated(written) != fields) __builtin_trap();
  return 0;
}
