#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/epochs/EpochPresets.h"
#include "core/frames/FramedEpoch.h"

namespace orvanta {

// An epoch year as the headings show it: one decimal, rounded, with the
// given decimal separator ("2000.0", "1987,3").
std::string EpochYearText(double epochYear, const std::string& decimalSeparator);

// The four column headings for the two epochs' decimal years.
std::array<std::string, 4> ResultHeadings(double fromEpochYear, double toEpochYear,
                                          const std::string& decimalSeparator);

// How the headings name an epoch chosen by `epochText` (a preset row, "JNow",
// a date YYYY-MM-DD, a B or J epoch number or "JD" and a Julian date) that
// stands for `julianDate`:
// - a preset read as a calendar date: its decimal year, "2000.0";
// - a preset or epoch number read as an exact epoch: "J2000.0", "B1975.5";
// - a date: "2026-12-14"; "JNow": today's date, or with exact epochs the
//   instant to the minute, "2025-04-20 14:30 UTC";
// - a Julian date: "JD 2460000.5".
// Any other text gives the decimal year of the Julian date.
std::string EpochHeadingText(std::string_view epochText, double julianDate, EpochReckoning reckoning,
                             const std::string& decimalSeparator);

// One side of the list as its headings name it: the frame, and its epoch as
// EpochHeadingText gives it (not shown for frames without a chosen equinox).
struct HeadedSide {
  ReferenceFrame frame = kDefaultReferenceFrame;
  std::string epoch;
};

// The four headings, with each frame's coordinate names ("RA"/"Dec",
// "l"/"b", "λ"/"β"). FK5 on both sides: the epochs alone, "Input RA
// (2000.0)". Otherwise each side names its frame: "Input RA (FK5 J2000.0)",
// "Input RA (FK4 B1950.0)", "Output l (Galactic)", "Output λ (Ecliptic
// J2000.0)", "Output Dec (ICRS)".
std::array<std::string, 4> FramedResultHeadings(const HeadedSide& from, const HeadedSide& to);

// A Julian date as "JD 2451544.5": up to five decimals (under a second),
// trailing zeros dropped but one, with the given decimal separator.
std::string JulianDateText(double julianDate, const std::string& decimalSeparator);

// Which frame and instants one side of a conversion stands for, for a
// heading's or a panel's tooltip and the command line's report: "FK5,
// equinox JD 2451544.5", "FK4, equinox B1950.0 (JD 2433282.42346)" (and
// ", observed B1975.5" for another epoch of observation), "ICRS",
// "Galactic (IAU 1958, tied to ICRS)", "Ecliptic, equinox JD 2451545.0".
std::string FrameInstantText(const FramedEpoch& side, const std::string& decimalSeparator);

// The heading of the label column (a star's name carried from a list file),
// the first column of the list and of an export when any row has a label.
inline constexpr std::string_view kLabelHeading = "Label";

// The headings before the first epoch is known.
std::array<std::string, 4> PlainResultHeadings();

}  // namespace orvanta
