#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/frames/ReferenceFrame.h"

namespace orvanta {

// An epoch year as the headings show it: one decimal, rounded, with the
// given decimal separator ("2000.0", "1987,3").
std::string EpochYearText(double epochYear, const std::string& decimalSeparator);

// The four column headings for the two epochs' decimal years.
std::array<std::string, 4> ResultHeadings(double fromEpochYear, double toEpochYear,
                                          const std::string& decimalSeparator);

// The four headings of a conversion between frames. An FK5 side is headed
// as above ("Input RA (2000.0)"), so FK5 on both sides gives ResultHeadings;
// FK4 names its equinox ("Input RA (FK4 B1950.0)"), ICRS has none
// ("Output Dec (ICRS)").
std::array<std::string, 4> FramedResultHeadings(ReferenceFrame fromFrame, double fromEpochYear,
                                                ReferenceFrame toFrame, double toEpochYear,
                                                const std::string& decimalSeparator);

// A Julian date as "JD 2451544.5": up to five decimals (under a second),
// trailing zeros dropped but one, with the given decimal separator.
std::string JulianDateText(double julianDate, const std::string& decimalSeparator);

// Which frame and instant one side of a conversion stands for, for a heading's
// or a panel's tooltip and the command line's report: "FK5, equinox
// JD 2451544.5", "FK4, equinox B1950.0 (JD 2433282.42346)", "ICRS".
std::string FrameInstantText(ReferenceFrame frame, double julianDate, const std::string& decimalSeparator);

// The heading of the label column (a star's name carried from a list file),
// the first column of the list and of an export when any row has a label.
inline constexpr std::string_view kLabelHeading = "Label";

// The headings before the first epoch is known.
std::array<std::string, 4> PlainResultHeadings();

}  // namespace orvanta
