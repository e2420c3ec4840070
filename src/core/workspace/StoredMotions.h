#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/frames/StarMotion.h"
#include "core/workspace/StoredLabels.h"

namespace orvanta {

class Preferences;

using MotionOfRow = std::function<StarMotion(std::size_t row)>;

// The rows' motions under workspace_keys::kContentsMotions: the check of the
// rows' texts they were written with, then four numbers a row. Like the
// positions, the block is trusted only whole: written for exactly these
// rows and texts, every number finite. Its layout: docs/settings-file.md.
inline constexpr std::size_t kMotionBytes = 32;

// The block's bytes when they hold rowCount rows' motions; else nothing.
const std::vector<std::uint8_t>* StoredMotionBytes(const Preferences& prefs, std::size_t rowCount);
bool HasStoredMotions(const Preferences& prefs);
StarMotion MotionAt(const std::vector<std::uint8_t>& bytes, std::size_t row);
// Whether the bytes of StoredMotionBytes hold only finite numbers.
bool FiniteMotions(const std::vector<std::uint8_t>& bytes);

// Stores the motions while any row has one; otherwise removes the key, so a
// list without motions is saved as it always was.
void WriteStoredMotions(Preferences& prefs, std::size_t rowCount, const MotionOfRow& motionOf,
                        const TextsCheckFunction& textsCheck);

}  // namespace orvanta
