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

// What a preset row, and an epoch typed as a B or J number, stands for.
// CalendarDates: January 1, 0 h of the named year (the program's long-standing
// reading; "B1975.5" is not an epoch). ExactEpochs: the Besselian or Julian
// epoch itself (B1950.0 = JD 2433282.4235..., J2000.0 = JD 2451545.0), and any
// B or J epoch number is accepted.
enum class EpochReckoning { CalendarDates, ExactEpochs };

// The Julian date a preset row stands for; nullopt for "JNow", "Other" and
// any other text.
std::optional<double> PresetEpochJulianDate(std::string_view rowText, EpochReckoning reckoning);

// The Julian date of an instant in UTC, to the second.
double InstantJulianDate(const CalendarDateTime& utcInstant);

// What "JNow" stands for, handed in by the caller: the local calendar date
// (0 h of it, with the presets' reckoning) and the current instant (with
// exact epochs). Made from one date-time, both are that date-time.
struct EpochNow {
  EpochNow(const CalendarDateTime& today, double instantJulianDate)
      : today(today), instantJulianDate(instantJulianDate) {}
  EpochNow(const CalendarDateTime& dateTime)  // NOLINT: a date-time is a "now"
      : EpochNow(dateTime, InstantJulianDate(dateTime)) {}
  CalendarDateTime today;
  double instantJulianDate;
};

// The Julian date of an epoch written on a command line: a preset name,
// "JNow" (as `now` says), a calendar date YYYY-MM-DD (negative and pre-1582
// years allowed), or "JD" followed by a Julian date ("JD2451545.0"). Letter
// case is ignored; no blanks are allowed. Epochs given as dates count from
// their 0 h, as the epoch selector's do. nullopt for anything else,
// including a Julian date that is not a finite number.
std::optional<double> ParseEpochJulianDate(std::string_view text, const EpochNow& now);
// The same, with presets and B or J epoch numbers read as `reckoning` says.
std::optional<double> ParseEpochJulianDate(std::string_view text, EpochReckoning reckoning,
                                           const EpochNow& now);

}  // namespace orvanta
