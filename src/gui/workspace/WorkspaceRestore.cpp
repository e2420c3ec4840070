#include "gui/workspace/WorkspaceRestore.h"

#include <QMetaObject>
#include <new>

#include "core/workspace/SavedWorkspace.h"
#include "gui/QtText.h"
#include "gui/RowsPerStep.h"
#include "gui/workspace/ResultListModel.h"

namespace orvanta {

WorkspaceRestore::WorkspaceRestore(SavedWorkspace& workspace, ResultListModel& model,
                                   std::string decimalSeparator, ConverterSource converter, QObject* parent)
    : QObject(parent),
      workspace(workspace),
      model(model),
      decimalSeparator(std::move(decimalSeparator)),
      converterSource(std::move(converter)) {
  pacer.setInterval(0);
  connect(&pacer, &QTimer::timeout, this, &WorkspaceRestore::step);
}

// The read must not call into a restore that is gone.
WorkspaceRestore::~WorkspaceRestore() { workspace.whenSettled(nullptr); }

void WorkspaceRestore::windowOpened() {
  if (current == Phase::Unopened) current = Phase::Pending;
}

void WorkspaceRestore::beginAfter(int delayMs) {
  QTimer::singleShot(delayMs, this, &WorkspaceRestore::beginInSteps);
}

// Unless the list was already brought in at once.
void WorkspaceRestore::beginInSteps() {
  if (current != Phase::Unopened && current != Phase::Pending) return;
  if (!workspace.settled()) {
    emit waitingForRead();
    // Called on the reading thread: the restore begins on this one.
    workspace.whenSettled(
        [this] { QMetaObject::invokeMethod(this, &WorkspaceRestore::beginInSteps, Qt::QueuedConnection); });
    return;
  }
  if (!begin()) return;
  step();
  if (current == Phase::Arriving) pacer.start();
}

bool WorkspaceRestore::begin() {
  emit settling();
  if (current != Phase::Unopened && current != Phase::Pending) return false;
  current = Phase::Arriving;
  model.clear();
  try {
    converter.emplace(converterSource());
  } catch (const std::bad_alloc&) {
    giveUp();
    return false;
  }
  return true;
}

void WorkspaceRestore::step() {
  if (current != Phase::Arriving) return;
  bool more = false;
  try {
    more = workspace.nextRows(kRowsPerStep, *converter, batch, decimalSeparator);
    model.appendRows(batch);
  } catch (const std::bad_alloc&) {
    giveUp();
    return;
  }
  if (!more) {
    finish();
    return;
  }
  emit rowsArrived(static_cast<qint64>(workspace.rowsRead()), static_cast<qint64>(workspace.rowCount()));
}

void WorkspaceRestore::finishNow() {
  if (current == Phase::Restored || current == Phase::GaveUp) return;
  if (current != Phase::Arriving && !begin()) return;
  while (current == Phase::Arriving) step();
}

void WorkspaceRestore::finish() {
  pacer.stop();
  converter.reset();
  current = Phase::Restored;
  QStringList problems;
  for (const std::string& problem : workspace.listRestored(model.table())) problems << ToQString(problem);
  emit restored(problems);
}

// Memory ran out while the saved list came back: it stays in the settings
// file as it is, and no list is saved over it.
void WorkspaceRestore::giveUp() {
  pacer.stop();
  converter.reset();
  batch.clear();
  workspace.rowsAbandoned();
  model.clear();
  current = Phase::GaveUp;
  emit gaveUp();
}

void WorkspaceRestore::stop() {
  pacer.stop();
  converter.reset();
}

}  // namespace orvanta
