/*
 * Reads "B" or "J" epoch numbers and converts Besselian and Julian epochs to and from Julian dates
 * through ERFA. EpochNumberJulianDate and IsEpochNumber both go through ReadEpochNumber, so the
 * form one accepts is the form the other reports.
 */
#include "core/epochs/ExactEpochs.h"

#include <charconv>
#include <cmath>
#include <erfa.h>

#include "core/TextCase.h"

namespace orvanta {
namespace {

struct EpochNumber {
  char kind;  // 'b' or 'j'
  double year;
};

std::optional<EpochNumber> ReadEpochNumber(std::string_view text) {
  // The length check also ensures that digits is not empty, so front() below is valid.
  if (text.size() < 2) return std::nullopt;
  const char kind = FoldAsciiCase(text.front());
  if (kind != 'b' && kind != 'j') return std::nullopt;
  const std::string_view digits = text.substr(1);
  // from_chars would take a leading minus sign; epoch numbers have none.
  if (digits.front() < '0' || digits.front() > '9') return std::nullopt;
  double year = 0;
  const char* end = digits.data() + digits.size();
  // The fixed format refuses an exponent: "J2e3" stops at 'e' and fails the stop test.
  const auto [stop, error] = std::from_chars(digits.data(), end, year, std::chars_format::fixed);
  if (error != std::errc() || stop != end || !std::isfinite(year)) return std::nullopt;
  return EpochNumber{kind, year};
}

// ERFA gives the Julian date of an epoch in two parts; the date is their sum.
double SummedJulianDate(void (*toJulianDate)(double, double*, double*), double year) {
  double modifiedJulianDateZero = 0;
  double modifiedJulianDate = 0;
  toJulianDate(year, &modifiedJulianDateZero, &modifiedJulianDate);
  // For J2000.0, the two parts are 2400000.5 and 51544.5, which sum to 2451545.0.
  return modifiedJulianDateZero + modifiedJulianDate;
}

}  // namespace

double BesselianEpochJulianDate(double besselianYear) { return SummedJulianDate(eraEpb2jd, besselianYear); }

double JulianEpochJulianDate(double julianYear) { return SummedJulianDate(eraEpj2jd, julianYear); }

// The Julian date is passed whole as the first part, with 0 as the second.
double BesselianEpochOf(double julianDate) { return eraEpb(julianDate, 0); }

std::optional<double> EpochNumberJulianDate(std::string_view text) {
  const auto number = ReadEpochNumber(text);
  if (!number) return std::nullopt;
  return number->kind == 'b' ? BesselianEpochJulianDate(number->year) : JulianEpochJulianDate(number->year);
}

bool IsEpochNumber(std::string_view text) { return ReadEpochNumber(text).has_value(); }

}  // namespace orvanta
