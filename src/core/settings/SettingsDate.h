#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/epochs/CalendarDateTime.h"

namespace orvanta {

// The text form of a date in the settings: "YYYY-MM-DD HH:MM:SS" (a negative
// year with a leading "-"), which ReadSettingsDate reads back exactly.
std::string SettingsDateText(const CalendarDateTime& date);

// Reads SettingsDateText's form, or a date alone ("YYYY-MM-DD", midnight),
// with any year that fits 32 bits ("-0000" is year 0, leading zeros allowed)
// and any day 01..31 of any month; nothing for any other text.
std::optional<CalendarDateTime> ReadSettingsDate(std::string_view text);

}  // namespace orvanta
