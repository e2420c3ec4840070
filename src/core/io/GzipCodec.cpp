// gzip through zlib: windowBits 16 + MAX_WBITS asks for the gzip wrapper
// (header and CRC-32 trailer) around the deflate data.
#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <climits>

#include "core/io/StreamCodec.h"

namespace orvanta {
namespace {

// zlib's avail_in and avail_out are uInt, so one inflate or deflate call can see at most UINT_MAX
// bytes of either side; the loops in code call again for whatever lies beyond.
constexpr int kGzipWindowBits = 16 + MAX_WBITS;
constexpr int kDefaultLevel = 6;        // gzip's own default
constexpr int kDefaultMemoryLevel = 8;  // zlib's default
constexpr std::size_t kMostPerCall = UINT_MAX;

// Points the stream at as much of input and output as one call may take.
void Expose(z_stream& z, std::string_view input, std::span<char> output) {
  z.next_in = reinterpret_cast<const Bytef*>(input.data());
  // A longer input or output is clipped here, and Advance then moves on only by what zlib used, so
  // the clipped rest is offered on the next pass of the loop.
  z.avail_in = static_cast<uInt>(std::min(input.size(), kMostPerCall));
  z.next_out = reinterpret_cast<Bytef*>(output.data());
  z.avail_out = static_cast<uInt>(std::min(output.size(), kMostPerCall));
}

// z.msg is appended only when zlib has set it, since it may be null.
std::string Damaged(const z_stream& z) {
  return std::string("the gzip data is damaged") + (z.msg ? std::string(" (") + z.msg + ")" : "");
}

class GzipDecoder : public StreamCodec {
public:
  // When inflateInit2 fails, ready stays false: every call to code fails, and the destructor skips
  // inflateEnd.
  GzipDecoder() { ready = inflateInit2(&z, kGzipWindowBits) == Z_OK; }
  ~GzipDecoder() override {
    if (ready) inflateEnd(&z);
  }

  Step code(std::string_view& input, std::span<char>& output, bool lastInput) override {
    if (!ready) return fail("out of memory for the gzip decoder");
    while (true) {
      // After one member has ended, the next byte must be 0x1F, the first byte of every gzip
      // header, or the data is refused; this is how `cat a.gz b.gz` reads as one.
      if (betweenMembers) {
        // Data that ends cleanly at a member boundary is complete; without lastInput, more members
        // may still follow.
        if (input.empty()) return lastInput ? Step::Done : Step::More;
        if (static_cast<unsigned char>(input.front()) != 0x1F)
          return fail("the gzip data is followed by something else");
        // inflateReset keeps the allocated state and starts the next member afresh.
        inflateReset(&z);
        betweenMembers = false;
      }
      if (output.empty() || (input.empty() && !lastInput)) return Step::More;
      Expose(z, input, output);
      const std::size_t inputBefore = z.avail_in;
      const std::size_t outputBefore = z.avail_out;
      const int result = inflate(&z, Z_NO_FLUSH);
      Advance(input, output, inputBefore - z.avail_in, outputBefore - z.avail_out);
      // The loop goes round to the member-boundary check, which answers Done or looks for a
      // further member.
      if (result == Z_STREAM_END) {
        betweenMembers = true;
      } else if (result == Z_BUF_ERROR) {
        // No progress was possible: either room or input is wanted.
        if (input.empty() && lastInput) return fail("the gzip data ends early: the file is cut short");
        return Step::More;
      } else if (result == Z_MEM_ERROR) {
        return fail("out of memory for the gzip decoder");
      } else if (result != Z_OK) {
        return fail(Damaged(z));
      }
    }
  }

private:
  z_stream z{};
  bool ready = false;
  bool betweenMembers = false;
};

class GzipEncoder : public StreamCodec {
public:
  GzipEncoder() {
    ready = deflateInit2(&z, kDefaultLevel, Z_DEFLATED, kGzipWindowBits, kDefaultMemoryLevel,
                         Z_DEFAULT_STRATEGY) == Z_OK;
  }
  ~GzipEncoder() override {
    if (ready) deflateEnd(&z);
  }

  Step code(std::string_view& input, std::span<char>& output, bool lastInput) override {
    if (!ready) return fail("out of memory for the gzip encoder");
    while (!output.empty() && (!input.empty() || lastInput)) {
      Expose(z, input, output);
      const std::size_t inputBefore = z.avail_in;
      const std::size_t outputBefore = z.avail_out;
      // Z_FINISH may be passed only when this call sees all of the input; with more than UINT_MAX
      // bytes left, the rest would come after the stream was finished.
      const bool all = z.avail_in == input.size();
      const int result = deflate(&z, lastInput && all ? Z_FINISH : Z_NO_FLUSH);
      Advance(input, output, inputBefore - z.avail_in, outputBefore - z.avail_out);
      // deflate reports Z_STREAM_END only after Z_FINISH, once the trailer is fully written to
      // output.
      if (result == Z_STREAM_END) return Step::Done;
      if (result != Z_OK && result != Z_BUF_ERROR) return fail("the gzip encoder failed");
    }
    return Step::More;
  }

private:
  z_stream z{};
  bool ready = false;
};

}  // namespace

std::unique_ptr<StreamCodec> MakeGzipDecoder() { return std::make_unique<GzipDecoder>(); }
std::unique_ptr<StreamCodec> MakeGzipEncoder() { return std::make_unique<GzipEncoder>(); }

}  // namespace orvanta
