#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>

#include "core/conversion/CoordinateConverter.h"
#include "core/conversion/ResultTable.h"

namespace orvanta {

class ResultListModel;
class SavedWorkspace;

// Brings the saved list back into the result list: once the window has
// opened and its first moments have passed, and the settings file has been
// read (the read says when, nothing looks in the meantime), a step of rows
// at a time from the event loop, so that the window is in use meanwhile.
// The rows are converted as the panels stood when they began to arrive.
class WorkspaceRestore : public QObject {
  Q_OBJECT
public:
  // Not begun (before and after the window opened), its rows arriving, all
  // of them in, or given up for want of memory.
  enum class Phase { Unopened, Pending, Arriving, Restored, GaveUp };
  using ConverterSource = std::function<CoordinateConverter()>;

  // decimalSeparator: the locale's, which localised texts were saved with.
  WorkspaceRestore(SavedWorkspace& workspace, ResultListModel& model, std::string decimalSeparator,
                   ConverterSource converter, QObject* parent = nullptr);
  ~WorkspaceRestore() override;

  Phase phase() const { return current; }
  // Rows are still to come (the window opened, and the restore is not over).
  bool rowsToCome() const { return current == Phase::Pending || current == Phase::Arriving; }

  // The window has opened on the stored controls.
  void windowOpened();
  // Begins in steps after `delayMs`, or once the file is read if later.
  void beginAfter(int delayMs);
  // Puts the rest of the rows in at once, now; nothing once it is over.
  void finishNow();
  // The window closes: rows still to come stay as they are saved.
  void stop();

signals:
  // Before the first row: the window takes the whole settings read (direct).
  void settling();
  // The file is still being read when the rows should begin.
  void waitingForRead();
  void rowsArrived(qint64 rowsRead, qint64 rowCount);
  // Every row is in; what of the saved list could not be taken as stored.
  void restored(const QStringList& problems);
  // Memory ran out: the list is empty again, and the saved one is kept.
  void gaveUp();

private:
  void beginInSteps();
  bool begin();
  void step();
  void finish();
  void giveUp();

  SavedWorkspace& workspace;
  ResultListModel& model;
  const std::string decimalSeparator;
  ConverterSource converterSource;
  Phase current = Phase::Unopened;
  bool beginWhenRead = false;
  QTimer pacer;
  std::optional<CoordinateConverter> converter;
  ResultTable batch;
};

}  // namespace orvanta
