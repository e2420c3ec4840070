// Day counting after Meeus, Astronomical Algorithms (2nd ed., 1998), ch. 7,
// in the integer form of Fliegel & Van Flandern (1968) with floor division so
// that negative years count the same way as positive ones.
#include "core/epochs/CalendarDateTime.h"

#include <charconv>
#include <limits>

#include "core/NumberText.h"
#include "core/epochs/CalendarSwitch.h"

namespace orvanta {
namespace {

// Day numbers of years near the int64 limits do not fit in 64 bits.
__extension__ using Wide = __int128;

constexpr int kSecondsPerDay = 86400;
// addSeconds clamps results whose year falls outside the int64 range to these two years.
constexpr std::int64_t kYearMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kYearMin = std::numeric_limits<std::int64_t>::min();

Wide floorDiv(Wide a, Wide b) {
  // C++ division truncates toward zero, so one is taken off when there is a remainder and the
  // signs differ. For example, floorDiv(-7, 2) is -4, not -3.
  Wide quotient = a / b;
  if (a % b != 0 && (a < 0) != (b < 0)) --quotient;
  return quotient;
}

bool isLeapYear(std::int64_t year) {
  // Before the switch year, every fourth year leaps. From the switch year on, century years leap
  // only when divisible by 400, so 1900 leaps under the first rule but not the second.
  if (year < kCalendarSwitchYear) return year % 4 == 0;
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int daysInMonth(std::int64_t year, int month) {
  static constexpr int kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // month must be within 1 to 12; dayExists checks that before calling.
  if (month == 2 && isLeapYear(year)) return 29;
  return kLengths[month - 1];
}

// Chronological (Julian) day number: the day whose noon is that Julian date.
Wide dayNumber(std::int64_t year, int month, int day) {
  // Months outside 1..12 carry into the year.
  const Wide y = Wide(year) + floorDiv(Wide(month) - 1, 12);
  // m wraps into 1 to 12 and the overflow carries into y, so month 14 of 2000 becomes y 2001, m 2.
  const Wide m = Wide(month) - 12 * floorDiv(Wide(month) - 1, 12);
  // Count from March so that the leap day ends the counted year.
  const Wide beforeMarch = m <= 2 ? 1 : 0;
  const Wide shiftedYear = y + 4800 - beforeMarch;
  // January 2000 becomes shiftedYear 6799 and shiftedMonth 10.
  const Wide shiftedMonth = m + 12 * beforeMarch - 3;
  // (153*m+2)/5 counts the days before the shifted month. The year term adds 365 days a year plus
  // one every fourth year.
  const Wide days = day + floorDiv(153 * shiftedMonth + 2, 5) + 365 * shiftedYear + floorDiv(shiftedYear, 4);
  if (IsJulianCalendarDate(y, m, day)) return days - 32083;
  // The Gregorian count also drops century days and restores each 400th. For 2000-01-01, days
  // 2483641 minus 67 plus 16 minus 32045 gives 2451545.
  return days - floorDiv(shiftedYear, 100) + floorDiv(shiftedYear, 400) - 32045;
}

struct WideDate {
  Wide year;
  int month;
  int day;
};

WideDate dateOfDayNumber(Wide number) {
  Wide centuries = 0;
  Wide daysInCycle = 0;
  // Gregorian day numbers first remove whole cycles of 146097 days; earlier numbers go straight to
  // the four-year count.
  if (number >= kFirstGregorianDayNumber) {
    const Wide shifted = number + 32044;
    centuries = floorDiv(4 * shifted + 3, 146097);
    daysInCycle = shifted - floorDiv(146097 * centuries, 4);
  } else {
    daysInCycle = number + 32082;
  }
  const Wide years = floorDiv(4 * daysInCycle + 3, 1461);
  const Wide dayOfShiftedYear = daysInCycle - floorDiv(1461 * years, 4);
  const Wide shiftedMonth = floorDiv(5 * dayOfShiftedYear + 2, 153);
  const Wide day = dayOfShiftedYear - floorDiv(153 * shiftedMonth + 2, 5) + 1;
  // Shifted months 10 and 11 are January and February, so they carry into the next year.
  const Wide month = shiftedMonth + 3 - 12 * floorDiv(shiftedMonth, 10);
  // Day number 2451545 gives 67 centuries, 99 years, shifted month 10 and day 1, which is
  // 2000-01-01.
  const Wide year = 100 * centuries + years - 4800 + floorDiv(shiftedMonth, 10);
  return {year, static_cast<int>(month), static_cast<int>(day)};
}

// Two digits, or more when the value needs them, "-" in front of a negative value.
void appendTwoDigits(TextBuffer& out, int value) {
  // The value is widened before negation so that negating the smallest int cannot overflow.
  std::int64_t wide = value;
  if (wide < 0) {
    out.Append('-');
    wide = -wide;
  }
  AppendDigits(out, static_cast<std::uint64_t>(wide), 2);
}

void appendIsoDate(TextBuffer& out, std::int64_t year, int month, int day) {
  // Negating as unsigned keeps the magnitude of the int64 minimum year exact.
  std::uint64_t magnitude = static_cast<std::uint64_t>(year);
  if (year < 0) {
    out.Append('-');
    magnitude = 0 - magnitude;
  }
  // The year is zero-padded to at least four digits, so year 33 prints as 0033.
  AppendDigits(out, magnitude, 4);
  out.Append('-');
  appendTwoDigits(out, month);
  out.Append('-');
  appendTwoDigits(out, day);
}

std::size_t countDigits(std::string_view text, std::size_t from) {
  std::size_t end = from;
  while (end < text.size() && IsDigit(text[end])) ++end;
  return end - from;
}

// Two digits at `at` within [low, high], or nullopt.
std::optional<int> twoDigitsIn(std::string_view text, std::size_t at, int low, int high) {
  // Reads two characters without a length check; ReadIsoDateFields has already confirmed the text
  // reaches that far.
  if (!IsDigit(text[at]) || !IsDigit(text[at + 1])) return std::nullopt;
  const int value = (text[at] - '0') * 10 + (text[at + 1] - '0');
  if (value < low || value > high) return std::nullopt;
  return value;
}

std::optional<std::int64_t> parseYear(std::string_view digits, bool negative) {
  // A year longer than four digits may not start with zero, so each year has one spelling: 02025
  // fails while 0033 is read.
  if (digits.size() > 4 && digits.front() == '0') return std::nullopt;
  std::uint64_t magnitude = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  // A negative magnitude may be one past kYearMax, which is the int64 minimum; -0 is refused.
  const auto limit = static_cast<std::uint64_t>(kYearMax) + (negative ? 1 : 0);
  if (magnitude > limit || (negative && magnitude == 0)) return std::nullopt;
  // Two's complement negation of the magnitude (well defined on unsigned).
  return negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
}

bool dayExists(std::int64_t year, int month, int day) {
  // The month and day must exist that year, and days dropped by the calendar switch are refused
  // too.
  if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) return false;
  return !IsSkippedBySwitch(year, month, day);
}

}  // namespace

int CalendarDateTime::dayOfYear() const {
  // Taking the difference of two day numbers makes 1 January day 1 and counts leap days and the
  // switch year correctly.
  return static_cast<int>(dayNumber(year_, month_, day_) - dayNumber(year_, 1, 1) + 1);
}

CalendarDateTime CalendarDateTime::addSeconds(std::int64_t seconds) const {
  // The total counts whole seconds from the day numbers' origin; Wide keeps it exact for years
  // near the int64 limits.
  const Wide total = dayNumber(year_, month_, day_) * kSecondsPerDay + Wide(hour_) * 3600 +
                     Wide(minute_) * 60 + second_ + seconds;
  // floorDiv keeps secondOfDay within 0 to 86399 for negative totals, so a total of -1 gives day
  // -1 and second 86399.
  const Wide days = floorDiv(total, kSecondsPerDay);
  const auto secondOfDay = static_cast<int>(total - days * kSecondsPerDay);
  const WideDate date = dateOfDayNumber(days);
  // Results beyond the representable years clamp to their first or last second.
  if (date.year > kYearMax) return {kYearMax, 12, 31, 23, 59, 59};
  if (date.year < kYearMin) return {kYearMin, 1, 1, 0, 0, 0};
  return {static_cast<std::int64_t>(date.year),
          date.month,
          date.day,
          secondOfDay / 3600,
          secondOfDay / 60 % 60,
          secondOfDay % 60};
}

std::string CalendarDateTime::isoDate() const {
  TextBuffer text;
  appendIsoDate(text, year_, month_, day_);
  return text.Take();
}

std::string CalendarDateTime::isoDateTime() const {
  TextBuffer text;
  appendIsoDate(text, year_, month_, day_);
  text.Append(' ');
  appendTwoDigits(text, hour_);
  text.Append(':');
  appendTwoDigits(text, minute_);
  text.Append(':');
  appendTwoDigits(text, second_);
  return text.Take();
}

std::optional<CalendarDateTime> CalendarDateTime::fromIsoDate(std::string_view text) {
  const auto fields = ReadIsoDateFields(text);
  // The fields must cover the whole text, so a trailing time is refused here even though
  // ReadIsoDateFields allows it.
  if (!fields || fields->length != text.size()) return std::nullopt;
  const auto year = parseYear(fields->yearDigits, fields->negative);
  // The field reader only checks day 1 to 31, so dayExists is what refuses dates like 2023-02-29.
  if (!year || !dayExists(*year, fields->month, fields->day)) return std::nullopt;
  return CalendarDateTime(*year, fields->month, fields->day);
}

bool CalendarDateTime::sameDate(const CalendarDateTime& other) const {
  return year_ == other.year_ && month_ == other.month_ && day_ == other.day_;
}

std::optional<IsoDateFields> ReadIsoDateFields(std::string_view text) {
  IsoDateFields fields;
  fields.negative = !text.empty() && text.front() == '-';
  const std::size_t yearStart = fields.negative ? 1 : 0;
  const std::size_t yearDigits = countDigits(text, yearStart);
  // monthStart is one past the hyphen that should follow the year digits.
  const std::size_t monthStart = yearStart + yearDigits + 1;
  // At least four year digits are needed, and "MM-DD" must fit after the hyphen.
  if (yearDigits < 4 || text.size() < monthStart + 5) return std::nullopt;
  if (text[monthStart - 1] != '-' || text[monthStart + 2] != '-') return std::nullopt;
  const auto month = twoDigitsIn(text, monthStart, 1, 12);
  const auto day = twoDigitsIn(text, monthStart + 3, 1, 31);
  if (!month || !day) return std::nullopt;
  fields.yearDigits = text.substr(yearStart, yearDigits);
  fields.month = *month;
  fields.day = *day;
  // length counts the sign too, so callers can tell whether more text follows the date.
  fields.length = monthStart + 5;
  return fields;
}

}  // namespace orvanta
