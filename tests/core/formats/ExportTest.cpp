// ExportRA and ExportDec: every layout, the no-carry rule and odd values.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "FormatTestSupport.h"
#include "core/formats/RADecFormat.h"

namespace orvanta {
namespace {

using test::MakeFormat;

// One RA layout name with its expected text at 0 and at 2 decimals. The label also names the
// generated test.
struct LayoutCase {
  const char* label;
  const char* layout;
  const char* noDecimals;
  const char* twoDecimals;
};

// gtest finds this overload by argument-dependent lookup and shows just the label for a failing
// parameter, instead of the raw pointer fields.
void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.label; }

// Parameterised fixture; each instance runs WritesEveryLayout with one LayoutCase.
class ExportRALayouts : public testing::TestWithParam<LayoutCase> {};

// 15.7851 h, which is 236.7765 degrees of arc.
TEST_P(ExportRALayouts, WritesEveryLayout) {
  // The Dec layout "+DD" is only a valid placeholder, since only ExportRA is checked. The third
  // argument sets the RA decimals.
  const LayoutCase& c = GetParam();
  // 15.7851 h rounds to 16 in HH. In minutes, 0.7851 × 60 = 47.106, written 47.11 at two decimals.
  // In seconds, 0.106 × 60 = 6.36. In degrees, 236.7765 gives 0.7765 × 60 = 46.59' and 0.59 × 60 =
  // 35.4".
  EXPECT_EQ(MakeFormat(c.layout, "+DD", 0).ExportRA(15.7851), c.noDecimals);
  EXPECT_EQ(MakeFormat(c.layout, "+DD", 2).ExportRA(15.7851), c.twoDecimals);
}

// The name lambda uses each label as the test name, and gtest names may hold only letters, digits
// and underscores. That is why "colon" and "deg" stand in for the punctuation.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, ExportRALayouts,
    testing::Values(LayoutCase{"HH", "HH", "16", "15.79"}, LayoutCase{"HH_MM", "HH MM", "15 47", "15 47.11"},
                    LayoutCase{"HH_MM_SS", "HH MM SS", "15 47 06", "15 47 06.36"},
                    LayoutCase{"HHMM", "HHMM", "1547", "1547.11"},
                    LayoutCase{"HHMMSS", "HHMMSS", "154706", "154706.36"},
                    LayoutCase{"HH_colon_MM", "HH:MM", "15:47", "15:47.11"},
                    LayoutCase{"HH_colon_MM_colon_SS", "HH:MM:SS", "15:47:06", "15:47:06.36"},
                    LayoutCase{"HHhMMm", "HHhMMm", "15h47m", "15h47.11m"},
                    LayoutCase{"HHhMMmSSs", "HHhMMmSSs", "15h47m06s", "15h47m06.36s"},
                    LayoutCase{"DDD", "DDD", "237", "236.78"},
                    LayoutCase{"DDD_MM", "DDD MM", "236 47", "236 46.59"},
                    LayoutCase{"DDD_MM_SS", "DDD MM SS", "236 46 35", "236 46 35.40"},
                    LayoutCase{"DDDMM", "DDDMM", "23647", "23646.59"},
                    LayoutCase{"DDDMMSS", "DDDMMSS", "2364635", "2364635.40"},
                    LayoutCase{"DDD_colon_MM", "DDD:MM", "236:47", "236:46.59"},
                    LayoutCase{"DDD_colon_MM_colon_SS", "DDD:MM:SS", "236:46:35", "236:46:35.40"},
                    LayoutCase{"DDD_deg_MM", "DDD°MM'", "236°47'", "236°46.59'"},
                    LayoutCase{"DDD_deg_MM_SS", "DDD°MM'SS\"", "236°46'35\"", "236°46'35.40\""}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.label); });

// Like LayoutCase, plus the text for the negated value at two decimals.
struct DecLayoutCase {
  const char* label;
  const char* layout;
  const char* noDecimals;
  const char* twoDecimals;
  const char* negativeTwoDecimals;
};

void PrintTo(const DecLayoutCase& c, std::ostream* out) { *out << c.label; }

class ExportDecLayouts : public testing::TestWithParam<DecLayoutCase> {};

