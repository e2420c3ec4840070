// Telling the notation of coordinate texts: one text's shape, a column's
// layout, the "reads as" hint.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/formats/NotationGuess.h"

namespace orvanta {
namespace {

using F = NotationFamily;

// ShapeOf yields a result that tests false when the text fits no notation. Otherwise it gives the
// family, the number of pieces, the digits of the first number, the fraction digits, the decimal
// mark (0 when there is none) and whether a sign leads.
TEST(NotationGuess, ShapesOfTexts) {
  struct Case {
    const char* text;
    F family;
    int pieces;
    int leadDigits;
    int fractionDigits;
    char decimal;
    bool hasSign;
  };
  // "  -05   23 " shows that runs of blanks count as one separator and that outer blanks are
  // dropped: two pieces, two lead digits and a sign. "12 : 30" with blanks around the colon is
  // still Colons.
  const Case cases[] = {
      {"05 35 17.3", F::Blanks, 3, 2, 1, '.', false},
      {"  -05   23 ", F::Blanks, 2, 2, 0, 0, true},
      {"05:35:17,25", F::Colons, 3, 2, 2, ',', false},
      {"12 : 30", F::Colons, 2, 2, 0, 0, false},
      {"05h35m17.3s", F::HourLetters, 3, 2, 1, '.', false},
      {"12.5h", F::HourLetters, 1, 2, 1, '.', false},
      {"+45d30m15s", F::DegreeLetters, 3, 2, 0, 0, true},
      {"187°30'", F::DegreeMarks, 2, 3, 0, 0, false},
      {"-05°23'28\"", F::DegreeMarks, 3, 2, 0, 0, true},
      {"053517.3", F::Compact, 1, 6, 1, '.', false},
      {"+4530", F::Compact, 1, 4, 0, 0, true},
      {"83.8221", F::Decimal, 1, 2, 4, '.', false},
      {"-5,39", F::Decimal, 1, 1, 2, ',', true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto shape = ShapeOf(c.text);
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->family, c.family);
    EXPECT_EQ(shape->pieces, c.pieces);
    EXPECT_EQ(shape->leadDigits, c.leadDigits);
    EXPECT_EQ(shape->fractionDigits, c.fractionDigits);
    EXPECT_EQ(shape->decimal, c.decimal);
    EXPECT_EQ(shape->hasSign, c.hasSign);
  }
  // No notation: words, signs inside, four fields, decimals before the last
  // field, exponents, letters of another notation.
  for (const char* text : {"", "Vega", "12 -30", "1 2 3 4", "12.5 30", "1e5", "12x30", "12h30d", "RA"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ShapeOf(text));
  }
}

// reading is the layout the texts are parsed with, and written is the layout offered for output,
// which can differ: degree letters read as DDDdMMmSSs are written with marks. unitOpen marks a
// column whose texts leave hours or degrees undecided.
struct ColumnCase {
  const char* label;
  std::vector<std::string_view> texts;
  const char* reading;  // "" when none fits
  const char* written;
  int decimals;
  bool unitOpen;
};

// When no layout is expected, only a null reading and a non-empty problem are required, and the
// other fields go unchecked.
void ExpectNotation(const ColumnNotation& notation, const ColumnCase& c) {
  SCOPED_TRACE(c.label);
  if (std::string_view(c.reading).empty()) {
    EXPECT_EQ(notation.reading, nullptr);
    EXPECT_FALSE(notation.problem.empty());
    return;
  }
  ASSERT_NE(notation.reading, nullptr) << notation.problem;
  EXPECT_EQ(notation.reading->name, c.reading);
  EXPECT_EQ(notation.written->name, c.written);
  EXPECT_EQ(notation.decimals, c.decimals);
  EXPECT_EQ(notation.unitOpen, c.unitOpen);
}

TEST(NotationGuess, RAColumns) {
  // Twenty rows of which one is 24 hours: in a long column a single row out of range counts as a
  // mistake. The "some over 24 in few" row shows that one in three leaves the unit open.
  std::vector<std::string_view> mostlyHours(20, "12 30 00");
  mostlyHours[0] = "24 00 00";  // a mistake, not degrees
  // decimals is the most fraction digits in any row: 17.3 and 59.99 give 2. The values 5.5881 and
  // 12.25 fit both hours and degrees, so that column stays open with 4 decimals.
  const ColumnCase cases[] = {
      {"blanks in hours", {"05 35 17.3", "23 59 59.99", "0 0 0"}, "HH MM SS", "HH MM SS", 2, false},
      {"lone numbers read as blanks", {"05 35", "12"}, "HH MM", "HH MM", 0, false},
      {"three digits are degrees", {"083 49 19", "012 00 00"}, "DDD MM SS", "DDD MM SS", 0, false},
      {"mostly over 24 are degrees", {"83 49", "112 30", "5 00"}, "DDD MM", "DDD MM", 0, false},
      {"one mistake in many is hours", mostlyHours, "HH MM SS", "HH MM SS", 0, false},
      {"some over 24 in few", {"24 00 00", "12 00 00", "13 00 00"}, "HH MM SS", "HH MM SS", 0, true},
      {"colons", {"05:35:17", "12:30"}, "HH:MM:SS", "HH:MM:SS", 0, false},
      {"letters", {"05h35m17.3s"}, "HHhMMmSSs", "HHhMMmSSs", 1, false},
      {"hours with a letter alone", {"12.5h"}, "HHhMMm", "HH", 1, false},
      {"degree letters", {"83d49m19s"}, "DDDdMMmSSs", "DDD°MM'SS\"", 0, false},
      {"degree marks", {"83°49'19.5\""}, "DDD°MM'SS\"", "DDD°MM'SS\"", 1, false},
      {"decimal degrees with a mark", {"187.5°"}, "DDD°MM'", "DDD", 1, false},
      {"compact hours", {"053517.3", "1230"}, "HHMMSS", "HHMMSS", 1, false},
      {"compact degrees", {"0834919"}, "DDDMMSS", "DDDMMSS", 0, false},
      {"decimal degrees", {"83.8221", "187.25"}, "DDD", "DDD", 4, false},
      {"decimal under 24 is open", {"5.5881", "12.25"}, "HH", "HH", 4, true},
      {"bad lines among good ones", {"12 30 00", "12 30 01", "junk"}, "HH MM SS", "HH MM SS", 0, false},
      {"mostly junk", {"junk", "more junk", "12 30 00"}, "", "", 0, false},
      {"mixed notations", {"12 30 00", "12:30:00"}, "", "", 0, false},
      {"mixed decimal separators", {"12 30 00.5", "12 30 00,5"}, "", "", 0, false},
      {"compact with lone numbers", {"123000", "12.5"}, "", "", 0, false},
  };
  for (const ColumnCase& c : cases) ExpectNotation(GuessRANotation(c.texts), c);
  // Something beside the texts settles the unit.
  const std::vector<std::string_view> decimal{"5.5881", "12.25"};
  // Once the unit is given, the same open decimal column resolves to DDD or HH and unitOpen
  // becomes false. The empty texts field is unused by ExpectNotation.
  ExpectNotation(GuessRANotation(decimal, RAUnit::Degrees), {"degrees given", {}, "DDD", "DDD", 4, false});
  ExpectNotation(GuessRANotation(decimal, RAUnit::Hours), {"hours given", {}, "HH", "HH", 4, false});
}

TEST(NotationGuess, DecColumns) {
  const ColumnCase cases[] = {
      {"blanks", {"-05 23 28", "+38 47 01.5"}, "+DD MM SS", "+DD MM SS", 1, false},
      {"typographic minus", {"\u221205 23 28"}, "+DD MM SS", "+DD MM SS", 0, false},
      {"colons", {"-05:23"}, "+DD:MM", "+DD:MM", 0, false},
      {"letters", {"-05d23m28s", "+38d47m"}, "+DDdMMmSSs", "+DD°MM'SS\"", 0, false},
      {"marks with primes", {"-05°23\u203228\u2033"}, "+DD°MM'SS\"", "+DD°MM'SS\"", 0, false},
      {"compact", {"-052328", "+3847"}, "+DDMMSS", "+DDMMSS", 0, false},
      {"decimal with plus", {"+5.391", "-12.5"}, "+DD", "+DD", 3, false},
      {"decimal without plus", {"5.391", "-12.5"}, "DD", "DD", 3, false},
      {"decimal comma", {"-5,391"}, "DD", "DD", 3, false},
      {"hours are no declination", {"12h30m"}, "", "", 0, false},
      {"odd compact digits", {"-05232"}, "", "", 0, false},
  };
  for (const ColumnCase& c : cases) ExpectNotation(GuessDecNotation(c.texts), c);
  // The column result also reports the decimal mark it found, a comma here.
  EXPECT_EQ(GuessDecNotation(std::vector<std::string_view>{"-5,391"}).decimal, ',');
}

// OtherRAUnit gives the layout of the same notation in the other unit, or null when there is none,
// as for HHhMMm. FindLayout's result is dereferenced without a check, so the names passed in must
// exist.
TEST(NotationGuess, OtherUnitAndDecimalsWritten) {
  const auto other = [](std::string_view name) {
    const CoordinateLayout* layout = OtherRAUnit(*FindLayout(RALayouts(), name));
    return layout ? std::string(layout->name) : std::string();
  };
  EXPECT_EQ(other("HH"), "DDD");
  EXPECT_EQ(other("DDD MM SS"), "HH MM SS");
  EXPECT_EQ(other("HH:MM"), "DDD:MM");
  EXPECT_EQ(other("HHhMMm"), "");
  EXPECT_EQ(DecimalsWritten("05 35 17.35", "."), 2);
  EXPECT_EQ(DecimalsWritten("12h30.5m", "."), 1);
  EXPECT_EQ(DecimalsWritten("12 30 00,125", ","), 3);
  EXPECT_EQ(DecimalsWritten("12 30 00", "."), 0);
  // A separator followed by a blank rather than a digit counts as no fraction digits.
  EXPECT_EQ(DecimalsWritten("12. 30", "."), 0);
}

// A text one layout refuses and a layout of another kind reads says which.
TEST(NotationGuess, ReadsAsHint) {
  // The chosen name is looked up among the layouts of the given axis. ReadsAsHint gets the text,
  // the axis, that layout and a period separator, and returns either a suffix beginning with "; "
  // or an empty string.
  const auto hint = [](std::string_view text, bool isRA, std::string_view chosen) {
    const CoordinateLayout* layout = FindLayout(isRA ? RALayouts() : DecLayouts(), chosen);
    return ReadsAsHint(text, isRA, layout, ".");
  };
  // A text refused by the chosen layout but accepted by another one is named in the hint. A
  // degree-mark text refused by an hours layout points to DDD°MM'.
  EXPECT_EQ(hint("12 30 45", true, "HH:MM:SS"), "; reads as HH MM SS");
  EXPECT_EQ(hint("12:30:45", true, "HH MM SS"), "; reads as HH:MM:SS");
  EXPECT_EQ(hint("-45d30m", false, "+DD MM SS"), "; reads as +DD°MM'");
  EXPECT_EQ(hint("187°30'", true, "HH MM"), "; reads as DDD°MM'");
  // Same kind (a range mistake, not a layout mistake), junk, another separator.
  EXPECT_EQ(hint("25 00 00", true, "HH MM SS"), "");
  EXPECT_EQ(hint("junk", true, "HH MM SS"), "");
  // The comma decimal does not match the "." passed to ReadsAsHint, so no layout reads the text
  // and the hint stays empty.
  EXPECT_EQ(hint("12:30:45,5", true, "HH MM SS"), "");
}

}  // namespace
}  // namespace orvanta
