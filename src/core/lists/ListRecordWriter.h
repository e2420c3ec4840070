#pragma once

#include <cstdio>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "core/lists/ListLayout.h"

namespace orvanta {

// Writes list-file records, each in the layout and ended by the platform's
// line end, collected into large blocks for the sink. The window's export and
// the command line write every record through it. Once the sink fails, the
// writer hands it nothing more.
class ListRecordWriter {
public:
  // Takes the next block of the file; false when it could not be written.
  using Sink = std::function<bool(std::string_view block)>;

  ListRecordWriter(Sink sink, ListLayout layout) : sink(std::move(sink)), layout(layout) {}
  // A sink that writes to a stream the caller keeps open.
  static Sink StreamSink(std::FILE* stream);

  // The None layout writes nothing. False once writing has failed.
  bool write(std::span<const std::string_view> fields);
  // Writes records already in the layout, each ended by kLineEnd.
  bool writeRecords(std::string_view records);
  // Hands what is collected to the stream; false once writing has failed.
  bool flush();
  bool ok() const { return !failed; }

private:
  Sink sink;
  ListLayout layout;
  std::string pending;
  bool failed = false;
};

}  // namespace orvanta
