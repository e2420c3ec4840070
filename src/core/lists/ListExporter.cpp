#include "core/lists/ListExporter.h"

namespace orvanta {

ListExporter::ListExporter(std::filesystem::path file, ListLayout layout)
    : writer(std::move(file)),
      records([this](std::string_view block) { return writer.write(block); }, layout) {}

bool ListExporter::open() { return writer.open(); }

bool ListExporter::writeHeadings(const std::array<std::string, ResultTable::kColumns>& headings) {
  const std::array<std::string_view, ResultTable::kColumns> fields{headings[0], headings[1],
                                                                   headings[2], headings[3]};
  return records.write(fields);
}

bool ListExporter::writeRows(const ResultTable& table, std::size_t first, std::size_t last) {
  for (std::size_t r = first; r < last; ++r) {
    if (!records.write(table.row(r))) return false;
  }
  return true;
}

bool ListExporter::commit() { return records.flush() && writer.commit(); }

}  // namespace orvanta
