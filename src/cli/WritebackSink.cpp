/*
 * Wraps a stream in a sink: anything but a regular file gets the plain stream sink, while on a
 * regular file each block is written and, once 8 MiB have gathered since the last hint, the stream
 * is flushed and that range handed to the kernel to start writing out.
 */
#include "cli/WritebackSink.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace orvanta::cli {
namespace {

constexpr off_t kWritebackBytes = 8 << 20;

bool IsRegularFile(std::FILE* stream) {
  struct stat status {};
  const int descriptor = ::fileno(stream);
  return descriptor >= 0 && ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

ListRecordWriter::Sink WritebackSink(std::FILE* stream) {
  if (!IsRegularFile(stream)) return ListRecordWriter::StreamSink(stream);
  return [stream, sentUpTo = off_t{-1}](std::string_view block) mutable {
    if (std::fwrite(block.data(), 1, block.size(), stream) != block.size()) return false;
    const off_t written = ::ftello(stream);
    // The first block sets the start at the offset before it, so a stream not at zero counts only
    // its own bytes.
    if (sentUpTo < 0) sentUpTo = written - static_cast<off_t>(block.size());
    if (written - sentUpTo < kWritebackBytes) return true;
    if (std::fflush(stream) != 0) return false;
    // Only a hint: where the system cannot, the final flush does it all.
    ::sync_file_range(::fileno(stream), sentUpTo, written - sentUpTo, SYNC_FILE_RANGE_WRITE);
    sentUpTo = written;
    return true;
  };
}

}  // namespace orvanta::cli