TEST_P(ExportDecLayouts, WritesEveryLayout) {
  const DecLayoutCase& c = GetParam();
  // The fourth argument sets the Dec decimals. 22.6751 gives 0.6751 × 60 = 40.506' (40.51 at two
  // decimals) and 0.506 × 60 = 30.36". The plain DD layout writes no plus sign; the +DD layouts
  // do.
  EXPECT_EQ(MakeFormat("HH", c.layout, 0, 0).ExportDec(22.6751), c.noDecimals);
  EXPECT_EQ(MakeFormat("HH", c.layout, 0, 2).ExportDec(22.6751), c.twoDecimals);
  // A negative value keeps a minus sign in every layout, including plain DD.
  EXPECT_EQ(MakeFormat("HH", c.layout, 0, 2).ExportDec(-22.6751), c.negativeTwoDecimals);
}

INSTANTIATE_TEST_SUITE_P(
    Catalogue, ExportDecLayouts,
    testing::Values(
        DecLayoutCase{"DD", "DD", "23", "22.68", "-22.68"},
        DecLayoutCase{"sign_DD", "+DD", "+23", "+22.68", "-22.68"},
        DecLayoutCase{"sign_DD_MM", "+DD MM", "+22 41", "+22 40.51", "-22 40.51"},
        DecLayoutCase{"sign_DD_MM_SS", "+DD MM SS", "+22 40 30", "+22 40 30.36", "-22 40 30.36"},
        DecLayoutCase{"sign_DDMM", "+DDMM", "+2241", "+2240.51", "-2240.51"},
        DecLayoutCase{"sign_DDMMSS", "+DDMMSS", "+224030", "+224030.36", "-224030.36"},
        DecLayoutCase{"sign_DD_colon_MM", "+DD:MM", "+22:41", "+22:40.51", "-22:40.51"},
        DecLayoutCase{"sign_DD_colon_MM_colon_SS", "+DD:MM:SS", "+22:40:30", "+22:40:30.36", "-22:40:30.36"},
        DecLayoutCase{"sign_DD_deg_MM", "+DD°MM'", "+22°41'", "+22°40.51'", "-22°40.51'"},
        DecLayoutCase{"sign_DD_deg_MM_SS", "+DD°MM'SS\"", "+22°40'30\"", "+22°40'30.36\"", "-22°40'30.36\""}),
    [](const testing::TestParamInfo<DecLayoutCase>& info) { return std::string(info.param.label); });

// Each row holds a whole RADecFormat, so it can set the layouts and decimal counts it needs.
struct ValueCase {
  const char* label;
  RADecFormat format;
  double value;
  const char* expected;
};

void PrintTo(const ValueCase& c, std::ostream* out) { *out << c.label; }

class ExportRAValues : public testing::TestWithParam<ValueCase> {};

TEST_P(ExportRAValues, Writes) {
  const ValueCase& c = GetParam();
  EXPECT_EQ(c.format.ExportRA(c.value), c.expected);
}

// The largest finite double. The rows below expect its whole decimal expansion in the first field,
// not an exponent form and not "inf".
constexpr double kMaxDouble = std::numeric_limits<double>::max();

