// DoubleToStr and StrToDbl: the number primitives the writers and readers share.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <ostream>
#include <string>
#include <string_view>

#include "FormatTestSupport.h"
#include "core/formats/RADecFormat.h"

namespace orvanta {
namespace {

// The value StrToDbl saturates to when a number is beyond the double range, with the sign kept;
// the read cases and the localised test both check it.
constexpr double kMaxDouble = std::numeric_limits<double>::max();

// prefix, `count` zeros, suffix.
std::string WithZeros(std::string_view prefix, std::size_t count, std::string_view suffix) {
  // For example, WithZeros("1", 400, "") is a 401-digit integer far beyond the double range, and
  // WithZeros("0.", 400, "1") is a fraction far below the smallest double.
  std::string text(prefix);
  text.append(count, '0').append(suffix);
  return text;
}

// One DoubleToStr call and its exact expected text. Decimals and width are 64-bit so that the
// cases can pass negative or out-of-range counts.
struct WriteCase {
  const char* label;
  double value;
  std::int64_t decimals;
  std::int64_t width;
  const char* expected;
};

// gtest prints a failing parameter through this overload, so a failure shows the label rather than
// the struct's bytes.
void PrintTo(const WriteCase& c, std::ostream* out) { *out << c.label; }

class DoubleToStrPeriod : public testing::TestWithParam<WriteCase> {};

TEST_P(DoubleToStrPeriod, Writes) {
  const WriteCase& c = GetParam();
  EXPECT_EQ(RADecFormat().DoubleToStr(c.value, c.decimals, c.width), c.expected);
}

// The name generator uses each label as the test name, so labels must stay unique and be made only
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, DoubleToStrPeriod,
    testing::Values(WriteCase{"no_decimals_padded", 6.36, 0, 2, "06"},
                    WriteCase{"positive_half_rounds_up", 2.5, 0, 1, "3"},
                    WriteCase{"negative_half_away_from_zero", -2.5, 0, 1, "-3"},
                    WriteCase{"negative_rounds_toward_zero", -2.4, 0, 1, "-2"},
                    WriteCase{"negative_count_as_zero", 2.5, -1, 1, "3"},
                    WriteCase{"two_decimals", 6.36, 2, 2, "06.36"},
                    WriteCase{"wider_than_width_not_cut", 123.4, 1, 2, "123.4"},
                    WriteCase{"rounds_up_to_sixty", 59.996, 2, 2, "60.00"},
                    WriteCase{"trailing_zeros_kept", 5.0, 3, 1, "5.000"},
                    WriteCase{"carry_into_new_digit", 9.9999, 2, 1, "10.00"},
                    // 0.125 is an exact binary half: away from zero, as with no decimals.
                    WriteCase{"exact_half_away_from_zero", 0.125, 2, 1, "0.13"},
                    WriteCase{"exact_negative_half", -0.375, 2, 1, "-0.38"},
                    // The double nearest 0.015 lies below the half; 0.015 * 100 rounds
                    // to 1.5 exactly, which must not decide.
                    WriteCase{"rounds_the_value_not_a_product", 0.015, 2, 1, "0.01"},
                    WriteCase{"negative_rounding_to_zero_keeps_sign", -0.001, 2, 1, "-0.00"},
                    WriteCase{"negative_zero_has_no_sign", -0.0, 2, 1, "0.00"},
                    WriteCase{"eight_decimals", 1.0 / 3.0, 8, 2, "00.33333333"},
                    WriteCase{"width_zero_still_one_digit", 0.5, 1, 0, "0.5"},
                    WriteCase{"two_to_the_64", 0x1p64, 0, 1, "18446744073709551616"},
                    WriteCase{"below_two_to_the_64", 0x1p64 - 2048.0, 0, 1, "18446744073709549568"},
                    WriteCase{"nan", std::nan(""), 2, 2, "nan"},
                    WriteCase{"infinity", std::numeric_limits<double>::infinity(), 0, 2, "inf"},
                    WriteCase{"minus_infinity", -std::numeric_limits<double>::infinity(), 2, 2, "-inf"}),
    [](const testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.label); });

