/*
 * Standard Base64 with "=" padding. Base64Lines encodes each slice of bytesPerLine bytes as a line
 * of its own. DecodeBase64 reads such text back, skipping blanks and line ends, taking whole
 * groups through a fast path and the rest letter by letter.
 */
#include "core/settings/Base64.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace orvanta {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Maps each byte to its letter's value, 0 to 63, or to -1 for any byte outside the alphabet, so
// one lookup both checks and decodes.
constexpr std::array<std::int8_t, 256> kSextets = [] {
  std::array<std::int8_t, 256> sextets{};
  sextets.fill(-1);
  for (int i = 0; i < 64; ++i)
    sextets[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
  return sextets;
}();

int SextetOf(char c) { return kSextets[static_cast<unsigned char>(c)]; }

// Four letters of the alphabet at `at` as three bytes, or nothing.
std::optional<std::uint32_t> WholeGroupAt(std::string_view text, std::size_t at) {
  const int a = SextetOf(text[at]);
  const int b = SextetOf(text[at + 1]);
  const int c = SextetOf(text[at + 2]);
  const int d = SextetOf(text[at + 3]);
  // Any -1 makes the OR negative, so one test rejects a group that holds a blank, "=" or any other
  // byte.
  if ((a | b | c | d) < 0) return std::nullopt;
  return static_cast<std::uint32_t>((a << 18) | (b << 12) | (c << 6) | d);
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string Encode(std::span<const std::uint8_t> bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const std::uint32_t group =
        (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
    for (int shift = 18; shift >= 0; shift -= 6) text += kAlphabet[(group >> shift) & 63];
  }
  const std::size_t rest = bytes.size() - i;
  // A last single byte gives two letters and "==", and two bytes give three letters and "=", so
  // the text length is always a multiple of four.
  if (rest > 0) {
    const std::uint32_t group =
        (std::uint32_t{bytes[i]} << 16) | (rest == 2 ? std::uint32_t{bytes[i + 1]} << 8 : 0);
    text += kAlphabet[(group >> 18) & 63];
    text += kAlphabet[(group >> 12) & 63];
    text += rest == 2 ? kAlphabet[(group >> 6) & 63] : '=';
    text += '=';
  }
  return text;
}

}  // namespace

std::vector<std::string> Base64Lines(std::span<const std::uint8_t> bytes, std::size_t bytesPerLine) {
  std::vector<std::string> lines;
  // Each slice is encoded on its own, so each line carries its own padding.
  for (std::size_t start = 0; start < bytes.size(); start += bytesPerLine) {
    lines.push_back(Encode(bytes.subspan(start, std::min(bytesPerLine, bytes.size() - start))));
  }
  return lines;
}

std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(text.size() / 4 * 3);
  std::uint32_t group = 0;
  int sextets = 0;
  int padding = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Whole groups, which are nearly all of a long block, four letters at a time.
    if (sextets == 0 && padding == 0) {
      for (; i + 4 <= text.size(); i += 4) {
        const auto whole = WholeGroupAt(text, i);
        if (!whole) break;
        bytes.push_back(static_cast<std::uint8_t>(*whole >> 16));
        bytes.push_back(static_cast<std::uint8_t>(*whole >> 8));
        bytes.push_back(static_cast<std::uint8_t>(*whole));
      }
      if (i == text.size()) break;
    }
    const char c = text[i];
    if (IsBlank(c)) continue;
    if (c == '=') {
      ++padding;
      continue;
    }
    const int sextet = SextetOf(c);
    // Nothing may follow padding except more padding.
    if (sextet < 0 || padding > 0) return std::nullopt;
    group = (group << 6) | static_cast<std::uint32_t>(sextet);
    if (++sextets == 4) {
      bytes.push_back(static_cast<std::uint8_t>(group >> 16));
      bytes.push_back(static_cast<std::uint8_t>(group >> 8));
      bytes.push_back(static_cast<std::uint8_t>(group));
      group = 0;
      sextets = 0;
    }
  }
  // A lone letter carries too few bits for a byte, and any padding must fill the last group out to
  // four; text with no padding at all is also accepted.
  if (sextets == 1 || padding > 2 || (padding > 0 && sextets + padding != 4)) return std::nullopt;
  // Two letters carry 12 bits, shifted down 4 to one byte; three carry 18 bits, shifted down 10
  // and 2 to give two bytes.
  if (sextets >= 2) bytes.push_back(static_cast<std::uint8_t>(group >> (sextets == 2 ? 4 : 10)));
  if (sextets == 3) bytes.push_back(static_cast<std::uint8_t>(group >> 2));
  return bytes;
}

}  // namespace orvanta
