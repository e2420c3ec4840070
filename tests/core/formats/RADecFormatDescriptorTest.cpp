/*
 * Tests the text form of RADecFormat. AsString joins five fields with tabs: the RA layout, the Dec
 * layout, a Y or N flag and the two decimal counts. The string constructor reads those fields back
 * one by one and keeps the default for any field it does not find. The parameterised cases pin
 * down how each field is parsed, and the last test fixes the order of the supported layout lists.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "FormatTestSupport.h"
#include "core/formats/RADecFormat.h"

namespace orvanta {
namespace {

constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();

TEST(RADecFormatDescriptor, DefaultSerialisesAndReadsBack) {
  const RADecFormat format;
  // The default format uses blank-separated three-field layouts, is not localised and has no
  // decimals.
  EXPECT_EQ(format.AsString(), "HH MM SS\t+DD MM SS\tN\t0\t0");

  const RADecFormat copy(format.AsString());
  EXPECT_EQ(copy.raFormat, "HH MM SS");
  EXPECT_EQ(copy.decFormat, "+DD MM SS");
  EXPECT_FALSE(copy.localised);
  EXPECT_EQ(copy.RADecimals, 0);
  EXPECT_EQ(copy.DecDecimals, 0);
}

TEST(RADecFormatDescriptor, AsStringWritesEveryField) {
  const RADecFormat format = test::MakeFormat("DDD°MM'SS\"", "+DD:MM", -3, 8, true);
  EXPECT_EQ(format.AsString(), "DDD°MM'SS\"\t+DD:MM\tY\t-3\t8");
  // Negative decimals and multi-byte layout characters survive a write and a read back unchanged.
  EXPECT_EQ(RADecFormat(format.AsString()).AsString(), format.AsString());
}

struct SerialisedCase {
  const char* label;
  std::string serialised;
  std::string raFormat;
  std::string decFormat;
  bool localised;
  std::int64_t raDecimals;
  std::int64_t decDecimals;
};

void PrintTo(const SerialisedCase& c, std::ostream* out) { *out << c.label; }

class RADecFormatSerialised : public testing::TestWithParam<SerialisedCase> {};

TEST_P(RADecFormatSerialised, FillsTheFieldsItFinds) {
  const SerialisedCase& c = GetParam();
  const RADecFormat format(c.serialised);
  EXPECT_EQ(format.raFormat, c.raFormat);
  EXPECT_EQ(format.decFormat, c.decFormat);
  EXPECT_EQ(format.localised, c.localised);
  EXPECT_EQ(format.RADecimals, c.raDecimals);
  EXPECT_EQ(format.DecDecimals, c.decDecimals);
}

// Only "Y" or "y" sets localised; "yes" does not. A decimal field keeps its leading number
// truncated toward zero, so "3.7" gives 3, "-2.9" gives -2, "4x" gives 4 and "abc" gives 0. Fields
// beyond the fifth are ignored, and layouts are stored without checks.
INSTANTIATE_TEST_SUITE_P(
    Cases, RADecFormatSerialised,
    testing::Values(
        SerialisedCase{"two_fields", "DDD\t+DD", "DDD", "+DD", false, 0, 0},
        SerialisedCase{"empty_text_keeps_defaults", "", "HH MM SS", "+DD MM SS", false, 0, 0},
        SerialisedCase{"empty_first_field_taken", "\t+DD", "", "+DD", false, 0, 0},
        SerialisedCase{"lower_case_y", "HH\tDD\ty\t1\t2", "HH", "DD", true, 1, 2},
        SerialisedCase{"flag_n", "HH\tDD\tN\t1\t2", "HH", "DD", false, 1, 2},
        SerialisedCase{"flag_empty", "HH\tDD\t\t1\t2", "HH", "DD", false, 1, 2},
        SerialisedCase{"flag_yes", "HH\tDD\tyes\t1\t2", "HH", "DD", false, 1, 2},
        SerialisedCase{"fraction_truncates", "HH\tDD\tN\t3.7\t-2.9", "HH", "DD", false, 3, -2},
        SerialisedCase{"negative", "HH\tDD\tN\t-1\t0", "HH", "DD", false, -1, 0},
        SerialisedCase{"not_a_number", "HH\tDD\tN\tabc\t4x", "HH", "DD", false, 0, 4},
        SerialisedCase{"extra_fields_ignored", "a\tb\tY\t1\t2\t3\t4", "a", "b", true, 1, 2},
        SerialisedCase{"trailing_tab", "a\tb\tY\t1\t2\t", "a", "b", true, 1, 2},
        SerialisedCase{"empty_fields", "\t\t\t\t", "", "", false, 0, 0},
        SerialisedCase{"layout_not_validated", "XX\tYY", "XX", "YY", false, 0, 0},
        // Out of the 64-bit range: saturates instead of an undefined conversion.
        SerialisedCase{"huge_saturates", "HH\tDD\tN\t1e30\t-1e30", "HH", "DD", false, kInt64Max, kInt64Min},
        SerialisedCase{"overflow_saturates", "HH\tDD\tN\t1e999\tnan", "HH", "DD", false, kInt64Max, 0},
        SerialisedCase{"int64_edge", "HH\tDD\tN\t9223372036854775807\t-9223372036854775808", "HH", "DD",
                       false, kInt64Max, kInt64Min}),
    [](const testing::TestParamInfo<SerialisedCase>& info) { return std::string(info.param.label); });

// Even with the Y flag, decimal counts are read with the period: "3,9" stops at the comma and
// gives 3.
TEST(RADecFormatDescriptor, DecimalsAreReadInThePeriodFormWhateverTheLocale) {
  const RADecFormat format("HH\tDD\tY\t3,9\t2.9");
  EXPECT_EQ(format.RADecimals, 3);
  EXPECT_EQ(format.DecDecimals, 2);
}

// The lists are compared whole, so their order is part of what is checked, with the hour layouts
// before the degree layouts for RA.
TEST(RADecFormatDescriptor, CatalogueListsAreInOrder) {
  const std::vector<std::string> ra = {
      "HH",  "HH MM",  "HH MM SS",  "HHMM",  "HHMMSS",  "HH:MM",  "HH:MM:SS",  "HHhMMm",  "HHhMMmSSs",
      "DDD", "DDD MM", "DDD MM SS", "DDDMM", "DDDMMSS", "DDD:MM", "DDD:MM:SS", "DDD°MM'", "DDD°MM'SS\""};
  const std::vector<std::string> dec = {"DD",      "+DD",    "+DD MM",    "+DD MM SS", "+DDMM",
                                        "+DDMMSS", "+DD:MM", "+DD:MM:SS", "+DD°MM'",   "+DD°MM'SS\""};
  EXPECT_EQ(RADecFormat::SupportedRAFormats(), ra);
  EXPECT_EQ(RADecFormat::SupportedDecFormats(), dec);
}

}  // namespace
}  // namespace orvanta