INSTANTIATE_TEST_SUITE_P(
    Cases, ExportRAValues,
    testing::Values(
        ValueCase{"zero_three_decimals", MakeFormat("HH MM SS", "+DD", 3), 0.0, "00 00 00.000"},
        ValueCase{"zero_sign_marks", MakeFormat("DDD°MM'SS\"", "+DD"), 0.0, "000°00'00\""},
        ValueCase{"twelve_hours", MakeFormat("HHMM", "+DD"), 12.0, "1200"},
        ValueCase{"ten_hours_in_degrees", MakeFormat("DDD MM SS", "+DD", 2), 10.0, "150 00 00.00"},
        ValueCase{"single_field_not_padded", MakeFormat("DDD", "+DD", 1), 0.1, "1.5"},
        ValueCase{"name_ignores_case", MakeFormat("hhhmmmsss", "+DD"), 15.7851, "15h47m06s"},
        ValueCase{"sign_mark_name_ignores_case", MakeFormat("ddd°mm'", "+DD"), 0.5, "007°30'"},
        // The last field's rounding carries into the fields before it, and
        // 24 h, which does not read back, is written as 0 h.
        ValueCase{"seconds_round_to_sixty", MakeFormat("HH MM SS", "+DD"), 1.99999999, "02 00 00"},
        ValueCase{"seconds_carry_to_hours", MakeFormat("HH MM SS", "+DD", 2), 1.0 + 59.0 / 60 + 59.996 / 3600,
                  "02 00 00.00"},
        ValueCase{"minutes_round_to_sixty", MakeFormat("HH MM", "+DD"), 1.999, "02 00"},
        ValueCase{"hours_round_to_24", MakeFormat("HH", "+DD"), 23.9999999, "0"},
        ValueCase{"sexagesimal_rounds_to_24", MakeFormat("HH:MM:SS", "+DD", 1), 23.99999999, "00:00:00.0"},
        ValueCase{"degrees_round_to_360", MakeFormat("DDD MM SS", "+DD"), 23.99999999, "000 00 00"},
        ValueCase{"single_field_rounds_up", MakeFormat("HH", "+DD", 1), 12.96, "13.0"},
        // 10 06 00 as the reader makes it is a hair below 10.1 h; that noise
        // must not show as 10 05 60.
        ValueCase{"typed_minute_boundary", MakeFormat("HH MM SS", "+DD"), 6.0 / 60 + 10, "10 06 00"},
        ValueCase{"typed_minute_boundary_decimals", MakeFormat("HH:MM", "+DD", 2), 6.0 / 60 + 10, "10:06.00"},
        ValueCase{"typed_second_boundary_degrees", MakeFormat("DDD MM SS", "+DD", 1),
                  (12.0 / 60 + 151) / 15 + 7.0 / 3600 / 15, "151 12 07.0"},
        ValueCase{"negative_ra", MakeFormat("HH MM SS", "+DD"), -1.5, "-02 30 00"},
        ValueCase{"beyond_24", MakeFormat("HH:MM", "+DD", 1), 25.25, "25:15.0"},
        // hours x 15 would overflow; it saturates, so no "inf" appears.
        ValueCase{"largest_double_in_degrees", MakeFormat("DDD:MM", "+DD"), kMaxDouble,
                  "179769313486231570814527423731704356798070567525844996598917476803157260780028538760589558"
                  "632766878171540458953514382464234321326889464182768467546703537516986049910576551282076245"
                  "490090389328944075868508455133942304583236903222948165808559332123348274797826204144723168"
                  "738177180919299881250404026184124858368:00"},
        ValueCase{"nan_is_visible", MakeFormat("HH MM SS", "+DD"), std::nan(""), "nan nan nan"},
        // Scaled to last-digit units, this magnitude overflows to infinity.
        ValueCase{"most_negative_double_with_decimals", MakeFormat("HH MM SS", "+DD", 4), -kMaxDouble,
                  "-17976931348623157081452742373170435679807056752584499659891747680315726078002853876058955"
                  "863276687817154045895351438246423432132688946418276846754670353751698604991057655128207624"
                  "549009038932894407586850845513394230458323690322294816580855933212334827479782620414472316"
                  "8738177180919299881250404026184124858368 00 00.0000"},
        ValueCase{"unknown_layout", MakeFormat("XX", "+DD"), 12.0, "Unknown format!"},
        ValueCase{"empty_layout", MakeFormat("", "+DD"), 12.0, "Unknown format!"},
        ValueCase{"layout_with_extra_blank", MakeFormat("HH MM ", "+DD"), 12.0, "Unknown format!"}),
    [](const testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.label); });

// The same ValueCase rows, read through ExportDec.
class ExportDecValues : public testing::TestWithParam<ValueCase> {};

TEST_P(ExportDecValues, Writes) {
  const ValueCase& c = GetParam();
  EXPECT_EQ(c.format.ExportDec(c.value), c.expected);
}

