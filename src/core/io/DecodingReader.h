#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "core/io/Compression.h"

namespace orvanta {

class StreamCodec;

// Reads a stream's bytes as a list file holds them: unpacked when they are
// gzip, xz or zstd data, known by their first bytes whatever the file is
// called, and as they stand otherwise (then straight into the caller's
// buffer, with no copy between). Data that ends early, is damaged or is
// followed by something else fails the read, after every byte that could
// be unpacked before it has been handed out. The reader does not own the
// stream.
class DecodingReader {
public:
  explicit DecodingReader(std::FILE* stream);
  ~DecodingReader();
  DecodingReader(const DecodingReader&) = delete;
  DecodingReader& operator=(const DecodingReader&) = delete;

  // Puts up to size bytes of the text into buffer and returns their count;
  // 0 at the end of the text or once reading has failed.
  std::size_t read(char* buffer, std::size_t size);
  bool failed() const { return !message.empty(); }
  // Why reading failed: the system's reason, or what is wrong with the data.
  const std::string& error() const { return message; }
  Compression compression() const { return kind; }
  // The bytes taken from the stream so far (packed ones for packed data).
  std::size_t streamBytesRead() const { return taken; }

private:
  std::size_t readStream(char* buffer, std::size_t size);
  void fillPacked();
  std::size_t decode(char* buffer, std::size_t size);

  std::FILE* stream;
  Compression kind = Compression::None;
  std::unique_ptr<StreamCodec> decoder;
  // Read from the stream and not handed on yet: [packedStart, packed.size()).
  std::string packed;
  std::size_t packedStart = 0;
  std::size_t taken = 0;
  bool started = false;
  bool streamEnded = false;
  bool textEnded = false;
  std::string message;
};

}  // namespace orvanta
