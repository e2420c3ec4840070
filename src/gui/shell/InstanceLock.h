#pragma once

#include <QLockFile>
#include <QString>
#include <filesystem>

namespace orvanta {

// One window per settings file: a lock file beside it, held while the window
// is open. A lock left by a program that has ended is taken over.
class InstanceLock {
public:
  explicit InstanceLock(const std::filesystem::path& settingsFile);

  bool held() const { return taken; }
  // Who holds it, when another program does: " (process 1234 on host)".
  QString holder() const;

private:
  QLockFile lock;
  bool taken = false;
};

}  // namespace orvanta
