#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

class Preferences;

// The check of the rows' texts, asked for only when it is needed.
using TextsCheckFunction = std::function<std::uint64_t()>;
using LabelOfRow = std::function<std::string_view(std::size_t row)>;

// The rows' labels under workspace_keys::kContentsLabels. The block carries
// the check of the rows' texts it was written with (textsCheck) and is
// trusted only when the rows read now give the same check: an earlier
// version that changed the list keeps a block it does not know, and its
// labels then belong to other rows. Its layout: docs/settings-file.md.

// The block as stored: its check and the labels that decode, in order, at
// most maxLabels of them; further ones are only counted. `damaged` says that
// the bytes do not decode to the block's end: the labels are then only
// those that come before the damage for sure.
struct StoredLabelsBlock {
  std::uint64_t textsCheck = 0;
  std::vector<std::string> labels;
  std::size_t furtherLabels = 0;
  bool damaged = false;
};
// Nothing when there is no block (or the key holds another kind of value).
std::optional<StoredLabelsBlock> ReadStoredLabelsBlock(const Preferences& prefs, std::size_t maxLabels);

// The labels of rowCount rows, or none when there is no block that fits
// them exactly.
std::vector<std::string> ReadStoredLabels(const Preferences& prefs, std::size_t rowCount,
                                          const TextsCheckFunction& textsCheck);
bool HasStoredLabels(const Preferences& prefs);
// Stores the labels while any row has one; otherwise removes the key, so a
// list without labels is saved as it always was.
void WriteStoredLabels(Preferences& prefs, std::size_t rowCount, const LabelOfRow& labelOf,
                       const TextsCheckFunction& textsCheck);

}  // namespace orvanta
