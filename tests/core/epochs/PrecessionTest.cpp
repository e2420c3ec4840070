#include "core/epochs/Precession.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace orvanta {
namespace {

constexpr double kFullCircle = 6.2831853072;  // the range Normalise is used with
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kB1950 = 2433282.5;     // 1950-01-01
constexpr double kJ2000Day = 2451544.5;  // 2000-01-01

// Angular distance in arcseconds between two positions, with the exact pi.
double SeparationArcseconds(const Pair& a, const Pair& b) {
  const double hour = std::numbers::pi / 12, degree = std::numbers::pi / 180;
  const double ra1 = a.Left * hour, dec1 = a.Right * degree;
  const double ra2 = b.Left * hour, dec2 = b.Right * degree;
  const double x1 = std::cos(dec1) * std::cos(ra1), y1 = std::cos(dec1) * std::sin(ra1);
  const double x2 = std::cos(dec2) * std::cos(ra2), y2 = std::cos(dec2) * std::sin(ra2);
  const double z1 = std::sin(dec1), z2 = std::sin(dec2);
  const double cx = y1 * z2 - z1 * y2, cy = z1 * x2 - x1 * z2, cz = x1 * y2 - y1 * x2;
  const double cross = std::sqrt(cx * cx + cy * cy + cz * cz);
  return std::atan2(cross, x1 * x2 + y1 * y2 + z1 * z2) / degree * 3600;
}

struct ConvertCase {
  const char* label;
  double fromJulianDate;
  double toJulianDate;
  Pair position;
  Pair expected;
  double toleranceHours;
  double toleranceDegrees;
};

TEST(ConvertEpoch, KnownPositions) {
  // Expected values as published for this converter (to the digits given).
  // Equal epochs return the input up to the truncated unit constants: the
  // degree constant is 1.14e-9 short of pi/180, 1.0e-7 degrees at 89.
  const ConvertCase cases[] = {
      {"1950 to 2000", kB1950, kJ2000Day, {10.1, 20.2}, {10.14590, 19.95455}, 5e-6, 5e-6},
      {"near the south pole keeps its sign", kB1950, kJ2000Day, {18, -89.5}, {19.978, -89.426}, 5e-4, 5e-4},
      {"equal epochs", kJ2000Day, kJ2000Day, {10.1, 20.2}, {10.1, 20.2}, 1e-7, 1e-7},
      {"equal epochs, RA -1 h comes back as 23 h", kJ2000Day, kJ2000Day, {-1, 0}, {23, 0}, 1e-7, 1e-7},
      {"equal epochs, RA 0", kJ2000Day, kJ2000Day, {0, -30}, {0, -30}, 1e-7, 1e-7},
      {"equal epochs, +89 (arc sine)", kJ2000Day, kJ2000Day, {5, 89}, {5, 89}, 1e-7, 1.1e-7},
      {"equal epochs, -89.0000001 (arc cosine)",
       kJ2000Day,
       kJ2000Day,
       {5, -89.0000001},
       {5, -89.0000001},
       1e-7,
       1.1e-7},
  };
  for (const ConvertCase& c : cases) {
    SCOPED_TRACE(c.label);
    const Pair result = ConvertEpoch(c.fromJulianDate, c.toJulianDate, c.position);
    EXPECT_NEAR(result.Left, c.expected.Left, c.toleranceHours);
    EXPECT_NEAR(result.Right, c.expected.Right, c.toleranceDegrees);
  }
}

TEST(ConvertEpoch, ArgumentsAreFromThenTo) {
  const Pair forward = ConvertEpoch(kB1950, kJ2000Day, {10.1, 20.2});
  const Pair backward = ConvertEpoch(kJ2000Day, kB1950, {10.1, 20.2});
  // Precession over 50 years moves this star by about 0.046 h in RA.
  EXPECT_GT(forward.Left, 10.1);
  EXPECT_LT(backward.Left, 10.1);
}

// The arc-sine branch up to 89 degrees and the arc-cosine branch above it
// must agree where they meet, for both hemispheres and every quadrant.
TEST(ConvertEpoch, DeclinationBranchesMeetContinuously) {
  for (double sign : {1.0, -1.0}) {
    for (double raHours : {0.0, 6.0, 12.0, 18.0}) {
      SCOPED_TRACE(::testing::Message() << "dec sign " << sign << ", RA " << raHours);
      const Pair below = ConvertEpoch(kB1950, kJ2000Day, {raHours, sign * 89.0});
      const Pair above = ConvertEpoch(kB1950, kJ2000Day, {raHours, sign * 89.0000001});
      EXPECT_NEAR(below.Left, above.Left, 1e-5);
      EXPECT_NEAR(below.Right, above.Right, 1e-6);
    }
  }
}

TEST(ConvertEpoch, AStarCarriedOntoThePoleIsNotNaN) {
  // Over 700 years this star lands on the pole, where rounding makes the
  // sine of the new declination exceed 1 by one step: its arc sine is NaN.
  const Pair result =
      ConvertEpoch(2451545.0, 2451545.0 + 700 * 365.25, {23.700657553417095, 86.11252172708889});
  EXPECT_FALSE(std::isnan(result.Left));
  EXPECT_NEAR(result.Right, 90, 1e-6);
}

TEST(ConvertEpoch, ResultStaysInRangeAndNaNPropagates) {
  const Pair justBelow24 = ConvertEpoch(kJ2000Day, kJ2000Day, {23.99999999, 10});
  EXPECT_GE(justBelow24.Left, 0);
  EXPECT_LE(justBelow24.Left, 24);
  const Pair nan = ConvertEpoch(kJ2000Day, kB1950, {kNaN, 10});
  EXPECT_TRUE(std::isnan(nan.Left));
  const Pair infiniteEpoch = ConvertEpoch(kJ2000Day, kInf, {1, 10});
  EXPECT_TRUE(std::isnan(infiniteEpoch.Left));
  EXPECT_TRUE(std::isnan(infiniteEpoch.Right));
}

// There and back again, over spans up to 400 years, returns every position
// (poles, RA 0 and just below 24 h included) to within 0.001 arcsecond.
TEST(ConvertEpoch, RoundTripReturnsThePosition) {
  const double epochs[] = {
      2378496.5 /* 1800-01-01 */, 2415020.5 /* 1900 */, kB1950,   2451545.0 /* J2000.0 */,
      2469807.5 /* 2050 */,       2488069.5 /* 2100 */, 2524593.5 /* 2200-01-01 */};
  const double raHoursGrid[] = {0, 1e-9, 3.3, 10.1, 12, 18, 23.9999, 23.999999999};
  const double decDegreesGrid[] = {-90, -89.9, -89, -60, 0, 20.2, 45, 89, 89.0000001, 89.99, 90};
  for (double from : epochs) {
    for (double to : epochs) {
      for (double raHours : raHoursGrid) {
        for (double decDegrees : decDegreesGrid) {
          const Pair start{raHours, decDegrees};
          const Pair back = ConvertEpoch(to, from, ConvertEpoch(from, to, start));
          const double separation = SeparationArcseconds(start, back);
          if (!(separation < 0.001))
            ADD_FAILURE() << "JD " << from << " -> " << to << ", RA " << raHours << " h, Dec " << decDegrees
                          << ": " << separation << " arcsec";
        }
      }
    }
  }
}

// Normalise as it has always stepped: the reference its results must keep.
double SteppedNormalise(double value, double low, double high) {
  const double range = high - low;
  while (low > value) value = value + range;
  while (value > high) value = value - range;
  return value;
}

TEST(Normalise, KnownValues) {
  EXPECT_EQ(Normalise(-0.5, 0, kFullCircle), -0.5 + kFullCircle);
  EXPECT_NEAR(Normalise(-0.5, 0, kFullCircle), 5.7831853072, 1e-15);
  EXPECT_EQ(Normalise(kFullCircle, 0, kFullCircle), kFullCircle);
  EXPECT_EQ(Normalise(0, 0, kFullCircle), 0);
  EXPECT_EQ(Normalise(13, 0, kFullCircle), 13 - kFullCircle - kFullCircle);
}

TEST(Normalise, KeepsSteppedResultsBitForBitNearTheRange) {
  // Forty periods either side in steps that hit many fractions of a period.
  for (double value = -40 * kFullCircle; value <= 41 * kFullCircle; value += 0.0123456789) {
    const double stepped = SteppedNormalise(value, 0, kFullCircle);
    if (Normalise(value, 0, kFullCircle) != stepped)
      ADD_FAILURE() << "value " << value << ": " << Normalise(value, 0, kFullCircle) << " instead of "
                    << stepped;
  }
  EXPECT_EQ(Normalise(-3.75, -1, 2.5), SteppedNormalise(-3.75, -1, 2.5));
}

TEST(Normalise, FarValuesAreReducedWithoutStepping) {
  // Stepping these would take up to 1e307 steps, or never end where one
  // period is below the value's resolution (1e17 and beyond).
  const double values[] = {1e6,
                           -1e6,
                           1e17,
                           -1e17,
                           1e300,
                           -1e300,
                           std::numeric_limits<double>::max(),
                           -std::numeric_limits<double>::max()};
  for (double value : values) {
    SCOPED_TRACE(value);
    const double result = Normalise(value, 0, kFullCircle);
    EXPECT_GE(result, 0);
    EXPECT_LE(result, kFullCircle);
    // fmod is exact, so the remainder is the one true answer here.
    const double remainder = std::fmod(value, kFullCircle);
    EXPECT_NEAR(result, remainder < 0 ? remainder + kFullCircle : remainder, 1e-15);
  }
}

TEST(Normalise, NonFiniteInputsEndAtOnce) {
  EXPECT_TRUE(std::isnan(Normalise(kNaN, 0, kFullCircle)));
  EXPECT_TRUE(std::isnan(Normalise(kInf, 0, kFullCircle)));
  EXPECT_TRUE(std::isnan(Normalise(-kInf, 0, kFullCircle)));
  // Bounds that give no period to step by.
  EXPECT_TRUE(std::isnan(Normalise(10, kFullCircle, 0)));
  EXPECT_TRUE(std::isnan(Normalise(10, 0, 0)));
  EXPECT_TRUE(std::isnan(Normalise(-10, 0, kInf)));
  EXPECT_TRUE(std::isnan(Normalise(10, kNaN, kFullCircle)));
  EXPECT_EQ(Normalise(1, 0, kInf), 1);
  // A period of half the value's resolution: value - period rounds back to
  // value (half to even), so plain stepping never ends.
  const double high = std::ldexp(1.0, 60);
  const double low = high - 128;     // the spacing just below 2^60
  const double value = high + 1024;  // spacing 256 above 2^60
  ASSERT_EQ(value - (high - low), value);
  EXPECT_TRUE(std::isfinite(Normalise(value, low, high)));
}

}  // namespace
}  // namespace orvanta
