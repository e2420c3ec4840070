/*
 * Builds the texts that name epochs, Julian dates and frames in the result list's headings and
 * tooltips. EpochHeadingText turns the user's epoch text back into a display form. It tries
 * presets, epoch numbers, JNow, JD numbers and ISO dates in that order. Its result becomes a
 * HeadedSide's epoch, which FramedResultHeadings joins with each frame's coordinate names into
 * four headings. Numbers go through std::to_chars in fixed notation, and each decimal point is
 * swapped for the caller's separator, so the output does not depend on the C locale.
 */
#include "core/conversion/ResultHeadings.h"

#include <charconv>
#include <cstdio>

#include "core/TextCase.h"
#include "core/epochs/ExactEpochs.h"
#include "core/epochs/JulianDate.h"

namespace orvanta {

namespace {

// The value with `decimals` fixed decimals, "." still in place.
std::string FixedText(double value, int decimals) {
  // The buffer holds a double's full fixed-notation integer part plus the few decimals used here.
  // If to_chars fails, the returned text is empty.
  char buffer[400];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  return std::string(buffer, result.ec == std::errc() ? result.ptr : buffer);
}

// Up to `decimals` decimals, trailing zeros dropped but one.
std::string ShortFixedText(double value, int decimals) {
  std::string text = FixedText(value, decimals);
  const auto point = text.find('.');
  if (point != std::string::npos)
    while (text.size() > point + 2 && text.back() == '0') text.pop_back();
  return text;
}

void ReplacePoint(std::string& text, std::string::size_type point, const std::string& decimalSeparator) {
  // npos means there is no point, as in the empty text of a failed conversion, and the text is
  // left as is.
  if (point != std::string::npos) text.replace(point, 1, decimalSeparator);
}

constexpr std::string_view kNowText = "JNow";
constexpr std::string_view kJulianDatePrefix = "JD";

// "2025-04-20 14:30 UTC"
std::string InstantText(double julianDate) {
  // Half a minute on, so that the minute shown is the nearest one.
  const CalendarDateTime instant = JulianToDate(julianDate + 30.0 / 86400.0);
  // Eight bytes hold "HH:MM" and the terminating null.
  char time[8];
  std::snprintf(time, sizeof time, "%02d:%02d", instant.hour(), instant.minute());
  return instant.isoDate() + " " + time + " UTC";
}

// "j2016" is written "J2016".
std::string EpochNumberText(std::string_view text) {
  std::string written(text);
  // Any first letter other than b or B becomes J. The caller passes only texts that IsEpochNumber
  // accepted.
  written[0] = FoldAsciiCase(written[0]) == 'b' ? 'B' : 'J';
  return written;
}

bool StartsWithJulianDatePrefix(std::string_view text) {
  // Something must follow the prefix, so "JD" alone does not match. Case is ignored, so
  // "jd2460000.5" matches.
  return text.size() > kJulianDatePrefix.size() &&
         EqualsIgnoringCase(text.substr(0, kJulianDatePrefix.size()), kJulianDatePrefix);
}

}  // namespace

std::string EpochYearText(double epochYear, const std::string& decimalSeparator) {
  // One decimal, rounded by to_chars, so 1987.34 gives "1987.3".
  std::string text = FixedText(epochYear, 1);
  ReplacePoint(text, text.find('.'), decimalSeparator);
  return text;
}

std::array<std::string, 4> ResultHeadings(double fromEpochYear, double toEpochYear,
                                          const std::string& decimalSeparator) {
  return FramedResultHeadings({ReferenceFrame::FK5, EpochYearText(fromEpochYear, decimalSeparator)},
                              {ReferenceFrame::FK5, EpochYearText(toEpochYear, decimalSeparator)});
}

std::string EpochHeadingText(std::string_view epochText, double julianDate, EpochReckoning reckoning,
                             const std::string& decimalSeparator) {
  const bool exact = reckoning == EpochReckoning::ExactEpochs;
  if (const auto preset = PresetEpochDate(epochText)) {
    // Calendar reckoning shows a preset as its decimal year. Exact reckoning returns the popup row
    // spelled as listed, matched ignoring case. If no row matches, the later tests run.
    if (!exact) return EpochYearText(EpochYearOf(*preset), decimalSeparator);
    for (const std::string& row : EpochPopupRows())
      if (EqualsIgnoringCase(row, epochText)) return row;
  }
  // Epoch numbers are recognised only under exact reckoning. With calendar dates they reach the
  // last line and show as a decimal year.
  if (exact && IsEpochNumber(epochText)) return EpochNumberText(epochText);
  if (EqualsIgnoringCase(epochText, kNowText))
    return exact ? InstantText(julianDate) : JulianToDate(julianDate).isoDate();
  // The date is reprinted from the parsed value, not the user's text, so "jd2460000.50000" shows
  // as "JD 2460000.5".
  if (StartsWithJulianDatePrefix(epochText)) return JulianDateText(julianDate, decimalSeparator);
  // A valid ISO date is reprinted in canonical form; text that fails to parse falls through.
  if (const auto date = CalendarDateTime::fromIsoDate(epochText)) return date->isoDate();
  // Any other text shows the decimal year of the calendar date the Julian date falls on.
  return EpochYearText(EpochYearOf(JulianToDate(julianDate)), decimalSeparator);
}

namespace {

std::string SideLabel(const HeadedSide& side, bool namesFrame) {
  // With FK5 on both sides, the label is the epoch text alone.
  if (!namesFrame) return side.epoch;
  const std::string frame(FrameName(side.frame));
  // FK4 always shows B1950.0 and ignores side.epoch, since its equinox is fixed.
  if (side.frame == ReferenceFrame::FK4) return frame + " " + std::string(kFk4Equinox);
  return HasChosenEquinox(side.frame) ? frame + " " + side.epoch : frame;
}

}  // namespace

std::array<std::string, 4> FramedResultHeadings(const HeadedSide& from, const HeadedSide& to) {
  // If either side is not FK5, both labels name their frame so the two column pairs read alike.
  const bool namesFrames = from.frame != ReferenceFrame::FK5 || to.frame != ReferenceFrame::FK5;
  const std::string fromLabel = " (" + SideLabel(from, namesFrames) + ")";
  const std::string toLabel = " (" + SideLabel(to, namesFrames) + ")";
  const CoordinateNames input = CoordinateNamesOf(from.frame);
  const CoordinateNames output = CoordinateNamesOf(to.frame);
  return {"Input " + std::string(input.longitude) + fromLabel,
          "Input " + std::string(input.latitude) + fromLabel,
          "Output " + std::string(output.longitude) + toLabel,
          "Output " + std::string(output.latitude) + toLabel};
}

std::string JulianDateText(double julianDate, const std::string& decimalSeparator) {
  std::string text = ShortFixedText(julianDate, 5);
  ReplacePoint(text, text.find('.'), decimalSeparator);
  return "JD " + text;
}

std::string FrameInstantText(const FramedEpoch& side, const std::string& decimalSeparator) {
  const std::string frame(FrameName(side.frame));
  switch (side.frame) {
    case ReferenceFrame::FK5:
    case ReferenceFrame::Ecliptic:
      // FK5 and Ecliptic show their equinox as the side's Julian date.
      return frame + ", equinox " + JulianDateText(side.julianDate, decimalSeparator);
    case ReferenceFrame::FK4: {
      // The FK4 equinox is printed from kB1950BesselianYear, not from side.julianDate.
      std::string text = frame + ", equinox " + std::string(kFk4Equinox) + " (" +
                         JulianDateText(BesselianEpochJulianDate(kB1950BesselianYear), decimalSeparator) +
                         ")";
      // Added only when the observation year differs from B1950.0, with up to three decimals;
      // 1975.5 gives ", observed B1975.5".
      if (side.observedBesselianYear != kB1950BesselianYear)
        text += ", observed B" + ShortFixedText(side.observedBesselianYear, 3);
      return text;
    }
    case ReferenceFrame::ICRS:
      return frame;
    case ReferenceFrame::Galactic:
      return frame + " (IAU 1958, tied to ICRS)";
    case ReferenceFrame::Apparent:
      return frame + ", date " + JulianDateText(side.julianDate, decimalSeparator);
  }
  // Reached only for a frame value that none of the cases above lists, since each case returns.
  return frame;
}

std::array<std::string, 4> PlainResultHeadings() {
  return {"Input RA", "Input Dec", "Output RA", "Output Dec"};
}

}  // namespace orvanta
