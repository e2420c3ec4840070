/*
 * Builds the texts of result headings and tooltips: numbers are printed with a fixed count of
 * decimals, their point is replaced by the caller's separator, and each side of a conversion is
 * named by its frame.
 */
#include "core/workspace/ResultHeadings.h"

#include <charconv>

#include "core/epochs/ExactEpochs.h"

namespace orvanta {

namespace {

// The value with `decimals` fixed decimals, "." still in place.
std::string FixedText(double value, int decimals) {
  // The fixed notation of any finite double with a few decimals fits here, since the largest has
  // 309 digits before the point.
  char buffer[400];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  // A failed conversion gives an empty text.
  return std::string(buffer, result.ec == std::errc() ? result.ptr : buffer);
}

void ReplacePoint(std::string& text, std::string::size_type point, const std::string& decimalSeparator) {
  if (point != std::string::npos) text.replace(point, 1, decimalSeparator);
}

}  // namespace

std::string EpochYearText(double epochYear, const std::string& decimalSeparator) {
  std::string text = FixedText(epochYear, 1);
  // Rounded to one decimal first, so 1987.26 gives "1987.3", then "1987,3" with a comma as the
  // separator.
  ReplacePoint(text, text.find('.'), decimalSeparator);
  return text;
}

std::array<std::string, 4> ResultHeadings(double fromEpochYear, double toEpochYear,
                                          const std::string& decimalSeparator) {
  return FramedResultHeadings(ReferenceFrame::FK5, fromEpochYear, ReferenceFrame::FK5, toEpochYear,
                              decimalSeparator);
}

namespace {

std::string SideLabel(ReferenceFrame frame, double epochYear, const std::string& decimalSeparator) {
  switch (frame) {
    case ReferenceFrame::FK5:
      return EpochYearText(epochYear, decimalSeparator);
    case ReferenceFrame::FK4:
      // The epoch year is not shown for FK4, only its fixed equinox.
      return "FK4 " + std::string(kFk4Equinox);
    case ReferenceFrame::ICRS:
      return "ICRS";
  }
  return {};
}

}  // namespace

std::array<std::string, 4> FramedResultHeadings(ReferenceFrame fromFrame, double fromEpochYear,
                                                ReferenceFrame toFrame, double toEpochYear,
                                                const std::string& decimalSeparator) {
  const std::string from = SideLabel(fromFrame, fromEpochYear, decimalSeparator);
  const std::string to = SideLabel(toFrame, toEpochYear, decimalSeparator);
  return {"Input RA (" + from + ")", "Input Dec (" + from + ")", "Output RA (" + to + ")",
          "Output Dec (" + to + ")"};
}

std::string JulianDateText(double julianDate, const std::string& decimalSeparator) {
  std::string text = FixedText(julianDate, 5);
  // The point is found before trimming; trimming only shortens the end, so the position stays
  // valid.
  const auto point = text.find('.');
  if (point != std::string::npos)
    while (text.size() > point + 2 && text.back() == '0') text.pop_back();
  ReplacePoint(text, point, decimalSeparator);
  return "JD " + text;
}

std::string FrameInstantText(ReferenceFrame frame, double julianDate, const std::string& decimalSeparator) {
  switch (frame) {
    case ReferenceFrame::FK5:
      return "FK5, equinox " + JulianDateText(julianDate, decimalSeparator);
    case ReferenceFrame::FK4:
      // The FK4 equinox is shown with its Julian date, computed from the Besselian year; the
      // julianDate argument is not used here.
      return "FK4, equinox " + std::string(kFk4Equinox) + " (" +
             JulianDateText(BesselianEpochJulianDate(kB1950BesselianYear), decimalSeparator) + ")";
    case ReferenceFrame::ICRS:
      return "ICRS";
  }
  return {};
}

std::array<std::string, 4> PlainResultHeadings() {
  return {"Input RA", "Input Dec", "Output RA", "Output Dec"};
}

}  // namespace orvanta
