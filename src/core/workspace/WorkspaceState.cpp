#include "core/workspace/WorkspaceState.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <iterator>
#include <optional>

#include "core/formats/FormatCatalogue.h"
#include "core/formats/RADecFormat.h"
#include "core/lists/ListLayoutNames.h"
#include "core/TextCase.h"
#include "core/settings/Preferences.h"
#include "core/workspace/LittleEndian.h"
#include "core/workspace/RowKeyPlaces.h"
#include "core/workspace/RowTextsCheck.h"
#include "core/workspace/StoredLabels.h"
#include "core/workspace/StoredMotions.h"
#include "core/workspace/StoredRowReader.h"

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

// A chooser text that names no layout would leave the chooser blank and
// an export with nothing to write; it falls back to the default.
std::string StoredLayout(const Preferences& prefs, const std::string& key) {
  const std::string text = prefs.TextValue(key, keys::kDefaultListLayout);
  return ListLayoutNamed(text) == ListLayout::None ? keys::kDefaultListLayout : text;
}

bool IsStored(const Preferences& prefs, const std::string& key) {
  return !prefs.Value(key, Variant()).isNil();
}

// A stored value as the user may recognise it in a message.
std::string Quoted(const Variant& value) {
  const std::string* text = value.get<std::string>();
  return text ? "\u201C" + *text + "\u201D" : std::string("a value of another kind");
}

// A frame this version does not know reads as the default frame, and the
// user is told.
ReferenceFrame StoredFrame(const Preferences& prefs, const std::string& key, const char* side,
                           std::vector<std::string>& problems) {
  const Variant* value = prefs.Find(key);
  if (!value) return kDefaultReferenceFrame;
  const std::string* text = value->get<std::string>();
  if (const auto frame = text ? FrameNamed(*text) : std::nullopt) return *frame;
  problems.push_back("The saved frame of the " + std::string(side) + " epoch (" + Quoted(*value) +
                     ") is not one this version knows; " + keys::kDefaultFrame + " is used instead.");
  return kDefaultReferenceFrame;
}

bool StoredExactEpochs(const Preferences& prefs, std::vector<std::string>& problems) {
  const Variant* value = prefs.Find(keys::kExactEpochs);
  if (!value || value->get<bool>()) return value ? *value->get<bool>() : keys::kDefaultExactEpochs;
  problems.push_back("The saved choice of Options > Exact Epochs could not be read; it is off.");
  return keys::kDefaultExactEpochs;
}

// The layout of a format text that this version does not know; "" when it
// knows both.
std::string UnknownLayout(const std::string& serialised) {
  const RADecFormat format(serialised);
  if (!FindLayout(RALayouts(), format.raFormat)) return format.raFormat;
  if (!FindLayout(DecLayouts(), format.decFormat)) return format.decFormat;
  return {};
}

// A format naming a layout this version does not know would write "Unknown
// format!" for every row, and save that in place of the rows' texts: the
// default format takes its place before any row is read.
std::string StoredFormat(const Preferences& prefs, const std::string& key, const std::string& fallback,
                         const char* side, std::vector<std::string>* problems) {
  const Variant* value = prefs.Find(key);
  if (!value) return fallback;
  const std::string* text = value->get<std::string>();
  const std::string unknown = text ? UnknownLayout(*text) : std::string();
  if (text && unknown.empty()) return *text;
  if (problems)
    problems->push_back("The saved " + std::string(side) +
                        " format names a layout this version does not know (" +
                        (text ? "\u201C" + unknown + "\u201D" : Quoted(*value)) + "); the default " + side +
                        " format is used instead.");
  return fallback;
}

// Keys added after the file's first version stay out of it until they matter.
template <typename Value>
void SetUnlessDefault(Preferences& prefs, const std::string& key, const Value& value, const Value& fallback) {
  if (value != fallback || IsStored(prefs, key)) prefs.SetValue(key, value);
}

// "Contents.RA.12" or "Contents.Dec.12" (letter case ignored) with an index
// of at least count: a row the list no longer has.
bool IsRowKeyFrom(std::string_view key, std::size_t count) {
  for (const std::string& prefix : {keys::kContentsRA, keys::kContentsDec}) {
    if (key.size() <= prefix.size() || !EqualsIgnoringCase(key.substr(0, prefix.size()), prefix)) continue;
    std::size_t index = 0;
    const std::string_view digits = key.substr(prefix.size());
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    if (end != digits.data() + digits.size()) return false;
    return error == std::errc::result_out_of_range || (error == std::errc() && index >= count);
  }
  return false;
}

