#include "core/lists/LineReader.h"

#include <cstring>

namespace orvanta {
namespace {
constexpr std::size_t kBlockSize = 1 << 20;
}

LineReader::LineReader(std::FILE* stream) : input(stream) {}

bool LineReader::refill() {
  if (atEnd) return false;
  // Keep the unfinished line at the front, then fill the rest of the block.
  if (start > 0) {
    std::memmove(buffer.data(), buffer.data() + start, end - start);
    end -= start;
    start = 0;
  }
  if (buffer.size() < end + kBlockSize) buffer.resize(end + kBlockSize);
  const std::size_t got = input.read(buffer.data() + end, buffer.size() - end);
  if (got == 0) {
    atEnd = true;
    return false;
  }
  if (firstBlock) {
    firstBlock = false;
    if (got >= 3 && std::memcmp(buffer.data() + end, "\xEF\xBB\xBF", 3) == 0) {
      start = 3;
      consumed += 3;
    }
  }
  end += got;
  return true;
}

// Consumes what is left of an overlong line, up to and including its end.
void LineReader::dropRestOfLine() {
  while (true) {
    for (std::size_t i = start; i < end; ++i) {
      const char c = buffer[i];
      if (c != '\n' && c != '\r') continue;
      consumed += i + 1 - start;
      start = i + 1;
      if (c == '\r') skipLineFeed = true;
      return;
    }
    consumed += end - start;
    start = end;
    if (!refill()) return;
  }
}

// A CR may be followed by the LF of a CR LF pair, possibly in the next block.
void LineReader::skipPairedLineFeed() {
  if (start == end) {
    skipLineFeed = true;
  } else if (buffer[start] == '\n') {
    ++start;
    ++consumed;
  }
}

// The first LF, then a CR before it: two vectorised searches beat a loop
// over every byte, and a CR is rare.
bool LineReader::takeTerminatedLine(std::size_t scan, std::string_view& line) {
  const char* base = buffer.data();
  const char* lineFeed = static_cast<const char*>(std::memchr(base + scan, '\n', end - scan));
  const std::size_t searched = (lineFeed != nullptr ? lineFeed - base : end) - scan;
  const char* carriageReturn = static_cast<const char*>(std::memchr(base + scan, '\r', searched));
  const char* terminator = carriageReturn != nullptr ? carriageReturn : lineFeed;
  if (terminator == nullptr) return false;
  const std::size_t i = static_cast<std::size_t>(terminator - base);
  line = std::string_view(base + start, i - start);
  consumed += i + 1 - start;
  start = i + 1;
  if (*terminator == '\r') skipPairedLineFeed();
  ++lines;
  return true;
}

bool LineReader::next(std::string_view& line) {
  tooLong = false;
  std::size_t scan = start;
  while (true) {
    if (skipLineFeed) {
      if (start == end && !refill()) return false;
      if (buffer[start] == '\n') {
        ++start;
        ++consumed;
      }
      skipLineFeed = false;
      scan = start;
    }
    if (takeTerminatedLine(scan, line)) return true;
    if (end - start > kMaxLineBytes) {
      cutLine.assign(buffer.data() + start, kMaxLineBytes);
      dropRestOfLine();
      line = cutLine;
      tooLong = true;
      ++lines;
      return true;
    }
    scan = end - start;
    if (!refill()) {
      if (start == end) return false;
      line = std::string_view(buffer.data() + start, end - start);
      consumed += end - start;
      start = end;
      ++lines;
      return true;
    }
    scan += start;
  }
}

}  // namespace orvanta
