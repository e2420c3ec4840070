#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/formats/RADecFormat.h"
#include "core/frames/ReferenceFrame.h"
#include "core/conversion/ResultTable.h"
#include "core/workspace/WorkspaceKeys.h"

namespace orvanta {

class Preferences;
class RowKeyPlaces;

// One saved row of the result list: its input texts and, when known, the
// position they were read as, which brings the row back exactly whatever
// format or locale the texts were written in.
struct StoredRow {
  std::string ra;
  std::string dec;
  bool positioned = false;
  double raHours = 0;
  double decDegrees = 0;
  std::string label{};  // "" when the row has none
  StarMotion motion{};  // all zero when the row has none
};

// Everything the window keeps between runs, as plain values: read from the
// preferences in one step at start-up and written back in one step at exit,
// each key through the one constant in WorkspaceKeys.h, as
// docs/settings-file.md says. A key that was never
// stored leaves its field at the default (or unset, for the window's place).
struct WorkspaceState {
  std::string fromEpoch;  // the epoch panels' texts
  std::string toEpoch;
  std::string inFormat = workspace_keys::kDefaultInFormat;  // serialised formats
  std::string outFormat = workspace_keys::kDefaultOutFormat;
  bool dataEntryMask = workspace_keys::kDefaultDataEntryMask;
  std::string importLayout = workspace_keys::kDefaultListLayout;  // chooser texts
  std::string exportLayout = workspace_keys::kDefaultListLayout;
  ReferenceFrame fromFrame = kDefaultReferenceFrame;
  ReferenceFrame toFrame = kDefaultReferenceFrame;
  bool exactEpochs = workspace_keys::kDefaultExactEpochs;
  std::string lastFolder = workspace_keys::kDefaultLastFolder;  // where the last list file was

  // Where the window stands; placed is true when either coordinate was
  // stored, and a coordinate that is not stored as text stays unset.
  bool placed = false;
  std::optional<int> windowLeft;
  std::optional<int> windowTop;
  std::optional<int> contentHeight;

  // Unset when the list is not to be written (it was never restored).
  std::optional<std::vector<StoredRow>> rows;
  // In place of `rows`: the result list itself, written where it stands,
  // every row with its position, so that a long list is not copied first.
  const ResultTable* listRows = nullptr;
  // With `listRows`: where the rows' keys stand in the settings once they
  // were taken out of them (RowKeyPlaces::TakeOut); the texts are then
  // written from the list as the file is.
  RowKeyPlaces* rowKeyPlaces = nullptr;
  // The rows are written, but the stored positions and labels are left as
  // they are: the list is as it was restored from them, and some of their
  // labels could not be put back (StoredRowReader::labelsLeftOut).
  bool keepStoredBlocks = false;

  // What was stored but could not be used as it stands, a sentence each for
  // the user; the default took its place (ReadWithoutRows, Read).
  std::vector<std::string> problems;

  // The whole workspace, rows included; decimalSeparator is the locale's,
  // which localised texts of the saved rows were written with.
  static WorkspaceState Read(const Preferences& prefs, const std::string& decimalSeparator);
  // Everything but the rows, which stay unset (StoredRowReader reads them
  // a step at a time).
  static WorkspaceState ReadWithoutRows(const Preferences& prefs);
  // The saved rows alone, as StoredRowReader reads them; what could not be
  // taken as stored is added to *problems when given.
  static std::vector<StoredRow> ReadRows(const Preferences& prefs, const std::string& decimalSeparator,
                                         std::vector<std::string>* problems = nullptr);
  // The input format the saved rows' texts are written in: the stored one,
  // or the default when it names a layout this version does not know; with
  // the locale's decimal separator.
  static RADecFormat StoredInputFormat(const Preferences& prefs, const std::string& decimalSeparator);
  // Stores every field that is set, in the order the file has always had.
  void Write(Preferences& prefs) const;
};

}  // namespace orvanta