// The rows to write, read where they are: a saved list or the result list.
struct SavedRows {
  const std::vector<StoredRow>& rows;
  std::size_t size() const { return rows.size(); }
  std::string_view ra(std::size_t i) const { return rows[i].ra; }
  std::string_view dec(std::size_t i) const { return rows[i].dec; }
  bool positioned(std::size_t i) const { return rows[i].positioned; }
  double raHours(std::size_t i) const { return rows[i].raHours; }
  double decDegrees(std::size_t i) const { return rows[i].decDegrees; }
  std::string_view label(std::size_t i) const { return rows[i].label; }
  StarMotion motion(std::size_t i) const { return rows[i].motion; }
};

// Every row of the result list holds the position it was read as.
struct ListRows {
  const ResultTable& table;
  std::size_t size() const { return table.rowCount(); }
  std::string_view ra(std::size_t i) const { return table.cell(i, 0); }
  std::string_view dec(std::size_t i) const { return table.cell(i, 1); }
  bool positioned(std::size_t) const { return true; }
  double raHours(std::size_t i) const { return table.raHours(i); }
  double decDegrees(std::size_t i) const { return table.decDegrees(i); }
  std::string_view label(std::size_t i) const { return table.label(i); }
  StarMotion motion(std::size_t i) const { return table.motion(i); }
};

template <typename Rows>
std::uint64_t TextsCheck(const Rows& rows) {
  RowTextsCheck check;
  for (std::size_t i = 0; i < rows.size(); ++i) check.add(rows.ra(i), rows.dec(i));
  return check.value();
}

template <typename Rows>
void WritePositions(Preferences& prefs, const Rows& rows, const TextsCheckFunction& textsCheck) {
  bool positioned = rows.size() > 0;
  for (std::size_t i = 0; positioned && i < rows.size(); ++i) positioned = rows.positioned(i);
  if (!positioned) {
    prefs.RemoveKeyInAnyCase(keys::kContentsPositions);
    return;
  }
  MemoryBlock block;
  block.bytes.reserve(kTextsCheckBytes + 16 * rows.size());
  AppendLittleEndian(block.bytes, textsCheck());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    AppendLittleEndian(block.bytes, std::bit_cast<std::uint64_t>(rows.raHours(i)));
    AppendLittleEndian(block.bytes, std::bit_cast<std::uint64_t>(rows.decDegrees(i)));
  }
  prefs.SetValue(keys::kContentsPositions, std::move(block));
}

// Two keys a row, RA then Dec, each built in the one buffer.
template <typename Rows>
void StoreRowTexts(Preferences& prefs, const Rows& rows) {
  prefs.StoreTexts(2 * rows.size(), [&rows](std::size_t i, std::string& key, std::string_view& text) {
    const std::size_t row = i / 2;
    const bool ra = i % 2 == 0;
    char digits[24];
    const char* digitsEnd = std::to_chars(std::begin(digits), std::end(digits), row).ptr;
    key.assign(ra ? keys::kContentsRA : keys::kContentsDec)
        .append(digits, static_cast<std::size_t>(digitsEnd - digits));
    text = ra ? rows.ra(row) : rows.dec(row);
  });
}

// Rows beyond the list's end are removed, so a shrunk list also shrinks the
// file and the positions it no longer holds are not kept.
template <typename Rows>
void WriteRows(Preferences& prefs, const Rows& rows, bool keepStoredBlocks,
               RowKeyPlaces* rowKeyPlaces = nullptr) {
  prefs.SetValue(keys::kContentsCount, static_cast<std::int64_t>(rows.size()));
  if (rowKeyPlaces) {
    rowKeyPlaces->Store(prefs);
  } else {
    StoreRowTexts(prefs, rows);
  }
  prefs.RemoveKeysWhere([count = rows.size()](std::string_view key) { return IsRowKeyFrom(key, count); });
  // Both blocks carry the same check of the texts: worked out once, when
  // the first of them needs it.
  std::optional<std::uint64_t> check;
  const TextsCheckFunction textsCheck = [&rows, &check] {
    if (!check) check = TextsCheck(rows);
    return *check;
  };
  if (keepStoredBlocks) return;
  WritePositions(prefs, rows, textsCheck);
  WriteStoredLabels(
      prefs, rows.size(), [&rows](std::size_t i) { return rows.label(i); }, textsCheck);
  WriteStoredMotions(
      prefs, rows.size(), [&rows](std::size_t i) { return rows.motion(i); }, textsCheck);
}

}  // namespace

