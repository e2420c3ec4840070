#include "core/frames/MotionConversion.h"

#include <cmath>

#include <erfam.h>

#include "core/epochs/ExactEpochs.h"
#include "core/frames/AngleUnits.h"

namespace orvanta {
namespace {

constexpr double kMasPerArcsec = 1000;
// FK4 motions count tropical years; eraPmsafe counts Julian ones.
constexpr double kJulianPerTropicalYear = 365.25 / 365.242198781;

bool IsFk(ReferenceFrame frame) { return frame == ReferenceFrame::FK5 || frame == ReferenceFrame::FK4; }

FramedEpoch SpaceSide(bool fk) {
  return fk ? FramedEpoch{ReferenceFrame::FK5, kJ2000JulianDate} : FramedEpoch{ReferenceFrame::ICRS};
}

double B1950JulianDate() { return BesselianEpochJulianDate(kB1950BesselianYear); }

// The motion as a vector across the sky, turned with the position: the
// tangent directions of RA and Dec at the position carry μα cos δ and μδ.
void RotateMotion(const Rotation& rotation, double& ra, double& dec, double& pmRa, double& pmDec) {
  const double cosDec = std::cos(dec);
  const double sinDec = std::sin(dec);
  const double cosRa = std::cos(ra);
  const double sinRa = std::sin(ra);
  const double pmRaCosDec = pmRa * cosDec;
  const double position[3] = {cosRa * cosDec, sinRa * cosDec, sinDec};
  const double velocity[3] = {-sinRa * pmRaCosDec - sinDec * cosRa * pmDec,
                              cosRa * pmRaCosDec - sinDec * sinRa * pmDec, cosDec * pmDec};
  double turned[3];
  double turnedVelocity[3];
  rotation.apply(position, turned);
  rotation.apply(velocity, turnedVelocity);
  eraC2s(turned, &ra, &dec);
  const double cosNew = std::cos(dec);
  const double sinNew = std::sin(dec);
  const double cosNewRa = std::cos(ra);
  const double sinNewRa = std::sin(ra);
  const double eastward = -sinNewRa * turnedVelocity[0] + cosNewRa * turnedVelocity[1];
  pmDec = -sinNew * cosNewRa * turnedVelocity[0] - sinNew * sinNewRa * turnedVelocity[1] +
          cosNew * turnedVelocity[2];
  pmRa = cosNew == 0 ? 0 : eastward / cosNew;
}

// The bias-precession-nutation matrix of the date, then the equation of the
// origins: from the intermediate origin to the true equinox.
Rotation TrueEquinoxOfDate(const FrameLeg& leg) {
  Rotation rotation;
  eraCr(const_cast<double(*)[3]>(leg.astrometry().bpn), rotation.matrix);
  eraRz(leg.equationOfOrigins(), rotation.matrix);
  return rotation;
}

// A side already in its space's axes takes no rotation at all, not even one
// that multiplies out to the identity within rounding.
Rotation Between(const FramedEpoch& from, const FramedEpoch& to) {
  if (SameFramedEpoch(from, to)) return {};
  return FrameLeg(to).fromIcrs().after(FrameLeg(from).toIcrs());
}

}  // namespace

MotionConversion::MotionConversion(const FramedEpoch& from, const FramedEpoch& to, double observedJulianDate,
                                   double atJulianDate, bool motionWanted)
    : fromSide(from),
      toSide(to),
      fromLeg(from),
      toLeg(to),
      inSpace(IsFk(from.frame) ? Space::Fk5J2000 : Space::Icrs),
      outSpace(IsFk(to.frame) ? Space::Fk5J2000 : Space::Icrs),
      inRotation(Between(from, SpaceSide(IsFk(from.frame)))),
      outRotation(Between(SpaceSide(IsFk(to.frame)), to)),
      trueEquinoxOfDate(TrueEquinoxOfDate(toLeg)),
      inTurns(!SameFramedEpoch(from, SpaceSide(IsFk(from.frame)))),
      outTurns(!SameFramedEpoch(to, SpaceSide(IsFk(to.frame)))),
      observedJulianDate(observedJulianDate),
      atJulianDate(atJulianDate),
      motionWanted(motionWanted) {}

namespace {

// The star moved from one epoch to another along its space motion.
template <typename Star>
Star Moved(const Star& star, double fromJulianDate, double toJulianDate, double motionScale = 1) {
  if (fromJulianDate == toJulianDate) return star;
  Star moved = star;
  eraPmsafe(star.ra, star.dec, star.pmRa * motionScale, star.pmDec * motionScale, star.parallaxArcsec,
            star.radialVelocity, fromJulianDate, 0, toJulianDate, 0, &moved.ra, &moved.dec, &moved.pmRa,
            &moved.pmDec, &moved.parallaxArcsec, &moved.radialVelocity);
  moved.pmRa /= motionScale;
  moved.pmDec /= motionScale;
  return moved;
}

}  // namespace

// The star in its space's axes, and the epoch it then holds at.
MotionConversion::Star MotionConversion::Enter(Star star, double& epochJulianDate) const {
  epochJulianDate = observedJulianDate;
  if (fromSide.frame == ReferenceFrame::FK4) {
    const Star b1950 = Moved(star, observedJulianDate, B1950JulianDate(), kJulianPerTropicalYear);
    eraFk425(b1950.ra, b1950.dec, b1950.pmRa, b1950.pmDec, b1950.parallaxArcsec, b1950.radialVelocity,
             &star.ra, &star.dec, &star.pmRa, &star.pmDec, &star.parallaxArcsec, &star.radialVelocity);
    epochJulianDate = kJ2000JulianDate;
    return star;
  }
  if (fromSide.frame == ReferenceFrame::Apparent) {
    const double cirsRa = star.ra + fromLeg.equationOfOrigins();
    eraAticq(cirsRa, star.dec, const_cast<eraASTROM*>(&fromLeg.astrometry()), &star.ra, &star.dec);
    return star;
  }
  if (inTurns) RotateMotion(inRotation, star.ra, star.dec, star.pmRa, star.pmDec);
  return star;
}

// Between FK5 J2000.0 and ICRS, at J2000.0.
MotionConversion::Star MotionConversion::Cross(const Star& star) const {
  Star crossed = star;
  const auto convert = inSpace == Space::Fk5J2000 ? eraFk52h : eraH2fk5;
  convert(star.ra, star.dec, star.pmRa, star.pmDec, star.parallaxArcsec, star.radialVelocity, &crossed.ra,
          &crossed.dec, &crossed.pmRa, &crossed.pmDec, &crossed.parallaxArcsec, &crossed.radialVelocity);
  return crossed;
}

MotionConversion::Star MotionConversion::Leave(Star star, double epochJulianDate) const {
  if (toSide.frame == ReferenceFrame::FK4) {
    const Star j2000 = Moved(star, epochJulianDate, kJ2000JulianDate);
    eraFk524(j2000.ra, j2000.dec, j2000.pmRa, j2000.pmDec, j2000.parallaxArcsec, j2000.radialVelocity,
             &star.ra, &star.dec, &star.pmRa, &star.pmDec, &star.parallaxArcsec, &star.radialVelocity);
    return Moved(star, B1950JulianDate(), atJulianDate, kJulianPerTropicalYear);
  }
  if (toSide.frame == ReferenceFrame::Apparent)
    return Apparent(Moved(star, epochJulianDate, kJ2000JulianDate));
  star = Moved(star, epochJulianDate, atJulianDate);
  if (outTurns) RotateMotion(outRotation, star.ra, star.dec, star.pmRa, star.pmDec);
  return star;
}

// The apparent place of a star at J2000.0 in ICRS; its motion, as on the
// date, turned to the true equator and equinox of the date.
MotionConversion::Star MotionConversion::Apparent(const Star& j2000) const {
  const eraASTROM& astrom = toLeg.astrometry();
  Star onDate = j2000;
  if (motionWanted) {
    onDate = Moved(j2000, kJ2000JulianDate, toSide.julianDate);
    RotateMotion(trueEquinoxOfDate, onDate.ra, onDate.dec, onDate.pmRa, onDate.pmDec);
  }
  double cirsRa = 0;
  eraAtciq(j2000.ra, j2000.dec, j2000.pmRa, j2000.pmDec, j2000.parallaxArcsec, j2000.radialVelocity,
           const_cast<eraASTROM*>(&astrom), &cirsRa, &onDate.dec);
  onDate.ra = cirsRa - toLeg.equationOfOrigins();
  return onDate;
}

MovedPosition MotionConversion::apply(const Pair& position, const StarMotion& motion) const {
  const double masToRadians = ERFA_DMAS2R;
  Star star{position.Left * kRadiansPerHour,
            position.Right * kRadiansPerDegree,
            0,
            motion.pmDecMasPerYear * masToRadians,
            motion.parallaxMas / kMasPerArcsec,
            motion.radialVelocityKmPerSecond};
  const double cosDec = std::cos(star.dec);
  star.pmRa = cosDec == 0 ? 0 : motion.pmRaCosDecMasPerYear * masToRadians / cosDec;
  double epoch = 0;
  star = Enter(star, epoch);
  if (inSpace != outSpace) {
    star = Cross(Moved(star, epoch, kJ2000JulianDate));
    epoch = kJ2000JulianDate;
  }
  star = Leave(star, epoch);
  MovedPosition moved;
  moved.position.Left = eraAnp(star.ra) / kRadiansPerHour;
  moved.position.Right = star.dec / kRadiansPerDegree;
  moved.motion = {star.pmRa * std::cos(star.dec) / masToRadians, star.pmDec / masToRadians,
                  star.parallaxArcsec * kMasPerArcsec, star.radialVelocity};
  return moved;
}

}  // namespace orvanta
