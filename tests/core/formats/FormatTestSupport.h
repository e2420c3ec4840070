#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "core/Platform.h"
#include "core/formats/RADecFormat.h"

namespace orvanta::test {

// Sets the platform's decimal separator for one test and restores it after.
class ScopedDecimalSeparator {
public:
  explicit ScopedDecimalSeparator(std::string separator) : saved_(platform::decimalSeparator()) {
    platform::setDecimalSeparator(std::move(separator));
  }
  ~ScopedDecimalSeparator() { platform::setDecimalSeparator(saved_); }
  ScopedDecimalSeparator(const ScopedDecimalSeparator&) = delete;
  ScopedDecimalSeparator& operator=(const ScopedDecimalSeparator&) = delete;

private:
  std::string saved_;
};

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
