#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

// The most decimals a format offers for each last field: the format
// choosers, the command line and the notation found in a file stop there.
inline constexpr std::int64_t kMostFormatDecimals = 8;

// How a pair of equatorial coordinates is written as text and read back: the
// RA and Dec layouts (names from SupportedRAFormats / SupportedDecFormats,
// matched ignoring letter case), the decimals of each last field, and whether
// numbers use the given decimal separator or always ".".
//
// RA values are hours, Dec values degrees. The readers report through
// `error` ("" when valid); their value means nothing when `error` is set.
class RADecFormat {
public:
  RADecFormat();
  // Five tab-separated fields as written by AsString; missing fields keep
  // their defaults, unreadable decimals become 0.
  explicit RADecFormat(std::string_view serialised);

  std::string raFormat = "HH MM SS";
  std::string decFormat = "+DD MM SS";
  bool localised = false;
  // The locale's separator, used when `localised`; whoever makes the format
  // sets it. Only its first character counts; empty means ".". Not part of
  // AsString.
  std::string decimalSeparator = ".";
  // Stored as given; writing uses 0 for negative counts and at most 17.
  std::int64_t RADecimals = 0;
  std::int64_t DecDecimals = 0;

  std::string AsString() const;
  static std::vector<std::string> SupportedRAFormats();
  static std::vector<std::string> SupportedDecFormats();

  // `value` with `decimals` decimals (half away from zero) and at least
  // `width` integer digits; "." or the decimal separator per `localised`.
  std::string DoubleToStr(double value, std::int64_t decimals, std::int64_t width) const;
  // The leading number of `text` (see ReadLeadingNumber); never fails.
  double StrToDbl(std::string_view text) const;

  // "Unknown format!" for a layout outside the catalogue.
  std::string ExportRA(double hours) const;
  std::string ExportDec(double degrees) const;

  double ImportRA(std::string_view text, std::string& error) const;
  double ImportDec(std::string_view text, std::string& error) const;

  // Input masks for the entry fields; "" for free text or an unknown layout.
  std::string RAMask() const;
  std::string DecMask() const;

  // The decimal separator numbers are written and read with: "." unless
  // localised, else the first character of decimalSeparator.
  std::string_view NumberSeparator() const;
};

}  // namespace orvanta
