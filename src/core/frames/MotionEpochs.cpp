/*
 * Chooses the Julian dates that stars with motion are taken from and moved to, from a side's
 * frame, stored date and epoch text.
 */
#include "core/frames/MotionEpochs.h"

#include "core/epochs/EpochPresets.h"
#include "core/epochs/ExactEpochs.h"

namespace orvanta {

double EquinoxEpochJulianDate(ReferenceFrame frame, double julianDate, std::string_view epochText) {
  if (frame == ReferenceFrame::FK4) return BesselianEpochJulianDate(kB1950BesselianYear);
  if (!HasChosenEquinox(frame)) return kJ2000JulianDate;
  // A recognised preset takes precedence over the stored julianDate.
  const auto exact = PresetEpochJulianDate(epochText, EpochReckoning::ExactEpochs);
  return exact ? *exact : julianDate;
}

double DefaultAtJulianDate(ReferenceFrame toFrame, double toJulianDate, std::string_view toEpochText,
                           double observedJulianDate) {
  // ICRS and Galactic keep the observation epoch; FK4 continues on and gets B1950.0.
  if (!HasChosenEquinox(toFrame) && toFrame != ReferenceFrame::FK4) return observedJulianDate;
  return EquinoxEpochJulianDate(toFrame, toJulianDate, toEpochText);
}

}  // namespace orvanta
