// Rigorous precession with the IAU 1976 angles zeta, z and theta: Lieske et al.,
// "Expressions for the precession quantities based upon the IAU (1976) system
// of astronomical constants", Astron. Astrophys. 58, 1-16 (1977).
#include "core/epochs/Precession.h"

#include <cmath>
#include <limits>

namespace orvanta {
namespace {

// Truncated decimal constants, used as written so that results agree to the
// last digit with the values the program has always produced.
constexpr double kHoursToRadians = 0.2617993878;
constexpr double kDegreesToRadians = 0.0174532925;
constexpr double kArcsecondsToRadians = 4.848136805555555e-6;
constexpr double kFullCircleRadians = 6.2831853072;
constexpr double kRadiansToHours = 3.8197186342;
constexpr double kRadiansToDegrees = 57.2957795131;

constexpr double kJ2000JulianDate = 2451545;
constexpr double kDaysPerJulianCentury = 36525;
// Near a pole the arc sine loses half its digits (one rounding step of a sine
// near 1 is 0.003 arcsecond); the arc cosine of the equatorial component keeps
// them. It is taken when the position starts, or arrives, within 1 degree of
// a pole; the second test also keeps a sine that rounds past 1 from giving NaN.
constexpr double kArcCosineAboveDegrees = 89;
constexpr double kSineOfArcCosineLimit = 0.99984769515639124;  // sin 89 degrees

// Up to this many periods away Normalise steps one period at a time, so its
// results there stay bit-for-bit those of plain stepping.
constexpr double kSteppedPeriods = 64;
constexpr int kMaxSteps = 2 * static_cast<int>(kSteppedPeriods) + 4;

struct PrecessionAngles {
  double zetaRadians;
  double zRadians;
  double thetaRadians;
};

// T: Julian centuries from J2000.0 to the starting epoch; t: from the
// starting epoch to the final one.
PrecessionAngles precessionAngles(double fromJulianDate, double toJulianDate) {
  const double T = (fromJulianDate - kJ2000JulianDate) / kDaysPerJulianCentury;
  const double t = (toJulianDate - fromJulianDate) / kDaysPerJulianCentury;
  const double rate = 2306.2181 + 1.39656 * T - 0.000139 * T * T;
  const double zetaArcseconds = rate * t + (0.30188 - 0.000344 * T) * t * t + 0.017998 * t * t * t;
  const double zArcseconds = rate * t + (1.09468 + 0.000066 * T) * t * t + 0.018203 * t * t * t;
  const double thetaArcseconds = (2004.3109 - 0.8533 * T - 0.000217 * T * T) * t -
                                 (0.42665 + 0.000217 * T) * t * t - 0.041833 * t * t * t;
  return {zetaArcseconds * kArcsecondsToRadians, zArcseconds * kArcsecondsToRadians,
          thetaArcseconds * kArcsecondsToRadians};
}

}  // namespace

Precession::Precession(double fromJulianDate, double toJulianDate) {
  const PrecessionAngles angles = precessionAngles(fromJulianDate, toJulianDate);
  zetaRadians = angles.zetaRadians;
  zRadians = angles.zRadians;
  cosTheta = std::cos(angles.thetaRadians);
  sinTheta = std::sin(angles.thetaRadians);
}

Pair ConvertEpoch(double fromJulianDate, double toJulianDate, const Pair& position) {
  return Precession(fromJulianDate, toJulianDate).apply(position);
}

Pair Precession::apply(const Pair& position) const {
  const double alpha0 = position.Left * kHoursToRadians;
  const double delta0 = position.Right * kDegreesToRadians;

  const double cosDelta0 = std::cos(delta0);
  const double sinDelta0 = std::sin(delta0);
  const double alphaZeta = alpha0 + zetaRadians;
  const double cosAlphaZeta = std::cos(alphaZeta);

  const double a = cosDelta0 * std::sin(alphaZeta);
  const double b = cosTheta * cosDelta0 * cosAlphaZeta - sinTheta * sinDelta0;
  const double c = sinTheta * cosDelta0 * cosAlphaZeta + cosTheta * sinDelta0;

  const double alpha = Normalise(std::atan2(a, b) + zRadians, 0, kFullCircleRadians);
  double delta = 0;
  if (std::abs(position.Right) > kArcCosineAboveDegrees || std::abs(c) > kSineOfArcCosineLimit) {
    delta = std::acos(std::sqrt(a * a + b * b));
    if (c < 0) delta = -delta;
  } else {
    delta = std::asin(c);
  }
  return {alpha * kRadiansToHours, delta * kRadiansToDegrees};
}

void Precession::rotationMatrix(double matrix[3][3]) const {
  // Rz(-z) Ry(theta) Rz(-zeta), the rotation apply works through.
  const double cosZeta = std::cos(zetaRadians);
  const double sinZeta = std::sin(zetaRadians);
  const double cosZ = std::cos(zRadians);
  const double sinZ = std::sin(zRadians);
  matrix[0][0] = cosZeta * cosTheta * cosZ - sinZeta * sinZ;
  matrix[0][1] = -sinZeta * cosTheta * cosZ - cosZeta * sinZ;
  matrix[0][2] = -sinTheta * cosZ;
  matrix[1][0] = cosZeta * cosTheta * sinZ + sinZeta * cosZ;
  matrix[1][1] = -sinZeta * cosTheta * sinZ + cosZeta * cosZ;
  matrix[1][2] = -sinTheta * sinZ;
  matrix[2][0] = cosZeta * sinTheta;
  matrix[2][1] = -sinZeta * sinTheta;
  matrix[2][2] = cosTheta;
}

double Normalise(double value, double low, double high) {
  if (std::isnan(value) || (low <= value && value <= high)) return value;
  const double range = high - low;
  if (std::isinf(value) || !std::isfinite(range) || !(range > 0))
    return std::numeric_limits<double>::quiet_NaN();
  // Far away, reduce exactly with fmod first; the steps below then move at
  // most a period or two.
  if (value < low - kSteppedPeriods * range || value > high + kSteppedPeriods * range)
    value = low + std::fmod(value - low, range);
  // The step caps are never reached by sound bounds; they only keep bounds so
  // close together that a step can be lost in rounding from looping forever.
  for (int step = 0; low > value && step < kMaxSteps; ++step) value = value + range;
  for (int step = 0; value > high && step < kMaxSteps; ++step) value = value - range;
  return value;
}

}  // namespace orvanta
