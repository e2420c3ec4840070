#include "core/settings/Dictionary.h"

#include <algorithm>

#include "core/TextCase.h"

namespace orvanta {
namespace {

constexpr std::size_t kMinimumSlots = 16;

}  // namespace

const Variant* Dictionary::Find(std::string_view key) const {
  if (slots_.empty()) return nullptr;
  const std::size_t slot = SlotFor(key, HashIgnoringCase(key));
  return slots_[slot].entry ? &entries_[slots_[slot].entry - 1].value : nullptr;
}

Variant Dictionary::Value(std::string_view key) const {
  const Variant* value = Find(key);
  return value ? *value : Variant();
}

void Dictionary::SetValue(std::string key, Variant value) {
  if (2 * (entries_.size() + 1) > slots_.size()) {
    Rehash(std::max(kMinimumSlots, 2 * slots_.size()));
  }
  const std::uint64_t hash = HashIgnoringCase(key);
  const std::size_t slot = SlotFor(key, hash);
  if (slots_[slot].entry) {
    entries_[slots_[slot].entry - 1].value = std::move(value);
    return;
  }
  entries_.push_back(Entry{std::move(key), std::move(value), hash});
  slots_[slot] = Slot{static_cast<std::uint32_t>(entries_.size()), TagOf(hash)};
}

std::size_t Dictionary::RemoveWhere(const std::function<bool(const std::string& key)>& predicate) {
  const auto kept = std::remove_if(entries_.begin(), entries_.end(),
                                   [&](const Entry& entry) { return predicate(entry.key); });
  const auto removed = static_cast<std::size_t>(entries_.end() - kept);
  entries_.erase(kept, entries_.end());
  if (removed > 0) Rehash(slots_.size());
  return removed;
}

void Dictionary::Reserve(std::size_t count) {
  entries_.reserve(count);
  std::size_t slotCount = kMinimumSlots;
  while (slotCount < 2 * count) slotCount *= 2;
  if (slotCount > slots_.size()) Rehash(slotCount);
}

std::size_t Dictionary::SlotFor(std::string_view key, std::uint64_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  const std::uint32_t tag = TagOf(hash);
  for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    const Slot& occupant = slots_[slot];
    if (occupant.entry == 0) return slot;
    if (occupant.hashTag == tag && EqualsIgnoringCase(entries_[occupant.entry - 1].key, key)) return slot;
  }
}

void Dictionary::Rehash(std::size_t slotCount) {
  slots_.assign(slotCount, Slot{});
  const std::size_t mask = slotCount - 1;
  for (std::size_t index = 0; index < entries_.size(); ++index) {
    const std::uint64_t hash = entries_[index].hash;
    std::size_t slot = hash & mask;
    while (slots_[slot].entry) slot = (slot + 1) & mask;
    slots_[slot] = Slot{static_cast<std::uint32_t>(index + 1), TagOf(hash)};
  }
}

}  // namespace orvanta
