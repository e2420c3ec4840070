/*
 * Checks Base64Lines, which encodes bytes into lines that each cover at most the given number of
 * input bytes, and DecodeBase64. DecodeBase64 reads the text back, skips blanks and line ends, and
 * returns an empty result for a character outside the alphabet or a malformed group.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings/Base64.h"

namespace orvanta {
namespace {

// Turns a text into bytes for comparing with decoded output.
std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(Base64, EncodesTheStandardVectors) {
  // RFC 4648, section 10.
  const struct {
    const char* bytes;
    const char* text;
  } cases[] = {{"f", "Zg=="},        {"fo", "Zm8="},        {"foo", "Zm9v"},
               {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}};
  for (const auto& c : cases) {
    const auto lines = Base64Lines(Bytes(c.bytes), 45);
    ASSERT_EQ(lines.size(), 1u) << c.bytes;
    EXPECT_EQ(lines[0], c.text);
    EXPECT_EQ(DecodeBase64(c.text), Bytes(c.bytes)) << c.text;
  }
  // No bytes give no lines at all, not one empty line.
  EXPECT_TRUE(Base64Lines({}, 45).empty());
}

TEST(Base64, SplitsLinesByInputBytesAndDecodesAcrossLineEnds) {
  std::vector<std::uint8_t> bytes(100);
  // i * 7 wraps modulo 256, so the bytes cover many values, not just printable text.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7);
  const auto lines = Base64Lines(bytes, 45);
  // At 45 bytes a line, 100 bytes split into 45, 45 and 10; each 45 bytes is 15 groups of 3, so a
  // full line has 60 characters.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].size(), 60u);
  EXPECT_EQ(lines[1].size(), 60u);
  EXPECT_EQ(lines[2].size(), 16u);  // 10 bytes: three groups and a padded one
  EXPECT_EQ(DecodeBase64("\n\t" + lines[0] + "\r\n\t" + lines[1] + "\n\t" + lines[2] + "\n"), bytes);
}

TEST(Base64, RejectsTextOutsideTheAlphabetOrCutShort) {
  // Each text here is refused: a "!" outside the alphabet, one or five characters, a group with
  // too few or too many "=" signs, data after padding, and a leading "=".
  for (const char* text : {"Zm9v!", "Z", "Zm9vY", "Zg=", "Zg===", "Zg==Zg==", "=Zg"}) {
    EXPECT_FALSE(DecodeBase64(text)) << text;
  }
  EXPECT_EQ(DecodeBase64("Zg"), Bytes("f"));  // missing padding is tolerated
  // Blanks inside a group, and whole groups after it.
  EXPECT_EQ(DecodeBase64("Zm 9vYm\nFyYmF6"), Bytes("foobarbaz"));
  EXPECT_FALSE(DecodeBase64("Zm9vYmFy!mF6"));
}

}  // namespace
}  // namespace orvanta
