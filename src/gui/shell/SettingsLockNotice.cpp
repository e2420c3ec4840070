/*
 * Turns the state an InstanceLock reports into what the user is told and whether the window saves.
 * check switches on the state: it stays silent when this window holds the lock, and otherwise
 * hands over to heldElsewhere, to offerTakeOver or to a plain message. Each path that leaves the
 * window unable to save emits notSaving with a short note and the full text, while a successful
 * take-over emits tookOver instead. All dialogs go through the Dialogs passed in, parented to the
 * window given at construction.
 */
#include "gui/shell/SettingsLockNotice.h"

#include <QWidget>

#include "gui/DisplayText.h"
#include "gui/shell/InstanceLock.h"
#include "gui/workspace/Dialogs.h"

namespace orvanta {

SettingsLockNotice::SettingsLockNotice(QString settingsFolder, QWidget& window)
    : QObject(&window), folder(std::move(settingsFolder)), window(window) {}

void SettingsLockNotice::check(InstanceLock& lock, Dialogs& dialogs) {
  switch (lock.state()) {
    case InstanceLock::State::Held:
      return;
    case InstanceLock::State::OtherWindow:
      heldElsewhere(lock.holder(), lock.file(), dialogs);
      return;
    case InstanceLock::State::Doubtful:
      offerTakeOver(lock, dialogs);
      return;
    case InstanceLock::State::CannotMake:
      // CannotMake emits nothing because the window still saves; the user only gets the message.
      dialogs.message(&window,
                      tr("The settings in %1 cannot be marked as in use: the lock file %2 cannot be made "
                         "(%3). This window works as usual and saves its workspace when it closes, if "
                         "the folder can be written by then.")
                          .arg(folder, QuotedFileName(lock.file()), lock.problem()));
      return;
  }
}

// A lock that is not plainly another window's here may be left over (a
// damaged file, a window of another computer sharing the folder that has
// long ended): the user decides whether to take it over.
void SettingsLockNotice::offerTakeOver(InstanceLock& lock, Dialogs& dialogs) {
  const QString text =
      tr("The settings in %1 are marked as in use by the lock file %2, but %3. If no other Orvanta window "
         "uses these settings, this window can take the lock over and save its workspace when it closes; "
         "otherwise it does not save it, so that the other window's list is kept.\n\nTake the lock over?")
          .arg(folder, QuotedFileName(lock.file()), lock.problem());
  // question answers no for Do Not Save, for Escape and for closing the box, since the no button
  // is both default and escape; each of these leaves the window not saving.
  if (!dialogs.question(&window, text, tr("Take Over"), tr("Do Not Save"))) {
    emit notSaving(tr("Not saving: these settings are marked as in use"), text);
    return;
  }
  if (lock.takeOver()) {
    emit tookOver(tr("Took over the lock file %1").arg(QuotedFileName(lock.file())));
    return;
  }
  // A failed take-over both emits notSaving and shows the same text, with lock.problem() read
  // after the attempt.
  const QString failed = tr("The lock file %1 could not be taken over (%2). This window does not save its "
                            "workspace when it closes.")
                             .arg(QuotedFileName(lock.file()), lock.problem());
  emit notSaving(tr("Not saving: these settings are marked as in use"), failed);
  dialogs.message(&window, failed);
}

void SettingsLockNotice::heldElsewhere(const QString& holder, const QString& lockFile, Dialogs& dialogs) {
  const QString text =
      tr("Another Orvanta window is using the settings in %1%2. This window works as usual "
         "but does not save its workspace when it closes, so the other window's list is kept. (The "
         "settings are marked as in use by the lock file %3.)")
          .arg(folder, holder, QuotedFileName(lockFile));
  // notSaving is emitted before the modal message, so the window's note is already in place while
  // the dialog is up.
  emit notSaving(tr("Not saving: another window uses these settings"), text);
  dialogs.message(&window, text);
}

}  // namespace orvanta
