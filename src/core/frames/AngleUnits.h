#pragma once

#include <numbers>

namespace orvanta {

// Exact unit conversions for the frames and star motion: ERFA works to the
// last bit, unlike the truncated constants the FK5-to-FK5 precession keeps
// for its own results.
inline constexpr double kRadiansPerHour = std::numbers::pi / 12;
inline constexpr double kHoursPerRadian = 12 / std::numbers::pi;
inline constexpr double kRadiansPerDegree = std::numbers::pi / 180;
inline constexpr double kDegreesPerRadian = 180 / std::numbers::pi;

}  // namespace orvanta
