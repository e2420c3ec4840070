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
  if (position == text.size()) return CalendarDateTime(*year, fields->month, fields->day);
  auto hour = Expect(text, position, ' ') ? ReadTwoDigits(text, position) : std::nullopt;
  auto minute = Expect(text, position, ':') ? ReadTwoDigits(text, position) : std::nullopt;
  auto second = Expect(text, position, ':') ? ReadTwoDigits(text, position) : std::nullopt;
  if (!hour || !minute || !second || position != text.size()) return std::nullopt;
  if (*hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
  return CalendarDateTime(*year, fields->month, fields->day, *hour, *minute, *second);
}

}  // namespace orvanta
