#include "core/Platform.h"

#include <cstdlib>
#include <ctime>

namespace orvanta::platform {
namespace {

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

CalendarDateTime systemNow() {
  const std::time_t seconds = std::time(nullptr);
  std::tm local{};
  localtime_r(&seconds, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

CalendarDateTime systemUtcNow() {
  const std::time_t seconds = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  return {utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec};
}

std::filesystem::path environmentPath(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? std::filesystem::path(value) : std::filesystem::path();
}

std::filesystem::path systemApplicationDataFolder() {
#if defined(_WIN32)
  return environmentPath("APPDATA");
#elif defined(__APPLE__)
  return environmentPath("HOME") / "Library" / "Application Support";
#else
  auto config = environmentPath("XDG_CONFIG_HOME");
  if (!config.empty()) return config;
  return environmentPath("HOME") / ".config";
#endif
}

}  // namespace

CalendarDateTime now() { return clockSlot() ? clockSlot()() : systemNow(); }

void setClock(std::function<CalendarDateTime()> clock) { clockSlot() = std::move(clock); }

CalendarDateTime utcNow() { return utcClockSlot() ? utcClockSlot()() : systemUtcNow(); }

void setUtcClock(std::function<CalendarDateTime()> clock) { utcClockSlot() = std::move(clock); }

std::filesystem::path applicationDataFolder() {
  return folderSlot().empty() ? systemApplicationDataFolder() : folderSlot();
}

void setApplicationDataFolder(std::filesystem::path folder) { folderSlot() = std::move(folder); }

}  // namespace orvanta::platform
