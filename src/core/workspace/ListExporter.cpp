/*
 * Writes list records to a file through a buffer: records gather in pending and go to the writer
 * once it holds 1 MiB, and commit writes what remains before the writer's own commit.
 */
#include "core/workspace/ListExporter.h"

namespace orvanta {
namespace {
constexpr std::size_t kFlushBytes = 1 << 20;
}

ListExporter::ListExporter(std::filesystem::path file, ListLayout layout)
    : writer(std::move(file)), layout(layout) {}

bool ListExporter::open() { return writer.open(); }

bool ListExporter::writeRecord(std::span<const std::string_view> fields) {
  // The line end is added only when AppendListRecord reports a record appended.
  if (AppendListRecord(pending, fields, layout)) pending.append(kLineEnd);
  return pending.size() < kFlushBytes || flush();
}

bool ListExporter::flush() {
  const bool written = writer.write(pending);
  // Cleared even when the write fails, so a failed block is not written again.
  pending.clear();
  return written;
}

bool ListExporter::writeHeadings(const std::array<std::string, ResultTable::kColumns>& headings) {
  const std::array<std::string_view, ResultTable::kColumns> fields{headings[0], headings[1],
                                                                   headings[2], headings[3]};
  return writeRecord(fields);
}

bool ListExporter::writeRows(const ResultTable& table, std::size_t first, std::size_t last) {
  for (std::size_t r = first; r < last; ++r) {
    const auto cells = table.row(r);
    if (!writeRecord(cells)) return false;
  }
  return true;
}

bool ListExporter::commit() { return flush() && writer.commit(); }

}  // namespace orvanta
