/*
 * Tests that typographic characters in coordinate text are read as their ASCII spellings.
 * PlainTypography maps the typographic minus and dashes to '-', primes and closing quotes to ASCII
 * quotes, and certain spaces to a blank, and it hands plain ASCII text back without a copy.
 * CoordinateConverter::Convert is checked on three points: it gives the same row fields as for the
 * ASCII text, its messages quote the characters as typed, and it still refuses a minus in right
 * ascension.
 */
#include <gtest/gtest.h>

#include "core/formats/TypographicText.h"
#include "core/conversion/CoordinateConverter.h"

namespace orvanta {
namespace {

// Passed as both epoch arguments of every converter in this file.
constexpr double kJ2000 = 2451544.5;

// Each typed text reads exactly as its ASCII spelling does, and the row
// written is the ASCII one.
TEST(TypographicText, ReadsAsTheAsciiSpelling) {
  struct Case {
    const char* label;
    const char* format;
    std::string typedRA;
    std::string typedDec;
    std::string asciiRA;
    std::string asciiDec;
  };
  const Case cases[] = {
      {"minus sign", "HH MM SS\t+DD MM SS", "12 30 00", "\u221245 10 20", "12 30 00", "-45 10 20"},
      {"en dash", "HH MM SS\t+DD MM SS", "12 30 00", "\u201345 10 20", "12 30 00", "-45 10 20"},
      {"em dash", "HH:MM:SS\t+DD:MM:SS", "12:30:00", "\u201445:10:20", "12:30:00", "-45:10:20"},
      {"prime and double prime", "DDD°MM'SS\"\t+DD°MM'SS\"", "187°30\u203210\u2033",
       "\u221212°05\u203207\u2033", "187°30'10\"", "-12°05'07\""},
      {"typographic quotes", "DDD°MM'SS\"\t+DD°MM'SS\"", "187°30\u201910\u201D", "+12°05\u201907\u201D",
       "187°30'10\"", "+12°05'07\""},
      {"no-break space", "HH MM SS\t+DD MM SS", "12\u00A030\u00A000", "+45\u00A010\u00A020", "12 30 00",
       "+45 10 20"},
      {"thin space", "HH MM SS\t+DD MM SS", "12\u200930\u200900", "+45\u200910\u200920", "12 30 00",
       "+45 10 20"},
      {"narrow no-break space", "HH MM\t+DD MM", "12\u202F30.5", "\u221245\u202F10.5", "12 30.5", "-45 10.5"},
      {"blanks around the text", "HH\t+DD", "\u00A012.5\u2009", "\u2009\u221245.25\u202F", "12.5", "-45.25"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const RADecFormat format{std::string_view(c.format)};
    // The same format and the same epoch are each passed twice.
    const CoordinateConverter converter(format, format, kJ2000, kJ2000);
    ReaderMessages typed;
    ReaderMessages ascii;
    const ResultRow typedRow = converter.Convert(c.typedRA, c.typedDec, typed);
    const ResultRow asciiRow = converter.Convert(c.asciiRA, c.asciiDec, ascii);
    // Both readings must be free of messages before their rows are compared; the streamed text
    // shows the RA and Dec messages on failure.
    EXPECT_TRUE(ascii.clean()) << ascii.ra << " / " << ascii.dec;
    EXPECT_TRUE(typed.clean()) << typed.ra << " / " << typed.dec;
    // Matching text fields show that the row stores the ASCII spelling, not what was typed.
    EXPECT_EQ(typedRow.inputRA, asciiRow.inputRA);
    EXPECT_EQ(typedRow.inputDec, asciiRow.inputDec);
    EXPECT_EQ(typedRow.outputDec, asciiRow.outputDec);
    EXPECT_DOUBLE_EQ(typedRow.decDegrees, asciiRow.decDegrees);
  }
}

TEST(TypographicText, LeavesOtherTextAlone) {
  struct Case {
    const char* label;
    std::string text;
    std::string plain;
  };
  // The "all of them" case shows the whole mapping: three dashes become '-', two characters become
  // the single quote, two become the double quote, and three spaces become a blank. Similar
  // characters outside that set, and a multi-byte sequence cut short, pass through unchanged.
  const Case cases[] = {
      {"ASCII", "12 30 -45'\"", "12 30 -45'\""},
      {"degree sign", "12°30′", "12°30'"},
      {"other characters kept", "\u2010x\u00B4\u2018\u201C\u2003", "\u2010x\u00B4\u2018\u201C\u2003"},
      {"a cut sequence", "12\xE2\x88", "12\xE2\x88"},
      {"all of them", "\u2212\u2013\u2014\u2032\u2019\u2033\u201D\u00A0\u2009\u202F", "---''\"\"   "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    std::string storage;
    // storage is scratch space the function may fill; the returned view is compared as a string.
    EXPECT_EQ(PlainTypography(c.text, storage), c.plain);
  }
  // ASCII text is handed back as it came, without a copy.
  const std::string ascii = "12 30 00";
  std::string storage;
  // Equal data pointers show that the returned view points into the original string.
  EXPECT_EQ(PlainTypography(ascii, storage).data(), ascii.data());
}

// A message about a text read with typographic characters quotes the
// characters the user wrote.
TEST(TypographicText, MessagesQuoteWhatWasWritten) {
  struct Case {
    const char* label;
    const char* format;
    std::string ra;
    std::string dec;
    std::string raMessage;
    std::string decMessage;
  };
  // Each message quotes the original characters, such as the prime itself rather than the
  // apostrophe it reads as. A dash inside a field is quoted together with the digit after it. A
  // stray piece with no typographic character, or a range message, has nothing to restore.
  const Case cases[] = {
      {"prime after minutes", "HH MM SS\t+DD MM SS", "12 30 00", "\u221245 1\u2032 20", "",
       "Unexpected \"\u2032\" after the minutes"},
      {"double prime", "HH MM SS\t+DD MM SS", "12 30\u2033 00", "+45 00 00",
       "Unexpected \"\u2033\" after the minutes", ""},
      {"dash inside a field", "HH:MM:SS\t+DD:MM:SS", "12:3\u20130:00", "+45:00:00",
       "Unexpected \"\u20130\" after the minutes", ""},
      {"no typographic piece", "HH MM SS\t+DD MM SS", "ab\u00A0cd", "+45 00 00",
       "Expected the hours, found \"ab\"", ""},
      {"no quote", "HH MM SS\t+DD MM SS", "\u221212 30 00", "+45 00 00",
       "Hours must be non-negative and less than 24", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const RADecFormat format{std::string_view(c.format)};
    const CoordinateConverter converter(format, format, kJ2000, kJ2000);
    ReaderMessages messages;
    converter.Convert(c.ra, c.dec, messages);
    EXPECT_EQ(messages.ra, c.raMessage);
    EXPECT_EQ(messages.dec, c.decMessage);
  }
}

// A typographic character that no layout expects still refuses the text.
TEST(TypographicText, MinusInRightAscensionIsStillRefused) {
  const RADecFormat format;
  const CoordinateConverter converter(format, format, kJ2000, kJ2000);
  ReaderMessages messages;
  // The minus becomes '-' before parsing, but the hours reject a negative value, so RA still gets
  // a message while Dec stays clean.
  converter.Convert("\u221212 30 00", "+45 00 00", messages);
  EXPECT_FALSE(messages.ra.empty());
  EXPECT_TRUE(messages.dec.empty());
}

}  // namespace
}  // namespace orvanta
