// ImportRA and ImportDec: field extraction per layout, messages and their order.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <random>
#include <string>

#include "FormatTestSupport.h"
#include "core/formats/RADecFormat.h"

namespace orvanta {
namespace {

using test::MakeFormat;

constexpr double kTolerance = 1e-12;  // the expected values are exact sums of the fields
// The readers' messages are compared as whole strings, so any change to their wording in
// RADecFormat must be copied here.
constexpr const char* kHours = "Hours must be non-negative and less than 24";
constexpr const char* kArcDegrees = "Degrees must be non-negative and less than 360";
constexpr const char* kDecDegrees = "Degrees must be between -90 and +90";
constexpr const char* kMinutes = "Minutes must be non-negative and less than 60";
constexpr const char* kSeconds = "Seconds must be non-negative and less than 60";
constexpr const char* kRAValue = "Value must be non-negative and less than 24";
constexpr const char* kDecValue = "Value must be between -90 and +90 degrees";
constexpr const char* kEmptyField = "A field is empty";

// One reading: the layout under test, the input text, the value the reader must return even when
// it reports a problem, and the exact message, which is empty for a good reading.
struct ImportCase {
  const char* label;
  const char* layout;
  std::string text;
  double expected;
  const char* error;
};

// gtest finds this overload through argument-dependent lookup when it prints a parameter, so a
// failing case shows its label rather than a byte dump of the struct.
void PrintTo(const ImportCase& c, std::ostream* out) { *out << c.label; }

// The value is checked even when an error is expected. This pins what the reader returns on
// failure: 0 for text it cannot read, -999 for an unknown layout, and the full sum when only a
// range check fails, as in "12 60" giving 13.0 with the minutes message.
void ExpectRead(double value, const std::string& error, const ImportCase& c) {
  EXPECT_EQ(error, c.error);
  EXPECT_NEAR(value, c.expected, kTolerance);
}

class ImportRACases : public testing::TestWithParam<ImportCase> {};

TEST_P(ImportRACases, Reads) {
  const ImportCase& c = GetParam();
  // The message starts out non-empty, so a passing case also shows that the reader clears it on a
  // good reading instead of leaving it as it was.
  std::string error = "left over from an earlier call";
  // The declination layout only fills the other axis; each case varies the RA layout alone.
  const double hours = MakeFormat(c.layout, "+DD").ImportRA(c.text, error);
  ExpectRead(hours, error, c);
}

// The last argument names each test after its label, so labels must be unique and contain only
// letters, digits and underscores. Degree layouts are divided by 15 to give hours: "187 30" is
// 187.5 degrees and 187.5 / 15 = 12.5 hours. In arc_minutes_75 the minutes are divided by 15 as
// well, giving 100/15 + (75/15)/60, yet the minutes message still fires because 75 is tested
// before the division. Only the first failing check is reported, as the hours_before_minutes row
// shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImportRACases,
    testing::Values(
        ImportCase{"three_fields", "HH MM SS", "12 30 00", 12.5, ""},
        ImportCase{"missing_seconds", "HH MM SS", "12 30", 12.5, ""},
        ImportCase{"seconds_in_two_field_layout", "HH MM", "12 30 15", 12.0 + 30.0 / 60 + 15.0 / 3600, ""},
        ImportCase{"fourth_piece_ignored", "HH MM SS", "12 30 00 99", 12.5, ""},
        ImportCase{"blanks_around_the_text_are_dropped", "HH MM SS", " 12 30 00 ", 12.5, ""},
        ImportCase{"three_blanks_leave_one_empty_piece", "HH MM", "12   30", 0.0, kEmptyField},
        ImportCase{"two_blanks_count_as_one", "HH MM SS", "12  30  15", 12.0 + 30.0 / 60 + 15.0 / 3600, ""},
        ImportCase{"four_blanks_leave_one_empty_piece", "HH MM SS", "12    30", 0.0, kEmptyField},
        ImportCase{"tab_is_not_a_separator", "HH MM SS", "12\t30", 0.0, "Unexpected \"\t30\" after a number"},
        ImportCase{"fixed_hhmm", "HHMM", "1230", 12.5, ""},
        ImportCase{"fixed_hhmmss", "HHMMSS", "123045.5", 12.0 + 30.0 / 60 + 45.5 / 3600, ""},
        ImportCase{"fixed_short", "HHMMSS", "1230", 12.5, ""},
        ImportCase{"fixed_one_digit", "HHMMSS", "1", 1.0, ""},
        ImportCase{"colon_blanks_removed", "HH:MM:SS", "12 : 30", 12.5, ""},
        ImportCase{"colon_third_field", "HH:MM", "1:2:36", 1.0 + 2.0 / 60 + 36.0 / 3600, ""},
        ImportCase{"letters", "HHhMMmSSs", "12h30m15s", 12.0 + 30.0 / 60 + 15.0 / 3600, ""},
        ImportCase{"letters_any_case", "HHhMMmSSs", "12H30M15S", 12.0 + 30.0 / 60 + 15.0 / 3600, ""},
        ImportCase{"letters_decimal_minutes", "HHhMMm", "12h30.5m", 12.0 + 30.5 / 60, ""},
        ImportCase{"letters_closing_mark_optional", "HHhMMm", "12h30", 12.5, ""},
        ImportCase{"letters_with_blanks", "HHhMMmSSs", "12h 30m 15s", 12.0 + 30.0 / 60 + 15.0 / 3600, ""},
        // The first "h" becomes a colon, later ones stay and end the number.
        ImportCase{"letters_first_only", "HHhMMmSSs", "1h2h3m", 0.0, "Unexpected \"h3\" after a number"},
        ImportCase{"degrees_blank", "DDD MM", "187 30", 12.5, ""},
        ImportCase{"degrees_sign_marks", "DDD°MM'SS\"", "187°30'00\"", 12.5, ""},
        ImportCase{"degrees_sign_marks_no_closing", "DDD°MM'", "187°30", 12.5, ""},
        ImportCase{"degrees_fixed", "DDDMMSS", "1873000", 12.5, ""},
        ImportCase{"degrees_fixed_two", "DDDMM", "18730", 12.5, ""},
        ImportCase{"degrees_colon", "DDD:MM:SS", "187:30:00", 12.5, ""},
        ImportCase{"degrees_whole", "DDD", "187.5", 12.5, ""},
        ImportCase{"letters_are_not_a_number", "HH", "abc", 0.0, "\"abc\" is not a number"},
        ImportCase{"whole_text_leading_blank", "HH", " 12", 12.0, ""},
        ImportCase{"name_ignores_case", "hh mm ss", "12 30 00", 12.5, ""},
        ImportCase{"no_data_empty", "HH MM SS", "", 0.0, "No data!"},
        ImportCase{"no_data_blanks", "HH MM SS", "  \t ", 0.0, "No data!"},
        ImportCase{"no_data_before_bad_format", "XX", " ", 0.0, "No data!"},
        ImportCase{"bad_format", "XX", "12 30", -999.0, "Bad format!"},
        ImportCase{"hours_24", "HH MM SS", "24 00 00", 24.0, kHours},
        ImportCase{"hours_negative", "HH MM SS", "-1 00 00", -1.0, kHours},
        ImportCase{"degrees_360", "DDD", "360", 24.0, kArcDegrees},
        ImportCase{"degrees_negative", "DDD MM", "-15 00", -1.0, kArcDegrees},
        ImportCase{"minutes_60", "HH MM", "12 60", 13.0, kMinutes},
        ImportCase{"minutes_negative", "HH MM", "12 -1", 12.0 - 1.0 / 60, kMinutes},
        ImportCase{"seconds_60", "HH MM SS", "12 30 60", 12.0 + 31.0 / 60, kSeconds},
        // Arc-minutes are tested before they become minutes of time.
        ImportCase{"arc_minutes_75", "DDD MM", "100 75", (75.0 / 15) / 60 + 100.0 / 15, kMinutes},
        ImportCase{"value_sums_past_24", "HH MM", "23.9 59", 23.9 + 59.0 / 60, kRAValue},
        // Order of the messages: the first field before minutes before seconds before the sum.
        ImportCase{"hours_before_minutes", "HH MM SS", "25 61 61", 25.0 + 61.0 / 60 + 61.0 / 3600, kHours},
        ImportCase{"minutes_before_seconds", "HH MM SS", "23 61 61", 23.0 + 61.0 / 60 + 61.0 / 3600,
                   kMinutes},
        ImportCase{"seconds_before_value", "HH MM SS", "23.99 59 60", 23.99 + 59.0 / 60 + 60.0 / 3600,
                   kSeconds},
        // Too large for a double: saturated, so the range message applies.
        ImportCase{"overflow_hours", "HH", "1e999", std::numeric_limits<double>::max(), kHours},
        ImportCase{"overflow_minutes", "HH MM", "1 1e999", std::numeric_limits<double>::max() / 60, kMinutes},
        ImportCase{"overflow_fields_stay_finite", "HH MM SS", "1e999 1e999 1e999",
                   std::numeric_limits<double>::max(), kHours},
        ImportCase{"inf_is_not_a_number", "HH", "inf", 0.0, "\"inf\" is not a number"},
        ImportCase{"nan_is_not_a_number", "HH MM", "nan nan", 0.0, "\"nan\" is not a number"},
        // Junk is an error, never a position.
        ImportCase{"colons_in_a_layout_of_blanks", "HH MM SS", "12:30:00", 0.0,
                   "Unexpected \":30:00\" after a number"},
        ImportCase{"a_heading", "HH MM SS", "Input RA (2000.0)", 0.0, "\"Input\" is not a number"},
        ImportCase{"a_letter_after_the_number", "HH MM", "12 30x", 0.0, "Unexpected \"x\" after a number"},
        ImportCase{"a_fraction_of_the_last_field", "HH MM", "12 30.5", 12.5 + 0.5 / 60, ""},
        ImportCase{"signs_in_every_field", "HH MM SS", "+12 -30 +00", 11.5, kMinutes},
        ImportCase{"exponents_in_every_field", "HH MM SS", "1.2e1 3e1 0e0", 12.5, ""},
        ImportCase{"exponent_without_digits", "HH MM SS", "12 30 1e", 0.0, "Unexpected \"e\" after a number"},
        ImportCase{"junk_after_the_third_field", "HH MM SS", "12 30 00x", 0.0,
                   "Unexpected \"x\" after a number"},
        ImportCase{"tab_opening_the_third_field", "HH MM SS", "12 30 \t15", 12.0 + 30.0 / 60 + 15.0 / 3600,
                   ""},
        ImportCase{"control_bytes", "HH MM", "\x01\x02 \x03", 0.0, "\"\x01\x02\" is not a number"},
        ImportCase{"empty_fields_only", "HH:MM:SS", "::", 0.0, kEmptyField}),
    [](const testing::TestParamInfo<ImportCase>& info) { return std::string(info.param.label); });

// Uses the same table shape as the RA cases, with the case's layout placed on the declination axis
// and a fixed "HH" on the RA axis.
class ImportDecCases : public testing::TestWithParam<ImportCase> {};

TEST_P(ImportDecCases, Reads) {
  const ImportCase& c = GetParam();
  std::string error = "left over from an earlier call";
  const double degrees = MakeFormat("HH", c.layout).ImportDec(c.text, error);
  ExpectRead(degrees, error, c);
}

// The sign applies to every field: "-00 30 00" is -0.5 even though the degrees are zero. In
// double_minus only the first minus is taken off. The remaining "-5" is negated to 5 and raises
// the degrees message. An RA layout such as "HH MM" used for declination is a bad format and
// returns -999.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImportDecCases,
    testing::Values(
        // The sign comes from the text, not from the whole degrees.
        ImportCase{"minus_zero_degrees", "+DD MM SS", "-00 30 00", -0.5, ""},
        ImportCase{"plus_sign", "+DD MM", "+45 30", 45.5, ""},
        ImportCase{"no_sign", "+DD MM", "45 30", 45.5, ""},
        ImportCase{"signed_decimal", "DD", "-12.5", -12.5, ""},
        ImportCase{"plus_on_dd", "DD", "+12.5", 12.5, ""},
        ImportCase{"fixed", "+DDMMSS", "-123015", -(12.0 + 30.0 / 60 + 15.0 / 3600), ""},
        ImportCase{"fixed_two", "+DDMM", "+1230.5", 12.0 + 30.5 / 60, ""},
        ImportCase{"colon", "+DD:MM:SS", "-12:30:15", -(12.0 + 30.0 / 60 + 15.0 / 3600), ""},
        ImportCase{"sign_marks", "+DD°MM'SS\"", "-12°30'15\"", -(12.0 + 30.0 / 60 + 15.0 / 3600), ""},
        ImportCase{"sign_marks_blanks", "+DD°MM'", "+12° 30'", 12.5, ""},
        ImportCase{"minus_ninety", "+DD", "-90", -90.0, ""},
        ImportCase{"ninety", "+DD MM SS", "90 00 00", 90.0, ""},
        // Only one sign is taken off, and no blank before or after it.
        ImportCase{"blank_after_sign", "+DD", "- 5", -5.0, ""},
        ImportCase{"blank_before_sign", "+DD MM", " -5 30", -5.5, ""},
        ImportCase{"double_minus", "+DD", "--5", 5.0, kDecDegrees},
        ImportCase{"degrees_91", "+DD", "91", 91.0, kDecDegrees},
        ImportCase{"value_past_90", "+DD MM", "90 30", 90.5, kDecValue},
        ImportCase{"negative_value_past_90", "+DD MM", "-90 30", -90.5, kDecValue},
        ImportCase{"minutes_60", "+DD MM", "10 60", 11.0, kMinutes},
        ImportCase{"seconds_60", "+DD:MM:SS", "10:59:60", 11.0, kSeconds},
        ImportCase{"degrees_before_minutes", "+DD MM SS", "-91 60 60", -(91.0 + 1.0 + 1.0 / 60), kDecDegrees},
        ImportCase{"minutes_before_seconds", "+DD MM SS", "89 60 60", 89.0 + 1.0 + 1.0 / 60, kMinutes},
        ImportCase{"seconds_before_value", "+DD MM SS", "89.99 59 60", 89.99 + 59.0 / 60 + 1.0 / 60,
                   kSeconds},
        ImportCase{"no_data", "+DD", " ", 0.0, "No data!"},
        ImportCase{"sign_only", "+DD MM SS", "-", 0.0, kEmptyField},
        ImportCase{"blank_after_sign_of_three_fields", "+DD MM SS", "- 12 30 15", 0.0, kEmptyField},
        ImportCase{"three_single_spaced_fields", "+DD MM SS", "-12 30 15", -(12.0 + 30.0 / 60 + 15.0 / 3600),
                   ""},
        ImportCase{"bad_format", "HH MM", "12 30", -999.0, "Bad format!"},
        ImportCase{"overflow", "+DD", "-1e999", -std::numeric_limits<double>::max(), kDecDegrees}),
    [](const testing::TestParamInfo<ImportCase>& info) { return std::string(info.param.label); });

