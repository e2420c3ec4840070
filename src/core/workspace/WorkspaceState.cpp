#include "core/workspace/WorkspaceState.h"

#include <algorithm>

#include "core/formats/RADecFormat.h"
#include "core/settings/Preferences.h"

namespace orvanta {
namespace keys = workspace_keys;
namespace {

// A stored number as the window reads it: the leading decimal number of the
// text, truncated, kept within what a screen coordinate can be.
int StoredWholeNumber(const std::string& text) {
  const double value = RADecFormat().StrToDbl(text);
  if (!(value == value)) return 0;
  return static_cast<int>(std::clamp(value, -1.0e6, 1.0e6));
}

// Only a text value counts; any other kind reads as not stored.
std::optional<int> StoredCoordinate(const Preferences& prefs, const std::string& key) {
  const Variant value = prefs.Value(key, Variant());
  if (!value.get<std::string>()) return std::nullopt;
  return StoredWholeNumber(*value.get<std::string>());
}

bool IsStored(const Preferences& prefs, const std::string& key) {
  return !prefs.Value(key, Variant()).isNil();
}

void WriteRows(Preferences& prefs, const std::vector<StoredRow>& rows) {
  prefs.SetValue(keys::kContentsCount, static_cast<std::int64_t>(rows.size()));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string index = std::to_string(i);
    prefs.SetValue(keys::kContentsRA + index, rows[i].ra);
    prefs.SetValue(keys::kContentsDec + index, rows[i].dec);
  }
}

}  // namespace

WorkspaceState WorkspaceState::Read(const Preferences& prefs) {
  WorkspaceState state;
  state.fromEpoch = prefs.TextValue(keys::kFromEpoch, "");
  state.toEpoch = prefs.TextValue(keys::kToEpoch, "");
  state.inFormat = prefs.TextValue(keys::kInFormat, keys::kDefaultInFormat);
  state.outFormat = prefs.TextValue(keys::kOutFormat, keys::kDefaultOutFormat);
  state.dataEntryMask = prefs.BooleanValue(keys::kDataEntryMask, keys::kDefaultDataEntryMask);
  state.importLayout = prefs.TextValue(keys::kFileFormat, keys::kDefaultListLayout);
  state.exportLayout = prefs.TextValue(keys::kListFormat, keys::kDefaultListLayout);
  state.placed = IsStored(prefs, keys::kWindowLeft) || IsStored(prefs, keys::kWindowTop);
  state.windowLeft = StoredCoordinate(prefs, keys::kWindowLeft);
  state.windowTop = StoredCoordinate(prefs, keys::kWindowTop);
  state.contentHeight = StoredCoordinate(prefs, keys::kWindowHeight);
  state.rows = ReadRows(prefs);
  return state;
}

std::vector<StoredRow> WorkspaceState::ReadRows(const Preferences& prefs) {
  const std::int64_t count = std::clamp<std::int64_t>(prefs.IntegerValue(keys::kContentsCount, 0), 0,
                                                      static_cast<std::int64_t>(prefs.KeyCount()));
  std::vector<StoredRow> rows(static_cast<std::size_t>(count));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string index = std::to_string(i);
    rows[i].ra = prefs.TextValue(keys::kContentsRA + index, keys::kDefaultContentsText);
    rows[i].dec = prefs.TextValue(keys::kContentsDec + index, keys::kDefaultContentsText);
  }
  return rows;
}

void WorkspaceState::Write(Preferences& prefs) const {
  if (windowLeft) prefs.SetValue(keys::kWindowLeft, std::to_string(*windowLeft));
  if (windowTop) prefs.SetValue(keys::kWindowTop, std::to_string(*windowTop));
  if (contentHeight) prefs.SetValue(keys::kWindowHeight, std::to_string(*contentHeight));
  if (rows) WriteRows(prefs, *rows);
  prefs.SetValue(keys::kFromEpoch, fromEpoch);
  prefs.SetValue(keys::kToEpoch, toEpoch);
  prefs.SetValue(keys::kInFormat, inFormat);
  prefs.SetValue(keys::kOutFormat, outFormat);
  prefs.SetValue(keys::kDataEntryMask, dataEntryMask);
  prefs.SetValue(keys::kFileFormat, importLayout);
  prefs.SetValue(keys::kListFormat, exportLayout);
}

}  // namespace orvanta
