#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvanta {

// A calendar date and time of day as the settings keep it. Its text form is
// "YYYY-MM-DD HH:MM:SS" (a negative year with a leading "-"), which FromText
// reads back exactly.
struct SettingsDate {
  std::int32_t year = 2000;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;

  std::string ToText() const;
  // Also accepts a date alone ("YYYY-MM-DD", midnight); nothing for any other text.
  static std::optional<SettingsDate> FromText(std::string_view text);

  friend bool operator==(const SettingsDate&, const SettingsDate&) = default;
};

}  // namespace orvanta