// With localised set, only decimalSeparator is accepted as the decimal mark. Without it, only a
// period is accepted, whatever decimalSeparator holds.
TEST(Import, LocalisedReadsTheLocaleSeparator) {
  // One error string is reused for all four calls, so the last check also shows that a new message
  // replaces the one left by the call before.
  std::string error;
  // "15,5" is read as 15.5 seconds, so the total is 12 + 30/60 + 15.5/3600.
  const double hours = MakeFormat("HH MM SS", "+DD", 0, 0, true, ",").ImportRA("12 30 15,5", error);
  EXPECT_EQ(error, "");
  EXPECT_NEAR(hours, 12.0 + 30.0 / 60 + 15.5 / 3600, kTolerance);
  const double degrees = MakeFormat("HH", "+DD:MM", 0, 0, true, ",").ImportDec("-12:30,5", error);
  EXPECT_EQ(error, "");
  EXPECT_NEAR(degrees, -(12.0 + 30.5 / 60), kTolerance);
  // Not localised: the period form whatever the locale, and a comma is junk.
  MakeFormat("HH MM SS", "+DD", 0, 0, false, ",").ImportRA("12 30 15,5", error);
  EXPECT_EQ(error, "Unexpected \",5\" after a number");
  // Localised: a period is junk.
  MakeFormat("HH MM", "+DD", 0, 0, true, ",").ImportRA("12 30.5", error);
  EXPECT_EQ(error, "Unexpected \".5\" after a number");
}

