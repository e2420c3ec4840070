#pragma once

#include "core/epochs/Precession.h"
#include "core/frames/FrameLeg.h"
#include "core/frames/FramedEpoch.h"

namespace orvanta {

// A conversion between two framed epochs through ICRS: the input side's
// leg, the one rotation from its axes to the output side's (both legs'
// rotations through ICRS, multiplied out once), and the output side's leg
// (see FrameLeg). RA and longitudes come back in [0, 24] hours, Dec and
// latitudes in [-90, +90] degrees; NaN inputs give NaN components.
class FrameConversion {
public:
  FrameConversion(const FramedEpoch& from, const FramedEpoch& to);

  Pair apply(const Pair& position) const {
    double vector[3];
    double rotated[3];
    fromLeg.ToVector(position, vector);
    rotation.apply(vector, rotated);
    return toLeg.FromVector(rotated);
  }

private:
  FrameLeg fromLeg;
  FrameLeg toLeg;
  Rotation rotation;  // the input leg's axes to the output leg's
};

}  // namespace orvanta
