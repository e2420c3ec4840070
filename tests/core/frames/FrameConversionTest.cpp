#include "core/frames/FrameConversion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <erfa.h>
#include <erfam.h>
#include <functional>
#include <iomanip>
#include <sstream>
#include <random>
#include <string>
#include <vector>

#include "core/epochs/ExactEpochs.h"

// Every expected value here comes from ERFA called directly, never through
// FrameConversion: eraFk45z / eraFk54z for FK4, eraFk5hz / eraHfk5z at
// J2000.0 for ICRS, eraPrec76 (the IAU 1976 angles with full constants) for
// FK5 equinoxes other than J2000.0, eraIcrs2g / eraG2icrs for Galactic and eraEqec06 /
// eraEceq06 for Ecliptic.
namespace orvanta {
namespace {

constexpr double kMilliarcsecondsPerRadian = ERFA_DR2AS * 1000;
constexpr double kRadiansPerHour = ERFA_D2PI / 24;
// Every chain is ERFA's own steps, so only rounding separates the two.
constexpr double kChainToleranceMas = 0.001;
// FK5 equinoxes precess with the program's IAU 1976 angles, whose arcsecond
// constant is truncated in the tenth digit: 1.1e-9 of the angles, 0.012 mas
// over two centuries.
constexpr double kFk5EquinoxChainToleranceMas = 0.02;

struct Radians {
  double ra;
  double dec;
};

using ErfaChain = std::function<Radians(Radians)>;

Radians ErfaFk4ToFk5(Radians fk4) {
  Radians fk5{};
  eraFk45z(fk4.ra, fk4.dec, kB1950BesselianYear, &fk5.ra, &fk5.dec);
  return fk5;
}

Radians ErfaFk5ToFk4(Radians fk5) {
  Radians fk4{};
  double raRate = 0;
  double decRate = 0;
  eraFk54z(fk5.ra, fk5.dec, kB1950BesselianYear, &fk4.ra, &fk4.dec, &raRate, &decRate);
  return fk4;
}

Radians ErfaFk5ToIcrs(Radians fk5) {
  Radians icrs{};
  eraFk5hz(fk5.ra, fk5.dec, ERFA_DJ00, 0, &icrs.ra, &icrs.dec);
  return icrs;
}

Radians ErfaIcrsToFk5(Radians icrs) {
  Radians fk5{};
  double raRate = 0;
  double decRate = 0;
  eraHfk5z(icrs.ra, icrs.dec, ERFA_DJ00, 0, &fk5.ra, &fk5.dec, &raRate, &decRate);
  return fk5;
}

Radians ErfaIcrsToGalactic(Radians icrs) {
  Radians galactic{};
  eraIcrs2g(icrs.ra, icrs.dec, &galactic.ra, &galactic.dec);
  return galactic;
}

Radians ErfaGalacticToIcrs(Radians galactic) {
  Radians icrs{};
  eraG2icrs(galactic.ra, galactic.dec, &icrs.ra, &icrs.dec);
  return icrs;
}

ErfaChain ErfaIcrsToEcliptic(double julianDate) {
  return [=](Radians icrs) {
    Radians ecliptic{};
    eraEqec06(julianDate, 0, icrs.ra, icrs.dec, &ecliptic.ra, &ecliptic.dec);
    return ecliptic;
  };
}

ErfaChain ErfaEclipticToIcrs(double julianDate) {
  return [=](Radians ecliptic) {
    Radians icrs{};
    eraEceq06(julianDate, 0, ecliptic.ra, ecliptic.dec, &icrs.ra, &icrs.dec);
    return icrs;
  };
}

// FK5 from the equinox of one Julian date to that of another.
ErfaChain ErfaPrecession(double fromJulianDate, double toJulianDate) {
  return [=](Radians position) {
    double zeta = 0, z = 0, theta = 0;
    eraPrec76(fromJulianDate, 0, toJulianDate, 0, &zeta, &z, &theta);
    double rotation[3][3];
    eraIr(rotation);
    eraRz(-zeta, rotation);
    eraRy(theta, rotation);
    eraRz(-z, rotation);
    double vector[3], rotated[3];
    eraS2c(position.ra, position.dec, vector);
    eraRxp(rotation, vector, rotated);
    Radians result{};
    eraC2s(rotated, &result.ra, &result.dec);
    return result;
  };
}

ErfaChain Then(ErfaChain first, ErfaChain second) {
  return [=](Radians position) { return second(first(position)); };
}

double SeparationMas(Radians a, Radians b) {
  double va[3], vb[3];
  eraS2c(a.ra, a.dec, va);
  eraS2c(b.ra, b.dec, vb);
  return eraSepp(va, vb) * kMilliarcsecondsPerRadian;
}

// Both poles, RA 0 and just below 24 h, points between, and a thousand
// positions spread evenly over the sphere (a fixed seed).
std::vector<Pair> Positions() {
  const double raHours[] = {0, 1e-9, 2.5, 6, 11.999, 13.7, 18, 23.5, 24 - 1e-9};
  const double decDegrees[] = {-90, -89.9999, -60, -23.4, -0.5, 0, 0.5, 30, 66.6, 89.9999, 90};
  std::vector<Pair> positions;
  for (double ra : raHours)
    for (double dec : decDegrees) positions.push_back({ra, dec});
  std::mt19937_64 random(27);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int i = 0; i < 1000; ++i)
    positions.push_back({unit(random) * 24, std::asin(2 * unit(random) - 1) * ERFA_DR2D});
  return positions;
}

struct ChainCase {
  std::string label;
  FramedEpoch from;
  FramedEpoch to;
  ErfaChain reference;
  double toleranceMas;
};

bool PrecessesFk5(const FramedEpoch& side) {
  return side.frame == ReferenceFrame::FK5 && side.julianDate != ERFA_DJ00;
}

// Each side's step to ICRS and back, as ERFA does it.
struct ErfaSide {
  std::string name;
  FramedEpoch side;
  ErfaChain toIcrs;
  ErfaChain fromIcrs;
};

std::vector<ErfaSide> Sides() {
  std::vector<ErfaSide> sides = {
      {"FK4", {ReferenceFrame::FK4, 0}, Then(ErfaFk4ToFk5, ErfaFk5ToIcrs), Then(ErfaIcrsToFk5, ErfaFk5ToFk4)},
      {"ICRS", {ReferenceFrame::ICRS, 0}, [](Radians p) { return p; }, [](Radians p) { return p; }},
      {"Galactic", {ReferenceFrame::Galactic, 0}, ErfaGalacticToIcrs, ErfaIcrsToGalactic},
  };
  for (const double year : {1800.0, 2000.0, 2050.0, 2200.0}) {
    const double equinox = JulianEpochJulianDate(year);
    const std::string epoch = " J" + std::to_string(static_cast<int>(year));
    sides.push_back({"FK5" + epoch,
                     {ReferenceFrame::FK5, equinox},
                     Then(ErfaPrecession(equinox, ERFA_DJ00), ErfaFk5ToIcrs),
                     Then(ErfaIcrsToFk5, ErfaPrecession(ERFA_DJ00, equinox))});
  }
  for (const double year : {1950.0, 2000.0, 2016.0}) {
    const double equinox = JulianEpochJulianDate(year);
    sides.push_back({"Ecliptic J" + std::to_string(static_cast<int>(year)),
                     {ReferenceFrame::Ecliptic, equinox},
                     ErfaEclipticToIcrs(equinox),
                     ErfaIcrsToEcliptic(equinox)});
  }
  return sides;
}

// Every pair of sides but FK5 to FK5, which is not a conversion between
// frames.
std::vector<ChainCase> Chains() {
  std::vector<ChainCase> chains;
  for (const ErfaSide& from : Sides())
    for (const ErfaSide& to : Sides()) {
      if (from.name == to.name) continue;
      if (from.side.frame == ReferenceFrame::FK5 && to.side.frame == ReferenceFrame::FK5) continue;
      const bool precesses = PrecessesFk5(from.side) || PrecessesFk5(to.side);
      chains.push_back({from.name + " -> " + to.name, from.side, to.side, Then(from.toIcrs, to.fromIcrs),
                        precesses ? kFk5EquinoxChainToleranceMas : kChainToleranceMas});
    }
  return chains;
}

TEST(FrameConversion, AgreesWithErfaOnEveryChain) {
  const std::vector<Pair> positions = Positions();
  double worstMas = 0;
  std::string worstChain;
  for (const ChainCase& chain : Chains()) {
    SCOPED_TRACE(chain.label);
    const FrameConversion conversion(chain.from, chain.to);
    double chainWorstMas = 0;
    for (const Pair& position : positions) {
      const Pair ours = conversion.apply(position);
      const Radians expected = chain.reference({position.Left * kRadiansPerHour, position.Right * ERFA_DD2R});
      const double separationMas =
          SeparationMas({ours.Left * kRadiansPerHour, ours.Right * ERFA_DD2R}, expected);
      chainWorstMas = std::max(chainWorstMas, separationMas);
      ASSERT_TRUE(ours.Left >= 0 && ours.Left <= 24 && std::abs(ours.Right) <= 90)
          << position.Left << " h, " << position.Right << " deg";
    }
    EXPECT_LE(chainWorstMas, chain.toleranceMas);
    if (chainWorstMas > worstMas) {
      worstMas = chainWorstMas;
      worstChain = chain.label;
    }
  }
  std::ostringstream worst;
  worst << std::setprecision(2) << worstMas;
  RecordProperty("worstSeparationMas", worst.str());
  RecordProperty("worstChain", worstChain);
}

// The observed epoch goes to ERFA as given.
TEST(FrameConversion, Fk4EpochOfObservationIsPassedOn) {
  const double observed = 1975.5;
  const FrameConversion conversion({ReferenceFrame::FK4, 0, observed},
                                   {ReferenceFrame::FK5, kJ2000JulianDate});
  const Pair position{14.2, -32.1};
  Radians expected{};
  eraFk45z(position.Left * kRadiansPerHour, position.Right * ERFA_DD2R, observed, &expected.ra,
           &expected.dec);
  const Pair ours = conversion.apply(position);
  EXPECT_LE(SeparationMas({ours.Left * kRadiansPerHour, ours.Right * ERFA_DD2R}, expected),
            kChainToleranceMas);
  EXPECT_GT(
      SeparationMas(expected, ErfaFk4ToFk5({position.Left * kRadiansPerHour, position.Right * ERFA_DD2R})),
      1.0);
}

// Known places: the Galactic centre and north pole (IAU 1958, as ERFA ties
// them to ICRS), and the vernal equinox of J2000.0 on the ecliptic.
TEST(FrameConversion, GalacticAndEclipticLandmarks) {
  const FramedEpoch icrs{ReferenceFrame::ICRS, 0};
  const FramedEpoch galactic{ReferenceFrame::Galactic, 0};
  const Pair centre = FrameConversion(galactic, icrs).apply({0, 0});
  EXPECT_NEAR(centre.Left * 15, 266.4050, 1e-4);  // 17h45m37.2s
  EXPECT_NEAR(centre.Right, -28.9362, 1e-4);
  const Pair pole = FrameConversion(icrs, galactic).apply({192.85948 / 15, 27.12825});
  EXPECT_NEAR(pole.Right, 90, 1e-5);
  const Pair equinox =
      FrameConversion({ReferenceFrame::FK5, kJ2000JulianDate}, {ReferenceFrame::Ecliptic, kJ2000JulianDate})
          .apply({0, 0});
  // FK5 and the IAU 2006 ecliptic's equinox differ by tens of mas only.
  EXPECT_NEAR(std::remainder(equinox.Left, 24) * 15 * 3600, 0, 0.1);
  EXPECT_NEAR(equinox.Right * 3600, 0, 0.1);
}

TEST(FrameConversion, NaNStaysNaN) {
  for (const ReferenceFrame to : {ReferenceFrame::ICRS, ReferenceFrame::Galactic, ReferenceFrame::Ecliptic}) {
    const FrameConversion conversion({ReferenceFrame::FK4, 0}, {to, kJ2000JulianDate});
    const Pair result = conversion.apply({std::nan(""), 10});
    EXPECT_TRUE(std::isnan(result.Left));
  }
}

}  // namespace
}  // namespace orvanta
