#pragma once

#include "core/epochs/Precession.h"
#include "core/frames/FrameLeg.h"
#include "core/frames/FramedEpoch.h"
#include "core/frames/StarMotion.h"

namespace orvanta {

// A position and its motion after a conversion with space motion.
struct MovedPosition {
  Pair position;  // Left in hours, Right in degrees, as FrameConversion gives them
  StarMotion motion;
};

// A conversion between two framed epochs for stars that move: the input
// positions hold at observedJulianDate, the output ones at atJulianDate.
// Stars move in FK5 J2000.0 (FK5 and FK4 on both sides) or in ICRS (any
// other pair) with ERFA's eraPmsafe, safe for zero parallax and large
// motions; FK4 enters and leaves through eraFk425 and eraFk524 (epoch
// B1950.0, moved there in FK4 first from any other epoch), and FK5 and ICRS
// meet at J2000.0 through eraFk52h and eraH2fk5, spin included. An Apparent
// output is the star moved to J2000.0 in ICRS, then eraAtciq for its date,
// which moves it on to that date with the parallax (the epoch asked for
// does not count there); its motion is the one on that date, turned to the
// true equator and equinox. Other frames are rotations, which turn the
// motion along with the position.
class MotionConversion {
public:
  // Without motionWanted an Apparent output leaves the motion as it was
  // (the apparent place is the same): working it out costs as much again.
  MotionConversion(const FramedEpoch& from, const FramedEpoch& to, double observedJulianDate,
                   double atJulianDate, bool motionWanted = true);

  MovedPosition apply(const Pair& position, const StarMotion& motion) const;

private:
  // ERFA's units: radians, dRA/dt and dDec/dt in radians a year, parallax
  // in arcseconds.
  struct Star {
    double ra;
    double dec;
    double pmRa;
    double pmDec;
    double parallaxArcsec;
    double radialVelocity;
  };
  enum class Space { Fk5J2000, Icrs };

  Star Enter(Star star, double& epochJulianDate) const;
  Star Cross(const Star& star) const;
  Star Leave(Star star, double epochJulianDate) const;
  Star Apparent(const Star& j2000) const;

  FramedEpoch fromSide;
  FramedEpoch toSide;
  FrameLeg fromLeg;
  FrameLeg toLeg;
  Space inSpace;
  Space outSpace;
  Rotation inRotation;         // the input axes to inSpace's
  Rotation outRotation;        // outSpace's axes to the output's
  Rotation trueEquinoxOfDate;  // ICRS axes to an Apparent output's true equator and equinox
  bool inTurns;
  bool outTurns;
  double observedJulianDate;
  double atJulianDate;
  bool motionWanted;
};

}  // namespace orvanta
