// xz through liblzma. LZMA_CONCATENATED reads streams written one after
// the other as one, as the xz tool does.
#include <lzma.h>

#include "core/io/StreamCodec.h"

namespace orvanta {
namespace {

constexpr std::uint32_t kDefaultPreset = 6;  // xz's own default

// One call of lzma_code on as much of input and output as there is.
lzma_ret Run(lzma_stream& stream, std::string_view& input, std::span<char>& output, lzma_action action) {
  stream.next_in = reinterpret_cast<const std::uint8_t*>(input.data());
  // Unlike zlib's, liblzma's avail_in and avail_out are size_t, so the whole of input and output
  // is offered in one call.
  stream.avail_in = input.size();
  stream.next_out = reinterpret_cast<std::uint8_t*>(output.data());
  stream.avail_out = output.size();
  const lzma_ret result = lzma_code(&stream, action);
  // input and output move on past what lzma_code took and gave, as Advance does for the other
  // codecs.
  input.remove_prefix(input.size() - stream.avail_in);
  output = output.subspan(output.size() - stream.avail_out);
  return result;
}

class XzDecoder : public StreamCodec {
public:
  // kMostDecoderMemoryBytes caps what the decoder may allocate; data asking for more yields
  // LZMA_MEMLIMIT_ERROR. When the setup fails, ready stays false and every call fails.
  XzDecoder() { ready = lzma_stream_decoder(&stream, kMostDecoderMemoryBytes, LZMA_CONCATENATED) == LZMA_OK; }
  ~XzDecoder() override { lzma_end(&stream); }

  Step code(std::string_view& input, std::span<char>& output, bool lastInput) override {
    if (!ready) return fail("out of memory for the xz decoder");
    while (true) {
      // More is returned when the room is full, or when the input is spent and more of it will
      // come.
      if (output.empty() || (input.empty() && !lastInput)) return Step::More;
      // Once all input is given, the decoder is told so, and keeps being told.
      switch (Run(stream, input, output, lastInput ? LZMA_FINISH : LZMA_RUN)) {
        case LZMA_OK:
          break;
        // With LZMA_CONCATENATED this comes only after LZMA_FINISH, once the input holds no
        // further stream, so Done means every stream has been read.
        case LZMA_STREAM_END:
          return Step::Done;
        // No progress was possible. With all input given and spent, the stream stopped midway;
        // otherwise more room or input is wanted.
        case LZMA_BUF_ERROR:
          if (input.empty() && lastInput) return fail("the xz data ends early: the file is cut short");
          return Step::More;
        case LZMA_MEM_ERROR:
          return fail("out of memory for the xz decoder");
        case LZMA_MEMLIMIT_ERROR:
          return fail("the xz data asks for more than 1 GiB of memory to unpack");
        case LZMA_OPTIONS_ERROR:
          return fail("the xz data uses options this decoder does not know");
        // Any other result, including an unrecognised format, counts as damaged data.
        default:
          return fail("the xz data is damaged");
      }
    }
  }

private:
  lzma_stream stream = LZMA_STREAM_INIT;
  bool ready = false;
};

class XzEncoder : public StreamCodec {
public:
  // Preset 6 with a CRC-64 check on the content.
  XzEncoder() { ready = lzma_easy_encoder(&stream, kDefaultPreset, LZMA_CHECK_CRC64) == LZMA_OK; }
  ~XzEncoder() override { lzma_end(&stream); }

  Step code(std::string_view& input, std::span<char>& output, bool lastInput) override {
    if (!ready) return fail("out of memory for the xz encoder");
    while (!output.empty() && (!input.empty() || lastInput)) {
      // The action becomes LZMA_FINISH as soon as the caller says no input follows, and it stays
      // so on every later call.
      const lzma_ret result = Run(stream, input, output, lastInput ? LZMA_FINISH : LZMA_RUN);
      // The end comes only once all input is packed and the stream's trailer is in output.
      if (result == LZMA_STREAM_END) return Step::Done;
      if (result == LZMA_MEM_ERROR) return fail("out of memory for the xz encoder");
      if (result != LZMA_OK) return fail("the xz encoder failed");
    }
    return Step::More;
  }

private:
  lzma_stream stream = LZMA_STREAM_INIT;
  bool ready = false;
};

}  // namespace

std::unique_ptr<StreamCodec> MakeXzDecoder() { return std::make_unique<XzDecoder>(); }
std::unique_ptr<StreamCodec> MakeXzEncoder() { return std::make_unique<XzEncoder>(); }

}  // namespace orvanta
