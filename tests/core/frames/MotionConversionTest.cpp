/*
 * Checks MotionConversion, which carries a star's position and motion from one framed epoch to
 * another, against ERFA's star routines called step by step. Each case pairs a MotionConversion
 * built from two framed epochs, the epoch the input belongs to and the epoch wanted, with a lambda
 * that takes the same star the same way through ERFA in ERFA's units. The first test compares
 * positions for every case and, except for Apparent targets, motions and parallax too. The later
 * tests check that a rotation keeps a motion's size, that Apparent motion matches ERFA's NPB
 * matrix, and that FrameConversion without motion matches eraAtciqz and eraAticq.
 */
#include "core/frames/MotionConversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <erfa.h>
#include <erfam.h>
#include <functional>
#include <string>
#include <vector>

#include "core/epochs/ExactEpochs.h"
#include "core/frames/FrameConversion.h"

// Every expected value comes from ERFA called directly, step for step as a
// user of ERFA would take a star from one place to the other.
namespace orvanta {
namespace {

// ERFA_DR2AS is arcseconds per radian, so this is about 2.06e8 mas per radian.
constexpr double kMasPerRadian = ERFA_DR2AS * 1000;
// 24 hours span 2π radians, so hours times this give radians.
constexpr double kRadiansPerHour = ERFA_D2PI / 24;
// eraPmsafe itself, for a star without parallax (placed 10 Mpc away),
// answers a change in the last bit of the motion with up to 0.0005 mas.
constexpr double kToleranceMas = 1e-3;
// Tolerance for motion components in mas a year and parallax in mas, ten times tighter than for
// positions.
constexpr double kMotionToleranceMas = 1e-4;
// B1950.0 as a Julian date: the equinox and epoch of the FK4 case.
const double kB1950 = BesselianEpochJulianDate(kB1950BesselianYear);

// ERFA's own units: dRA/dt and dDec/dt in radians a year, parallax in arcseconds.
struct ErfaStar {
  // pmRa is dRA/dt with no cos(dec) factor, and rv is ERFA's km/s.
  double ra, dec, pmRa, pmDec, parallax, rv;
};

// Moves a star along its space motion from one Julian date to another, each passed whole with a
// zero second part.
ErfaStar Pmsafe(const ErfaStar& s, double from, double to) {
  ErfaStar out{};
  eraPmsafe(s.ra, s.dec, s.pmRa, s.pmDec, s.parallax, s.rv, from, 0, to, 0, &out.ra, &out.dec, &out.pmRa,
            &out.pmDec, &out.parallax, &out.rv);
  return out;
}

// eraH2fk5 turns ICRS into FK5 J2000.0 but keeps the epoch, so a star observed at another epoch is
// first moved with Pmsafe.
ErfaStar IcrsToFk5(const ErfaStar& s) {
  ErfaStar out{};
  eraH2fk5(s.ra, s.dec, s.pmRa, s.pmDec, s.parallax, s.rv, &out.ra, &out.dec, &out.pmRa, &out.pmDec,
           &out.parallax, &out.rv);
  return out;
}

// eraFk425 changes both equinox and epoch from B1950.0 to J2000.0 in one call, so the FK4 case
// needs no Pmsafe step.
ErfaStar Fk4ToFk5(const ErfaStar& s) {
  ErfaStar out{};
  eraFk425(s.ra, s.dec, s.pmRa, s.pmDec, s.parallax, s.rv, &out.ra, &out.dec, &out.pmRa, &out.pmDec,
           &out.parallax, &out.rv);
  return out;
}

// eraApci13 gives the date's star-independent parameters and the equation of the origins; eraAtciq
// measures RA from the CIO, so subtracting eo moves it to the equinox and eraAnp brings it back
// into 0 to 2π.
ErfaStar IcrsToApparent(const ErfaStar& s, double date) {
  eraASTROM astrom;
  double eo = 0;
  eraApci13(date, 0, &astrom, &eo);
  // Starting from the input keeps its motion fields, which are never compared for Apparent
  // targets.
  ErfaStar out = s;
  eraAtciq(s.ra, s.dec, s.pmRa, s.pmDec, s.parallax, s.rv, &astrom, &out.ra, &out.dec);
  out.ra = eraAnp(out.ra - eo);
  return out;
}

// observed is the epoch the input position belongs to, at the epoch the result must be for, and
// erfa the reference path.
struct MotionCase {
  std::string name;
  FramedEpoch from;
  FramedEpoch to;
  double observed;
  double at;
  std::function<ErfaStar(const ErfaStar&)> erfa;
};

const double kJ2016 = JulianEpochJulianDate(2016.0);
// Date of the Apparent frame, used as its equinox and as the target epoch.
const double kApparentDate = 2460676.5;  // 2025-01-01

std::vector<MotionCase> Cases() {
  const FramedEpoch fk5J2000{ReferenceFrame::FK5, kJ2000JulianDate};
  const FramedEpoch icrs{ReferenceFrame::ICRS};
  const FramedEpoch fk4{ReferenceFrame::FK4, kB1950};
  const FramedEpoch apparent{ReferenceFrame::Apparent, kApparentDate};
  const double j2040 = JulianEpochJulianDate(2040.0);
  // Fk5AtAnotherEpoch keeps the frame and only moves the star 40 years; the ICRS J2016 cases move
  // to J2000.0 before ERFA's frame step.
  return {
      {"Fk5AtAnotherEpoch", fk5J2000, fk5J2000, kJ2000JulianDate, j2040,
       [=](const ErfaStar& s) { return Pmsafe(s, kJ2000JulianDate, j2040); }},
      {"IcrsJ2016ToFk5J2000", icrs, fk5J2000, kJ2016, kJ2000JulianDate,
       [=](const ErfaStar& s) { return IcrsToFk5(Pmsafe(s, kJ2016, kJ2000JulianDate)); }},
      {"Fk4B1950ToFk5J2000", fk4, fk5J2000, kB1950, kJ2000JulianDate,
       [](const ErfaStar& s) { return Fk4ToFk5(s); }},
      {"IcrsToApparent", icrs, apparent, kJ2000JulianDate, kApparentDate,
       [=](const ErfaStar& s) { return IcrsToApparent(s, kApparentDate); }},
      {"IcrsJ2016ToApparent", icrs, apparent, kJ2016, kApparentDate,
       [=](const ErfaStar& s) { return IcrsToApparent(Pmsafe(s, kJ2016, kJ2000JulianDate), kApparentDate); }},
  };
}

// A near star with a large motion, one with no parallax, one near the pole.
const ErfaStar kStars[] = {
    {4.0, -0.6, 5e-8, -3e-8, 0.55, 20.0},
    {1.2, 0.4, 1e-9, 2e-9, 0.0, 0.0},
    {0.3, 1.52, -2e-8, 4e-9, 0.01, -80.0},
};

// eraSeps takes the two positions as spherical angles directly.
double SeparationMas(double ra1, double dec1, double ra2, double dec2) {
  return eraSeps(ra1, dec1, ra2, dec2) * kMasPerRadian;
}

TEST(MotionConversionTest, MovesStarsAsErfaDoes) {
  for (const MotionCase& c : Cases()) {
    const MotionConversion conversion(c.from, c.to, c.observed, c.at);
    for (const ErfaStar& star : kStars) {
      // ERFA units to StarMotion: for the first star 5e-8 rad a year times about 2.06e8 mas per
      // radian is 10.31, times cos(-0.6) ≈ 0.825 gives about 8.51 mas a year; parallax 0.55 arcsec
      // becomes 550 mas.
      const StarMotion motion{star.pmRa * std::cos(star.dec) * kMasPerRadian, star.pmDec * kMasPerRadian,
                              star.parallax * 1000, star.rv};
      const MovedPosition moved =
          conversion.apply({star.ra / kRadiansPerHour, star.dec * 180 / ERFA_DPI}, motion);
      const ErfaStar expected = c.erfa(star);
      EXPECT_LT(SeparationMas(moved.position.Left * kRadiansPerHour, moved.position.Right * ERFA_DPI / 180,
                              expected.ra, expected.dec),
                kToleranceMas)
          << c.name << " star at " << star.ra;
      // The reference for Apparent returns the input motion, so only the position is compared
      // here; ApparentMotionIsOnTheTrueEquator checks that motion.
      if (c.to.frame == ReferenceFrame::Apparent) continue;
      EXPECT_NEAR(moved.motion.pmDecMasPerYear, expected.pmDec * kMasPerRadian, kMotionToleranceMas)
          << c.name;
      // ERFA's pmRa is dRA/dt, so it takes the cos(dec) of the moved position before comparison.
      EXPECT_NEAR(moved.motion.pmRaCosDecMasPerYear, expected.pmRa * std::cos(expected.dec) * kMasPerRadian,
                  kMotionToleranceMas)
          << c.name;
      EXPECT_NEAR(moved.motion.parallaxMas, expected.parallax * 1000, kMotionToleranceMas) << c.name;
    }
  }
}

// A rotation between frames turns the motion with the position: its size
// stays, and going there and back gives it back.
TEST(MotionConversionTest, RotationsKeepTheMotionsSize) {
  const FramedEpoch icrs{ReferenceFrame::ICRS};
  const FramedEpoch galactic{ReferenceFrame::Galactic};
  // Equal observed and target epochs leave the star where it is, so only the frame rotation acts.
  const MotionConversion there(icrs, galactic, kJ2000JulianDate, kJ2000JulianDate);
  const MotionConversion back(galactic, icrs, kJ2000JulianDate, kJ2000JulianDate);
  const StarMotion motion{30, -40, 2, 10};
  const Pair position{7.5, 20};
  const MovedPosition galacticStar = there.apply(position, motion);
  // The motion (30, -40) has size √(900 + 1600) = 50 mas a year.
  EXPECT_NEAR(std::hypot(galacticStar.motion.pmRaCosDecMasPerYear, galacticStar.motion.pmDecMasPerYear), 50,
              1e-9);
  const MovedPosition returned = back.apply(galacticStar.position, galacticStar.motion);
  EXPECT_NEAR(returned.position.Left, position.Left, 1e-12);
  EXPECT_NEAR(returned.position.Right, position.Right, 1e-12);
  EXPECT_NEAR(returned.motion.pmRaCosDecMasPerYear, 30, 1e-9);
  EXPECT_NEAR(returned.motion.pmDecMasPerYear, -40, 1e-9);
}

// An Apparent star's motion is its motion on the date, turned to the true
// equator and equinox: ERFA's classical NPB matrix (eraPnm06a) turns the
// tangent vector the same way.
TEST(MotionConversionTest, ApparentMotionIsOnTheTrueEquator) {
  const MotionConversion conversion(FramedEpoch{ReferenceFrame::ICRS},
                                    FramedEpoch{ReferenceFrame::Apparent, kApparentDate}, kJ2000JulianDate,
                                    kApparentDate);
  for (const ErfaStar& star : kStars) {
    const StarMotion motion{star.pmRa * std::cos(star.dec) * kMasPerRadian, star.pmDec * kMasPerRadian,
                            star.parallax * 1000, star.rv};
    const MovedPosition moved =
        conversion.apply({star.ra / kRadiansPerHour, star.dec * 180 / ERFA_DPI}, motion);
    // The reference motion is the star moved to the date, then its tangent vector turned by the
    // NPB matrix.
    const ErfaStar onDate = Pmsafe(star, kJ2000JulianDate, kApparentDate);
    double pv[2][3];
    // Unit distance and zero radial rate leave a purely tangent velocity, so r and rd from eraPv2s
    // are not used.
    eraS2pv(onDate.ra, onDate.dec, 1, onDate.pmRa, onDate.pmDec, 0, pv);
    double npb[3][3];
    eraPnm06a(kApparentDate, 0, npb);
    double turned[2][3];
    eraRxpv(npb, pv, turned);
    double ra = 0, dec = 0, r = 0, pmRa = 0, pmDec = 0, rd = 0;
    eraPv2s(turned, &ra, &dec, &r, &pmRa, &pmDec, &rd);
    // eraPv2s also gives dRA/dt, so it is scaled by cos(dec) as in MovesStarsAsErfaDoes.
    EXPECT_NEAR(moved.motion.pmRaCosDecMasPerYear, pmRa * std::cos(dec) * kMasPerRadian, 1e-3);
    EXPECT_NEAR(moved.motion.pmDecMasPerYear, pmDec * kMasPerRadian, 1e-3);
  }
}

// Without motion an Apparent leg is ERFA's eraAtciqz, and back eraAticq.
TEST(MotionConversionTest, ApparentFrameWithoutMotionIsErfas) {
  eraASTROM astrom;
  double eo = 0;
  eraApci13(kApparentDate, 0, &astrom, &eo);
  const FrameConversion there(FramedEpoch{ReferenceFrame::ICRS},
                              FramedEpoch{ReferenceFrame::Apparent, kApparentDate});
  const FrameConversion back(FramedEpoch{ReferenceFrame::Apparent, kApparentDate},
                             FramedEpoch{ReferenceFrame::ICRS});
  for (const ErfaStar& star : kStars) {
    double ri = 0;
    double di = 0;
    // eraAtciqz is the zero-motion, zero-parallax form of eraAtciq; its RA is again shifted by eo
    // to the equinox.
    eraAtciqz(star.ra, star.dec, &astrom, &ri, &di);
    const Pair apparent = there.apply({star.ra / kRadiansPerHour, star.dec * 180 / ERFA_DPI});
    EXPECT_LT(
        SeparationMas(apparent.Left * kRadiansPerHour, apparent.Right * ERFA_DPI / 180, eraAnp(ri - eo), di),
        kToleranceMas);
    // Going back must return the starting ICRS place within 0.001 mas.
    const Pair icrs = back.apply(apparent);
    EXPECT_LT(SeparationMas(icrs.Left * kRadiansPerHour, icrs.Right * ERFA_DPI / 180, star.ra, star.dec),
              1e-3);
  }
}

}  // namespace
}  // namespace orvanta
