/*
 * Turns result headings and rows into list records in the chosen layout, and the record writer
 * hands each block it produces to the atomic file writer. Commit flushes buffered records before
 * committing the file.
 */
#include "core/lists/ListExporter.h"

#include "core/conversion/ResultHeadings.h"

namespace orvanta {

ListExporter::ListExporter(std::filesystem::path file, ListLayout layout, bool withLabels)
    : writer(std::move(file)),
      layout(layout),
      withLabels(withLabels),
      records([this](std::string_view block) { return writer.write(block); }, layout) {}

bool ListExporter::open() { return writer.open(); }

bool ListExporter::writeHeadings(const std::array<std::string, ResultTable::kColumns>& headings) {
  std::array<std::string, ResultTable::kColumns> texts;
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = HeadingField(headings[i], layout);
  if (withLabels) {
    const std::string label = HeadingField(kLabelHeading, layout);
    // With labels, the label heading leads the four result headings, making five fields per line.
    const std::array<std::string_view, 5> fields{label, texts[0], texts[1], texts[2], texts[3]};
    return records.write(fields);
  }
  const std::array<std::string_view, ResultTable::kColumns> fields{texts[0], texts[1], texts[2], texts[3]};
  return records.write(fields);
}

bool ListExporter::writeRows(const ResultTable& table, std::size_t first, std::size_t last) {
  for (std::size_t r = first; r < last; ++r) {
    if (withLabels) {
      const auto cells = table.row(r);
      const std::array<std::string_view, 5> fields{table.label(r), cells[0], cells[1], cells[2], cells[3]};
      if (!records.write(fields)) return false;
    } else if (!records.write(table.row(r))) {
      return false;
    }
  }
  return true;
}

// Records still buffered must reach the file before it is committed; a failed flush skips the
// commit.
bool ListExporter::commit() { return records.flush() && writer.commit(); }

}  // namespace orvanta
