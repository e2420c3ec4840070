#include "core/frames/FrameConversion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <erfa.h>
#include <erfam.h>
#include <functional>
#include <string>
#include <vector>

#include "core/epochs/ExactEpochs.h"

// Every expected value here comes from ERFA called directly, never through
// FrameConversion: eraFk45z / eraFk54z for FK4, eraFk5hz / eraHfk5z at
// J2000.0 for ICRS, and eraPrec76 (the IAU 1976 angles with full constants)
// for FK5 equinoxes. The program's precession keeps its truncated unit
// constants, which alone move a position by up to 0.4 mas.
namespace orvanta {
namespace {

constexpr double kMilliarcsecondsPerRadian = ERFA_DR2AS * 1000;
constexpr double kRadiansPerHour = ERFA_D2PI / 24;
constexpr double kFk4Fk5ToleranceMas = 0.1;
constexpr double kChainToleranceMas = 1.0;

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

// Both poles, RA 0 and just below 24 h, and points between.
std::vector<Pair> Grid() {
  const double raHours[] = {0, 1e-9, 2.5, 6, 11.999, 13.7, 18, 23.5, 24 - 1e-9};
  const double decDegrees[] = {-90, -89.9999, -60, -23.4, -0.5, 0, 0.5, 30, 66.6, 89.9999, 90};
  std::vector<Pair> grid;
  for (double ra : raHours)
    for (double dec : decDegrees) grid.push_back({ra, dec});
  return grid;
}

struct ChainCase {
  std::string label;
  FramedEpoch from;
  FramedEpoch to;
  ErfaChain reference;
  double toleranceMas;
};

double JulianEpoch(double year) { return JulianEpochJulianDate(year); }

std::vector<ChainCase> Chains() {
  const FramedEpoch fk4{ReferenceFrame::FK4, 0};
  const FramedEpoch fk5J2000{ReferenceFrame::FK5, kHubJulianDate};
  const FramedEpoch icrs{ReferenceFrame::ICRS, 0};
  std::vector<ChainCase> chains = {
      {"FK4 -> FK5 J2000.0", fk4, fk5J2000, ErfaFk4ToFk5, kFk4Fk5ToleranceMas},
      {"FK5 J2000.0 -> FK4", fk5J2000, fk4, ErfaFk5ToFk4, kFk4Fk5ToleranceMas},
      {"ICRS -> FK5 J2000.0", icrs, fk5J2000, ErfaIcrsToFk5, kFk4Fk5ToleranceMas},
      {"FK5 J2000.0 -> ICRS", fk5J2000, icrs, ErfaFk5ToIcrs, kFk4Fk5ToleranceMas},
      {"FK4 -> ICRS", fk4, icrs, Then(ErfaFk4ToFk5, ErfaFk5ToIcrs), kFk4Fk5ToleranceMas},
      {"ICRS -> FK4", icrs, fk4, Then(ErfaIcrsToFk5, ErfaFk5ToFk4), kFk4Fk5ToleranceMas},
  };
  for (const double year : {1800.0, 1950.0, 2050.0, 2200.0}) {
    const double equinox = JulianEpoch(year);
    const FramedEpoch fk5{ReferenceFrame::FK5, equinox};
    const std::string name = "FK5 J" + std::to_string(static_cast<int>(year));
    const ErfaChain toHub = ErfaPrecession(equinox, ERFA_DJ00);
    const ErfaChain fromHub = ErfaPrecession(ERFA_DJ00, equinox);
    chains.push_back({"FK4 -> " + name, fk4, fk5, Then(ErfaFk4ToFk5, fromHub), kChainToleranceMas});
    chains.push_back({name + " -> FK4", fk5, fk4, Then(toHub, ErfaFk5ToFk4), kChainToleranceMas});
    chains.push_back({"ICRS -> " + name, icrs, fk5, Then(ErfaIcrsToFk5, fromHub), kChainToleranceMas});
    chains.push_back({name + " -> ICRS", fk5, icrs, Then(toHub, ErfaFk5ToIcrs), kChainToleranceMas});
  }
  return chains;
}

TEST(FrameConversion, AgreesWithErfaOnEveryChain) {
  double worstMas = 0;
  double worstWithoutPrecessionMas = 0;  // the chains held to 0.1 mas
  for (const ChainCase& chain : Chains()) {
    SCOPED_TRACE(chain.label);
    const FrameConversion conversion(chain.from, chain.to);
    for (const Pair& position : Grid()) {
      SCOPED_TRACE(testing::Message() << position.Left << " h, " << position.Right << " deg");
      const Pair ours = conversion.apply(position);
      const Radians expected = chain.reference({position.Left * kRadiansPerHour, position.Right * ERFA_DD2R});
      const double separationMas =
          SeparationMas({ours.Left * kRadiansPerHour, ours.Right * ERFA_DD2R}, expected);
      EXPECT_LE(separationMas, chain.toleranceMas);
      EXPECT_GE(ours.Left, 0);
      EXPECT_LE(ours.Left, 24);
      EXPECT_LE(std::abs(ours.Right), 90);
      worstMas = std::max(worstMas, separationMas);
      if (chain.toleranceMas == kFk4Fk5ToleranceMas)
        worstWithoutPrecessionMas = std::max(worstWithoutPrecessionMas, separationMas);
    }
  }
  RecordProperty("worstSeparationMas", std::to_string(worstMas));
  RecordProperty("worstSeparationWithoutPrecessionMas", std::to_string(worstWithoutPrecessionMas));
}

// The observed epoch goes to ERFA as given.
TEST(FrameConversion, Fk4EpochOfObservationIsPassedOn) {
  const double observed = 1975.5;
  const FrameConversion conversion({ReferenceFrame::FK4, 0}, {ReferenceFrame::FK5, kHubJulianDate}, observed);
  const Pair position{14.2, -32.1};
  Radians expected{};
  eraFk45z(position.Left * kRadiansPerHour, position.Right * ERFA_DD2R, observed, &expected.ra,
           &expected.dec);
  const Pair ours = conversion.apply(position);
  EXPECT_LE(SeparationMas({ours.Left * kRadiansPerHour, ours.Right * ERFA_DD2R}, expected),
            kFk4Fk5ToleranceMas);
  EXPECT_GT(
      SeparationMas(expected, ErfaFk4ToFk5({position.Left * kRadiansPerHour, position.Right * ERFA_DD2R})),
      1.0);
}

TEST(FrameConversion, NaNStaysNaN) {
  const FrameConversion conversion({ReferenceFrame::FK4, 0}, {ReferenceFrame::ICRS, 0});
  const Pair result = conversion.apply({std::nan(""), 10});
  EXPECT_TRUE(std::isnan(result.Left));
}

}  // namespace
}  // namespace orvanta
