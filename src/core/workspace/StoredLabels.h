#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace orvanta {

class Preferences;
struct StoredRow;

// The check of the rows' texts, asked for only when it is needed.
using TextsCheckFunction = std::function<std::uint64_t()>;

// The rows' labels under workspace_keys::kContentsLabels. The block carries
// the check of the rows' texts it was written with (textsCheck) and is
// trusted only when the rows read now give the same check: an earlier
// version that changed the list keeps a block it does not know, and its
// labels then belong to other rows.
void ReadStoredLabels(const Preferences& prefs, std::vector<StoredRow>& rows,
                      const TextsCheckFunction& textsCheck);
// Stores the labels while any row has one; otherwise removes the key, so a
// list without labels is saved as it always was.
void WriteStoredLabels(Preferences& prefs, const std::vector<StoredRow>& rows,
                       const TextsCheckFunction& textsCheck);

}  // namespace orvanta
