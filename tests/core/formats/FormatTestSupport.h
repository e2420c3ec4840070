/*
 * Builds an RADecFormat for the tests from an RA and a declination layout name, with the other
 * settings defaulting to no decimals, not localised and a period.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "core/formats/RADecFormat.h"

namespace orvanta::test {

// Each argument goes straight into its field and nothing is checked, so unknown layout names reach
// the readers as given.
inline RADecFormat MakeFormat(std::string ra, std::string dec, std::int64_t raDecimals = 0,
                              std::int64_t decDecimals = 0, bool localised = false,
                              std::string decimalSeparator = ".") {
  RADecFormat format;
  format.raFormat = std::move(ra);
  format.decFormat = std::move(dec);
  format.RADecimals = raDecimals;
  format.DecDecimals = decDecimals;
  format.localised = localised;
  format.decimalSeparator = std::move(decimalSeparator);
  return format;
}

}  // namespace orvanta::test
