/*
 * Collects records in pending and hands them to the sink in blocks of about kFlushBytes. After a
 * failed sink call, failed stays set and nothing more reaches the sink.
 */
#include "core/lists/ListRecordWriter.h"

namespace orvanta {
namespace {
constexpr std::size_t kFlushBytes = 1 << 16;
}

bool ListRecordWriter::write(std::span<const std::string_view> fields) {
  if (AppendListRecord(pending, fields, layout)) pending.append(kLineEnd);
  return pending.size() < kFlushBytes ? !failed : flush();
}

bool ListRecordWriter::writeRecords(std::string_view records) {
  if (pending.size() + records.size() < kFlushBytes) {
    pending.append(records);
    return !failed;
  }
  // A large block goes to the sink as it is, after what was collected before it.
  if (!flush()) return false;
  if (!records.empty() && !sink(records)) failed = true;
  return !failed;
}

ListRecordWriter::Sink ListRecordWriter::StreamSink(std::FILE* stream) {
  return [stream](std::string_view block) {
    return std::fwrite(block.data(), 1, block.size(), stream) == block.size();
  };
}

bool ListRecordWriter::flush() {
  if (!failed && !pending.empty() && !sink(pending)) failed = true;
  // pending is cleared even after a failure, so it stops growing once nothing more is written.
  pending.clear();
  return !failed;
}

}  // namespace orvanta
