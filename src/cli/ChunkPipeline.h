#pragma once

#include <cstddef>
#include <functional>

#include "cli/ChunkConverter.h"
#include "cli/RunReading.h"
#include "core/lists/ListLineSource.h"

namespace orvanta::cli {

// Lines a chunk holds at most, and the text after which it takes no more:
// a few chunks in flight per thread keep memory to a few megabytes.
inline constexpr std::size_t kChunkLines = 8192;
inline constexpr std::size_t kChunkBytes = 1 << 20;

// Reads the source's remaining lines in chunks, converts them on `jobs`
// threads (on the caller's thread for 1) and hands each converted chunk to
// `write` in input order, until the input ends or `write` returns false.
// Returns false when reading failed (source.error() says why).
bool ConvertChunks(ListLineSource& source, const ConvertOptions& options, const RunReading& reading,
                   unsigned jobs, const std::function<bool(const ConvertedChunk&)>& write);

}  // namespace orvanta::cli
