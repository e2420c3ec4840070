#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "core/io/Compression.h"

namespace orvanta {

// One direction of one compressed format, run piece by piece so that memory
// stays bounded whatever the size of the data: a decoder unpacks, an encoder
// packs. Built on zlib, liblzma and libzstd.
class StreamCodec {
public:
  enum class Step {
    More,    // call again, with more input or more room
    Done,    // the data is complete and all of it is in the output
    Failed,  // error() says why; nothing further comes out
  };

  virtual ~StreamCodec() = default;

  // Takes bytes from the front of input and puts bytes at the front of
  // output, moving both on past what was used. lastInput: nothing follows
  // input. A decoder reads data of several streams one after the other (as
  // `cat a.gz b.gz` makes) as one, and fails on data that ends before its
  // stream does, is damaged, or is followed by something else.
  virtual Step code(std::string_view& input, std::span<char>& output, bool lastInput) = 0;
  const std::string& error() const { return message; }

protected:
  Step fail(std::string why) {
    message = std::move(why);
    return Step::Failed;
  }
  // Moves input and output on by what the library took and gave.
  static void Advance(std::string_view& input, std::span<char>& output, std::size_t taken,
                      std::size_t given) {
    input.remove_prefix(taken);
    output = output.subspan(given);
  }

private:
  std::string message;
};

// What a decoder refuses to set aside for a stream's window or dictionary.
constexpr std::size_t kMostDecoderMemoryBytes = std::size_t{1} << 30;  // 1 GiB

// None has no codec: both return nullptr for it.
std::unique_ptr<StreamCodec> MakeDecoder(Compression compression);
// Packs as the gzip, xz and zstd tools do by default (levels 6, 6 and 3,
// with their checks), with no file name or time stored, so the same text
// always packs to the same bytes.
std::unique_ptr<StreamCodec> MakeEncoder(Compression compression);

std::unique_ptr<StreamCodec> MakeGzipDecoder();
std::unique_ptr<StreamCodec> MakeGzipEncoder();
std::unique_ptr<StreamCodec> MakeXzDecoder();
std::unique_ptr<StreamCodec> MakeXzEncoder();
std::unique_ptr<StreamCodec> MakeZstdDecoder();
std::unique_ptr<StreamCodec> MakeZstdEncoder();

}  // namespace orvanta
