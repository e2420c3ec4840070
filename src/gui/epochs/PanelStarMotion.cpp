/*
 * Takes the input panel's equinox Julian date as the stars' starting epoch and passes it, with the
 * output panel's frame, epoch and preset row, to choose the target date.
 */
#include "gui/epochs/PanelStarMotion.h"

#include "core/frames/MotionEpochs.h"
#include "gui/epochs/EpochSelector.h"

namespace orvanta {

void MoveStarsAsPanelsSay(CoordinateConverter& converter, const EpochSelector& from,
                          const EpochSelector& to) {
  const double observed = EquinoxEpochJulianDate(from.frame(), from.epochJulian(), from.presetRow());
  converter.MoveStars(observed, DefaultAtJulianDate(to.frame(), to.epochJulian(), to.presetRow(), observed));
}

}  // namespace orvanta
