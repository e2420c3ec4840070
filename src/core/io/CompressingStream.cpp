/*
 * Wraps a target FILE* in a stdio stream made with fopencookie, whose write callback feeds each
 * chunk to the encoder and writes the packed output straight to the target. Without an encoder the
 * target itself is handed out. finish flushes stdio's buffer, ends the encoded data and closes the
 * wrapping stream; the destructor only closes it.
 */
#include "core/io/CompressingStream.h"

#include <cerrno>
#include <cstring>

#include "core/io/StreamCodec.h"

namespace orvanta {
namespace {
constexpr std::size_t kPackedBlockSize = 1 << 18;
}

CompressingStream::CompressingStream(std::FILE* target, Compression compression)
    : target(target), encoder(MakeEncoder(compression)) {
  if (!encoder) {
    packing = target;
    return;
  }
  packed.resize(kPackedBlockSize);
  // Only the write callback is set, and this object is the cookie, so it must outlive the stream.
  packing = fopencookie(this, "w", cookie_io_functions_t{nullptr, &Write, nullptr, nullptr});
  if (!packing) message = std::strerror(errno);
}

CompressingStream::~CompressingStream() {
  // Without an encoder, packing is the caller's target, so it is not closed here.
  if (encoder && packing) std::fclose(packing);
}

// Each piece of packed data goes to the target as soon as it is made, so
// memory stays at one block whatever the size of the text.
bool CompressingStream::pack(std::string_view input, bool lastInput) {
  while (true) {
    std::span<char> room(packed);
    const StreamCodec::Step step = encoder->code(input, room, lastInput);
    const std::size_t made = packed.size() - room.size();
    // The block goes to the target after each step so the next step can reuse the whole buffer.
    if (made > 0 && std::fwrite(packed.data(), 1, made, target) != made) {
      message = std::strerror(errno);
      return false;
    }
    if (step == StreamCodec::Step::Failed) {
      message = encoder->error();
      errno = EIO;
      return false;
    }
    // For ordinary writes the loop stops once the input is used up; on the last input it runs
    // until the encoder reports Done.
    if (step == StreamCodec::Step::Done || (input.empty() && !lastInput)) return true;
  }
}

ssize_t CompressingStream::Write(void* cookie, const char* bytes, std::size_t size) {
  auto* self = static_cast<CompressingStream*>(cookie);
  if (!self->pack(std::string_view(bytes, size), false)) return -1;
  return static_cast<ssize_t>(size);
}

bool CompressingStream::finish() {
  if (!encoder) return packing != nullptr;
  if (!packing) return false;
  // fflush pushes buffered bytes through Write first, so a failure recorded there stops the final
  // pack.
  const bool packedAll = std::fflush(packing) == 0 && message.empty() && pack({}, true);
  if (!packedAll && message.empty()) message = std::strerror(errno);
  std::fclose(packing);
  packing = nullptr;
  return packedAll;
}

}  // namespace orvanta