TEST(Import, ASeparatorHoldingABlankNeverJoinsTwoFields) {
  // Blanks split the fields before any number is read, so "30 15" is never
  // one number even where the separator is a blank.
  std::string error;
  // A blank as the localised separator is the one case where "15 5" might be read as 15.5. The
  // test expects 15 seconds, with the fourth and fifth pieces ignored as extra fields.
  const RADecFormat format = MakeFormat("HH MM SS", "+DD MM SS", 0, 0, true, " ");
  const double hours = format.ImportRA("12 30 15 5 0", error);
  EXPECT_EQ(error, "");
  EXPECT_NEAR(hours, 12.0 + 30.0 / 60 + 15.0 / 3600, kTolerance);
  // The leading minus covers all three fields, giving -(12 + 0.5 + 15/3600), about -12.50417.
  const double degrees = format.ImportDec("-12 30 15 5 0", error);
  EXPECT_EQ(error, "");
  EXPECT_NEAR(degrees, -(12.0 + 30.0 / 60 + 15.0 / 3600), kTolerance);
}

TEST(Import, ArbitraryBytesNeverBreakTheReaders) {
  // Every layout, with texts of random bytes biased toward the characters the
  // readers look for, including cut-off UTF-8 degree signs. The sanitizer
  // build turns any out-of-bounds access into a failure.
  const std::string alphabet = "0123456789 :.-+eEhHmMsS'\"\xC2\xB0\xB0\xC2,\t";
  // A fixed seed draws the same texts on every run, so a failure can be reproduced.
  std::mt19937 random(20240611U);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  // Lengths run from 0 to 300 inclusive, so both empty texts and texts far longer than any layout
  // are drawn.
  std::uniform_int_distribution<int> length(0, 300);
  // Every supported RA layout is paired with every declination layout, and each pair gets 20
  // texts, so the number of calls grows with the product of the two lists.
  for (const std::string& ra : RADecFormat::SupportedRAFormats()) {
    for (const std::string& dec : RADecFormat::SupportedDecFormats()) {
      const RADecFormat format = MakeFormat(ra, dec);
      for (int round = 0; round < 20; ++round) {
        std::string text(length(random), ' ');
        for (char& c : text) c = alphabet[pick(random)];
        std::string error;
        const double hours = format.ImportRA(text, error);
        // Only finiteness is checked, because most random texts are expected to fail. Even so, the
        // value must be neither NaN nor infinite, matching the overflow rows where oversized
        // numbers come back as the largest double.
        EXPECT_TRUE(std::isfinite(hours)) << ra << " [" << text << "]";
        // The same text also goes to the declination reader, and the error from the RA call is
        // overwritten without being cleared first.
        const double degrees = format.ImportDec(text, error);
        EXPECT_TRUE(std::isfinite(degrees)) << dec << " [" << text << "]";
      }
    }
  }
}

}  // namespace
}  // namespace orvanta
