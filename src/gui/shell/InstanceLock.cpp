#include "gui/shell/InstanceLock.h"

#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "gui/QtText.h"

namespace orvanta {
namespace {

// A lock file holds a process number and two names: a few dozen bytes.
constexpr off_t kLargestLockFile = 4096;

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Why the lock file cannot be made in its folder.
QString CannotMakeReason(const QString& lockFile) {
  const QByteArray folder = QFile::encodeName(QFileInfo(lockFile).absolutePath());
  struct stat status {};
  if (::stat(folder.constData(), &status) != 0) return SystemReason(errno);
  if (!S_ISDIR(status.st_mode)) return SystemReason(ENOTDIR);
  if (::access(folder.constData(), W_OK) != 0) return SystemReason(errno);
  return QObject::tr("the system gives no reason");
}

}  // namespace

InstanceLock::InstanceLock(const std::filesystem::path& settingsFile)
    : path(ToQString(settingsFile.string() + ".lock")), lock(path) {
  // A lock is stale only when its process is gone, however long it was held.
  lock.setStaleLockTime(0);
  QDir().mkpath(ToQString(settingsFile.parent_path().string()));
  if (!refusesToRead()) tryToTake();
}

// Qt reads a lock file it finds, which would block for good on a FIFO and
// read a huge one whole: anything but a small regular file is left alone.
bool InstanceLock::refusesToRead() {
  struct stat status {};
  if (::lstat(QFile::encodeName(path).constData(), &status) != 0) return false;
  if (S_ISREG(status.st_mode) && status.st_size <= kLargestLockFile) return false;
  current = State::Doubtful;
  if (S_ISDIR(status.st_mode))
    reason = QObject::tr("it is a folder");
  else if (S_ISLNK(status.st_mode))
    reason = QObject::tr("it is a symbolic link");
  else if (S_ISREG(status.st_mode))
    reason = QObject::tr("it is too large to be a lock file");
  else if (S_ISFIFO(status.st_mode))
    reason = QObject::tr("it is a pipe (FIFO), not a file");
  else
    reason = QObject::tr("it is a device or a socket, not a file");
  return true;
}

void InstanceLock::tryToTake() {
  if (lock.tryLock(0)) {
    current = State::Held;
    reason.clear();
    return;
  }
  if (lock.error() != QLockFile::LockFailedError) {
    current = State::CannotMake;
    reason = CannotMakeReason(path);
    return;
  }
  qint64 process = 0;
  QString host;
  QString application;
  current = State::Doubtful;
  if (!lock.getLockInfo(&process, &host, &application)) {
    reason = QObject::tr("it is empty or damaged");
  } else if (!host.isEmpty() && host != QSysInfo::machineHostName()) {
    reason = QObject::tr(
                 "it was made by process %1 on the computer \u201C%2\u201D, where this one cannot "
                 "see whether that process still runs")
                 .arg(process)
                 .arg(host);
  } else {
    // Qt has found the process running: a lock of one that had ended would
    // have been taken over.
    current = State::OtherWindow;
    reason.clear();
  }
}

bool InstanceLock::takeOver() {
  if (current != State::Doubtful) return current == State::Held;
  std::error_code error;
  const std::filesystem::path file = ToStdString(path);
  const bool removed = std::filesystem::is_regular_file(std::filesystem::symlink_status(file, error))
                           ? lock.removeStaleLockFile()
                           : std::filesystem::remove(file, error);
  if (!removed) {
    reason = error ? ToQString(error.message()) : SystemReason(errno);
    return false;
  }
  if (refusesToRead()) return false;  // put back at once
  tryToTake();
  if (!held() && reason.isEmpty()) reason = QObject::tr("another window holds it now");
  return held();
}

QString InstanceLock::holder() const {
  qint64 process = 0;
  QString host;
  QString application;
  if (current != State::OtherWindow || !lock.getLockInfo(&process, &host, &application)) return {};
  return QObject::tr(" (process %1 on %2)").arg(process).arg(host);
}

}  // namespace orvanta
