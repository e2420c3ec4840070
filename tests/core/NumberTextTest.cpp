#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <string_view>

#include "core/NumberText.h"
#include "support/NearestDouble.h"

namespace orvanta {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

TEST(NumberText, RealTextFollowsTheMask) {
  const struct {
    const char* label;
    double value;
    const char* text;
  } cases[] = {
      {"one half has no integer digit", 0.5, ".5"},
      {"minus two keeps one fraction digit", -2.0, "-2.0"},
      {"twelve", 12.0, "12.0"},
      {"one third has 15 fraction digits", 1.0 / 3.0, ".333333333333333"},
      {"two thirds rounds at the fifteenth", 2.0 / 3.0, ".666666666666667"},
      {"rounding carries into the integer", 0.9999999999999999, "1.0"},
      {"zero", 0.0, ".0"},
      {"negative zero is not negative", -0.0, ".0"},
      {"negative fraction", -0.25, "-.25"},
      {"binary 0.1 rounds to .1", 0.1, ".1"},
      {"small value keeps leading fraction zeros", 1.5e-5, ".000015"},
      {"below the fifteenth digit", 1e-16, ".0"},
      {"large value keeps all integer digits", 1e20, "100000000000000000000.0"},
      {"fifteen digits of the binary value, not of the shortest text", 123456.789, "123456.789000000004307"},
      {"exact binary fraction", 123456.75, "123456.75"},
      {"infinity", kInfinity, "inf"},
      {"negative infinity", -kInfinity, "-inf"},
      {"not a number", std::numeric_limits<double>::quiet_NaN(), "nan"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RealText(c.value), c.text) << c.label;
  }
}

TEST(NumberText, LeadingNumberReadsTheLeadingDecimalNumber) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"12.7abc", 12.7},
      {" -3e2", -300.0},
      {"\t7", 7.0},
      {"+5", 5.0},
      {".5", 0.5},
      {"5.", 5.0},
      {"1e", 1.0},
      {"1e+", 1.0},
      {"1,5", 1.0},
      {"abc", 0.0},
      {"", 0.0},
      {"-", 0.0},
      {".", 0.0},
      {"1e-999", 0.0},
      {"0e999", 0.0},
      {"1e999", kInfinity},
      {"-1e999", -kInfinity},
      {"inf", 0.0},
      {"1.2.3", 1.2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Exact: every expected value is the double nearest to the same decimal text.
    EXPECT_EQ(LeadingNumber(c.text), c.value);
  }
}

TEST(NumberText, LeadingIntegerTruncatesAndSaturates) {
  const struct {
    const char* text;
    std::int64_t value;
  } cases[] = {
      {"12.7", 12},
      {"-3.9", -3},
      {"  42abc", 42},
      {"", 0},
      {"0x10", 0},
      {"1e3", 1000},
      {"9007199254740993", 9007199254740993},  // 2^53 + 1: a double would round it
      {"9223372036854775807", kMax},
      {"-9223372036854775808", kMin},
      {"9223372036854775808", kMax},
      {"-99999999999999999999", kMin},
      {"1e300", kMax},
      {"-1e300", kMin},
      {"9.3e18", kMax},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LeadingInteger(c.text), c.value) << c.text;
  }
}

TEST(NumberText, RealFromTextReadsWhatRealTextWrites) {
  for (const double value : {0.5, -2.0, 12.0, 1e20, -0.25, kInfinity, -kInfinity}) {
    SCOPED_TRACE(RealText(value));
    EXPECT_EQ(RealFromText(RealText(value)), value);
  }
  EXPECT_TRUE(std::isnan(RealFromText("nan")));
  // One third comes back as its 15-digit rounding: within half a unit of the 15th digit.
  EXPECT_NEAR(RealFromText(RealText(1.0 / 3.0)), 1.0 / 3.0, 0.5e-15);
}

