#pragma once

#include <string_view>

#include "core/frames/ReferenceFrame.h"

namespace orvanta {

// The instant a side's equinox names, as the epoch stars with motion are
// taken from or to unless one is given: B1950.0 for FK4, J2000.0 for the
// frames without a chosen equinox, the exact epoch of a B or J preset
// (epochText), else julianDate.
double EquinoxEpochJulianDate(ReferenceFrame frame, double julianDate, std::string_view epochText);

// Where stars with motion are moved to unless told: the output equinox's
// epoch, or for ICRS and Galactic output the epoch they were observed at.
double DefaultAtJulianDate(ReferenceFrame toFrame, double toJulianDate, std::string_view toEpochText,
                           double observedJulianDate);

}  // namespace orvanta
