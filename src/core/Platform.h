#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "core/epochs/CalendarDateTime.h"

// The little the core needs to know about the machine it runs on. Each value
// has a sensible default, and tests set them explicitly so that no result
// depends on the machine's clock or home folder. The locale's decimal
// separator is no such value: it is handed down from where it is read.
namespace orvanta {

namespace platform {

// Local date and time now. The default reads the system clock.
CalendarDateTime now();
void setClock(std::function<CalendarDateTime()> clock);

// Coordinated Universal Time now, for an epoch that is the current instant.
// The default reads the system clock.
CalendarDateTime utcNow();
void setUtcClock(std::function<CalendarDateTime()> clock);

// The per-user application-data folder: %APPDATA% on Windows,
// ~/Library/Application Support on macOS, $XDG_CONFIG_HOME (default
// ~/.config) elsewhere, unless overridden.
std::filesystem::path applicationDataFolder();
void setApplicationDataFolder(std::filesystem::path folder);

}  // namespace platform
}  // namespace orvanta
