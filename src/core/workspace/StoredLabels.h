#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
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
// labels then belong to other rows.
// The labels of rowCount rows, or none when there is no block that fits.
std::vector<std::string> ReadStoredLabels(const Preferences& prefs, std::size_t rowCount,
                                          const TextsCheckFunction& textsCheck);
bool HasStoredLabels(const Preferences& prefs);
// Stores the labels while any row has one; otherwise removes the key, so a
// list without labels is saved as it always was.
void WriteStoredLabels(Preferences& prefs, std::size_t rowCount, const LabelOfRow& labelOf,
                       const TextsCheckFunction& textsCheck);

}  // namespace orvanta
