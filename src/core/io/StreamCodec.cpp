/*
 * Maps each compressed format to the makers of its decoder and its encoder. A lookup through the
 * three-row table picks the row. Compression::None has no row, so both makers return nullptr for
 * it, which DecodingReader takes to mean plain text.
 */
#include "core/io/StreamCodec.h"

namespace orvanta {
namespace {

using MakeCodec = std::unique_ptr<StreamCodec> (*)();

struct CodecRow {
  Compression compression;
  MakeCodec decoder;
  MakeCodec encoder;
};

constexpr CodecRow kCodecs[] = {
    {Compression::Gzip, MakeGzipDecoder, MakeGzipEncoder},
    {Compression::Xz, MakeXzDecoder, MakeXzEncoder},
    {Compression::Zstd, MakeZstdDecoder, MakeZstdEncoder},
};

const CodecRow* CodecsOf(Compression compression) {
  for (const CodecRow& row : kCodecs)
    if (row.compression == compression) return &row;
  return nullptr;
}

}  // namespace

std::unique_ptr<StreamCodec> MakeDecoder(Compression compression) {
  const CodecRow* row = CodecsOf(compression);
  return row ? row->decoder() : nullptr;
}

std::unique_ptr<StreamCodec> MakeEncoder(Compression compression) {
  const CodecRow* row = CodecsOf(compression);
  return row ? row->encoder() : nullptr;
}

}  // namespace orvanta
