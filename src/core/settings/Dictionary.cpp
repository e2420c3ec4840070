/*
 * Stores values in one vector and their keys' texts back to back in one string, with an end offset
 * for each, so entry i owns values_[i] and the key between keyEnds_[i - 1] and keyEnds_[i]. A
 * separate open-addressing table of slots points back to entries by index + 1. SetValue probes and
 * places one entry at a time, growing the table before it passes half full. Append followed by
 * IndexAppended adds entries without probing and then builds the whole table in one pass through
 * PlaceAll. RemoveWhere compacts the entries and rebuilds the table, because removing shifts the
 * indices the slots hold.
 */
#include "core/settings/Dictionary.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "core/TextCase.h"

namespace orvanta {
namespace {

// SlotsFor starts here and doubles until the table is at least twice the count, so the count stays
// a power of two as SlotFor's mask needs: 20 entries give 16, then 32, then 64 slots.
constexpr std::size_t kMinimumSlots = 16;
// Entries are placed in the order of their slots by this many leading bits,
// so that placing them walks the slots from start to end.
constexpr int kPlacingBits = 16;

std::size_t SlotsFor(std::size_t count) {
  std::size_t slotCount = kMinimumSlots;
  while (slotCount < 2 * count) slotCount *= 2;
  return slotCount;
}

}  // namespace

std::size_t Dictionary::IndexChecked(std::size_t index) const {
  if (index >= values_.size()) throw std::out_of_range("Dictionary: no entry at that index");
  return index;
}

void Dictionary::AppendEntry(std::string_view key, Variant value) {
  values_.push_back(std::move(value));
  keyTexts_.append(key);
  keyEnds_.push_back(keyTexts_.size());
}

// An empty table means nothing was ever indexed, so the lookup answers before SlotFor builds its
// mask from a size of zero.
const Variant* Dictionary::Find(std::string_view key) const {
  if (slots_.empty()) return nullptr;
  const std::size_t slot = SlotFor(key, HashIgnoringCase(key));
  return slots_[slot].entry ? &values_[slots_[slot].entry - 1] : nullptr;
}

// A hit at `guess` moves it one step on. Otherwise `guess` becomes the slot's entry, which is the
// found index + 1. With keys a, b, c stored in that order and `guess` at 0, three lookups in the
// same order each hit on the first comparison.
const Variant* Dictionary::FindFrom(std::string_view key, std::size_t& guess) const {
  if (guess < values_.size() && EqualsIgnoringCase(KeyOf(guess), key)) {
    return &values_[guess++];
  }
  if (slots_.empty()) return nullptr;
  const Slot& slot = slots_[SlotFor(key, HashIgnoringCase(key))];
  if (!slot.entry) return nullptr;
  guess = slot.entry;
  return &values_[slot.entry - 1];
}

Variant Dictionary::Value(std::string_view key) const {
  const Variant* value = Find(key);
  return value ? *value : Variant();
}

void Dictionary::SetValue(std::string key, Variant value) {
  // Growth is checked before it is known whether the key is new, so a replacement can grow the
  // table too. The first call finds 2 > 0 and creates 16 slots. With 8 values in 16 slots, 18 > 16
  // doubles the table to 32.
  if (2 * (values_.size() + 1) > slots_.size()) {
    Rehash(std::max(kMinimumSlots, 2 * slots_.size()));
  }
  const std::uint64_t hash = HashIgnoringCase(key);
  const std::size_t slot = SlotFor(key, hash);
  if (slots_[slot].entry) {
    values_[slots_[slot].entry - 1] = std::move(value);
    return;
  }
  AppendEntry(key, std::move(value));
  // After AppendEntry the size is the new entry's index + 1, which is what a slot stores.
  slots_[slot] = Slot{static_cast<std::uint32_t>(values_.size()), TagOf(hash)};
}

bool Dictionary::ReplaceText(Variant& value, std::string_view text) {
  const std::string* stored = value.get<std::string>();
  if (stored && *stored == text) return false;
  value = Variant(text);
  return true;
}

std::size_t Dictionary::FindIndexed(std::string_view key, std::size_t guess, std::size_t indexed) const {
  // The guess is trusted only below `indexed`, because entries appended in this pass have no slots
  // yet. A hit returns the index + 1, like a slot's entry.
  if (guess < indexed && EqualsIgnoringCase(KeyOf(guess), key)) return guess + 1;
  if (slots_.empty()) return 0;
  return slots_[SlotFor(key, HashIgnoringCase(key))].entry;
}

bool Dictionary::StoreTexts(std::size_t count, const TextItem& item) {
  // Entries from `indexed` on are appended unindexed; a key that comes
  // twice among them ends as IndexAppended leaves it, as SetValue would.
  const std::size_t indexed = values_.size();
  bool changed = false;
  std::size_t guess = 0;
  std::string key;
  std::string_view text;
  for (std::size_t i = 0; i < count; ++i) {
    item(i, key, text);
    const std::size_t found = FindIndexed(key, guess, indexed);
    if (found) {
      // The next key is checked first at the entry right after this one, so keys that come in
      // stored order skip the hash table.
      guess = found;
      changed = ReplaceText(values_[found - 1], text) || changed;
    } else {
      AppendEntry(key, Variant(text));
      changed = true;
    }
  }
  if (values_.size() > indexed) IndexAppended();
  return changed;
}

std::size_t Dictionary::RemoveWhere(const std::function<bool(std::string_view key)>& predicate) {
  // The predicate runs once per key, before anything moves, so it always sees the keys as they
  // were.
  std::vector<bool> removing(values_.size());
  std::size_t removed = 0;
  for (std::size_t i = 0; i < values_.size(); ++i) {
    removing[i] = predicate(KeyOf(i));
    removed += removing[i] ? 1 : 0;
  }
  if (removed == 0) return 0;
  std::string keptTexts;
  keptTexts.reserve(keyTexts_.size());
  TextEnds keptEnds;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < values_.size(); ++i) {
    if (removing[i]) continue;
    keptTexts.append(KeyOf(i));
    keptEnds.push_back(keptTexts.size());
    if (kept != i) values_[kept] = std::move(values_[i]);  // a value moved onto itself would be emptied
    ++kept;
  }
  values_.erase(values_.begin() + static_cast<std::ptrdiff_t>(kept), values_.end());
  keyTexts_ = std::move(keptTexts);
  keyEnds_ = std::move(keptEnds);
  // A dictionary that lost most of its entries (a long list taken out)
  // gives their memory back.
  if (kept < values_.capacity() / 2) {
    values_.shrink_to_fit();
    keyTexts_.shrink_to_fit();
    // Assigning a fresh vector gives the old table's memory back, which assign would keep.
    slots_ = std::vector<Slot>();
    Rehash(SlotsFor(kept));
    return removed;
  }
  // Even at the same size, every slot must be rebuilt, because the kept entries now sit at lower
  // indices.
  Rehash(slots_.size());
  return removed;
}