// -0.0 counts as zero and gets a plus sign; unsigned DD writes it as "0.0". Halves round away from
// zero: 5.5 gives +6. 45 - 1e-7 degrees is 0.00036" short, so it rounds to +45 00 00. Declination
// does not wrap, so 89.99999999 becomes +90 00 00.0. An RA layout name given as the Dec layout is
// not accepted.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExportDecValues,
    testing::Values(
        ValueCase{"negative_zero_is_plus", MakeFormat("HH", "+DD MM SS"), -0.0, "+00 00 00"},
        ValueCase{"negative_zero_dd", MakeFormat("HH", "DD", 0, 1), -0.0, "0.0"},
        ValueCase{"small_negative_dd", MakeFormat("HH", "DD", 0, 2), -0.25, "-0.25"},
        ValueCase{"half_rounds_up", MakeFormat("HH", "+DD"), 5.5, "+6"},
        // The sign is written apart from the whole degrees.
        ValueCase{"minus_half_degree", MakeFormat("HH", "+DD MM"), -0.5, "-00 30"},
        ValueCase{"seconds_round_to_sixty", MakeFormat("HH", "+DD MM SS", 0, 1), 89.99999999, "+90 00 00.0"},
        ValueCase{"equal_epochs_forty_five", MakeFormat("HH", "+DD MM SS"), 45.0 - 1e-7, "+45 00 00"},
        ValueCase{"ninety", MakeFormat("HH", "+DD°MM'SS\"", 0, 1), -90.0, "-90°00'00.0\""},
        ValueCase{"typed_minute_boundary", MakeFormat("HH", "+DD MM SS"), -(12.0 / 60 + 20), "-20 12 00"},
        ValueCase{"name_ignores_case", MakeFormat("HH", "+dd:mm"), 1.5, "+01:30"},
        ValueCase{"unknown_layout", MakeFormat("HH", ""), 12.0, "Unknown format!"},
        ValueCase{"ra_layout_is_not_dec", MakeFormat("HH", "HH MM"), 12.0, "Unknown format!"}),
    [](const testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.label); });

// Values on and near the carries, the split of typed values, the wrap and
// the largest magnitudes, at every decimals count from 0 to 9, where the
// writers take the most shortcuts; the texts are those the writers have
// always produced.
struct DecimalsCase {
  // The label names the generated test and must be a valid gtest name.
  const char* label;
  const char* raLayout;
  const char* decLayout;
  double value;
  // Index d holds the text expected at d decimals. The RA and Dec arrays are written from the same
  // value.
  std::array<const char*, 10> ra;  // at 0 to 9 decimals
  std::array<const char*, 10> dec;
};

void PrintTo(const DecimalsCase& c, std::ostream* out) { *out << c.label; }

class ExportAtEveryDecimals : public testing::TestWithParam<DecimalsCase> {};

// One format per decimals count, with the same count for RA and Dec, so the two writers are
// compared on equal terms.
TEST_P(ExportAtEveryDecimals, Writes) {
  const DecimalsCase& c = GetParam();
  // Only Dec has no wrap. So where the RA side carries to 00 00, the Dec side writes +24 00. At 9
  // decimals that value no longer rounds up at all.
  for (int decimals = 0; decimals < 10; ++decimals) {
    SCOPED_TRACE(std::to_string(decimals) + " decimals");
    const RADecFormat format = MakeFormat(c.raLayout, c.decLayout, decimals, decimals);
    EXPECT_EQ(format.ExportRA(c.value), c.ra[decimals]);
    EXPECT_EQ(format.ExportDec(c.value), c.dec[decimals]);
  }
}

