/*
 * Tests for Variant. They check which kind each constructor's argument type selects and how
 * equality works across the integer and real families. They also check that shared objects compare
 * by identity. Finally, they check the text form of settings dates and how leniently
 * ReadSettingsDate reads it back. Each test is a table of labelled cases, and a failing check in
 * the loop reports the label.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/settings/Collection.h"
#include "core/settings/Dictionary.h"
#include "core/settings/Variant.h"

namespace orvanta {
namespace {

TEST(Variant, ConstructorsPickTheKindOfTheArgument) {
  const char* pointer = "text";
  // Each row pairs a constructed value with the kind it must report, so one loop covers every
  // overload.
  const struct {
    const char* label;
    Variant value;
    VariantKind kind;
  } cases[] = {
      {"default", Variant(), VariantKind::Nil},
      {"string literal is text, not a boolean", Variant("x"), VariantKind::Text},
      {"const char* is text", Variant(pointer), VariantKind::Text},
      {"std::string", Variant(std::string("x")), VariantKind::Text},
      {"string_view", Variant(std::string_view("x")), VariantKind::Text},
      {"int", Variant(7), VariantKind::Int32},
      {"short", Variant(short{7}), VariantKind::Int32},
      {"unsigned 32-bit does not fit Int32", Variant(7u), VariantKind::Int64},
      {"int64_t", Variant(std::int64_t{7}), VariantKind::Int64},
      {"long long", Variant(7LL), VariantKind::Int64},
      {"float", Variant(0.5f), VariantKind::Single},
      {"double", Variant(0.5), VariantKind::Double},
      {"bool", Variant(false), VariantKind::Boolean},
      {"date", Variant(CalendarDateTime{}), VariantKind::Date},
      {"colour", Variant(Colour{}), VariantKind::Colour},
      {"dictionary", Variant(std::make_shared<Dictionary>()), VariantKind::Dictionary},
      {"collection", Variant(std::make_shared<Collection>()), VariantKind::Collection},
      {"memory block", Variant(MemoryBlock{}), VariantKind::MemoryBlock},
      {"folder item", Variant(FolderItem{}), VariantKind::FolderItem},
      {"other object", Variant(OtherObject{}), VariantKind::Other},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.value.kind(), c.kind) << c.label;
  }
  // A plain const char* is stored as text, and get<std::string> returns the same characters.
  EXPECT_EQ(*Variant(pointer).get<std::string>(), "text");
  // 1 << 40 is 1099511627776, which is past 32 bits, so a full 64-bit value must come back
  // unchanged through integer().
  EXPECT_EQ(Variant(std::int64_t{1} << 40).integer(), std::int64_t{1} << 40);
  // These checks run at compile time: the overload set offers no constructor for a non-char
  // pointer or for a 64-bit unsigned value.
  static_assert(!std::is_constructible_v<Variant, int*>, "a pointer must not become a boolean");
  static_assert(!std::is_constructible_v<Variant, std::uint64_t>, "may not fit a 64-bit integer");
}

TEST(Variant, EqualityComparesFamilyAndValue) {
  // One dictionary object is used on both sides. This separates identity from content, because two
  // distinct empty dictionaries compare unequal below.
  const auto shared = std::make_shared<Dictionary>();
  // OtherObject equality depends on which object is pointed to, not on the pointed value 1. A
  // second object holding 1 compares unequal.
  const auto object = std::make_shared<int>(1);
  const struct {
    const char* label;
    Variant left;
    Variant right;
    bool equal;
  } cases[] = {
      {"nil", Variant(), Variant(), true},
      {"Int32 and Int64 of one value", Variant(5), Variant(std::int64_t{5}), true},
      {"different integers", Variant(5), Variant(6), false},
      {"single and double of one value", Variant(0.5f), Variant(0.5), true},
      {"integer is not the same real", Variant(5), Variant(5.0), false},
      {"number is not its text", Variant(5), Variant("5"), false},
      {"equal texts", Variant("Tab-separated"), Variant(std::string("Tab-separated")), true},
      {"a change of letter case is a change", Variant("Tab-separated"), Variant("Tab-Separated"), false},
      {"booleans", Variant(true), Variant(true), true},
      {"true is not 1", Variant(true), Variant(1), false},
      {"nil is not false", Variant(), Variant(false), false},
      {"same dictionary object", Variant(shared), Variant(shared), true},
      {"equal but distinct dictionaries", Variant(std::make_shared<Dictionary>()),
       Variant(std::make_shared<Dictionary>()), false},
      {"colours", Variant(Colour{0xFF8000}), Variant(Colour::FromRGB(255, 128, 0)), true},
      {"dates", Variant(CalendarDateTime{2024, 2, 29, 1, 2, 3}),
       Variant(CalendarDateTime{2024, 2, 29, 1, 2, 4}), false},
      {"byte blocks by content", Variant(MemoryBlock{{1, 2}}), Variant(MemoryBlock{{1, 2}}), true},
      {"same other object", Variant(OtherObject{object}), Variant(OtherObject{object}), true},
      {"distinct other objects", Variant(OtherObject{object}), Variant(OtherObject{std::make_shared<int>(1)}),
       false},
  };
  // Each pair is compared in both orders, so == must be symmetric across mixed kinds such as Int32
  // against Int64.
  for (const auto& c : cases) {
    EXPECT_EQ(c.left == c.right, c.equal) << c.label;
    EXPECT_EQ(c.right == c.left, c.equal) << c.label << " (swapped)";
  }
}

TEST(SettingsDate, TextFormReadsBackAndRejectsOtherText) {
  // The dates include a leap day, a negative year and a five-digit year, and each must survive
  // text and back.
  const CalendarDateTime dates[] = {
      {2024, 2, 29, 23, 59, 58}, {-44, 3, 15, 12, 0, 0}, {12345, 12, 31, 0, 0, 0}};
  for (const CalendarDateTime& date : dates) {
    SCOPED_TRACE(SettingsDateText(date));
    EXPECT_EQ(ReadSettingsDate(SettingsDateText(date)), date);
  }
  // Month, day and time fields are padded to two digits, and the year to four.
  EXPECT_EQ(SettingsDateText(CalendarDateTime{2024, 2, 9, 3, 4, 5}), "2024-02-09 03:04:05");
  // A negative year keeps its minus sign and is still padded to four digits.
  EXPECT_EQ(SettingsDateText(CalendarDateTime{-44, 3, 15, 0, 0, 0}), "-0044-03-15 00:00:00");
  // A date with no time part reads as midnight.
  EXPECT_EQ(ReadSettingsDate("2024-02-09"), (CalendarDateTime{2024, 2, 9, 0, 0, 0}));
  // Each of these must fail to read. They include a missing part, a two-digit year, month 13, hour
  // 24, a T separator, missing seconds, a trailing blank and a leading plus sign.
  for (const char* text : {"", "2024", "24-02-09", "2024-13-01", "2024-02-09 24:00:00", "2024-02-09T03:04:05",
                           "2024-02-09 03:04", "2024-02-09 03:04:05 ", "+2024-02-09"}) {
    EXPECT_FALSE(ReadSettingsDate(text)) << text;
  }
}

// The settings read more than the epochs' strict ISO dates do.
TEST(SettingsDate, ReadsLenientYearsAndDays) {
  // Minus zero reads as year 0, and extra leading year zeros are accepted. Day 31 is accepted in
  // any month, and no calendar check is made. Years run up to 2147483647 and down to -2147483647,
  // and 2147483648 fails. Day 32 and minute 60 are still refused.
  const struct {
    const char* text;
    std::optional<CalendarDateTime> date;
  } cases[] = {
      {"-0000-01-01", CalendarDateTime{0, 1, 1}},
      {"002024-02-09 01:02:03", CalendarDateTime{2024, 2, 9, 1, 2, 3}},
      {"2023-02-31", CalendarDateTime{2023, 2, 31}},
      {"1582-10-10", CalendarDateTime{1582, 10, 10}},
      {"2147483647-12-31", CalendarDateTime{2147483647, 12, 31}},
      {"-2147483647-01-01", CalendarDateTime{-2147483647, 1, 1}},
      {"2147483648-12-31", std::nullopt},
      {"2024-02-32", std::nullopt},
      {"2024-02-09 23:60:00", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadSettingsDate(c.text), c.date) << c.text;
  }
}

}  // namespace
}  // namespace orvanta
