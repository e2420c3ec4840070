#include "core/lists/StreamCodec.h"

namespace orvanta {

// Maps each Compression value to the matching decoder or encoder factory. Compression::None, and
// any value outside the switch, gives nullptr, so a caller must check for it.
std::unique_ptr<StreamCodec> MakeDecoder(Compression compression) {
  switch (compression) {
    case Compression::Gzip:
      return MakeGzipDecoder();
    case Compression::Xz:
      return MakeXzDecoder();
    case Compression::Zstd:
      return MakeZstdDecoder();
    case Compression::None:
      break;
  }
  return nullptr;
}

std::unique_ptr<StreamCodec> MakeEncoder(Compression compression) {
  switch (compression) {
    case Compression::Gzip:
      return MakeGzipEncoder();
    case Compression::Xz:
      return MakeXzEncoder();
    case Compression::Zstd:
      return MakeZstdEncoder();
    case Compression::None:
      break;
  }
  return nullptr;
}

}  // namespace orvanta
