// A list file's bytes, packed or not: reading them must end, with the text
// or a reason, whatever they hold (the seeds are gzip, xz and zstd files to
// start from); and the same bytes packed by the program unpack to
// themselves (gzip and zstd; the xz packer is left to the unit tests, as
// setting up its 94 MiB of tables for every input would leave the fuzzer a
// few inputs a second).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/io/CompressingStream.h"
#include "core/io/DecodingReader.h"

namespace {

using namespace orvanta;

std::string ReadAll(const std::string& bytes, std::string& error) {
  std::FILE* stream = fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "rb");
  if (!stream) std::abort();
  DecodingReader reader(stream);
  std::string text;
  char buffer[4096];
  for (std::size_t got; (got = reader.read(buffer, sizeof buffer)) > 0;) text.append(buffer, got);
  error = reader.error();
  std::fclose(stream);
  return text;
}

std::string Pack(const std::string& text, Compression compression) {
  char* data = nullptr;
  std::size_t size = 0;
  std::FILE* stream = open_memstream(&data, &size);
  if (!stream) std::abort();
  {
    CompressingStream packing(stream, compression);
    if (!packing.stream()) std::abort();
    std::fwrite(text.data(), 1, text.size(), packing.stream());
    if (!packing.finish()) std::abort();
  }
  std::fclose(stream);
  std::string packed(data, size);
  std::free(data);
  return packed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::string error;
  ReadAll(bytes, error);
  // Packing costs more than reading: one input in four is packed as well.
  if (size % 4 != 0) return 0;
  const std::string packed = Pack(bytes, size % 8 == 0 ? Compression::Gzip : Compression::Zstd);
  if (ReadAll(packed, error) != bytes || !error.empty()) std::abort();
  return 0;
}