// clang-format off
const DecimalsCase kDecimalsCases[] = {
    {"just_below_two_hours", "HH MM SS", "+DD MM SS", 0x1.ffffffff920c8p+0,
     {"02 00 00", "02 00 00.0", "02 00 00.00", "02 00 00.000", "02 00 00.0000", "02 00 00.00000", "02 00 00.000000", "01 59 59.9999996", "01 59 59.99999964", "01 59 59.999999640"},
     {"+02 00 00", "+02 00 00.0", "+02 00 00.00", "+02 00 00.000", "+02 00 00.0000", "+02 00 00.00000", "+02 00 00.000000", "+01 59 59.9999996", "+01 59 59.99999964", "+01 59 59.999999640"}},
    {"typed_minute_boundary", "HH:MM:SS", "+DD:MM:SS", 0x1.4333333333333p+3,
     {"10:06:00", "10:06:00.0", "10:06:00.00", "10:06:00.000", "10:06:00.0000", "10:06:00.00000", "10:06:00.000000", "10:06:00.0000000", "10:06:00.00000000", "10:06:00.000000000"},
     {"+10:06:00", "+10:06:00.0", "+10:06:00.00", "+10:06:00.000", "+10:06:00.0000", "+10:06:00.00000", "+10:06:00.000000", "+10:06:00.0000000", "+10:06:00.00000000", "+10:06:00.000000000"}},
    {"just_below_full_circle", "HH MM", "+DD MM", 0x1.7fffffffff501p+4,
     {"00 00", "00 00.0", "00 00.00", "00 00.000", "00 00.0000", "00 00.00000", "00 00.000000", "00 00.0000000", "00 00.00000000", "23 59.999999999"},
     {"+24 00", "+24 00.0", "+24 00.00", "+24 00.000", "+24 00.0000", "+24 00.00000", "+24 00.000000", "+24 00.0000000", "+24 00.00000000", "+23 59.999999999"}},
    {"half_hundredth_of_a_second", "HH MM SS", "+DD MM SS", 0x1.92a1d950c83fbp+3,
     {"12 34 56", "12 34 56.1", "12 34 56.12", "12 34 56.125", "12 34 56.1250", "12 34 56.12500", "12 34 56.125000", "12 34 56.1250000", "12 34 56.12500000", "12 34 56.125000000"},
     {"+12 34 56", "+12 34 56.1", "+12 34 56.12", "+12 34 56.125", "+12 34 56.1250", "+12 34 56.12500", "+12 34 56.125000", "+12 34 56.1250000", "+12 34 56.12500000", "+12 34 56.125000000"}},
    {"arc_degrees_near_360", "DDD°MM'SS\"", "+DD°MM'SS\"", 0x1.7fffffffffee7p+4,
     {"000°00'00\"", "000°00'00.0\"", "000°00'00.00\"", "000°00'00.000\"", "000°00'00.0000\"", "000°00'00.00000\"", "000°00'00.000000\"", "359°59'59.9999999\"", "359°59'59.99999995\"", "359°59'59.999999946\""},
     {"+24°00'00\"", "+24°00'00.0\"", "+24°00'00.00\"", "+24°00'00.000\"", "+24°00'00.0000\"", "+24°00'00.00000\"", "+24°00'00.000000\"", "+24°00'00.0000000\"", "+24°00'00.00000000\"", "+23°59'59.999999996\""}},
    {"tiny_negative", "HHhMMmSSs", "+DDMMSS", -0x1.12e0be826d695p-30,
     {"00h00m00s", "00h00m00.0s", "00h00m00.00s", "00h00m00.000s", "00h00m00.0000s", "00h00m00.00000s", "-01h59m59.999996s", "-01h59m59.9999964s", "-01h59m59.99999640s", "-01h59m59.999996400s"},
     {"+000000", "+000000.0", "+000000.00", "+000000.000", "+000000.0000", "+000000.00000", "-000000.000004", "-000000.0000036", "-000000.00000360", "-000000.000003600"}},
    {"near_the_pole", "DDDMM", "+DDMM", -0x1.67ffffffffd4p+6,
     {"-135000", "-135000.0", "-135000.00", "-135000.000", "-135000.0000", "-135000.00000", "-135000.000000", "-135000.0000000", "-135000.00000001", "-135000.000000009"},
     {"-9000", "-9000.0", "-9000.00", "-9000.000", "-9000.0000", "-9000.00000", "-9000.000000", "-9000.0000000", "-9000.00000000", "-8959.999999999"}},
    {"below_two_to_the_32", "HH:MM", "+DD:MM", 0x1.ffffffffff7cfp+31,
     {"4294967296:00", "4294967295:59.9", "4294967295:59.94", "4294967295:59.940", "4294967295:59.9400", "4294967295:59.94000", "4294967295:59.940004", "4294967295:59.9400043", "4294967295:59.94000435", "4294967295:59.940004349"},
     {"+4294967296:00", "+4294967295:59.9", "+4294967295:59.94", "+4294967295:59.940", "+4294967295:59.9400", "+4294967295:59.94000", "+4294967295:59.940004", "+4294967295:59.9400043", "+4294967295:59.94000435", "+4294967295:59.940004349"}},
    {"above_two_to_the_32", "HH MM SS", "+DD MM SS", 0x1.000000008p+32,
     {"4294967296 30 00", "4294967296 30 00.0", "4294967296 30 00.00", "4294967296 30 00.000", "4294967296 30 00.0000", "4294967296 30 00.00000", "4294967296 30 00.000000", "4294967296 30 00.0000000", "4294967296 30 00.00000000", "4294967296 30 00.000000000"},
     {"+4294967296 30 00", "+4294967296 30 00.0", "+4294967296 30 00.00", "+4294967296 30 00.000", "+4294967296 30 00.0000", "+4294967296 30 00.00000", "+4294967296 30 00.000000", "+4294967296 30 00.0000000", "+4294967296 30 00.00000000", "+4294967296 30 00.000000000"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, ExportAtEveryDecimals, testing::ValuesIn(kDecimalsCases),
                         [](const testing::TestParamInfo<DecimalsCase>& info) {
                           return std::string(info.param.label);
                         });

// A comma appears only when the localised flag (fifth argument) is true. With false, the "," given
// is ignored and "." is written.
TEST(Export, LocalisedUsesTheLocaleSeparator) {
  EXPECT_EQ(MakeFormat("HH", "+DD MM", 0, 2, true, ",").ExportDec(22.6751), "+22 40,51");
  // Same format except the flag, to show that the separator argument alone does not change the
  // output.
  EXPECT_EQ(MakeFormat("HH", "+DD MM", 0, 2, false, ",").ExportDec(22.6751), "+22 40.51");
  EXPECT_EQ(MakeFormat("HH MM SS", "+DD", 2, 0, true, ",").ExportRA(15.7851), "15 47 06,36");
}

TEST(Export, SeparatorOfAnyLengthIsWrittenWhole) {
  // Only the first character of the setting counts, however many bytes it
  // takes; a malformed one runs on over its continuation bytes.
  struct SeparatorCase {
    const char* label;
    const char* separator;
    const char* written;
  };
  // The trailing "x" in each setting must never be written. Only the leading character is written,
  // with all of its bytes.
  const SeparatorCase cases[] = {{"two_bytes", "\xC2\xB7x", "\xC2\xB7"},
                                 {"three_bytes", "\xE2\x80\xA4x", "\xE2\x80\xA4"},
                                 {"four_bytes", "\xF0\x9F\x9C\x80x", "\xF0\x9F\x9C\x80"},
                                 {"malformed_five_bytes", "\xC2\x80\x80\x80\x80x", "\xC2\x80\x80\x80\x80"}};
  for (const SeparatorCase& c : cases) {
    SCOPED_TRACE(c.label);
    // RA at 3 decimals and Dec at 2, with the localised flag on, so the separator replaces the
    // decimal point in both writers.
    const RADecFormat format = MakeFormat("HH MM SS", "+DD°MM'SS\"", 3, 2, true, c.separator);
    const std::string point = c.written;
    EXPECT_EQ(format.ExportRA(15.7851), "15 47 06" + point + "360");
    EXPECT_EQ(format.ExportDec(-22.6751), "-22°40'30" + point + "36\"");
    // A value that rounds up to 02 00 00 still writes the separator and all three zero decimals.
    EXPECT_EQ(format.ExportRA(1.9999999999), "02 00 00" + point + "000");
  }
}

// Requesting a billion decimals gives 17, as the zeros after "12 30 00." show.
TEST(Export, DecimalsBeyondWhatADoubleShowsAreBounded) {
  // A billion decimals would otherwise build a billion-digit text per row.
  const RADecFormat format = MakeFormat("HH MM SS", "+DD MM SS", 1'000'000'000, 1'000'000'000);
  // Seventeen zero decimals, whatever larger count was asked for.
  EXPECT_EQ(format.ExportRA(12.5), "12 30 00.00000000000000000");
  EXPECT_EQ(format.ExportDec(-45.5), "-45 30 00.00000000000000000");
  // The format read from tab-separated text takes the RA layout, the Dec layout, a flag field and
  // the RA and Dec decimal counts, in that order. 1e30 is capped to 17 decimals like a billion.
  const RADecFormat fromText("HH MM\tDD\tN\t1e30\t-1e30");
  EXPECT_EQ(fromText.ExportRA(12.5), "12 30.00000000000000000");
  // A Dec decimal count of -1e30 gives no decimals. So -45.5 rounds half away from zero to -46, as
  // 5.5 gives +6 above.
  EXPECT_EQ(fromText.ExportDec(-45.5), "-46");
}

}  // namespace
}  // namespace orvanta
