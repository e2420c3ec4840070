#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/epochs/CalendarDateTime.h"

namespace orvanta {

// The epoch popup's rows, in order: "B1900.0", "B1950.0", "J2000.0",
// "J2050.0", "JNow", "Other".
std::vector<std::string> EpochPopupRows();

// January 1, 00:00:00 of the year a preset row names (letter case ignored);
// nullopt for "JNow", "Other" and any other text.
std::optional<CalendarDateTime> PresetEpochDate(std::string_view rowText);

// The Julian date of an epoch written on a command line: a preset name,
// "JNow" (today's date from platform::now()), a calendar date YYYY-MM-DD
// (negative and pre-1582 years allowed), or "JD" followed by a Julian date
// ("JD2451545.0"). Letter case is ignored; no blanks are allowed. Epochs given
// as dates count from their 0 h, as the epoch selector's do. nullopt for
// anything else, including a Julian date that is not a finite number.
std::optional<double> ParseEpochJulianDate(std::string_view text);

}  // namespace orvanta
