#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>
#include <sys/types.h>

#include "core/io/Compression.h"

namespace orvanta {

class StreamCodec;

// A stdio stream that packs what is written to it (gzip, xz or zstd) into
// another stream, so that any writer of a FILE* can write a packed file. For
// Compression::None it is the target stream itself. Nothing is complete
// until finish(): a stream dropped without it leaves the target holding
// packed data that ends early, which any reader refuses. The target stays
// the caller's.
class CompressingStream {
public:
  CompressingStream(std::FILE* target, Compression compression);
  ~CompressingStream();
  CompressingStream(const CompressingStream&) = delete;
  CompressingStream& operator=(const CompressingStream&) = delete;

  // The stream to write to; nullptr when it could not be made (see error()).
  std::FILE* stream() const { return packing; }
  // Packs what is still buffered, ends the packed data and hands it to the
  // target (which is not flushed), then closes stream(); false with error()
  // set when packing or writing failed. Nothing to do for Compression::None.
  bool finish();
  const std::string& error() const { return message; }

private:
  static ssize_t Write(void* cookie, const char* bytes, std::size_t size);
  bool pack(std::string_view input, bool lastInput);

  std::FILE* target;
  std::FILE* packing = nullptr;
  std::unique_ptr<StreamCodec> encoder;
  std::vector<char> packed;
  std::string message;
};

}  // namespace orvanta
