#include "core/workspace/WorkspaceState.h"

#include <algorithm>
#include <bit>
#include <charconv>

#include "core/formats/RADecFormat.h"
#include "core/TextCase.h"
#include "core/lists/ListLayout.h"
#include "core/settings/Preferences.h"
#include "core/workspace/StoredLabels.h"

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

// A text that names no frame reads as the default frame.
ReferenceFrame StoredFrame(const Preferences& prefs, const std::string& key) {
  return FrameNamed(prefs.TextValue(key, keys::kDefaultFrame)).value_or(kDefaultReferenceFrame);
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

std::uint64_t TextsCheck(const std::vector<StoredRow>& rows) {
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  auto add = [&hash](std::string_view text) {
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    hash = (hash ^ 0xFFu) * 1099511628211ull;
  };
  for (const StoredRow& row : rows) {
    add(row.ra);
    add(row.dec);
  }
  return hash;
}

void AppendLittleEndian(std::vector<std::uint8_t>& bytes, std::uint64_t value) {
  for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::uint64_t ReadLittleEndian(const std::uint8_t* bytes) {
  std::uint64_t value = 0;
  for (int i = 0; i < 8; ++i) value |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
  return value;
}

// The block is trusted only when it was written with these very texts: an
// earlier version that changed the rows keeps the block it does not know.
void ReadPositions(const Preferences& prefs, std::vector<StoredRow>& rows) {
  const Variant value = prefs.Value(keys::kContentsPositions, Variant());
  const MemoryBlock* block = value.get<MemoryBlock>();
  if (!block || block->bytes.size() != 8 + 16 * rows.size()) return;
  if (ReadLittleEndian(block->bytes.data()) != TextsCheck(rows)) return;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    rows[i].raHours = std::bit_cast<double>(ReadLittleEndian(block->bytes.data() + 8 + 16 * i));
    rows[i].decDegrees = std::bit_cast<double>(ReadLittleEndian(block->bytes.data() + 16 + 16 * i));
    rows[i].positioned = true;
  }
}

void WritePositions(Preferences& prefs, const std::vector<StoredRow>& rows) {
  const bool positioned = !rows.empty() && std::all_of(rows.begin(), rows.end(),
                                                       [](const StoredRow& row) { return row.positioned; });
  if (!positioned) {
    prefs.RemoveKeysWhere(
        [](const std::string& key) { return EqualsIgnoringCase(key, keys::kContentsPositions); });
    return;
  }
  MemoryBlock block;
  block.bytes.reserve(8 + 16 * rows.size());
  AppendLittleEndian(block.bytes, TextsCheck(rows));
  for (const StoredRow& row : rows) {
    AppendLittleEndian(block.bytes, std::bit_cast<std::uint64_t>(row.raHours));
    AppendLittleEndian(block.bytes, std::bit_cast<std::uint64_t>(row.decDegrees));
  }
  prefs.SetValue(keys::kContentsPositions, std::move(block));
}

// Rows beyond the list's end are removed, so a shrunk list also shrinks the
// file and the positions it no longer holds are not kept.
void WriteRows(Preferences& prefs, const std::vector<StoredRow>& rows) {
  prefs.SetValue(keys::kContentsCount, static_cast<std::int64_t>(rows.size()));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string index = std::to_string(i);
    prefs.SetValue(keys::kContentsRA + index, rows[i].ra);
    prefs.SetValue(keys::kContentsDec + index, rows[i].dec);
  }
  prefs.RemoveKeysWhere([count = rows.size()](const std::string& key) { return IsRowKeyFrom(key, count); });
  WritePositions(prefs, rows);
  WriteStoredLabels(prefs, rows, [&rows] { return TextsCheck(rows); });
}

}  // namespace

WorkspaceState WorkspaceState::Read(const Preferences& prefs) {
  WorkspaceState state;
  state.fromEpoch = prefs.TextValue(keys::kFromEpoch, "");
  state.toEpoch = prefs.TextValue(keys::kToEpoch, "");
  state.inFormat = prefs.TextValue(keys::kInFormat, keys::kDefaultInFormat);
  state.outFormat = prefs.TextValue(keys::kOutFormat, keys::kDefaultOutFormat);
  state.dataEntryMask = prefs.BooleanValue(keys::kDataEntryMask, keys::kDefaultDataEntryMask);
  state.importLayout = StoredLayout(prefs, keys::kFileFormat);
  state.exportLayout = StoredLayout(prefs, keys::kListFormat);
  state.fromFrame = StoredFrame(prefs, keys::kFromFrame);
  state.toFrame = StoredFrame(prefs, keys::kToFrame);
  state.exactEpochs = prefs.BooleanValue(keys::kExactEpochs, keys::kDefaultExactEpochs);
  state.lastFolder = prefs.TextValue(keys::kLastFolder, keys::kDefaultLastFolder);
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
  ReadPositions(prefs, rows);
  ReadStoredLabels(prefs, rows, [&rows] { return TextsCheck(rows); });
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
  SetUnlessDefault(prefs, keys::kFromFrame, std::string(FrameName(fromFrame)), keys::kDefaultFrame);
  SetUnlessDefault(prefs, keys::kToFrame, std::string(FrameName(toFrame)), keys::kDefaultFrame);
  SetUnlessDefault(prefs, keys::kExactEpochs, exactEpochs, keys::kDefaultExactEpochs);
  SetUnlessDefault(prefs, keys::kLastFolder, lastFolder, keys::kDefaultLastFolder);
}

}  // namespace orvanta
