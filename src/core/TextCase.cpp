#include "core/TextCase.h"

namespace orvanta {

bool EqualsIgnoringCase(std::string_view left, std::string_view right) {
  if (left.size() != right.size()) return false;
  for (std::size_t i = 0; i < left.size(); ++i) {
    if (FoldAsciiCase(left[i]) != FoldAsciiCase(right[i])) return false;
  }
  return true;
}

std::uint64_t HashIgnoringCase(std::string_view text) {
  // FNV-1a over the folded bytes, then a final mix so that the low bits,
  // which pick the slot of an open-addressing table, depend on every byte.
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(FoldAsciiCase(c));
    hash *= 1099511628211ull;
  }
  hash ^= hash >> 33;
  hash *= 0xff51afd7ed558ccdull;
  hash ^= hash >> 33;
  return hash;
}

}  // namespace orvanta
