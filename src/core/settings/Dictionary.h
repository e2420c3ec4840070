#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/TextEnds.h"
#include "core/settings/Variant.h"

namespace orvanta {

// Text keys to values. Keys compare ignoring letter case; entries enumerate
// in the order their keys were first stored, and replacing a value keeps its
// place and the key's first spelling. Lookup goes through a hash index, so a
// dictionary of a few hundred thousand keys stays fast, and the keys' texts
// share one block, so a million keys do not cost a million allocations.
class Dictionary {
public:
  std::size_t Count() const { return values_.size(); }
  bool HasKey(std::string_view key) const { return Find(key) != nullptr; }
  // The value under the key, or nullptr when the key is absent.
  const Variant* Find(std::string_view key) const;
  // The same, looking first at the entry `guess` and setting `guess` to the
  // index after the key's entry: keys stored one after another are then
  // found without a look at the hash index.
  const Variant* FindFrom(std::string_view key, std::size_t& guess) const;
  // The value under the key, or nil when the key is absent.
  Variant Value(std::string_view key) const;
  void SetValue(std::string key, Variant value);
  // Stores `count` texts, the i-th under the key `item` sets with it, as
  // SetValue of each text in order would, and says whether that changed
  // anything: a key holding this very text already is left alone. Keys met
  // in order are found without the hash index, and keys new to the
  // dictionary are indexed together at the end in slot order, so a first
  // store of a million keys does not probe a large index at random.
  using TextItem = std::function<void(std::size_t i, std::string& key, std::string_view& text)>;
  bool StoreTexts(std::size_t count, const TextItem& item);
  // Removes every entry whose key the predicate accepts, keeping the order
  // of the rest; returns how many went.
  std::size_t RemoveWhere(const std::function<bool(std::string_view key)>& predicate);

  // Entries by index, 0 to Count() - 1, in enumeration order. A key's text
  // is valid until the dictionary next changes.
  std::string_view Key(std::size_t index) const { return KeyOf(IndexChecked(index)); }
  const Variant& ValueAt(std::size_t index) const { return values_.at(index); }

  // For loading many entries: Append adds an entry without a look at the
  // index, and IndexAppended then indexes every entry in one pass in slot
  // order, several times faster for a million keys than as many SetValue
  // calls. A key appended twice ends as SetValue would leave it. Nothing
  // else may be called in between.
  void Append(std::string_view key, Variant value);
  void IndexAppended();

  // Room for `count` entries whose keys hold `keyBytes` bytes in all.
  void Reserve(std::size_t count, std::size_t keyBytes = 0);

private:
  // Every key's text follows the one before it in keyTexts_, in entry order,
  // so an entry's key is told by where it ends: 4 bytes an entry.
  std::string_view KeyOf(std::size_t index) const {
    const std::size_t begin = index == 0 ? 0 : keyEnds_[index - 1];
    return std::string_view(keyTexts_).substr(begin, keyEnds_[index] - begin);
  }
  std::size_t IndexChecked(std::size_t index) const;
  // Sets the value to the text unless it holds this very text; true when it changed.
  static bool ReplaceText(Variant& value, std::string_view text);
  // The index after the entry that holds the key, looked up among the
  // entries before `indexed` (at `guess` first); 0 when none does.
  std::size_t FindIndexed(std::string_view key, std::size_t guess, std::size_t indexed) const;
  void AppendEntry(std::string_view key, Variant value);

  // The slot that holds the key, or the empty slot where it would go.
  std::size_t SlotFor(std::string_view key, std::uint64_t hash) const;
  void Rehash(std::size_t slotCount);
  // Indexes every entry in slots of this number; false when two keys are
  // equal.
  bool PlaceAll(std::size_t slotCount);

  // Open addressing with linear probing, kept at most half full; removing
  // entries rebuilds the index. A slot holds the entry's index + 1 (0: empty) and the high
  // half of its hash, so most probes never touch the entries themselves.
  struct Slot {
    std::uint32_t entry = 0;
    std::uint32_t hashTag = 0;
  };

  static std::uint32_t TagOf(std::uint64_t hash) { return static_cast<std::uint32_t>(hash >> 32); }

  std::vector<Variant> values_;
  std::string keyTexts_;  // every entry's key, one after another
  TextEnds keyEnds_;
  std::vector<Slot> slots_;
};

}  // namespace orvanta
