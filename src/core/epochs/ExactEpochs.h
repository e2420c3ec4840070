#pragma once

#include <optional>
#include <string_view>

namespace orvanta {

// Besselian and Julian epochs, as the IAU defines them: B1950.0 is
// JD 2433282.4235..., J2000.0 is JD 2451545.0. The sums below are done by ERFA
// in two parts and added once, so a result is good to about 1e-9 day.

// The Julian date of a Besselian epoch number (1950.0 for B1950.0).
double BesselianEpochJulianDate(double besselianYear);
// The Julian date of a Julian epoch number (2000.0 for J2000.0).
double JulianEpochJulianDate(double julianYear);
// The Besselian epoch number of a Julian date.
double BesselianEpochOf(double julianDate);

// The Julian date of "B" or "J" followed by an epoch number ("B1975.5",
// "j2016"), letter case ignored, no blanks or sign before the number;
// nullopt for anything else, a number that is not finite included.
std::optional<double> EpochNumberJulianDate(std::string_view text);

// True when the text has the form EpochNumberJulianDate reads.
bool IsEpochNumber(std::string_view text);

inline constexpr double kB1950BesselianYear = 1950.0;
// The Julian epoch J2000.0 as a Julian date (TT).
inline constexpr double kJ2000JulianDate = 2451545.0;

}  // namespace orvanta