WorkspaceState WorkspaceState::Read(const Preferences& prefs, const std::string& decimalSeparator) {
  WorkspaceState state = ReadWithoutRows(prefs);
  state.rows = ReadRows(prefs, decimalSeparator, &state.problems);
  return state;
}

WorkspaceState WorkspaceState::ReadWithoutRows(const Preferences& prefs) {
  WorkspaceState state;
  state.fromEpoch = prefs.TextValue(keys::kFromEpoch, "");
  state.toEpoch = prefs.TextValue(keys::kToEpoch, "");
  state.inFormat = StoredFormat(prefs, keys::kInFormat, keys::kDefaultInFormat, "input", &state.problems);
  state.outFormat = StoredFormat(prefs, keys::kOutFormat, keys::kDefaultOutFormat, "output", &state.problems);
  state.dataEntryMask = prefs.BooleanValue(keys::kDataEntryMask, keys::kDefaultDataEntryMask);
  state.importLayout = StoredLayout(prefs, keys::kFileFormat);
  state.exportLayout = StoredLayout(prefs, keys::kListFormat);
  state.fromFrame = StoredFrame(prefs, keys::kFromFrame, "input", state.problems);
  state.toFrame = StoredFrame(prefs, keys::kToFrame, "output", state.problems);
  state.exactEpochs = StoredExactEpochs(prefs, state.problems);
  state.lastFolder = prefs.TextValue(keys::kLastFolder, keys::kDefaultLastFolder);
  state.placed = IsStored(prefs, keys::kWindowLeft) || IsStored(prefs, keys::kWindowTop);
  state.windowLeft = StoredCoordinate(prefs, keys::kWindowLeft);
  state.windowTop = StoredCoordinate(prefs, keys::kWindowTop);
  state.contentHeight = StoredCoordinate(prefs, keys::kWindowHeight);
  return state;
}

std::vector<StoredRow> WorkspaceState::ReadRows(const Preferences& prefs, const std::string& decimalSeparator,
                                                std::vector<std::string>* problems) {
  StoredRowReader reader(prefs, decimalSeparator);
  std::vector<StoredRow> rows;
  rows.reserve(reader.rowCount());
  while (reader.step(reader.rowCount(), rows)) {
  }
  if (problems) {
    const std::vector<std::string> found = reader.problems();
    problems->insert(problems->end(), found.begin(), found.end());
  }
  return rows;
}

RADecFormat WorkspaceState::StoredInputFormat(const Preferences& prefs, const std::string& decimalSeparator) {
  RADecFormat format(StoredFormat(prefs, keys::kInFormat, keys::kDefaultInFormat, "input", nullptr));
  format.decimalSeparator = decimalSeparator;
  return format;
}

void WorkspaceState::Write(Preferences& prefs) const {
  if (windowLeft) prefs.SetValue(keys::kWindowLeft, std::to_string(*windowLeft));
  if (windowTop) prefs.SetValue(keys::kWindowTop, std::to_string(*windowTop));
  if (contentHeight) prefs.SetValue(keys::kWindowHeight, std::to_string(*contentHeight));
  if (rows) {
    WriteRows(prefs, SavedRows{*rows}, keepStoredBlocks);
  } else if (listRows) {
    WriteRows(prefs, ListRows{*listRows}, keepStoredBlocks, rowKeyPlaces);
  }
  prefs.SetValue(keys::kFromEpoch, fromEpoch);
  prefs.SetValue(keys::kToEpoch, toEpoch);
  prefs.SetValue(keys::kInFormat, inFormat);
  prefs.SetValue(keys::kOutFormat, outFormat);
  prefs.SetValue(keys::kDataEntryMask, dataEntryMask);
  prefs.SetValue(keys::kFileFormat, importLayout);
  prefs.SetValue(keys::kListFormat, exportLayout);
  SetUnlessDefault(prefs, keys::kFromFrame, std::string(FrameName(fromFrame)), keys::kDefaultFrame);
  SetUnlessDefault(prefs, keys::kToFrame, std::string(FrameName(toFrame)), keys::kDefaultFrame);
  SetUnlessDefault(prefs, keys::kExactEpochs, exactEpochs, keys::kDefaultExactEpochs);
  SetUnlessDefault(prefs, keys::kLastFolder, lastFolder, keys::kDefaultLastFolder);
}

}  // namespace orvanta
