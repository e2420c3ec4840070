// Frame conversions through FK5 J2000.0 with ERFA (the IAU SOFA algorithms):
// FK4 to FK5 after Standish (1982) and Aoki et al. (1983), the FK5 to
// Hipparcos/ICRS frame tie after Feissel & Mignard (1998).
#include "core/frames/FrameConversion.h"

#include <erfa.h>
#include <erfam.h>

namespace orvanta {
namespace {

// Exact unit conversions: ERFA works to the last bit, unlike the truncated
// constants the precession keeps for its own results.
constexpr double kRadiansPerHour = ERFA_D2PI / 24;
constexpr double kHoursPerRadian = 24 / ERFA_D2PI;

std::optional<Precession> PrecessionLeg(const FramedEpoch& side, double fromJulianDate, double toJulianDate) {
  if (side.frame != ReferenceFrame::FK5 || side.julianDate == kHubJulianDate) return std::nullopt;
  return Precession(fromJulianDate, toJulianDate);
}

// ERFA's prototypes take no const; it only reads these arguments.
void Rotate(const double matrix[3][3], const double vector[3], double rotated[3]) {
  eraRxp(const_cast<double(*)[3]>(matrix), const_cast<double*>(vector), rotated);
}

void RotateBack(const double matrix[3][3], const double vector[3], double rotated[3]) {
  eraTrxp(const_cast<double(*)[3]>(matrix), const_cast<double*>(vector), rotated);
}

void ToAngles(const double vector[3], double& raRadians, double& decRadians) {
  eraC2s(const_cast<double*>(vector), &raRadians, &decRadians);
}

Pair ToHoursAndDegrees(double raRadians, double decRadians) {
  return {eraAnp(raRadians) * kHoursPerRadian, decRadians * ERFA_DR2D};
}

}  // namespace

FrameConversion::FrameConversion(FramedEpoch from, FramedEpoch to, double observedBesselianYear)
    : fromFrame(from.frame),
      toFrame(to.frame),
      fromPrecession(PrecessionLeg(from, from.julianDate, kHubJulianDate)),
      toPrecession(PrecessionLeg(to, kHubJulianDate, to.julianDate)),
      observedBesselianYear(observedBesselianYear) {
  double spinRadiansPerYear[3];
  eraFk5hip(tieMatrix, spinRadiansPerYear);
}

Pair FrameConversion::apply(const Pair& position) const {
  double hub[3];
  toHub(position, hub);
  return fromHub(hub);
}

void FrameConversion::toHub(const Pair& position, double hub[3]) const {
  switch (fromFrame) {
    case ReferenceFrame::FK5: {
      const Pair j2000 = fromPrecession ? fromPrecession->apply(position) : position;
      eraS2c(j2000.Left * kRadiansPerHour, j2000.Right * ERFA_DD2R, hub);
      return;
    }
    case ReferenceFrame::FK4: {
      double raRadians = 0;
      double decRadians = 0;
      eraFk45z(position.Left * kRadiansPerHour, position.Right * ERFA_DD2R, observedBesselianYear, &raRadians,
               &decRadians);
      eraS2c(raRadians, decRadians, hub);
      return;
    }
    case ReferenceFrame::ICRS: {
      double icrs[3];
      eraS2c(position.Left * kRadiansPerHour, position.Right * ERFA_DD2R, icrs);
      RotateBack(tieMatrix, icrs, hub);
      return;
    }
  }
}

Pair FrameConversion::fromHub(const double hub[3]) const {
  double raRadians = 0;
  double decRadians = 0;
  switch (toFrame) {
    case ReferenceFrame::FK5: {
      ToAngles(hub, raRadians, decRadians);
      const Pair j2000 = ToHoursAndDegrees(raRadians, decRadians);
      return toPrecession ? toPrecession->apply(j2000) : j2000;
    }
    case ReferenceFrame::FK4: {
      ToAngles(hub, raRadians, decRadians);
      double fk4RaRadians = 0;
      double fk4DecRadians = 0;
      double raRateRadiansPerYear = 0;
      double decRateRadiansPerYear = 0;
      eraFk54z(raRadians, decRadians, observedBesselianYear, &fk4RaRadians, &fk4DecRadians,
               &raRateRadiansPerYear, &decRateRadiansPerYear);
      return ToHoursAndDegrees(fk4RaRadians, fk4DecRadians);
    }
    case ReferenceFrame::ICRS: {
      double icrs[3];
      Rotate(tieMatrix, hub, icrs);
      ToAngles(icrs, raRadians, decRadians);
      return ToHoursAndDegrees(raRadians, decRadians);
    }
  }
  return {};
}

}  // namespace orvanta
