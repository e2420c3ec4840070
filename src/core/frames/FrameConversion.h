#pragma once

#include <optional>

#include "core/epochs/ExactEpochs.h"
#include "core/epochs/Precession.h"
#include "core/frames/ReferenceFrame.h"

namespace orvanta {

// One side of a conversion: its frame and, for FK5, the Julian date of its
// equinox (ignored for FK4, whose equinox is B1950.0, and for ICRS).
struct FramedEpoch {
  ReferenceFrame frame = kDefaultReferenceFrame;
  double julianDate = 0;
};

// The Julian date of the frame every conversion passes through: FK5 at the
// Julian epoch J2000.0.
inline constexpr double kHubJulianDate = 2451545.0;

// A conversion between two framed epochs that are not both FK5: from the
// input frame to FK5 J2000.0, then on to the output frame. FK5 legs precess
// with Precession (none when the equinox is J2000.0 itself); FK4 legs are
// ERFA's eraFk45z / eraFk54z with the epoch of observation given (zero proper
// motion in FK5); ICRS legs are the FK5-to-Hipparcos frame tie at J2000.0,
// without spin. Everything that does not depend on the position is worked
// out here, once. RA comes back in [0, 24] hours, Dec in [-90, +90] degrees;
// NaN inputs give NaN components.
class FrameConversion {
public:
  FrameConversion(FramedEpoch from, FramedEpoch to, double observedBesselianYear = kB1950BesselianYear);
  Pair apply(const Pair& position) const;

private:
  void toHub(const Pair& position, double hub[3]) const;
  Pair fromHub(const double hub[3]) const;

  ReferenceFrame fromFrame;
  ReferenceFrame toFrame;
  std::optional<Precession> fromPrecession;  // FK5 input not at J2000.0
  std::optional<Precession> toPrecession;    // FK5 output not at J2000.0
  double observedBesselianYear;
  double tieMatrix[3][3];  // FK5 J2000.0 to ICRS
};

}  // namespace orvanta
