#pragma once

#include <array>
#include <string>

namespace orvanta {

// An epoch year as the headings show it: one decimal, rounded, with the
// given decimal separator ("2000.0", "1987,3").
std::string EpochYearText(double epochYear, const std::string& decimalSeparator);

// The four column headings for the two epochs' decimal years.
std::array<std::string, 4> ResultHeadings(double fromEpochYear, double toEpochYear,
                                          const std::string& decimalSeparator);

// The headings before the first epoch is known.
std::array<std::string, 4> PlainResultHeadings();

}  // namespace orvanta
