#pragma once

#include <cmath>
#include <numbers>

// ERFA's eraS2c, eraC2s and eraAnp, step for step, inline: they run for
// every position converted between frames, and a call into the library for
// each (with four separate sines and cosines) costs more than the rotation.
namespace orvanta {

inline void SphericalToVector(double longitudeRadians, double latitudeRadians, double vector[3]) {
  const double cosLatitude = std::cos(latitudeRadians);
  vector[0] = std::cos(longitudeRadians) * cosLatitude;
  vector[1] = std::sin(longitudeRadians) * cosLatitude;
  vector[2] = std::sin(latitudeRadians);
}

// Any vector but zero; the poles come back with longitude 0.
inline void VectorToSpherical(const double vector[3], double& longitudeRadians, double& latitudeRadians) {
  const double x = vector[0];
  const double y = vector[1];
  const double z = vector[2];
  const double equatorialSquared = x * x + y * y;
  longitudeRadians = equatorialSquared == 0 ? 0 : std::atan2(y, x);
  latitudeRadians = z == 0 ? 0 : std::atan2(z, std::sqrt(equatorialSquared));
}

// An angle from VectorToSpherical, in [-π, π], brought into [0, 2π) as
// eraAnp does; its fmod leaves such an angle as it is, so it is left out.
inline double NormalisedLongitude(double longitudeRadians) {
  constexpr double kFullCircle = 2 * std::numbers::pi;
  return longitudeRadians < 0 ? longitudeRadians + kFullCircle : longitudeRadians;
}

}  // namespace orvanta
