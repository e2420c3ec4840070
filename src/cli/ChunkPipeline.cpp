#include "cli/ChunkPipeline.h"

#include <vector>

#include "cli/ChunkWorkers.h"

namespace orvanta::cli {
namespace {

// The lines go from the reader's block straight to the converter, without
// the copy a chunk makes for another thread; the records are handed to
// `write` at the same chunk boundaries as with more threads.
bool ConvertOnThisThread(ListLineSource& source, const ConvertOptions& options, const RunReading& reading,
                         const std::function<bool(const ConvertedChunk&)>& write) {
  ChunkConverter converter(options, reading);
  ConvertedChunk converted;
  std::string_view line;
  bool cutForLength = false;
  while (true) {
    converted.clear();
    std::size_t lineCount = 0;
    std::size_t textBytes = 0;
    while (lineCount < kChunkLines && textBytes < kChunkBytes && source.nextLine(line, cutForLength)) {
      converter.convertLine(line, cutForLength, source.lineNumber(), converted);
      ++lineCount;
      textBytes += line.size();
    }
    if (lineCount == 0) return !source.failed();
    if (!write(converted)) return true;
  }
}

}  // namespace

bool ConvertChunks(ListLineSource& source, const ConvertOptions& options, const RunReading& reading,
                   unsigned jobs, const std::function<bool(const ConvertedChunk&)>& write) {
  if (jobs <= 1) return ConvertOnThisThread(source, options, reading, write);
  // Two slots a thread: one being converted while the other waits its turn
  // to be written. The caller converts too, between reading and writing.
  const std::size_t slots = 2 * static_cast<std::size_t>(jobs);
  std::vector<LineChunk> chunks(slots);
  std::vector<ConvertedChunk> converted(slots);
  std::vector<ChunkConverter> converters(jobs, ChunkConverter(options, reading));
  // Declared last, so its threads are joined before the slots go away.
  ChunkWorkers workers(jobs - 1, slots, [&](std::size_t worker, std::size_t slot) {
    converters[worker].convert(chunks[slot], converted[slot]);
  });
  std::size_t started = 0;
  std::size_t written = 0;
  bool moreInput = true;
  while (true) {
    while (moreInput && started - written < slots) {
      const std::size_t slot = started % slots;
      moreInput = source.nextChunk(chunks[slot], kChunkLines, kChunkBytes);
      if (!moreInput) break;
      workers.start(slot);
      ++started;
    }
    if (written == started) break;
    const std::size_t slot = written++ % slots;
    workers.finish(slot);
    if (!write(converted[slot])) break;
  }
  return !source.failed();
}

}  // namespace orvanta::cli