TEST(NumberText, HexadecimalColourValues) {
  EXPECT_EQ(HexText(0), "0");
  EXPECT_EQ(HexText(0xFF8000), "FF8000");
  EXPECT_EQ(HexText(0xFFFFFFFF), "FFFFFFFF");
  const struct {
    const char* text;
    std::uint32_t value;
  } cases[] = {{"FF8000", 0xFF8000}, {"ff8000", 0xFF8000}, {"12g", 0x12}, {"", 0}, {"zz", 0},
               {"1FFFFFFFF", 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(LeadingHex(c.text), c.value) << c.text;
  }
}

// The coordinate readers and the settings share one scanner; they differ only
// in leading blanks (settings skip them) and overflow (the readers saturate
// at the largest double, the settings give infinity). Expected values are
// the doubles nearest to the decimal texts.
TEST(NumberText, CoordinateAndSettingsReadingsShareOneScanner) {
  constexpr double kMaxDouble = std::numeric_limits<double>::max();
  const struct {
    const char* label;
    std::string text;
    double coordinate;
    double settings;
  } cases[] = {
      {"plain", "12.5", 12.5, 12.5},
      {"signs", "-0.25e1x", -2.5, -2.5},
      {"separator only", "5.", 5.0, 5.0},
      {"leading point", "-.5", -0.5, -0.5},
      {"exponent without digits", "7e+", 7.0, 7.0},
      {"leading blank", " 3", 0.0, 3.0},
      {"leading tab", "\t-3", 0.0, -3.0},
      {"overflow", "1e999", kMaxDouble, kInfinity},
      {"negative overflow", "-1e999", -kMaxDouble, -kInfinity},
      {"huge exponent", "1e99999999999999999999", kMaxDouble, kInfinity},
      {"many integer digits", "1" + std::string(400, '0'), kMaxDouble, kInfinity},
      {"underflow", "1e-999", 0.0, 0.0},
      {"long zero fraction", "0." + std::string(400, '0') + "1", 0.0, 0.0},
      {"zero with huge exponent", "0e99999999", 0.0, 0.0},
      {"digits past the exponent", "1" + std::string(400, '0') + "e-390", 1e10, 1e10},
      {"no digits", "+.e5", 0.0, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(ReadLeadingNumber(c.text, "."), c.coordinate);
    EXPECT_EQ(LeadingNumber(c.text), c.settings);
  }
  // A negative underflow keeps its sign.
  EXPECT_TRUE(std::signbit(ReadLeadingNumber("-1e-999", ".")));
  EXPECT_TRUE(std::signbit(LeadingNumber("-1e-999")));
}

// Numbers of up to 15 digits are read by a shorter route than longer ones
// or ones with an exponent; every route must give the double nearest to the
// text (from_chars of its period form is the reference, compared bit for
// bit) and take exactly the characters the scanner counts as the number.
TEST(NumberText, LeadingNumbersReadAsTheNearestDouble) {
  std::mt19937_64 random(11U);
  const std::string_view separators[] = {".", ",", "\xC2\xB7"};
  const std::string_view tails[] = {"", "x", " 12", "e", "e5", "E-7", "e+", ".5", ","};
  for (int i = 0; i < 50000; ++i) {
    const int digitCount = 1 + static_cast<int>(random() % 18);
    std::string digits;
    for (int d = 0; d < digitCount; ++d) digits.push_back(static_cast<char>('0' + random() % 10));
    // Where the separator goes: none, or before any digit, or after the last.
    const int point = static_cast<int>(random() % (digitCount + 2)) - 1;
    const std::string_view separator = separators[random() % std::size(separators)];
    const std::string_view sign = std::array<std::string_view, 3>{"", "-", "+"}[random() % 3];
    std::string_view tail = tails[random() % std::size(tails)];
    // A separator right after separator-less digits would join the number.
    if (point < 0 && tail.starts_with(separator)) tail = "x";

    std::string text(sign);
    std::string periodForm(sign == "-" ? "-" : "");
    for (int d = 0; d <= digitCount; ++d) {
      if (d == point) {
        text.append(separator);
        periodForm.push_back('.');
      }
      if (d < digitCount) {
        text.push_back(digits[d]);
        periodForm.push_back(digits[d]);
      }
    }
    const std::size_t numberLength = text.size();
    text.append(tail);
    // An exponent with digits belongs to the number; a bare "e" does not.
    const bool exponent = tail.size() > 1 && (tail[0] == 'e' || tail[0] == 'E') && tail.back() != '+';
    if (exponent) periodForm.append(tail);

    double expected = 0.0;
    std::from_chars(periodForm.data(), periodForm.data() + periodForm.size(), expected);
    if (sign == "-" && expected == 0.0) expected = -0.0;
    SCOPED_TRACE("\"" + text + "\" with separator \"" + std::string(separator) + "\"");
    std::size_t length = 0;
    const double value = ReadLeadingNumber(text, separator, length);
    ASSERT_EQ(value, expected);
    ASSERT_EQ(std::signbit(value), std::signbit(expected));
    ASSERT_EQ(length, exponent ? numberLength + tail.size() : numberLength);
    ASSERT_EQ(length, LeadingNumberLength(text, separator));
    ASSERT_EQ(ReadLeadingNumber(text, separator), value);
  }
}

// The one-pass reading of short numbers beside the general one: every count
// of integer and fraction digits up to fifteen in all, random digits and
// digits on each side of every carry (…999 and …000 at each place), in the
// coordinate readers' and the settings' readings, bit for bit.
TEST(NumberText, ShortNumbersReadAsTheGeneralReadingDoes) {
  std::mt19937_64 random(29U);
  const std::string_view separators[] = {".", ",", "\xC2\xB7"};
  std::uint64_t powers[16] = {1};
  for (int p = 1; p < 16; ++p) powers[p] = powers[p - 1] * 10;
  const auto check = [&](std::uint64_t digits, int integerCount, int fractionCount) {
    const std::string_view separator = separators[random() % std::size(separators)];
    const std::string_view sign = std::array<std::string_view, 3>{"", "-", "+"}[random() % 3];
    std::string all = std::to_string(digits);
    all.insert(0, static_cast<std::size_t>(integerCount + fractionCount) - all.size(), '0');
    std::string text(sign);
    text.append(all, 0, static_cast<std::size_t>(integerCount));
    if (fractionCount > 0) text.append(separator).append(all, static_cast<std::size_t>(integerCount));
    const double expected = testing::NearestDouble(text, separator);
    std::size_t length = 0;
    const double value = ReadLeadingNumber(text + " 1", separator, length);
    if (value != expected || std::signbit(value) != std::signbit(expected) || length != text.size())
      FAIL() << '"' << text << "\" with separator \"" << separator << "\" reads " << value;
    if (separator != ".") return;
    const double setting = LeadingNumber(" " + text + "x");
    if (setting != expected || std::signbit(setting) != std::signbit(expected))
      FAIL() << "setting \"" << text << "\" reads " << setting;
  };
  for (int fractionCount = 0; fractionCount <= 15; ++fractionCount) {
    for (int integerCount = fractionCount == 0 ? 1 : 0; integerCount + fractionCount <= 15; ++integerCount) {
      const int count = integerCount + fractionCount;
      for (int i = 0; i < 12000; ++i) check(random() % powers[count], integerCount, fractionCount);
      for (int place = 1; place <= count; ++place) {
        for (int i = 0; i < 60; ++i) {
          const std::uint64_t carry = (random() % (powers[count] / powers[place]) + 1) * powers[place];
          for (std::uint64_t step = 1; step <= 3; ++step) {
            check(carry - step, integerCount, fractionCount);
            if (carry + step - 1 < powers[count]) check(carry + step - 1, integerCount, fractionCount);
          }
        }
      }
      ASSERT_FALSE(HasFailure());
    }
  }
}

TEST(NumberText, TruncateToInt64SaturatesAtTheLimits) {
  const struct {
    const char* label;
    double value;
    std::int64_t expected;
  } cases[] = {
      {"toward zero", -3.9, -3},
      {"positive fraction", 3.9, 3},
      {"largest double below 2^63", 0x1p63 - 1024, 9223372036854774784},
      {"2^63 saturates", 0x1p63, kMax},
      {"-2^63 is exact", -0x1p63, kMin},
      {"below -2^63 saturates", -0x1p64, kMin},
      {"infinity", kInfinity, kMax},
      {"negative infinity", -kInfinity, kMin},
      {"NaN", std::numeric_limits<double>::quiet_NaN(), 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TruncateToInt64(c.value), c.expected) << c.label;
  }
}

TEST(NumberText, DigitsArePaddedWithZeros) {
  const struct {
    const char* label;
    std::uint64_t value;
    int width;
    const char* text;
  } cases[] = {
      {"zero, width 1", 0, 1, "0"},
      {"zero, width 0", 0, 0, "0"},
      {"padded", 7, 4, "0007"},
      {"wider than the width", 12345, 2, "12345"},
      {"largest value", 18446744073709551615ULL, 1, "18446744073709551615"},
      {"beyond the zeros kept at hand", 5, 40, "0000000000000000000000000000000000000005"},
  };
  for (const auto& c : cases) {
    TextBuffer out;
    AppendDigits(out, c.value, c.width);
    EXPECT_EQ(out.Take(), c.text) << c.label;
  }
}

}  // namespace
}  // namespace orvanta
