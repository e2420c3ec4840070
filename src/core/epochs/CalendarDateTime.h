#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvanta {

// A civil date and time of day in local time, in astronomical year numbering
// (year 0 is 1 BC, negative years allowed). The calendar is Julian before
// 1582-10-15 and Gregorian from then on; the days 1582-10-05 to 1582-10-14 do
// not exist. Dates that exist only in the Julian calendar (1500-02-29) are
// held as they are.
//
// The constructor stores its fields as given. Arithmetic (dayOfYear,
// addSeconds) counts the days 1582-10-05..14 as Gregorian dates, as the
// Julian-date formulas do, and carries out-of-range fields over arithmetically.
class CalendarDateTime {
public:
  CalendarDateTime() = default;  // 2000-01-01 00:00:00
  constexpr CalendarDateTime(std::int64_t year, int month, int day, int hour = 0, int minute = 0,
                             int second = 0)
      : year_(year), month_(month), day_(day), hour_(hour), minute_(minute), second_(second) {}

  std::int64_t year() const { return year_; }
  int month() const { return month_; }
  int day() const { return day_; }
  int hour() const { return hour_; }
  int minute() const { return minute_; }
  int second() const { return second_; }

  // 1..366, counted in the date's own calendar (1582 has 355 days).
  int dayOfYear() const;

  // Rolls over as the calendar requires: 1582-10-04 + 1 day = 1582-10-15.
  // A result beyond the representable years saturates at the first or last
  // second of year INT64_MIN or INT64_MAX.
  CalendarDateTime addSeconds(std::int64_t seconds) const;

  // "YYYY-MM-DD": at least four year digits, a leading '-' for negative
  // years ("-0044-03-15"), year 0 as "0000".
  std::string isoDate() const;
  // isoDate() and the time of day: "YYYY-MM-DD HH:MM:SS".
  std::string isoDateTime() const;

  // Strict inverse of isoDate(): exactly the form it writes (see
  // ReadIsoDateFields), no year "-0000" and no leading zero in a year of
  // more than four digits, and only days that exist. nullopt for anything else.
  static std::optional<CalendarDateTime> fromIsoDate(std::string_view text);

  // Same year, month and day; the time of day is not compared.
  bool sameDate(const CalendarDateTime& other) const;

  bool operator==(const CalendarDateTime&) const = default;

private:
  std::int64_t year_ = 2000;
  int month_ = 1;
  int day_ = 1;
  int hour_ = 0;
  int minute_ = 0;
  int second_ = 0;
};

// The fields of a "YYYY-MM-DD" date at the start of a text: an optional "-",
// at least four year digits, then "-", two month digits (01..12), "-" and
// two day digits (01..31). Whether the day exists in its month is not
// checked. The one check of the ISO date shape, for every reader of it.
struct IsoDateFields {
  bool negative = false;
  std::string_view yearDigits;
  int month = 0;
  int day = 0;
  std::size_t length = 0;  // bytes of the text the date takes
};
std::optional<IsoDateFields> ReadIsoDateFields(std::string_view text);

}  // namespace orvanta
