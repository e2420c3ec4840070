#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/epochs/ExactEpochs.h"
#include "core/frames/ReferenceFrame.h"

namespace orvanta {

// One side of a conversion: its frame and the instants that frame needs.
struct FramedEpoch {
  ReferenceFrame frame = kDefaultReferenceFrame;
  // The Julian date (TT) of the equinox of FK5 and Ecliptic positions;
  // ignored for FK4, whose equinox is B1950.0, and for ICRS and Galactic.
  double julianDate = 0;
  // The epoch of observation of FK4 positions, as a Besselian epoch number.
  double observedBesselianYear = kB1950BesselianYear;
};

// Whether two sides name the same positions: the same frame, and the same
// equinox or epoch of observation where the frame has one.
bool SameFramedEpoch(const FramedEpoch& a, const FramedEpoch& b);

// The precession model of a frame with a chosen equinox: "IAU 1976" for
// FK5, "IAU 2006" for Ecliptic; empty for the other frames.
std::string_view PrecessionModel(ReferenceFrame frame);

// How far from J2000.0 the precession models are meant to be used.
inline constexpr double kPrecessionRangeYears = 2000;

// A note for a side whose equinox lies more than kPrecessionRangeYears
// Julian years from J2000.0, where its precession model (IAU 1976 for FK5,
// IAU 2006 for Ecliptic) is not meant to be used: "<epochName> is more than
// 2,000 years from J2000.0: the IAU 1976 precession is not meant for it".
// nullopt within the range and for frames without a chosen equinox.
std::optional<std::string> EpochRangeNote(const FramedEpoch& side, std::string_view epochName);

}  // namespace orvanta
