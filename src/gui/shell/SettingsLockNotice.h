#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace orvanta {

class Dialogs;
class InstanceLock;

// Tells the user what the settings' lock found as the window opened: nothing
// when the window holds it; when another window does, that this one will not
// save its workspace; for a lock that may be left over, asks whether to take
// it over; for one that cannot be made, why. notSaving says what the window
// then shows for as long as it is open.
class SettingsLockNotice : public QObject {
  Q_OBJECT
public:
  // settingsFolder: where the settings file is, as the user reads it.
  SettingsLockNotice(QString settingsFolder, QWidget& window);

  void check(InstanceLock& lock, Dialogs& dialogs);
  // Another window holds the settings (the lock file lockFile).
  void heldElsewhere(const QString& holder, const QString& lockFile, Dialogs& dialogs);

signals:
  // The window is not to save its workspace when it closes: note, beside
  // the row count, and why, its tooltip.
  void notSaving(const QString& note, const QString& why);
  void tookOver(const QString& outcome);

private:
  void offerTakeOver(InstanceLock& lock, Dialogs& dialogs);

  const QString folder;
  QWidget& window;
};

}  // namespace orvanta