// The writer caps both counts. A billion decimals gives 17 fraction digits, a width of a billion
// pads to 32 digits, and the lowest 64-bit count acts as zero decimals.
TEST(DoubleToStr, DecimalsAndWidthAreBoundedInWriting) {
  const RADecFormat format;
  // A stored count of a billion must not build a billion-digit text.
  EXPECT_EQ(format.DoubleToStr(1.5, 1'000'000'000, 1), "1.50000000000000000");
  // With the cap at 17 decimals, "1." plus 17 digits makes 19 characters.
  EXPECT_EQ(format.DoubleToStr(1.5, std::numeric_limits<std::int64_t>::max(), 1).size(), 19U);
  // 1.5 with zero decimals rounds half away from zero, giving 2.
  EXPECT_EQ(format.DoubleToStr(1.5, std::numeric_limits<std::int64_t>::min(), 1), "2");
  EXPECT_EQ(format.DoubleToStr(7.0, 0, 1'000'000'000), WithZeros("", 31, "7"));
}

TEST(DoubleToStr, HugeValuesAreWrittenInFull) {
  const RADecFormat format;
  // The largest double has 309 integer digits, and all of them are written, not an exponent form.
  const std::string max = format.DoubleToStr(kMaxDouble, 0, 1);
  EXPECT_EQ(max.size(), 309U);
  EXPECT_EQ(max.substr(0, 17), "17976931348623157");
  const std::string big = format.DoubleToStr(-1e300, 2, 1);
  // -1e300 is written as the exact decimal expansion of its double, so digits other than zero
  // follow the leading 1.
  EXPECT_EQ(big.substr(0, 21), "-10000000000000000525");
  EXPECT_EQ(big.substr(big.size() - 3), ".00");
  // One sign, 301 integer digits, and the separator with two decimals.
  EXPECT_EQ(big.size(), 1U + 301U + 3U);
}

TEST(DoubleToStr, SeparatorFollowsLocalised) {
  RADecFormat format;
  format.decimalSeparator = ",";
  // While localised is false, the period is written whatever decimalSeparator holds.
  EXPECT_EQ(format.DoubleToStr(6.36, 2, 2), "06.36");
  EXPECT_EQ(format.DoubleToStr(6.36, 0, 2), "06");
  format.localised = true;
  EXPECT_EQ(format.DoubleToStr(6.36, 2, 2), "06,36");
  EXPECT_EQ(format.DoubleToStr(-0.25, 2, 1), "-0,25");
}

TEST(DoubleToStr, MultiByteSeparatorIsOneCharacter) {
  // MakeFormat takes the RA and Dec layouts, their decimals, the localised flag and the separator;
  // here the separator is several bytes long.
  const RADecFormat format = test::MakeFormat("HH", "DD", 0, 0, true, "\u066B");
  EXPECT_EQ(format.DoubleToStr(6.36, 2, 2), "06\u066B36");
  // StrToDbl matches the whole multi-byte separator, not just its first byte.
  EXPECT_DOUBLE_EQ(format.StrToDbl("12\u066B5"), 12.5);
}

// Reference rounding: the exact decimal expansion of the double (to_chars
// with more fraction digits than any value below has), cut at `decimals`
// and rounded half away from zero on the first dropped digit.
std::string ReferenceFixed(double value, int decimals) {
  char buffer[512];
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed, 160).ptr;
  const std::string_view exact(buffer, end - buffer);
  const std::size_t point = exact.find('.');
  // A spare "0" in front takes a carry out of the integer part.
  std::string digits = "0";
  digits.append(exact.substr(0, point)).append(exact.substr(point + 1, decimals));
  // Only the first dropped digit decides, because the expansion is exact: a '5' or more is at or
  // above the half. Example: 0.125 with 2 decimals gives the digits "0012" and a dropped '5', so
  // they become "0013" and the text is "0.13".
  if (exact[point + decimals + 1] >= '5') {
    std::size_t i = digits.size();
    while (digits[--i] == '9') digits[i] = '0';
    ++digits[i];
  }
  std::size_t integerDigits = digits.size() - decimals;
  std::size_t leadingZeros = 0;
  while (integerDigits - leadingZeros > 1 && digits[leadingZeros] == '0') ++leadingZeros;
  // The sign comes from the value, not from the rounded digits. So -0.001 gives "-0.00", while
  // -0.0, which is not below zero, gets no sign, as the writer's own cases expect.
  std::string text = value < 0 ? "-" : "";
  text.append(digits, leadingZeros, integerDigits - leadingZeros);
  text.push_back('.');
  text.append(digits, integerDigits, decimals);
  return text;
}

TEST(DoubleToStr, MatchesExactRoundingAcrossMagnitudes) {
  // Random mantissas scaled from 2^-40 to 2^70, and values with few
  // significant bits, which land exactly on halves. The fast integer path
  // and the exact path must agree with the reference everywhere.
  std::mt19937_64 random(3U);
  const RADecFormat format;
  for (int i = 0; i < 20000; ++i) {
    // Decimals run from 1 to 17, and exponents from -40 to 70.
    const int decimals = 1 + static_cast<int>(random() % 17);
    const int exponent = static_cast<int>(random() % 111) - 40;
    // Even rounds use up to 53 random bits. Odd rounds keep at most 8 bits, so the value is a
    // small integer times a power of two and often falls exactly on a half at the cut.
    const std::uint64_t mantissa = (i % 2 == 0) ? (random() >> 11) : (random() >> 56);
    // Scaling by the exponent less 52 puts a full 53-bit mantissa near 2 to the power of the
    // exponent.
    const double magnitude = std::ldexp(static_cast<double>(mantissa), exponent - 52);
    const double value = (random() & 1U) != 0 ? -magnitude : magnitude;
    SCOPED_TRACE(std::to_string(decimals) + " decimals of " + std::to_string(value));
    // ASSERT stops at the first mismatch instead of reporting thousands of failures.
    ASSERT_EQ(format.DoubleToStr(value, decimals, 1), ReferenceFixed(value, decimals));
  }
}

struct ReadCase {
  const char* label;
  std::string text;
  double expected;
};

void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.label; }

class StrToDblPeriod : public testing::TestWithParam<ReadCase> {};

TEST_P(StrToDblPeriod, ReadsTheLeadingNumber) {
  const ReadCase& c = GetParam();
  // Expected values are the decimal texts themselves; one ulp of slack.
  EXPECT_DOUBLE_EQ(RADecFormat().StrToDbl(c.text), c.expected);
}

// Only the leading number is read. Blanks are not skipped, a second sign or a lone point gives 0,
// and a dangling exponent is ignored. Values beyond the range saturate to plus or minus
// kMaxDouble, and values below it give 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, StrToDblPeriod,
    testing::Values(ReadCase{"empty", "", 0.0}, ReadCase{"letters", "abc", 0.0},
                    ReadCase{"trailing_letters", "12.5xyz", 12.5}, ReadCase{"integer_prefix", "12abc", 12.0},
                    ReadCase{"plus_sign", "+3", 3.0}, ReadCase{"minus_sign", "-12.5", -12.5},
                    ReadCase{"leading_point", ".5", 0.5}, ReadCase{"minus_leading_point", "-.5", -0.5},
                    ReadCase{"trailing_point", "5.", 5.0}, ReadCase{"point_alone", ".", 0.0},
                    ReadCase{"exponent", "2E3", 2000.0}, ReadCase{"signed_exponent", "25e-1", 2.5},
                    ReadCase{"incomplete_exponent", "1e", 1.0}, ReadCase{"exponent_sign_only", "1e+x", 1.0},
                    ReadCase{"point_then_exponent", "5.e2", 500.0},
                    ReadCase{"leading_blank_is_not_a_number", " 12", 0.0},
                    ReadCase{"comma_not_a_separator", "1,5", 1.0}, ReadCase{"double_sign", "--5", 0.0},
                    // Only the decimal form: no infinity, NaN or hexadecimal float.
                    ReadCase{"inf", "inf", 0.0}, ReadCase{"minus_infinity", "-infinity", 0.0},
                    ReadCase{"nan", "nan", 0.0}, ReadCase{"hex_float", "0x1p3", 0.0},
                    // Beyond the double range: saturates with its sign, never infinity.
                    ReadCase{"overflow", "1e999", kMaxDouble},
                    ReadCase{"negative_overflow", "-1e999", -kMaxDouble},
                    ReadCase{"huge_exponent", "1e99999999999999999999999", kMaxDouble},
                    ReadCase{"many_digits", WithZeros("1", 400, ""), kMaxDouble},
                    ReadCase{"underflow", "1e-999", 0.0}, ReadCase{"zero_huge_exponent", "0e99999999", 0.0},
                    ReadCase{"long_fraction", WithZeros("0.", 400, "1"), 0.0},
                    ReadCase{"largest_double", "1.7976931348623157e308", kMaxDouble}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.label); });

TEST(StrToDbl, LocalisedReadsTheLocaleSeparatorOnly) {
  const RADecFormat format = test::MakeFormat("HH", "DD", 0, 0, true, ",");
  // With the format localised to a comma, the comma is the separator and an exponent may still
  // follow it.
  EXPECT_DOUBLE_EQ(format.StrToDbl("12,5"), 12.5);
  EXPECT_DOUBLE_EQ(format.StrToDbl("-0,25"), -0.25);
  EXPECT_DOUBLE_EQ(format.StrToDbl("1,5e2"), 150.0);
  // The period stops the number here, so only 12 is read.
  EXPECT_DOUBLE_EQ(format.StrToDbl("12.5"), 12.0);
  EXPECT_DOUBLE_EQ(format.StrToDbl("abc"), 0.0);
  EXPECT_DOUBLE_EQ(format.StrToDbl("1e999"), kMaxDouble);
  // Longer than the short copy made for the conversion.
  EXPECT_DOUBLE_EQ(format.StrToDbl(WithZeros("1,", 100, "1")), 1.0);
  // A default format is not localised, so the comma ends the number.
  EXPECT_DOUBLE_EQ(RADecFormat().StrToDbl("12,5"), 12.0);
}

}  // namespace
}  // namespace orvanta
