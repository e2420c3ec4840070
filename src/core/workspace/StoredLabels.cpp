#include "core/workspace/StoredLabels.h"

#include <algorithm>

#include "core/TextCase.h"
#include "core/settings/Preferences.h"
#include "core/workspace/WorkspaceKeys.h"
#include "core/workspace/WorkspaceState.h"

namespace orvanta {
namespace keys = workspace_keys;
namespace {

constexpr std::size_t kCheckBytes = 8;
constexpr std::size_t kLengthBytes = 4;

void AppendLittleEndian(std::vector<std::uint8_t>& bytes, std::uint64_t value, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::uint64_t ReadLittleEndian(const std::uint8_t* bytes, std::size_t count) {
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < count; ++i) value |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
  return value;
}

// The labels of a block that fits the rows exactly, or none.
std::vector<std::string> DecodeLabels(const std::vector<std::uint8_t>& bytes, std::size_t rowCount,
                                      std::uint64_t textsCheck) {
  if (bytes.size() < kCheckBytes || ReadLittleEndian(bytes.data(), kCheckBytes) != textsCheck) return {};
  std::vector<std::string> labels;
  labels.reserve(rowCount);
  std::size_t at = kCheckBytes;
  while (labels.size() < rowCount && bytes.size() - at >= kLengthBytes) {
    const std::uint64_t length = ReadLittleEndian(bytes.data() + at, kLengthBytes);
    at += kLengthBytes;
    if (length > bytes.size() - at) return {};
    labels.emplace_back(reinterpret_cast<const char*>(bytes.data() + at), static_cast<std::size_t>(length));
    at += static_cast<std::size_t>(length);
  }
  if (labels.size() != rowCount || at != bytes.size()) return {};
  return labels;
}

}  // namespace

void ReadStoredLabels(const Preferences& prefs, std::vector<StoredRow>& rows,
                      const TextsCheckFunction& textsCheck) {
  const Variant value = prefs.Value(keys::kContentsLabels, Variant());
  const MemoryBlock* block = value.get<MemoryBlock>();
  if (!block || rows.empty()) return;
  std::vector<std::string> labels = DecodeLabels(block->bytes, rows.size(), textsCheck());
  for (std::size_t i = 0; i < labels.size(); ++i) rows[i].label = std::move(labels[i]);
}

void WriteStoredLabels(Preferences& prefs, const std::vector<StoredRow>& rows,
                       const TextsCheckFunction& textsCheck) {
  const bool labelled =
      std::any_of(rows.begin(), rows.end(), [](const StoredRow& row) { return !row.label.empty(); });
  if (!labelled) {
    if (!prefs.Value(keys::kContentsLabels, Variant()).isNil())
      prefs.RemoveKeysWhere(
          [](const std::string& key) { return EqualsIgnoringCase(key, keys::kContentsLabels); });
    return;
  }
  MemoryBlock block;
  AppendLittleEndian(block.bytes, textsCheck(), kCheckBytes);
  for (const StoredRow& row : rows) {
    AppendLittleEndian(block.bytes, row.label.size(), kLengthBytes);
    block.bytes.insert(block.bytes.end(), row.label.begin(), row.label.end());
  }
  prefs.SetValue(keys::kContentsLabels, std::move(block));
}

}  // namespace orvanta
