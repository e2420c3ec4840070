#include "core/settings/Dictionary.h"

#include <algorithm>
#include <bit>

#include "core/TextCase.h"

namespace orvanta {
namespace {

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

const Variant* Dictionary::Find(std::string_view key) const {
  if (slots_.empty()) return nullptr;
  const std::size_t slot = SlotFor(key, HashIgnoringCase(key));
  return slots_[slot].entry ? &entries_[slots_[slot].entry - 1].value : nullptr;
}

const Variant* Dictionary::FindFrom(std::string_view key, std::size_t& guess) const {
  if (guess < entries_.size() && EqualsIgnoringCase(KeyOf(entries_[guess]), key)) {
    return &entries_[guess++].value;
  }
  if (slots_.empty()) return nullptr;
  const Slot& slot = slots_[SlotFor(key, HashIgnoringCase(key))];
  if (!slot.entry) return nullptr;
  guess = slot.entry;
  return &entries_[slot.entry - 1].value;
}

Variant Dictionary::Value(std::string_view key) const {
  const Variant* value = Find(key);
  return value ? *value : Variant();
}

void Dictionary::GrowForOneMore() {
  if (2 * (entries_.size() + 1) > slots_.size()) Rehash(std::max(kMinimumSlots, 2 * slots_.size()));
}

void Dictionary::SetValue(std::string key, Variant value) {
  GrowForOneMore();
  const std::uint64_t hash = HashIgnoringCase(key);
  const std::size_t slot = SlotFor(key, hash);
  if (slots_[slot].entry) {
    entries_[slots_[slot].entry - 1].value = std::move(value);
    return;
  }
  entries_.push_back(Entry{std::move(value), keyTexts_.size(), static_cast<std::uint32_t>(key.size())});
  keyTexts_.append(key);
  slots_[slot] = Slot{static_cast<std::uint32_t>(entries_.size()), TagOf(hash)};
}

bool Dictionary::StoreText(std::string_view key, std::string_view text, std::size_t& guess) {
  const auto replace = [text](Variant& value) {
    const std::string* stored = value.get<std::string>();
    if (stored && *stored == text) return false;
    value = Variant(text);
    return true;
  };
  if (guess < entries_.size() && EqualsIgnoringCase(KeyOf(entries_[guess]), key)) {
    return replace(entries_[guess++].value);
  }
  GrowForOneMore();
  const std::uint64_t hash = HashIgnoringCase(key);
  const std::size_t slot = SlotFor(key, hash);
  if (slots_[slot].entry) {
    guess = slots_[slot].entry;
    return replace(entries_[guess - 1].value);
  }
  entries_.push_back(Entry{Variant(text), keyTexts_.size(), static_cast<std::uint32_t>(key.size())});
  keyTexts_.append(key);
  slots_[slot] = Slot{static_cast<std::uint32_t>(entries_.size()), TagOf(hash)};
  guess = entries_.size();
  return true;
}

std::size_t Dictionary::RemoveWhere(const std::function<bool(std::string_view key)>& predicate) {
  std::vector<bool> removing(entries_.size());
  std::size_t removed = 0;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    removing[i] = predicate(KeyOf(entries_[i]));
    removed += removing[i] ? 1 : 0;
  }
  if (removed == 0) return 0;
  std::string keptTexts;
  keptTexts.reserve(keyTexts_.size());
  std::size_t kept = 0;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (removing[i]) continue;
    const std::uint64_t start = keptTexts.size();
    keptTexts.append(KeyOf(entries_[i]));
    entries_[kept++] = Entry{std::move(entries_[i].value), start, entries_[i].keyLength};
  }
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(kept), entries_.end());
  keyTexts_ = std::move(keptTexts);
  Rehash(slots_.size());
  return removed;
}

void Dictionary::Reserve(std::size_t count, std::size_t keyBytes) {
  entries_.reserve(count);
  keyTexts_.reserve(keyBytes);
  const std::size_t slotCount = SlotsFor(count);
  if (slotCount > slots_.size()) Rehash(slotCount);
}

std::size_t Dictionary::SlotFor(std::string_view key, std::uint64_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  const std::uint32_t tag = TagOf(hash);
  for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    const Slot& occupant = slots_[slot];
    if (occupant.entry == 0) return slot;
    if (occupant.hashTag == tag && EqualsIgnoringCase(KeyOf(entries_[occupant.entry - 1]), key)) return slot;
  }
}

void Dictionary::Rehash(std::size_t slotCount) { PlaceAll(slotCount); }

bool Dictionary::PlaceAll(std::size_t slotCount) {
  slots_.assign(slotCount, Slot{});
  const std::size_t mask = slotCount - 1;
  const int slotBits = std::countr_zero(slotCount);
  const int shift = std::max(0, slotBits - kPlacingBits);
  std::vector<std::uint64_t> hashes(entries_.size());
  std::vector<std::uint32_t> starts((mask >> shift) + 2, 0);
  for (std::size_t index = 0; index < entries_.size(); ++index) {
    hashes[index] = HashIgnoringCase(KeyOf(entries_[index]));
    ++starts[((hashes[index] & mask) >> shift) + 1];
  }
  for (std::size_t group = 1; group < starts.size(); ++group) starts[group] += starts[group - 1];
  std::vector<std::uint32_t> order(entries_.size());
  for (std::size_t index = 0; index < entries_.size(); ++index)
    order[starts[(hashes[index] & mask) >> shift]++] = static_cast<std::uint32_t>(index);
  for (const std::uint32_t index : order) {
    const std::uint64_t hash = hashes[index];
    std::size_t slot = hash & mask;
    for (; slots_[slot].entry; slot = (slot + 1) & mask) {
      const std::uint32_t other = slots_[slot].entry - 1;
      if (slots_[slot].hashTag == TagOf(hash) && EqualsIgnoringCase(KeyOf(entries_[other]), KeyOf(entries_[index])))
        return false;
    }
    slots_[slot] = Slot{index + 1, TagOf(hash)};
  }
  return true;
}

void Dictionary::Append(std::string_view key, Variant value) {
  entries_.push_back(Entry{std::move(value), keyTexts_.size(), static_cast<std::uint32_t>(key.size())});
  keyTexts_.append(key);
}

void Dictionary::IndexAppended() {
  if (PlaceAll(std::max(slots_.size(), SlotsFor(entries_.size())))) return;
  // A key came twice: the entries are stored again one by one.
  std::vector<Entry> appended = std::move(entries_);
  const std::string texts = std::move(keyTexts_);
  entries_.clear();
  keyTexts_.clear();
  slots_.clear();
  for (Entry& entry : appended) {
    SetValue(texts.substr(entry.keyStart, entry.keyLength), std::move(entry.value));
  }
}

}  // namespace orvanta
