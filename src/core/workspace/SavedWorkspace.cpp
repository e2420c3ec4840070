#include "core/workspace/SavedWorkspace.h"

#include "core/workspace/ConvertedAgain.h"
#include "core/workspace/RowKeyPlaces.h"
#include "core/workspace/StoredRowReader.h"

namespace orvanta {

std::unique_ptr<SavedWorkspace> SavedWorkspace::Open() {
  return std::make_unique<SavedWorkspace>(std::make_unique<Preferences>(
      "Orvanta", "Preferences.xml", RowKeyPlaces::RowKeysRule(), Preferences::InBackground{}));
}

SavedWorkspace::SavedWorkspace(std::unique_ptr<Preferences> settings)
    : prefs(std::move(settings)), settlePending(prefs->BackgroundReadPending()) {}

SavedWorkspace::~SavedWorkspace() = default;

WorkspaceState SavedWorkspace::controls() const {
  WorkspaceState state = WorkspaceState::ReadWithoutRows(*prefs);
  if (!settlePending && !prefs->loadProblem().empty())
    state.problems.insert(state.problems.begin(), prefs->loadProblem());
  return state;
}

bool SavedWorkspace::settled() const { return !prefs->ReadingInBackground(); }

// The controls were opened on a quick look at the file; in the rare file
// that look did not read as the whole read does (another program's layout,
// a file that could not be read), they open again on what the file holds.
std::optional<WorkspaceState> SavedWorkspace::settle(std::vector<std::string>& problems) {
  const bool lookHeld = prefs->FinishReading();
  if (!settlePending) return std::nullopt;
  settlePending = false;
  std::optional<WorkspaceState> state;
  if (!lookHeld) {
    state = WorkspaceState::ReadWithoutRows(*prefs);
    problems = state->problems;
  }
  if (!prefs->loadProblem().empty()) problems.insert(problems.begin(), prefs->loadProblem());
  return state;
}

bool SavedWorkspace::nextRows(std::size_t rows, const CoordinateConverter& converter, ResultTable& table,
                              const std::string& decimalSeparator) {
  if (!reader) {
    // The rows are read from the whole file; the controls settle apart (settle()).
    prefs->FinishReading();
    reader = std::make_unique<StoredRowReader>(*prefs, decimalSeparator);
  }
  stored.clear();
  const bool more = reader->step(rows, stored);
  for (const StoredRow& row : stored) table.append(ConvertedAgain(converter, row));
  return more;
}

std::size_t SavedWorkspace::rowsRead() const { return reader ? reader->rowsRead() : 0; }

std::size_t SavedWorkspace::rowCount() const { return reader ? reader->rowCount() : 0; }

std::vector<std::string> SavedWorkspace::listRestored(const ResultTable& table) {
  std::vector<std::string> problems;
  if (reader) {
    problems = reader->problems();
    keepStoredBlocks = reader->labelsLeftOut();
    reader.reset();
  }
  stored = {};
  restoredList = &table;
  rowKeyPlaces = RowKeyPlaces::TakeOut(*prefs, table);
  return problems;
}

void SavedWorkspace::rowsAbandoned() {
  reader.reset();
  stored = {};
  restoredList = nullptr;
}

void SavedWorkspace::listGone() {
  if (rowKeyPlaces) prefs->LoseStreamedEntries();
  restoredList = nullptr;
}

bool SavedWorkspace::save(const WorkspaceState& state, const ResultTable& table, std::string& error) {
  // A window closed before the settings were all read stores what they
  // hold, never what a quick look at them missed.
  std::vector<std::string> ignored;
  settle(ignored);
  WorkspaceState written = state;
  written.listRows = restoredList == &table ? &table : nullptr;
  written.rowKeyPlaces = rowKeyPlaces.get();
  written.keepStoredBlocks = keepStoredBlocks;
  written.Write(*prefs);
  if (prefs->Close()) return true;
  error = prefs->lastError();
  return false;
}

}  // namespace orvanta
