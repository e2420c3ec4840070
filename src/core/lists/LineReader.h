#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "core/io/DecodingReader.h"

namespace orvanta {

// Reads a text file line by line in large blocks. Lines may end in LF, CR LF
// or CR; the line handed out holds no terminator. A UTF-8 byte-order mark at
// the very start is dropped. A line longer than kMaxLineBytes is handed out
// cut to that length and marked, so memory stays bounded whatever the file
// holds. A gzip, xz or zstd file is read unpacked (see DecodingReader). The
// reader does not own the stream.
class LineReader {
public:
  static constexpr std::size_t kMaxLineBytes = 1 << 20;

  explicit LineReader(std::FILE* stream);

  // The next line, valid until the following call; false at the end.
  bool next(std::string_view& line);
  // Whether the line last handed out was cut to kMaxLineBytes.
  bool lineTooLong() const { return tooLong; }
  // The 1-based number of the line last handed out.
  std::size_t lineNumber() const { return lines; }
  // How far into the stream the lines handed out reach, for progress: for
  // packed data, the packed bytes read so far.
  std::size_t bytesRead() const {
    return input.compression() == Compression::None ? consumed : input.streamBytesRead();
  }
  bool failed() const { return input.failed(); }
  // Why reading failed (see failed()).
  const std::string& error() const { return input.error(); }

private:
  bool refill();
  // The line ending at the first CR or LF of the block from scan on, if any.
  bool takeTerminatedLine(std::size_t scan, std::string_view& line);
  void skipPairedLineFeed();
  void dropRestOfLine();

  DecodingReader input;
  std::string buffer;
  std::size_t start = 0;
  std::size_t end = 0;
  std::size_t lines = 0;
  std::size_t consumed = 0;
  bool atEnd = false;
  bool firstBlock = true;
  bool skipLineFeed = false;
  bool tooLong = false;
  std::string cutLine;
};

}  // namespace orvanta
