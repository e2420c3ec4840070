#pragma once

#include <erfa.h>

#include "core/epochs/Precession.h"
#include "core/frames/AngleUnits.h"
#include "core/frames/FramedEpoch.h"
#include "core/frames/Rotation.h"
#include "core/frames/SphericalVector.h"

namespace orvanta {

// One side of a conversion between frames: how its positions become unit
// vectors and back, and the fixed rotations between those vectors' axes and
// ICRS, the hub every conversion between frames passes through. Whatever does not
// depend on the position is worked out once, here.
//
// Every frame but FK4 is a plain rotation of ICRS: its vectors are in its
// own axes. FK4 positions are first taken to FK5 J2000.0 (ERFA's eraFk45z,
// E-terms removed, zero proper motion in FK5), whose axes its vectors then
// use. Apparent positions are taken to ICRS by ERFA's quick transforms with
// the star-independent parameters worked out once for the leg's date
// (eraApci13; eraAticq and eraAtciqz), their RA counted from the true
// equinox (the equation of the origins). A frame whose step is not a
// rotation (FK4 and Apparent here) does it in ToVector
// and FromVector; constants such a step needs belong to the leg.
class FrameLeg {
public:
  explicit FrameLeg(const FramedEpoch& side);

  // Pair: Left in hours (a longitude counts 15° to the hour), Right in degrees.
  void ToVector(const Pair& position, double vector[3]) const {
    double longitudeRadians = position.Left * kRadiansPerHour;
    double latitudeRadians = position.Right * kRadiansPerDegree;
    if (frame == ReferenceFrame::FK4) Fk4ToFk5J2000(longitudeRadians, latitudeRadians);
    if (frame == ReferenceFrame::Apparent) ApparentToIcrs(longitudeRadians, latitudeRadians);
    SphericalToVector(longitudeRadians, latitudeRadians, vector);
  }

  // Left comes back in [0, 24] hours, Right in [-90, +90] degrees.
  Pair FromVector(const double vector[3]) const {
    double longitudeRadians = 0;
    double latitudeRadians = 0;
    VectorToSpherical(vector, longitudeRadians, latitudeRadians);
    if (frame == ReferenceFrame::FK4) Fk5J2000ToFk4(longitudeRadians, latitudeRadians);
    if (frame == ReferenceFrame::Apparent) IcrsToApparent(longitudeRadians, latitudeRadians);
    return {NormalisedLongitude(longitudeRadians) * kHoursPerRadian, latitudeRadians * kDegreesPerRadian};
  }

  const Rotation& toIcrs() const { return toIcrsRotation; }
  const Rotation& fromIcrs() const { return fromIcrsRotation; }

  // ERFA's star-independent parameters for an Apparent leg's date, and the
  // equation of the origins (radians) that takes its CIRS RA to the true
  // equinox's.
  const eraASTROM& astrometry() const { return astrom; }
  double equationOfOrigins() const { return equationOfOriginsRadians; }

private:
  void Fk4ToFk5J2000(double& raRadians, double& decRadians) const;
  void Fk5J2000ToFk4(double& raRadians, double& decRadians) const;
  void ApparentToIcrs(double& raRadians, double& decRadians) const;
  void IcrsToApparent(double& raRadians, double& decRadians) const;

  ReferenceFrame frame;
  double observedBesselianYear;
  Rotation toIcrsRotation;
  Rotation fromIcrsRotation;
  eraASTROM astrom{};
  double equationOfOriginsRadians = 0;
};

}  // namespace orvanta
