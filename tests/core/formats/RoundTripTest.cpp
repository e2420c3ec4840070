// Property: every layout reads back what it wrote, to within half a unit of
// the last written digit. The one exception is a last field that rounded up
// to 60 (or a single field that rounded up to 24 h / 360 degrees): nothing
// carries into the fields before it, so the reader rejects it with the
// message for that field, and that may happen only next to such a boundary.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "FormatTestSupport.h"
#include "core/formats/RADecFormat.h"

namespace orvanta {
namespace {

using test::MakeFormat;

// A few ulps of 24 h: the arithmetic of splitting and summing the fields.
constexpr double kArithmeticSlack = 1e-14;

// What the test knows of a layout from its name alone.
struct LayoutShape {
  int fieldCount;
  bool arcDegrees;
};

LayoutShape ShapeOf(const std::string& name) {
  const bool hasMinutes = name.find("MM") != std::string::npos;
  const bool hasSeconds = name.find("SS") != std::string::npos;
  return {hasSeconds ? 3 : hasMinutes ? 2 : 1, name.rfind("DDD", 0) == 0};
}

std::vector<double> RAValues() {
  std::vector<double> values = {0.0,     1e-9,       0.5 / 3600,     1.0 / 3.0,   1.99999999, 1.999, 12.5,
                                15.7851, 23.9999999, 23.99999999999, 6.0 - 1e-12, 59.0 / 60,  0.1,   23.5};
  std::mt19937_64 random(7U);
  for (int i = 0; i < 300; ++i) values.push_back(static_cast<double>(random() >> 11) * 0x1p-53 * 24.0);
  return values;
}

std::vector<double> DecValues() {
  std::vector<double> values = {0.0,          -0.0, 1e-9,  -1e-9,   -0.5,     -0.25,        89.99999999,
                                -89.99999999, 90.0, -90.0, 22.6751, -22.6751, 45.0 - 1e-12, 1.0 / 3.0};
  std::mt19937_64 random(11U);
  for (int i = 0; i < 300; ++i) {
    values.push_back(static_cast<double>(random() >> 11) * 0x1p-53 * 180.0 - 90.0);
  }
  return values;
}

constexpr std::int64_t kDecimals[] = {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8};

double LastUnit(std::int64_t decimals) {
  return std::pow(10.0, -static_cast<double>(decimals < 0 ? 0 : decimals));
}

struct SeparatorCase {
  const char* label;
  const char* localeSeparator;
  bool localised;
};

void PrintTo(const SeparatorCase& c, std::ostream* out) { *out << c.label; }

class RoundTrip : public testing::TestWithParam<SeparatorCase> {};

TEST_P(RoundTrip, RAReadsBackWhatItWrote) {
  for (const std::string& layout : RADecFormat::SupportedRAFormats()) {
    const LayoutShape shape = ShapeOf(layout);
    const double perHour = (shape.arcDegrees ? 15.0 : 1.0) * (shape.fieldCount == 1   ? 1.0
                                                              : shape.fieldCount == 2 ? 60.0
                                                                                      : 3600.0);
    for (std::int64_t decimals : kDecimals) {
      const RADecFormat format =
          MakeFormat(layout, "+DD", decimals, 0, GetParam().localised, GetParam().localeSeparator);
      const double halfUnitHours = 0.5 * LastUnit(decimals) / perHour;
      for (double hours : RAValues()) {
        const std::string text = format.ExportRA(hours);
        SCOPED_TRACE(layout + ", " + std::to_string(decimals) + " decimals, " + std::to_string(hours) +
                     " h written as [" + text + "]");
        // Every text reads back without a message; a value that rounds to
        // 24 h is written as 0 h.
        std::string error;
        const double readBack = format.ImportRA(text, error);
        EXPECT_EQ(error, "");
        const double difference = std::fabs(readBack - hours);
        EXPECT_LE(std::min(difference, std::fabs(difference - 24.0)), halfUnitHours + kArithmeticSlack);
      }
    }
  }
}

TEST_P(RoundTrip, DecReadsBackWhatItWrote) {
  for (const std::string& layout : RADecFormat::SupportedDecFormats()) {
    const LayoutShape shape = ShapeOf(layout);
    const double perDegree = shape.fieldCount == 1 ? 1.0 : shape.fieldCount == 2 ? 60.0 : 3600.0;
    for (std::int64_t decimals : kDecimals) {
      const RADecFormat format =
          MakeFormat("HH", layout, 0, decimals, GetParam().localised, GetParam().localeSeparator);
      const double halfUnitDegrees = 0.5 * LastUnit(decimals) / perDegree;
      for (double degrees : DecValues()) {
        const std::string text = format.ExportDec(degrees);
        SCOPED_TRACE(layout + ", " + std::to_string(decimals) + " decimals, " + std::to_string(degrees) +
                     " deg written as [" + text + "]");
        std::string error;
        const double readBack = format.ImportDec(text, error);
        EXPECT_EQ(error, "");
        // Degrees up to 90: a few ulps of 90 for the arithmetic.
        EXPECT_NEAR(readBack, degrees, halfUnitDegrees + 4 * kArithmeticSlack);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Separators, RoundTrip,
                         testing::Values(SeparatorCase{"period", ".", false},
                                         SeparatorCase{"comma_not_localised", ",", false},
                                         SeparatorCase{"comma_localised", ",", true}),
                         [](const testing::TestParamInfo<SeparatorCase>& info) {
                           return std::string(info.param.label);
                         });

}  // namespace
}  // namespace orvanta
