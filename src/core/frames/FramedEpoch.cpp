/*
 * Answers three questions about one side of a conversion: which precession model its frame uses,
 * whether two sides name the same positions, and whether its equinox lies too far from J2000.0 for
 * that model. EpochRangeNote relies on PrecessionModel, so a frame with no model never gets a
 * note.
 */
#include "core/frames/FramedEpoch.h"

#include <cmath>

namespace orvanta {
namespace {

// Turns the year range into days so it compares directly with a Julian-date difference: 2000 ×
// 365.25 = 730500 days.
constexpr double kDaysPerJulianYear = 365.25;

}  // namespace

std::string_view PrecessionModel(ReferenceFrame frame) {
  switch (frame) {
    case ReferenceFrame::FK5:
      return "IAU 1976";
    case ReferenceFrame::Ecliptic:
      return "IAU 2006";
    default:
      // FK4, ICRS, Galactic and Apparent land here.
      return {};
  }
}

bool SameFramedEpoch(const FramedEpoch& a, const FramedEpoch& b) {
  if (a.frame != b.frame) return false;
  // Exact double comparison, so equinoxes that differ only by rounding count as different sides.
  if (HasChosenEquinox(a.frame)) return a.julianDate == b.julianDate;
  if (HasEpochOfObservation(a.frame)) return a.observedBesselianYear == b.observedBesselianYear;
  return true;
}

std::optional<std::string> EpochRangeNote(const FramedEpoch& side, std::string_view epochName) {
  const std::string_view model = PrecessionModel(side.frame);
  if (model.empty()) return std::nullopt;
  // NaN compares false, so an unknown epoch gets no note either.
  if (!(std::abs(side.julianDate - kJ2000JulianDate) > kPrecessionRangeYears * kDaysPerJulianYear))
    return std::nullopt;
  return std::string(epochName) + " is more than 2,000 years from J2000.0: the " + std::string(model) +
         " precession is not meant for it";
}

}  // namespace orvanta
