#pragma once

#include <QLockFile>
#include <QString>
#include <filesystem>

namespace orvanta {

// One window per settings file: a lock file beside it, held while the window
// is open. A lock left by a program that has ended on this computer is
// taken over at once; one that cannot be told to be a live window's is
// taken over only when the user says so (takeOver).
class InstanceLock {
public:
  enum class State {
    Held,         // this window holds the lock
    OtherWindow,  // another live window on this computer holds it
    Doubtful,     // a lock is there that may be left over: see problem()
    CannotMake,   // no lock can be made there: see problem()
  };

  explicit InstanceLock(const std::filesystem::path& settingsFile);

  State state() const { return current; }
  bool held() const { return current == State::Held; }
  // The lock file's path.
  QString file() const { return path; }
  // Who holds it, when its file says so: " (process 1234 on host)".
  QString holder() const;
  // Why a Doubtful lock may be left over ("it is empty or damaged", "it is
  // a folder", "it was made on the computer ..."), or why no lock can be
  // made or taken over (the system's reason).
  QString problem() const { return reason; }
  // Removes a Doubtful lock and takes the lock; false with problem() set
  // when it cannot.
  bool takeOver();

private:
  bool refusesToRead();
  void tryToTake();

  QString path;
  QLockFile lock;
  State current = State::CannotMake;
  QString reason;
};

}  // namespace orvanta
