/*
 * Keeps the rows' labels as one memory block: an 8-byte little-endian texts check, then, for each
 * row in order, a 4-byte little-endian length and that many label bytes. ReadStoredLabelsBlock
 * decodes as far as the lengths fit, keeps at most maxLabels and counts the rest, and trims a
 * damaged block to the labels it can still vouch for. ReadStoredLabels accepts the block only when
 * it fits the rows exactly. WriteStoredLabels writes one length for every row, so an unlabelled
 * row takes four zero bytes.
 */
#include "core/workspace/StoredLabels.h"

#include <algorithm>

#include "core/TextCase.h"
#include "core/settings/Preferences.h"
#include "core/workspace/LittleEndian.h"
#include "core/workspace/RowTextsCheck.h"
#include "core/workspace/WorkspaceKeys.h"

namespace orvanta {
namespace keys = workspace_keys;
namespace {

constexpr std::size_t kLengthBytes = 4;

// A label read with a length off by a few bytes holds a piece of the next
// length, whose bytes are mostly control characters.
bool PlausibleLabel(std::string_view label) {
  return std::none_of(label.begin(), label.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 && byte != '\t';
  });
}

// Of a block that does not decode to its end, the labels before the damage:
// those up to the first that cannot be a label, less the one before it,
// whose length may be the damaged one.
void KeepTrustedLabels(std::vector<std::string>& labels) {
  // Example: labels A, B, C, D where C holds a control byte: C is at index 2, so only A is kept,
  // since B's length may be the damaged one. When the first label is implausible, none is kept.
  const auto implausible = std::find_if_not(labels.begin(), labels.end(), PlausibleLabel);
  const std::size_t before = static_cast<std::size_t>(implausible - labels.begin());
  labels.resize(before > 0 ? before - 1 : 0);
}

}  // namespace

std::optional<StoredLabelsBlock> ReadStoredLabelsBlock(const Preferences& prefs, std::size_t maxLabels) {
  const Variant* value = prefs.Find(keys::kContentsLabels);
  const MemoryBlock* block = value ? value->get<MemoryBlock>() : nullptr;
  if (!block) return std::nullopt;
  const std::vector<std::uint8_t>& bytes = block->bytes;
  StoredLabelsBlock read;
  if (bytes.size() < kTextsCheckBytes) {
    read.damaged = true;
    return read;
  }
  read.textsCheck = ReadLittleEndian(bytes.data(), kTextsCheckBytes);
  std::size_t at = kTextsCheckBytes;
  // Decoding stops when fewer than four bytes remain or a length runs past the end. Example:
  // check, length 3, "abc" ends exactly at 15 bytes, so the block is not damaged.
  while (bytes.size() - at >= kLengthBytes) {
    const std::uint64_t length = ReadLittleEndian(bytes.data() + at, kLengthBytes);
    // The loop condition leaves at least kLengthBytes past `at`, so this subtraction cannot wrap.
    if (length > bytes.size() - at - kLengthBytes) break;
    at += kLengthBytes;
    if (read.labels.size() < maxLabels) {
      read.labels.emplace_back(reinterpret_cast<const char*>(bytes.data() + at),
                               static_cast<std::size_t>(length));
    } else {
      // Labels past maxLabels are still stepped over, so damage anywhere in the block is still
      // found.
      ++read.furtherLabels;
    }
    at += static_cast<std::size_t>(length);
  }
  read.damaged = at != bytes.size();
  if (read.damaged) KeepTrustedLabels(read.labels);
  return read;
}

bool HasStoredLabels(const Preferences& prefs) {
  const Variant* value = prefs.Find(keys::kContentsLabels);
  return value && value->get<MemoryBlock>();
}

std::vector<std::string> ReadStoredLabels(const Preferences& prefs, std::size_t rowCount,
                                          const TextsCheckFunction& textsCheck) {
  // With no rows or no block, textsCheck is never called.
  if (rowCount == 0 || !HasStoredLabels(prefs)) return {};
  // HasStoredLabels has just seen a block under the same key, so `block` is set here.
  std::optional<StoredLabelsBlock> block = ReadStoredLabelsBlock(prefs, rowCount);
  const bool fits = !block->damaged && block->furtherLabels == 0 && block->labels.size() == rowCount;
  // The check is compared last, so textsCheck() runs only for a block whose shape already fits.
  if (!fits || block->textsCheck != textsCheck()) return {};
  return std::move(block->labels);
}

void WriteStoredLabels(Preferences& prefs, std::size_t rowCount, const LabelOfRow& labelOf,
                       const TextsCheckFunction& textsCheck) {
  bool labelled = false;
  // The scan stops at the first row with a label.
  for (std::size_t i = 0; !labelled && i < rowCount; ++i) labelled = !labelOf(i).empty();
  if (!labelled) {
    prefs.RemoveKeyInAnyCase(keys::kContentsLabels);
    return;
  }
  MemoryBlock block;
  AppendLittleEndian(block.bytes, textsCheck(), kTextsCheckBytes);
  for (std::size_t i = 0; i < rowCount; ++i) {
    const std::string_view label = labelOf(i);
    AppendLittleEndian(block.bytes, label.size(), kLengthBytes);
    block.bytes.insert(block.bytes.end(), label.begin(), label.end());
  }
  prefs.SetValue(keys::kContentsLabels, std::move(block));
}

}  // namespace orvanta
