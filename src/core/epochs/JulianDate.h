#pragma once

#include <cstdint>

#include "core/epochs/CalendarDateTime.h"

namespace orvanta {

// x - floor(x), in [0, 1) for finite x; NaN for a NaN or infinite x.
double Frac(double x);

// floor(x) as a 64-bit integer, saturating: +inf and anything at or above
// 2^63 give INT64_MAX, -inf and anything below -2^63 give INT64_MIN, NaN gives 0.
std::int64_t Int(double x);

// Julian date of 0 h of the given day; the day may carry a fraction. Julian
// calendar before 1582-10-05, Gregorian from then on (so the ten skipped days
// count as Gregorian). Any year and month are computed without overflow;
// a NaN or infinite day gives a NaN or infinite result.
double DateToJulian(std::int64_t year, std::int64_t month, double day);

// The date's year, month and day only: the result always ends in .5.
double DateToJulian(const CalendarDateTime& date);

// The calendar date and time of day (to the nearest second) of a Julian date.
// Julian dates beyond +-kJulianDateLimit, infinities included, are taken as
// that limit; NaN is taken as Julian date 0.
CalendarDateTime JulianToDate(double julianDate);
inline constexpr double kJulianDateLimit = 1e15;  // days, about 2.7e12 years

// The epoch as a decimal year of 365.25-day years: year + (day of year - 1) / 365.25.
double EpochYearOf(const CalendarDateTime& date);

// The date at 00:00:00 for a decimal year, found with a 28-day February in
// every year. A day number that lands on 1582-10-05..14, which do not exist,
// gives the existing date of the same Julian date (1582-09-25..10-04). NaN is
// taken as year 0 and infinities as the extreme years, each on January 1.
CalendarDateTime DateOfEpochYear(double epochYear);

}  // namespace orvanta
