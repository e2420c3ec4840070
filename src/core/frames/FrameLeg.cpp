// Frames through ERFA (the IAU SOFA algorithms): FK4 to FK5 after Standish
// (1982) and Aoki et al. (1983); the FK5 to Hipparcos/ICRS frame tie after
// Feissel & Mignard (1998); the Galactic system of Blaauw et al. (1960) in the ICRS
// realisation of the Hipparcos catalogue (ESA 1997); the mean ecliptic and
// equinox of date of the IAU 2006 precession (Capitaine et al. 2003). FK5
// equinoxes precess with the program's own IAU 1976 angles (Precession).
#include "core/frames/FrameLeg.h"

#include "core/epochs/ExactEpochs.h"

#include <erfa.h>
#include <erfam.h>

namespace orvanta {
namespace {

// FK5 J2000.0 to ICRS: the frame tie, without spin.
Rotation Fk5J2000ToIcrs() {
  Rotation tie;
  double spinRadiansPerYear[3];
  eraFk5hip(tie.matrix, spinRadiansPerYear);
  return tie;
}

// FK5 between an equinox and J2000.0 with the program's own IAU 1976
// precession, each way with its own angles as FK5 to FK5 does, so that a
// chain through another frame lands where the precession alone would put
// it. At J2000.0 itself the rotation is the identity, exactly.
Rotation Fk5Precession(double fromJulianDate, double toJulianDate) {
  Rotation precession;
  if (fromJulianDate != toJulianDate)
    Precession(fromJulianDate, toJulianDate).rotationMatrix(precession.matrix);
  return precession;
}

// The rotation eraG2icrs applies, read off once from the images of the
// Galactic axes (to about 1e-16 radians), so that a whole chain of frames is
// one matrix.
Rotation GalacticToIcrs() {
  const double axisLongitude[3] = {0, ERFA_DPI / 2, 0};
  const double axisLatitude[3] = {0, 0, ERFA_DPI / 2};
  Rotation rotation;
  for (int axis = 0; axis < 3; ++axis) {
    double raRadians = 0;
    double decRadians = 0;
    eraG2icrs(axisLongitude[axis], axisLatitude[axis], &raRadians, &decRadians);
    double image[3];
    eraS2c(raRadians, decRadians, image);
    for (int row = 0; row < 3; ++row) rotation.matrix[row][axis] = image[row];
  }
  return rotation;
}

// eraEcm06 gives ICRS to the mean ecliptic and equinox of the date.
Rotation EclipticToIcrs(double equinoxJulianDate) {
  Rotation icrsToEcliptic;
  eraEcm06(equinoxJulianDate, 0, icrsToEcliptic.matrix);
  return icrsToEcliptic.transposed();
}

Rotation AxesToIcrs(const FramedEpoch& side) {
  switch (side.frame) {
    case ReferenceFrame::FK5:
      return Fk5J2000ToIcrs().after(Fk5Precession(side.julianDate, kJ2000JulianDate));
    case ReferenceFrame::FK4:
      return Fk5J2000ToIcrs();
    case ReferenceFrame::ICRS:
    case ReferenceFrame::Apparent:
      return {};
    case ReferenceFrame::Galactic:
      return GalacticToIcrs();
    case ReferenceFrame::Ecliptic:
      return EclipticToIcrs(side.julianDate);
  }
  return {};
}

Rotation IcrsToAxes(const FramedEpoch& side) {
  if (side.frame == ReferenceFrame::FK5)
    return Fk5Precession(kJ2000JulianDate, side.julianDate).after(Fk5J2000ToIcrs().transposed());
  return AxesToIcrs(side).transposed();
}

}  // namespace

FrameLeg::FrameLeg(const FramedEpoch& side)
    : frame(side.frame),
      observedBesselianYear(side.observedBesselianYear),
      toIcrsRotation(AxesToIcrs(side)),
      fromIcrsRotation(IcrsToAxes(side)) {
  // The date is taken as TDB; TT differs from it by under 2 ms.
  if (frame == ReferenceFrame::Apparent) eraApci13(side.julianDate, 0, &astrom, &equationOfOriginsRadians);
}

void FrameLeg::Fk4ToFk5J2000(double& raRadians, double& decRadians) const {
  const double fk4Ra = raRadians;
  const double fk4Dec = decRadians;
  eraFk45z(fk4Ra, fk4Dec, observedBesselianYear, &raRadians, &decRadians);
}

void FrameLeg::Fk5J2000ToFk4(double& raRadians, double& decRadians) const {
  const double fk5Ra = raRadians;
  const double fk5Dec = decRadians;
  double raRateRadiansPerYear = 0;
  double decRateRadiansPerYear = 0;
  eraFk54z(fk5Ra, fk5Dec, observedBesselianYear, &raRadians, &decRadians, &raRateRadiansPerYear,
           &decRateRadiansPerYear);
}

void FrameLeg::ApparentToIcrs(double& raRadians, double& decRadians) const {
  const double cirsRa = raRadians + equationOfOriginsRadians;
  const double cirsDec = decRadians;
  eraAticq(cirsRa, cirsDec, const_cast<eraASTROM*>(&astrom), &raRadians, &decRadians);
}

void FrameLeg::IcrsToApparent(double& raRadians, double& decRadians) const {
  const double icrsRa = raRadians;
  const double icrsDec = decRadians;
  double cirsRa = 0;
  eraAtciqz(icrsRa, icrsDec, const_cast<eraASTROM*>(&astrom), &cirsRa, &decRadians);
  raRadians = eraAnpm(cirsRa - equationOfOriginsRadians);
}

}  // namespace orvanta
