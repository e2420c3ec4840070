#include "core/workspace/StoredLabels.h"

#include <algorithm>

#include "core/TextCase.h"
#include "core/settings/Preferences.h"
#include "core/workspace/LittleEndian.h"
#include "core/workspace/WorkspaceKeys.h"

namespace orvanta {
namespace keys = workspace_keys;
namespace {

constexpr std::size_t kCheckBytes = 8;
constexpr std::size_t kLengthBytes = 4;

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

bool HasStoredLabels(const Preferences& prefs) {
  const Variant* value = prefs.Find(keys::kContentsLabels);
  return value && value->get<MemoryBlock>();
}

std::vector<std::string> ReadStoredLabels(const Preferences& prefs, std::size_t rowCount,
                                          const TextsCheckFunction& textsCheck) {
  const Variant* value = prefs.Find(keys::kContentsLabels);
  const MemoryBlock* block = value ? value->get<MemoryBlock>() : nullptr;
  if (!block || rowCount == 0) return {};
  return DecodeLabels(block->bytes, rowCount, textsCheck());
}

void WriteStoredLabels(Preferences& prefs, std::size_t rowCount, const LabelOfRow& labelOf,
                       const TextsCheckFunction& textsCheck) {
  bool labelled = false;
  for (std::size_t i = 0; !labelled && i < rowCount; ++i) labelled = !labelOf(i).empty();
  if (!labelled) {
    if (prefs.Find(keys::kContentsLabels))
      prefs.RemoveKeysWhere(
          [](std::string_view key) { return EqualsIgnoringCase(key, keys::kContentsLabels); });
    return;
  }
  MemoryBlock block;
  AppendLittleEndian(block.bytes, textsCheck(), kCheckBytes);
  for (std::size_t i = 0; i < rowCount; ++i) {
    const std::string_view label = labelOf(i);
    AppendLittleEndian(block.bytes, label.size(), kLengthBytes);
    block.bytes.insert(block.bytes.end(), label.begin(), label.end());
  }
  prefs.SetValue(keys::kContentsLabels, std::move(block));
}

}  // namespace orvanta
