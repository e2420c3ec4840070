#pragma once

#include <cstdint>

// The switch from the Julian to the Gregorian calendar: Thursday 1582-10-04
// (Julian) was followed by Friday 1582-10-15 (Gregorian). Dates before the
// switch are reckoned in the Julian calendar, the rest in the Gregorian one
// (Meeus, Astronomical Algorithms, 2nd ed., ch. 7).
namespace orvanta {

inline constexpr std::int64_t kCalendarSwitchYear = 1582;

// The chronological Julian day number of 1582-10-15, the first Gregorian day.
inline constexpr std::int64_t kFirstGregorianDayNumber = 2299161;

// Whether a date, its year, month and day taken as given, is reckoned in the
// Julian calendar: it comes before 1582-10-05. The ten days the switch
// skipped count as Gregorian. Any integer or floating-point types.
template <typename Year, typename Month, typename Day>
constexpr bool IsJulianCalendarDate(Year year, Month month, Day day) {
  return year < kCalendarSwitchYear ||
         (year == kCalendarSwitchYear && (month < 10 || (month == 10 && day < 5)));
}

// Whether the date is one of the ten days, 1582-10-05 to 1582-10-14, that
// neither calendar has.
constexpr bool IsSkippedBySwitch(std::int64_t year, int month, int day) {
  return year == kCalendarSwitchYear && month == 10 && day >= 5 && day <= 14;
}

}  // namespace orvanta
