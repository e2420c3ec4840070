/*
 * Writes dates with CalendarDateTime's ISO form and reads them back. ReadIsoDateFields splits off
 * the date, the year digits are converted here so that any 32-bit year passes, and an optional "
 * HH:MM:SS" tail is checked field by field against fixed separators and upper limits.
 */
#include "core/settings/SettingsDate.h"

#include <charconv>
#include <cstdint>

namespace orvanta {
namespace {

// Reads exactly two digits at `position`, advancing past them.
std::optional<int> ReadTwoDigits(std::string_view text, std::size_t& position) {
  if (text.size() - position < 2) return std::nullopt;
  int value = 0;
  for (std::size_t i = 0; i < 2; ++i) {
    const char c = text[position + i];
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  position += 2;
  return value;
}

bool Expect(std::string_view text, std::size_t& position, char separator) {
  if (position >= text.size() || text[position] != separator) return false;
  ++position;
  return true;
}

std::optional<std::int32_t> ReadYear(std::string_view digits, bool negative) {
  std::int32_t year = 0;
  // All digits must be consumed, and a year too large for 32 bits fails with an error code; the
  // sign is applied afterwards, so "-0000" reads as 0.
  const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), year);
  if (parsed.ec != std::errc() || parsed.ptr != digits.data() + digits.size()) return std::nullopt;
  return negative ? -year : year;
}

}  // namespace

std::string SettingsDateText(const CalendarDateTime& date) { return date.isoDateTime(); }

std::optional<CalendarDateTime> ReadSettingsDate(std::string_view text) {
  const auto fields = ReadIsoDateFields(text);
  if (!fields) return std::nullopt;
  const auto year = ReadYear(fields->yearDigits, fields->negative);
  if (!year) return std::nullopt;
  std::size_t position = fields->length;
  // A date with nothing after it is taken as midnight.
  if (position == text.size()) return CalendarDateTime(*year, fields->month, fields->day);
  // " HH:MM:SS": hour, minute and second, each after its separator.
  constexpr struct {
    char separator;
    int largest;
  } kTimeFields[] = {{' ', 23}, {':', 59}, {':', 59}};
  int time[3] = {};
  for (int i = 0; i < 3; ++i) {
    const auto value =
        Expect(text, position, kTimeFields[i].separator) ? ReadTwoDigits(text, position) : std::nullopt;
    if (!value || *value > kTimeFields[i].largest) return std::nullopt;
    time[i] = *value;
  }
  // Any character left after the seconds rejects the whole text.
  if (position != text.size()) return std::nullopt;
  return CalendarDateTime(*year, fields->month, fields->day, time[0], time[1], time[2]);
}

}  // namespace orvanta
