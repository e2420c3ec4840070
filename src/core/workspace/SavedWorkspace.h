#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/conversion/CoordinateConverter.h"
#include "core/conversion/ResultTable.h"
#include "core/settings/Preferences.h"
#include "core/workspace/WorkspaceState.h"

namespace orvanta {

class RowKeyPlaces;
class StoredRowReader;

// The saved workspace and its one owner: the settings file, the controls'
// state in it and the result list's rows. It is opened with a quick look at
// the file, the rest read in the background (Open); the window takes the
// controls' state at once (controls()) and, once the file is read
// (settled(), settle()), the rows a step at a time, converted as the window
// says (nextRows). Once they are all in, the list holds them alone
// (listRestored): the settings keep only where their keys stand, and save()
// writes them from the list, text for text as they would be written from
// the settings. Problems come back as sentences for the user.
class SavedWorkspace {
public:
  // "Orvanta/Preferences.xml" in the application-data folder, a long list's
  // row texts kept out of the dictionary until the list takes them, read in
  // the background after a quick look; the folder is left to MakeFolder().
  static std::unique_ptr<SavedWorkspace> Open();
  explicit SavedWorkspace(std::unique_ptr<Preferences> settings);
  ~SavedWorkspace();

  Preferences& settings() { return *prefs; }
  const Preferences& settings() const { return *prefs; }

  // The controls as stored (the rows are not part of it), with what could
  // not be taken as stored; while the file is read, as the quick look found
  // them.
  WorkspaceState controls() const;
  // Whether the background read is over (or there was none).
  bool settled() const;
  // Calls `call` once the read is over: on the reading thread, or at once
  // when it is; nullptr forgets a call not yet made (Preferences::WhenRead).
  void whenSettled(std::function<void()> call) { prefs->WhenRead(std::move(call)); }
  // Waits for the read and takes it. The controls again, when they were
  // taken from a quick look that missed what the file holds; the read's
  // problem, if any, goes into `problems`, the first time only.
  std::optional<WorkspaceState> settle(std::vector<std::string>& problems);

  // Converts up to `rows` saved rows with `converter` and appends them to
  // `table`; false once they are all in. The first call waits for the read
  // and begins with the first row; decimalSeparator is the locale's, which
  // localised texts were written with.
  bool nextRows(std::size_t rows, const CoordinateConverter& converter, ResultTable& table,
                const std::string& decimalSeparator);
  std::size_t rowsRead() const;
  std::size_t rowCount() const;
  // Every saved row is now in `table`, which keeps them from here on and
  // must outlive this owner or be let go (listGone). What of the saved list
  // could not be taken as stored.
  std::vector<std::string> listRestored(const ResultTable& table);
  // The rows could not all be brought back (memory ran out): the saved list
  // stays as it is, and save() writes no list over it.
  void rowsAbandoned();
  // The list changed since it was restored: stored labels that could not be
  // put back are no longer kept.
  void listChanged() { keepStoredBlocks = false; }
  // The list is gone before the settings are written: they are never
  // written without its rows.
  void listGone();

  // Stores the controls and, once restored, the list's rows (`table`), and
  // writes the file; false with the reason when it could not (a retry
  // stores all of it again). std::bad_alloc when memory runs out, which
  // writes nothing.
  bool save(const WorkspaceState& state, const ResultTable& table, std::string& error);

private:
  std::unique_ptr<Preferences> prefs;
  bool settlePending = false;
  std::unique_ptr<StoredRowReader> reader;
  std::vector<StoredRow> stored;  // the step's rows, kept for their room
  std::unique_ptr<RowKeyPlaces> rowKeyPlaces;
  const ResultTable* restoredList = nullptr;
  bool keepStoredBlocks = false;
};

}  // namespace orvanta
