// Calendar date <-> Julian date after Meeus, Astronomical Algorithms
// (2nd ed., 1998), ch. 7, with floor in place of truncation throughout so the
// formulas hold for negative years as well.
#include "core/epochs/JulianDate.h"

#include <algorithm>
#include <cmath>

#include "core/NumberText.h"
#include "core/epochs/CalendarSwitch.h"

namespace orvanta {
namespace {

constexpr int kSecondsPerDay = 86400;

double boundedJulianDate(double julianDate) {
  if (std::isnan(julianDate)) return 0;
  return std::clamp(julianDate, -kJulianDateLimit, kJulianDateLimit);
}

struct TimeOfDay {
  int hour;
  int minute;
  int second;
  bool nextDay;
};

// Round to the nearest second first, then carry seconds into minutes,
// minutes into hours and hours into the next day, in that order.
TimeOfDay timeOfDay(double dayWithFraction) {
  double hours = Frac(dayWithFraction) * 24;
  double minutes = (hours - std::floor(hours)) * 60;
  double seconds = std::round((minutes - std::floor(minutes)) * 60);
  if (seconds == 60) {
    seconds = 0;
    minutes = minutes + 1;
  }
  if (std::floor(minutes) == 60) {
    minutes = 0;
    hours = hours + 1;
  }
  bool nextDay = false;
  if (std::floor(hours) == 24) {
    hours = 0;
    nextDay = true;
  }
  return {static_cast<int>(std::floor(hours)), static_cast<int>(std::floor(minutes)),
          static_cast<int>(seconds), nextDay};
}

}  // namespace

double Frac(double x) {
  double fraction = x - std::floor(x);
  if (fraction < 0) fraction += 1;
  return fraction;
}

std::int64_t Int(double x) { return TruncateToInt64(std::floor(x)); }

double DateToJulian(std::int64_t year, std::int64_t month, double day) {
  // The calendar is decided on the year and month as given.
  const bool julianCalendar = IsJulianCalendarDate(year, month, day);
  // Year and month arithmetic in double: exact for every real year, and no
  // integer overflow at the int64 limits.
  double y = static_cast<double>(year);
  double m = static_cast<double>(month);
  if (month <= 2) {
    y = y - 1;
    m = m + 12;
  }
  double b = 0;
  if (!julianCalendar) {
    const double a = static_cast<double>(Int(y / 100));
    b = 2 - a + static_cast<double>(Int(a / 4));
  }
  return static_cast<double>(Int(365.25 * (y + 4716))) + static_cast<double>(Int(30.6001 * (m + 1))) + day +
         b - 1524.5;
}

double DateToJulian(const CalendarDateTime& date) {
  return DateToJulian(date.year(), date.month(), static_cast<double>(date.day()));
}

CalendarDateTime JulianToDate(double julianDate) {
  const double j = boundedJulianDate(julianDate);
  const std::int64_t z = Int(j + 0.5);
  const double f = Frac(j + 0.5);

  std::int64_t a = z;
  if (z >= kFirstGregorianDayNumber) {
    const std::int64_t alpha = Int((static_cast<double>(z) - 1867216.25) / 36524.25);
    a = z + 1 + alpha - Int(static_cast<double>(alpha) / 4);
  }
  const std::int64_t b = a + 1524;
  const std::int64_t c = Int((static_cast<double>(b) - 122.1) / 365.25);
  const std::int64_t d = Int(365.25 * static_cast<double>(c));
  const std::int64_t e = Int(static_cast<double>(b - d) / 30.6001);

  const double dayWithFraction =
      static_cast<double>(b - d) - std::floor(30.6001 * static_cast<double>(e)) + f;
  const int month = static_cast<int>(e < 14 ? e - 1 : e - 13);
  const std::int64_t year = month > 2 ? c - 4716 : c - 4715;

  const TimeOfDay time = timeOfDay(dayWithFraction);
  const CalendarDateTime date(year, month, static_cast<int>(std::floor(dayWithFraction)), time.hour,
                              time.minute, time.second);
  return time.nextDay ? date.addSeconds(kSecondsPerDay) : date;
}

double EpochYearOf(const CalendarDateTime& date) {
  return static_cast<double>(date.year()) + (date.dayOfYear() - 1) / 365.25;
}

CalendarDateTime DateOfEpochYear(double epochYear) {
  static constexpr int kMonthLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const std::int64_t year = Int(epochYear);
  const double fraction = std::isfinite(epochYear) ? epochYear - std::floor(epochYear) : 0;
  // Halves away from zero, the day number counted from 1.
  int dayNumber = static_cast<int>(std::round(fraction * 365.25)) + 1;
  for (int month = 1; month <= 12; ++month) {
    if (dayNumber <= kMonthLengths[month - 1]) {
      if (IsSkippedBySwitch(year, month, dayNumber))
        return JulianToDate(DateToJulian(year, month, dayNumber));
      return {year, month, dayNumber};
    }
    dayNumber -= kMonthLengths[month - 1];
  }
  // Only day 366 falls through every month.
  return {year, 12, 31};
}

}  // namespace orvanta
