#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

// The little the core needs to know about the machine it runs on. Each value
// has a sensible default; the window sets them from Qt at start-up, the
// command line from its options, and tests set them explicitly so that no
// result depends on the machine's locale, clock or home folder.
namespace orvanta {

struct LocalDateTime {
  std::int64_t year = 2000;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

namespace platform {

// The user's locale decimal separator ("." until set; "," in many locales).
const std::string& decimalSeparator();
void setDecimalSeparator(std::string separator);

// Local date and time now. The default reads the system clock.
LocalDateTime now();
void setClock(std::function<LocalDateTime()> clock);

// The per-user application-data folder: %APPDATA% on Windows,
// ~/Library/Application Support on macOS, $XDG_CONFIG_HOME (default
// ~/.config) elsewhere, unless overridden.
std::filesystem::path applicationDataFolder();
void setApplicationDataFolder(std::filesystem::path folder);

}  // namespace platform
}  // namespace orvanta
