#include "gui/shell/InstanceLock.h"

#include <QDir>

#include "gui/QtText.h"

namespace orvanta {

InstanceLock::InstanceLock(const std::filesystem::path& settingsFile)
    : lock(ToQString(settingsFile.string() + ".lock")) {
  // A lock is stale only when its process is gone, however long it was held.
  lock.setStaleLockTime(0);
  QDir().mkpath(ToQString(settingsFile.parent_path().string()));
  taken = lock.tryLock(0);
}

QString InstanceLock::holder() const {
  qint64 process = 0;
  QString host;
  QString application;
  if (taken || !lock.getLockInfo(&process, &host, &application)) return {};
  return QObject::tr(" (process %1 on %2)").arg(process).arg(host);
}

}  // namespace orvanta
