#include "core/io/DecodingReader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/io/StreamCodec.h"

namespace orvanta {
namespace {
constexpr std::size_t kPackedBlockSize = 1 << 18;
}

DecodingReader::DecodingReader(std::FILE* stream) : stream(stream) {}

DecodingReader::~DecodingReader() = default;

std::size_t DecodingReader::readStream(char* buffer, std::size_t size) {
  const std::size_t got = std::fread(buffer, 1, size, stream);
  taken += got;
  if (got < size && std::ferror(stream)) message = std::strerror(errno);
  return got;
}

// fread fills the whole request unless the stream ends or fails, so a first
// block holds a whole magic number whenever the stream has one.
void DecodingReader::fillPacked() {
  packed.resize(kPackedBlockSize);
  packed.resize(readStream(packed.data(), packed.size()));
  packedStart = 0;
  streamEnded = packed.size() < kPackedBlockSize;
}

std::size_t DecodingReader::read(char* buffer, std::size_t size) {
  if (!started) {
    started = true;
    fillPacked();
    kind = CompressionOfContent(packed);
    decoder = MakeDecoder(kind);
  }
  if (failed() || textEnded || size == 0) return 0;
  if (decoder) return decode(buffer, size);
  // Plain text: what was read ahead for the magic number, then straight from the stream.
  if (packedStart < packed.size()) {
    const std::size_t count = std::min(size, packed.size() - packedStart);
    std::memcpy(buffer, packed.data() + packedStart, count);
    packedStart += count;
    return count;
  }
  return streamEnded ? 0 : readStream(buffer, size);
}

std::size_t DecodingReader::decode(char* buffer, std::size_t size) {
  std::span<char> room(buffer, size);
  while (!room.empty() && !textEnded && !failed()) {
    if (packedStart == packed.size() && !streamEnded) {
      fillPacked();
      if (failed()) break;
    }
    std::string_view input = std::string_view(packed).substr(packedStart);
    const std::size_t before = input.size();
    const StreamCodec::Step step = decoder->code(input, room, streamEnded);
    packedStart += before - input.size();
    if (step == StreamCodec::Step::Failed) message = decoder->error();
    textEnded = step == StreamCodec::Step::Done;
  }
  return size - room.size();
}

}  // namespace orvanta
