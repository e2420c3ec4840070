/*
 * Keeps three process-wide overrides in function-local statics: a local clock, a UTC clock and an
 * application-data folder. Each public getter uses its override when one is set and otherwise asks
 * the system. The clocks read std::time and break it down with localtime_r or gmtime_r, while the
 * folder comes from environment variables chosen per platform. Setting an empty function or an
 * empty path brings back the system default.
 */
#include "core/Platform.h"

#include <cstdlib>
#include <ctime>

namespace orvanta::platform {
namespace {

// Function-local statics exist on first use, whatever order other translation units initialize
// their own statics in.
std::function<CalendarDateTime()>& clockSlot() {
  static std::function<CalendarDateTime()> clock;
  return clock;
}

std::function<CalendarDateTime()>& utcClockSlot() {
  static std::function<CalendarDateTime()> clock;
  return clock;
}

std::filesystem::path& folderSlot() {
  static std::filesystem::path folder;
  return folder;
}

// The present instant as the system's clock and `breakDown` (localtime_r
// or gmtime_r) give it.
CalendarDateTime SystemTime(std::tm* (*breakDown)(const std::time_t*, std::tm*)) {
  const std::time_t seconds = std::time(nullptr);
  std::tm parts{};
  breakDown(&seconds, &parts);
  // tm_year counts from 1900 and tm_mon from 0, so both are shifted to calendar numbering; the
  // rest pass through unchanged.
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

CalendarDateTime systemNow() { return SystemTime(localtime_r); }

CalendarDateTime systemUtcNow() { return SystemTime(gmtime_r); }

std::filesystem::path environmentPath(const char* name) {
  const char* value = std::getenv(name);
  // An unset or empty variable gives an empty path, so with HOME empty the results below become
  // the relative paths "Library/Application Support" or ".config".
  return value && *value ? std::filesystem::path(value) : std::filesystem::path();
}

std::filesystem::path systemApplicationDataFolder() {
#if defined(_WIN32)
  return environmentPath("APPDATA");
#elif defined(__APPLE__)
  return environmentPath("HOME") / "Library" / "Application Support";
#else
  auto config = environmentPath("XDG_CONFIG_HOME");
  // A set, non-empty XDG_CONFIG_HOME is used as it stands; otherwise it falls back to HOME's
  // .config.
  if (!config.empty()) return config;
  return environmentPath("HOME") / ".config";
#endif
}

}  // namespace

// An empty std::function tests false, so setClock with an empty function returns to the system
// clock.
CalendarDateTime now() { return clockSlot() ? clockSlot()() : systemNow(); }

void setClock(std::function<CalendarDateTime()> clock) { clockSlot() = std::move(clock); }

CalendarDateTime utcNow() { return utcClockSlot() ? utcClockSlot()() : systemUtcNow(); }

void setUtcClock(std::function<CalendarDateTime()> clock) { utcClockSlot() = std::move(clock); }

std::filesystem::path applicationDataFolder() {
  // An empty override path counts as unset.
  return folderSlot().empty() ? systemApplicationDataFolder() : folderSlot();
}

void setApplicationDataFolder(std::filesystem::path folder) { folderSlot() = std::move(folder); }

}  // namespace orvanta::platform
