/*
 * Keeps each row's StarMotion as one memory block: the texts check, then four doubles a row stored
 * as little-endian 64-bit patterns. StoredMotionBytes returns the bytes only when their size fits
 * rowCount exactly; MotionAt and FiniteMotions then read them by offset, and comparing the check
 * with the rows' texts is left to the caller.
 */
#include "core/workspace/StoredMotions.h"

#include <bit>
#include <cmath>

#include "core/TextCase.h"
#include "core/settings/Preferences.h"
#include "core/workspace/LittleEndian.h"
#include "core/workspace/RowTextsCheck.h"
#include "core/workspace/WorkspaceKeys.h"

namespace orvanta {
namespace keys = workspace_keys;

const std::vector<std::uint8_t>* StoredMotionBytes(const Preferences& prefs, std::size_t rowCount) {
  const Variant* value = prefs.Find(keys::kContentsMotions);
  const MemoryBlock* block = value ? value->get<MemoryBlock>() : nullptr;
  // Example: three rows need 8 + 32 × 3 = 104 bytes; any other size gives nullptr.
  if (!block || block->bytes.size() != kTextsCheckBytes + kMotionBytes * rowCount) return nullptr;
  return &block->bytes;
}

bool HasStoredMotions(const Preferences& prefs) {
  const Variant* value = prefs.Find(keys::kContentsMotions);
  return value && value->get<MemoryBlock>();
}

// `row` must be below the rowCount that StoredMotionBytes accepted the bytes for.
StarMotion MotionAt(const std::vector<std::uint8_t>& bytes, std::size_t row) {
  const std::uint8_t* at = bytes.data() + kTextsCheckBytes + kMotionBytes * row;
  // Numbers 0 to 3 are proper motion in RA·cos Dec, in Dec, parallax and radial velocity, the
  // order WriteStoredMotions uses.
  const auto number = [at](std::size_t i) { return std::bit_cast<double>(ReadLittleEndian(at + 8 * i)); };
  return {number(0), number(1), number(2), number(3)};
}

bool FiniteMotions(const std::vector<std::uint8_t>& bytes) {
  // Starts after the check, so the check itself is never tested as a double.
  for (std::size_t at = kTextsCheckBytes; at + 8 <= bytes.size(); at += 8)
    if (!std::isfinite(std::bit_cast<double>(ReadLittleEndian(bytes.data() + at)))) return false;
  return true;
}

void WriteStoredMotions(Preferences& prefs, std::size_t rowCount, const MotionOfRow& motionOf,
                        const TextsCheckFunction& textsCheck) {
  bool moving = false;
  for (std::size_t i = 0; !moving && i < rowCount; ++i) moving = motionOf(i).any();
  if (!moving) {
    prefs.RemoveKeyInAnyCase(keys::kContentsMotions);
    return;
  }
  MemoryBlock block;
  block.bytes.reserve(kTextsCheckBytes + kMotionBytes * rowCount);
  AppendLittleEndian(block.bytes, textsCheck());
  for (std::size_t i = 0; i < rowCount; ++i) {
    const StarMotion motion = motionOf(i);
    // This order must match MotionAt's.
    for (const double number : {motion.pmRaCosDecMasPerYear, motion.pmDecMasPerYear, motion.parallaxMas,
                                motion.radialVelocityKmPerSecond})
      AppendLittleEndian(block.bytes, std::bit_cast<std::uint64_t>(number));
  }
  prefs.SetValue(keys::kContentsMotions, std::move(block));
}

}  // namespace orvanta
