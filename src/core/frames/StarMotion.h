#pragma once

namespace orvanta {

// A star's space motion as catalogues give it: the proper motion in RA as
// μα cos δ and in Dec (mas per Julian year; per tropical year for FK4), the
// parallax (mas) and the radial velocity (km/s). All zero is no motion.
struct StarMotion {
  double pmRaCosDecMasPerYear = 0;
  double pmDecMasPerYear = 0;
  double parallaxMas = 0;
  double radialVelocityKmPerSecond = 0;

  bool any() const {
    return pmRaCosDecMasPerYear != 0 || pmDecMasPerYear != 0 || parallaxMas != 0 ||
           radialVelocityKmPerSecond != 0;
  }
};

}  // namespace orvanta
