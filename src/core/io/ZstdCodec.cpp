// zstd through libzstd's streaming interface, which reads frames written
// one after the other as one.
#include <zstd.h>
#include <zstd_errors.h>

#include "core/io/StreamCodec.h"

namespace orvanta {
namespace {

constexpr int kDefaultLevel = 3;    // zstd's own default
// 1 << 30 bytes is the 1 GiB of kMostDecoderMemoryBytes; the static_assert keeps the two limits in
// step.
constexpr int kMostWindowLog = 30;  // kMostDecoderMemoryBytes
static_assert(std::size_t{1} << kMostWindowLog == kMostDecoderMemoryBytes);

// libzstd's input and output descriptions; pos starts at 0, so after a call it holds how much was
// taken and given.
struct Buffers {
  ZSTD_inBuffer in;
  ZSTD_outBuffer out;
};

Buffers Expose(std::string_view input, std::span<char> output) {
  return {{input.data(), input.size(), 0}, {output.data(), output.size(), 0}};
}

// Turns a libzstd error code into the message shown to the user.
std::string ZstdProblem(std::size_t result) {
  if (ZSTD_getErrorCode(result) == ZSTD_error_frameParameter_windowTooLarge)
    return "the zstd data asks for more than 1 GiB of memory to unpack";
  if (ZSTD_getErrorCode(result) == ZSTD_error_memory_allocation) return "out of memory for the zstd decoder";
  // Reported when bytes stand where the next frame should begin but do not begin a zstd frame.
  if (ZSTD_getErrorCode(result) == ZSTD_error_prefix_unknown)
    return "the zstd data is followed by something else";
  return std::string("the zstd data is damaged (") + ZSTD_getErrorName(result) + ")";
}

class ZstdDecoder : public StreamCodec {
public:
  ZstdDecoder() : context(ZSTD_createDCtx()) {
    // Frames whose window needs more than 2^30 bytes then fail with windowTooLarge, reported by
    // ZstdProblem.
    if (context) ZSTD_DCtx_setParameter(context, ZSTD_d_windowLogMax, kMostWindowLog);
  }
  ~ZstdDecoder() override { ZSTD_freeDCtx(context); }

  Step code(std::string_view& input, std::span<char>& output, bool lastInput) override {
    if (!context) return fail("out of memory for the zstd decoder");
    while (true) {
      // More is returned when the room is full, or when the input is spent and more of it will
      // come.
      if (output.empty() || (input.empty() && !lastInput)) return Step::More;
      // Reached only with lastInput set; the data is complete if the last call finished a frame.
      if (input.empty() && frameEnded) return Step::Done;
      Buffers buffers = Expose(input, output);
      // The result is 0 once a frame is fully decoded and flushed, and otherwise a positive hint
      // of how much input is still wanted.
      const std::size_t result = ZSTD_decompressStream(context, &buffers.out, &buffers.in);
      Advance(input, output, buffers.in.pos, buffers.out.pos);
      if (ZSTD_isError(result)) return fail(ZstdProblem(result));
      // 0: a frame is complete and all of it handed out.
      frameEnded = result == 0;
      // No input is left to come, the frame is unfinished and the call gave nothing, so no further
      // output can appear; when it did give bytes, the loop calls again to flush more.
      if (input.empty() && lastInput && !frameEnded && buffers.out.pos == 0)
        return fail("the zstd data ends early: the file is cut short");
    }
  }

private:
  ZSTD_DCtx* context;
  bool frameEnded = false;
};

class ZstdEncoder : public StreamCodec {
public:
  ZstdEncoder() : context(ZSTD_createCCtx()) {
    if (!context) return;
    // Level 3, and a checksum of each frame's content written at its end.
    ZSTD_CCtx_setParameter(context, ZSTD_c_compressionLevel, kDefaultLevel);
    ZSTD_CCtx_setParameter(context, ZSTD_c_checksumFlag, 1);
  }
  ~ZstdEncoder() override { ZSTD_freeCCtx(context); }

  Step code(std::string_view& input, std::span<char>& output, bool lastInput) override {
    if (!context) return fail("out of memory for the zstd encoder");
    while (!output.empty() && (!input.empty() || lastInput)) {
      Buffers buffers = Expose(input, output);
      const std::size_t left =
          ZSTD_compressStream2(context, &buffers.out, &buffers.in, lastInput ? ZSTD_e_end : ZSTD_e_continue);
      Advance(input, output, buffers.in.pos, buffers.out.pos);
      if (ZSTD_isError(left))
        return fail(std::string("the zstd encoder failed (") + ZSTD_getErrorName(left) + ")");
      // 0 after ZSTD_e_end means the frame, its checksum included, is wholly in output.
      if (lastInput && left == 0) return Step::Done;
    }
    return Step::More;
  }

private:
  ZSTD_CCtx* context;
};

}  // namespace

std::unique_ptr<StreamCodec> MakeZstdDecoder() { return std::make_unique<ZstdDecoder>(); }
std::unique_ptr<StreamCodec> MakeZstdEncoder() { return std::make_unique<ZstdEncoder>(); }

}  // namespace orvanta
