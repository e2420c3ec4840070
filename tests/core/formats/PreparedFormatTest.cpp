/*
 * Checks that a PreparedFormat built from a RADecFormat writes and reads exactly as that format
 * does. For each serialised layout in the table, the test builds the format, sets its separator
 * and prepares it. It then compares the ExportRA, AppendRA, ExportDec and AppendDec texts, and the
 * ImportRA and ImportDec messages and values, with the same calls on the RADecFormat. A second
 * test changes the format after preparing it, to show that the prepared object keeps the settings
 * it had when it was made.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/formats/PreparedFormat.h"

namespace orvanta {
namespace {

// A prepared format writes and reads exactly as the format it was made from:
// every layout, decimals on and off the quick path, a localised separator
// and layouts outside the catalogue.
struct PreparedCase {
  const char* label;
  const char* serialised;
  const char* separator;
};

// Each serialised string holds the RA layout, the Dec layout, a Y or N localised flag and the two
// decimal counts, separated by tabs.
constexpr PreparedCase kPreparedCases[] = {
    {"blanks, whole seconds", "HH MM SS\t+DD MM SS\tN\t0\t0", "."},
    {"colons, hundredths", "HH:MM:SS\t+DD:MM:SS\tN\t2\t2", "."},
    {"fixed width", "HHMMSS\t+DDMMSS\tN\t3\t1", "."},
    {"marks", "HHhMMmSSs\t+DD°MM'SS\"\tN\t1\t4", "."},
    {"degrees of arc, two fields", "DDD:MM\t+DD MM\tN\t5\t0", "."},
    {"one field", "HH\tDD\tN\t8\t6", "."},
    {"one signed field", "DDD\t+DD\tN\t0\t3", "."},
    {"comma separator", "HH MM SS\t+DD MM SS\tY\t2\t1", ","},
    {"two-byte separator", "HH:MM\t+DD:MM\tY\t3\t3", "·"},
    {"beyond the quick path", "HH MM SS\t+DD MM SS\tN\t12\t17", "."},
    {"letter case", "hh mm ss\t+dd mm ss\tN\t1\t1", "."},
    {"unknown layouts", "HH-MM\t+DD-MM\tN\t1\t1", "."},
};

// The values include negatives, values next to 24 h and 90 degrees that may round up, and
// magnitudes far outside the usual ranges.
constexpr double kHours[] = {0.0, 10.1, 23.999999999, 12.5, -0.25, 1e12, 7.0 / 3.0, 23.99999999999999};
constexpr double kDegrees[] = {0.0, -0.0, -0.000001, 45.5, -89.999999999, 90.0, -33.3333333, 1e15};
constexpr const char* kRATexts[] = {"10 06 00", "1 2 3.5", "", "24 00 00", "12:30", "10,5", "ab", "12h30m"};
constexpr const char* kDecTexts[] = {"-45 30 10", "+0 0 1", "", "91", "-00 30", "12,25", "x", "12°30'"};

TEST(PreparedFormat, WritesAndReadsAsItsFormat) {
  for (const auto& c : kPreparedCases) {
    SCOPED_TRACE(c.label);
    RADecFormat format{std::string_view(c.serialised)};
    // The separator is not part of the serialised text, so it is set after parsing and before
    // preparing.
    format.decimalSeparator = c.separator;
    const PreparedFormat prepared(format);
    for (const double hours : kHours) {
      SCOPED_TRACE(hours);
      EXPECT_EQ(prepared.ExportRA(hours), format.ExportRA(hours));
      // A non-empty start shows that the Append methods add to the end of the text instead of
      // replacing it.
      std::string appended = "x";
      prepared.AppendRA(appended, hours);
      EXPECT_EQ(appended, "x" + format.ExportRA(hours));
    }
    for (const double degrees : kDegrees) {
      SCOPED_TRACE(degrees);
      EXPECT_EQ(prepared.ExportDec(degrees), format.ExportDec(degrees));
      std::string appended = "y";
      prepared.AppendDec(appended, degrees);
      EXPECT_EQ(appended, "y" + format.ExportDec(degrees));
    }
    for (const char* text : kRATexts) {
      SCOPED_TRACE(text);
      std::string expectedError;
      // The pre-filled error checks that the prepared reader overwrites it, ending up empty
      // whenever the format's own reader leaves expectedError empty.
      std::string error = "stale";
      const double expected = format.ImportRA(text, expectedError);
      const double read = prepared.ImportRA(text, error);
      EXPECT_EQ(error, expectedError);
      // The same arithmetic: bit for bit.
      if (expectedError.empty()) {
        EXPECT_EQ(read, expected);
      }
    }
    for (const char* text : kDecTexts) {
      SCOPED_TRACE(text);
      std::string expectedError;
      std::string error = "stale";
      const double expected = format.ImportDec(text, expectedError);
      const double read = prepared.ImportDec(text, error);
      EXPECT_EQ(error, expectedError);
      if (expectedError.empty()) {
        EXPECT_EQ(read, expected);
      }
    }
  }
}

TEST(PreparedFormat, KeepsTheFormatAsItWasWhenMade) {
  RADecFormat format{std::string_view("HH MM SS\t+DD MM SS\tY\t1\t1")};
  format.decimalSeparator = ",";
  const PreparedFormat prepared(format);
  // These changes come after construction and must not reach the prepared object: 10.5 h is still
  // written with blanks, one decimal and the comma.
  format.raFormat = "HH:MM";
  format.decimalSeparator = ".";
  format.RADecimals = 4;
  EXPECT_EQ(prepared.ExportRA(10.5), "10 30 00,0");
}

}  // namespace
}  // namespace orvanta
