/*
 * Turns epoch text from the epoch popup or a command line into a Julian date. One fixed preset
 * table feeds both the popup's row list and the preset lookup. ParseEpochJulianDate tries several
 * readings in a fixed order and returns the first that matches: presets, B or J epoch numbers
 * (exact reckoning only), "JNow", a "JD" number, then an ISO date. Calendar conversion is left to
 * DateToJulian, and exact epochs to ExactEpochs.
 */
#include "core/epochs/EpochPresets.h"

#include <array>
#include <charconv>
#include <cmath>

#include "core/epochs/ExactEpochs.h"
#include "core/epochs/JulianDate.h"

namespace orvanta {
namespace {

struct Preset {
  std::string_view rowText;
  std::int64_t year;
};

// Under exact reckoning each row's text is handed to EpochNumberJulianDate as an epoch number, so
// it must keep the B or J number form.
constexpr std::array<Preset, 4> kPresets{{
    {"B1900.0", 1900},
    {"B1950.0", 1950},
    {"J2000.0", 2000},
    {"J2050.0", 2050},
}};
constexpr std::string_view kNowRow = "JNow";
constexpr std::string_view kOtherRow = "Other";
constexpr std::string_view kJulianDatePrefix = "JD";

// ASCII letters only; every other byte is compared as it is.
char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
  return true;
}

std::optional<double> parseJulianDateNumber(std::string_view digits) {
  double julianDate = 0;
  const char* end = digits.data() + digits.size();
  // from_chars takes a leading minus, so "JD-10" gives -10. It also reads "inf" and "nan", which
  // the finiteness test then refuses. The stop test refuses trailing text such as "2451545x".
  const auto [stop, error] = std::from_chars(digits.data(), end, julianDate);
  if (digits.empty() || error != std::errc() || stop != end || !std::isfinite(julianDate))
    return std::nullopt;
  return julianDate;
}

}  // namespace

std::vector<std::string> EpochPopupRows() {
  std::vector<std::string> rows;
  for (const Preset& preset : kPresets) rows.emplace_back(preset.rowText);
  rows.emplace_back(kNowRow);
  rows.emplace_back(kOtherRow);
  return rows;
}

std::optional<CalendarDateTime> PresetEpochDate(std::string_view rowText) {
  for (const Preset& preset : kPresets)
    if (equalsIgnoringCase(rowText, preset.rowText)) return CalendarDateTime(preset.year, 1, 1);
  return std::nullopt;
}

// For "J2000.0", calendar dates give DateToJulian(2000, 1, 1) = 2451544.5, while exact epochs give
// 2451545.0.
std::optional<double> PresetEpochJulianDate(std::string_view rowText, EpochReckoning reckoning) {
  const auto preset = PresetEpochDate(rowText);
  if (!preset) return std::nullopt;
  // A preset row is itself a B or J epoch number.
  if (reckoning == EpochReckoning::ExactEpochs) return EpochNumberJulianDate(rowText);
  return DateToJulian(*preset);
}

double InstantJulianDate(const CalendarDateTime& utcInstant) {
  constexpr double kSecondsPerDay = 86400;
  // A time of 12:00:00 adds 43200 / 86400 = 0.5 to the day.
  const double seconds = utcInstant.hour() * 3600.0 + utcInstant.minute() * 60.0 + utcInstant.second();
  return DateToJulian(utcInstant.year(), utcInstant.month(), utcInstant.day() + seconds / kSecondsPerDay);
}

std::optional<double> ParseEpochJulianDate(std::string_view text, const EpochNow& now) {
  return ParseEpochJulianDate(text, EpochReckoning::CalendarDates, now);
}

std::optional<double> ParseEpochJulianDate(std::string_view text, EpochReckoning reckoning,
                                           const EpochNow& now) {
  // Under calendar dates, "B1975.5" matches neither a preset nor any later reading, so it gives
  // nullopt.
  if (const auto preset = PresetEpochJulianDate(text, reckoning)) return preset;
  if (reckoning == EpochReckoning::ExactEpochs && IsEpochNumber(text)) return EpochNumberJulianDate(text);
  if (equalsIgnoringCase(text, kNowRow))
    return reckoning == EpochReckoning::ExactEpochs ? now.instantJulianDate : DateToJulian(now.today);
  // The length test keeps a bare "JD" out. A J epoch cannot take "JD2451545", because
  // ReadEpochNumber refuses the 'D' that follows the letter.
  if (text.size() > kJulianDatePrefix.size() &&
      equalsIgnoringCase(text.substr(0, kJulianDatePrefix.size()), kJulianDatePrefix))
    return parseJulianDateNumber(text.substr(kJulianDatePrefix.size()));
  if (const auto date = CalendarDateTime::fromIsoDate(text)) return DateToJulian(*date);
  return std::nullopt;
}

}  // namespace orvanta