void Dictionary::Reserve(std::size_t count, std::size_t keyBytes) {
  values_.reserve(count);
  keyEnds_.reserve(count);
  keyTexts_.reserve(keyBytes);
  const std::size_t slotCount = SlotsFor(count);
  if (slotCount > slots_.size()) Rehash(slotCount);
}

std::size_t Dictionary::SlotFor(std::string_view key, std::uint64_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  const std::uint32_t tag = TagOf(hash);
  // The loop ends because the table is kept at most half full, so an empty slot always exists. The
  // tag is compared first, so a key is read only when the high hash halves match.
  for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    const Slot& occupant = slots_[slot];
    if (occupant.entry == 0) return slot;
    if (occupant.hashTag == tag && EqualsIgnoringCase(KeyOf(occupant.entry - 1), key)) return slot;
  }
}

void Dictionary::Rehash(std::size_t slotCount) { PlaceAll(slotCount); }

// PlaceAll first counting-sorts the entries by their home slot's group, so inserting them walks
// the table from start to end. With 2^20 slots the shift is 4: 65536 groups of 16 slots each. With
// 64 slots the shift is 0 and each slot is its own group.
bool Dictionary::PlaceAll(std::size_t slotCount) {
  slots_.assign(slotCount, Slot{});
  const std::size_t mask = slotCount - 1;
  const int slotBits = std::countr_zero(slotCount);
  const int shift = std::max(0, slotBits - kPlacingBits);
  std::vector<std::uint64_t> hashes(values_.size());
  // One more counter than there are groups: the counts are stored one place up, so the running sum
  // turns each into its group's first position.
  std::vector<std::uint32_t> starts((mask >> shift) + 2, 0);
  for (std::size_t index = 0; index < values_.size(); ++index) {
    hashes[index] = HashIgnoringCase(KeyOf(index));
    ++starts[((hashes[index] & mask) >> shift) + 1];
  }
  for (std::size_t group = 1; group < starts.size(); ++group) starts[group] += starts[group - 1];
  std::vector<std::uint32_t> order(values_.size());
  for (std::size_t index = 0; index < values_.size(); ++index)
    order[starts[(hashes[index] & mask) >> shift]++] = static_cast<std::uint32_t>(index);
  for (const std::uint32_t index : order) {
    const std::uint64_t hash = hashes[index];
    std::size_t slot = hash & mask;
    for (; slots_[slot].entry; slot = (slot + 1) & mask) {
      const std::uint32_t other = slots_[slot].entry - 1;
      // On a duplicate key PlaceAll stops, leaving the table partly filled; IndexAppended then
      // rebuilds the whole table.
      if (slots_[slot].hashTag == TagOf(hash) && EqualsIgnoringCase(KeyOf(other), KeyOf(index))) return false;
    }
    slots_[slot] = Slot{index + 1, TagOf(hash)};
  }
  return true;
}

void Dictionary::Append(std::string_view key, Variant value) { AppendEntry(key, std::move(value)); }

void Dictionary::IndexAppended() {
  // The table never shrinks here; it is made large enough for every entry, old and appended.
  if (PlaceAll(std::max(slots_.size(), SlotsFor(values_.size())))) return;
  // A key came twice: the entries are stored again one by one.
  std::vector<Variant> appended = std::move(values_);
  const std::string texts = std::move(keyTexts_);
  const TextEnds ends = std::move(keyEnds_);
  values_.clear();
  keyTexts_.clear();
  keyEnds_.clear();
  slots_.clear();
  for (std::size_t i = 0; i < appended.size(); ++i) {
    const std::size_t begin = i == 0 ? 0 : ends[i - 1];
    // Through SetValue, a later "font" after "Font" replaces the value but keeps the first
    // spelling and place.
    SetValue(texts.substr(begin, ends[i] - begin), std::move(appended[i]));
  }
}

}  // namespace orvanta
