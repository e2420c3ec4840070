#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "core/AtomicFileWriter.h"
#include "core/lists/ListRecordWriter.h"
#include "core/conversion/ResultTable.h"

namespace orvanta {

// Writes the result list to a list file: the headings line, then one line
// per row, each ended by the platform's line end. The file appears under its
// name only when commit() succeeds; until then an existing file stays as it was.
// With labels, each line starts with the row's label and the headings line
// with kLabelHeading.
class ListExporter {
public:
  ListExporter(std::filesystem::path file, ListLayout layout, bool withLabels = false);

  bool open();
  bool writeHeadings(const std::array<std::string, ResultTable::kColumns>& headings);
  // Writes rows [first, last) of the table.
  bool writeRows(const ResultTable& table, std::size_t first, std::size_t last);
  bool commit();
  void abort() { writer.abort(); }
  const std::string& error() const { return writer.error(); }

private:
  AtomicFileWriter writer;
  ListLayout layout;
  bool withLabels;
  ListRecordWriter records;
};

}  // namespace orvanta
