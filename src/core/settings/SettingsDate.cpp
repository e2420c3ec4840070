#include "core/settings/SettingsDate.h"

#include <algorithm>
#include <charconv>

namespace orvanta {
namespace {

void AppendPadded(std::string& text, std::int64_t value, int width) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  text.append(static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, width - (end - digits))), '0');
  text.append(digits, end);
}

// Reads exactly `width` digits at `position`, advancing past them.
std::optional<int> ReadDigits(std::string_view text, std::size_t& position, std::size_t width) {
  if (text.size() - position < width) return std::nullopt;
  int value = 0;
  for (std::size_t i = 0; i < width; ++i) {
    const char c = text[position + i];
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  position += width;
  return value;
}

bool Expect(std::string_view text, std::size_t& position, char separator) {
  if (position >= text.size() || text[position] != separator) return false;
  ++position;
  return true;
}

}  // namespace

std::string SettingsDate::ToText() const {
  std::string text;
  if (year < 0) text += '-';
  AppendPadded(text, year < 0 ? -std::int64_t{year} : std::int64_t{year}, 4);
  for (const auto& [separator, field] :
       {std::pair{'-', month}, {'-', day}, {' ', hour}, {':', minute}, {':', second}}) {
    text += separator;
    AppendPadded(text, field, 2);
  }
  return text;
}

std::optional<SettingsDate> SettingsDate::FromText(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  std::size_t position = negative ? 1 : 0;
  const std::size_t yearEnd = text.find('-', position);
  if (yearEnd == std::string_view::npos || yearEnd - position < 4) return std::nullopt;
  std::int32_t year = 0;
  const auto parsed = std::from_chars(text.data() + position, text.data() + yearEnd, year);
  if (parsed.ec != std::errc() || parsed.ptr != text.data() + yearEnd) return std::nullopt;
  position = yearEnd + 1;

  SettingsDate date;
  date.year = negative ? -year : year;
  auto month = ReadDigits(text, position, 2);
  auto day = Expect(text, position, '-') ? ReadDigits(text, position, 2) : std::nullopt;
  if (!month || !day) return std::nullopt;
  date.month = *month;
  date.day = *day;
  if (position < text.size()) {
    auto hour = Expect(text, position, ' ') ? ReadDigits(text, position, 2) : std::nullopt;
    auto minute = Expect(text, position, ':') ? ReadDigits(text, position, 2) : std::nullopt;
    auto second = Expect(text, position, ':') ? ReadDigits(text, position, 2) : std::nullopt;
    if (!hour || !minute || !second || position != text.size()) return std::nullopt;
    date.hour = *hour;
    date.minute = *minute;
    date.second = *second;
  }
  const bool valid = date.month >= 1 && date.month <= 12 && date.day >= 1 && date.day <= 31 &&
                     date.hour <= 23 && date.minute <= 59 && date.second <= 59;
  return valid ? std::optional(date) : std::nullopt;
}

}  // namespace orvanta
