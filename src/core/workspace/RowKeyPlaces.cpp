#include "core/workspace/RowKeyPlaces.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>
#include <optional>
#include <string>

#include "core/TextCase.h"
#include "core/settings/Preferences.h"
#include "core/workspace/WorkspaceKeys.h"

namespace orvanta {
namespace keys = workspace_keys;
namespace {

const std::string& PrefixOf(std::size_t keyNumber) {
  return keyNumber % 2 == 0 ? keys::kContentsRA : keys::kContentsDec;
}

// The key of a row key's number, as this program writes it.
void KeyOf(std::size_t keyNumber, std::string& key) {
  char digits[24];
  const char* digitsEnd = std::to_chars(std::begin(digits), std::end(digits), keyNumber / 2).ptr;
  key.assign(PrefixOf(keyNumber)).append(digits, static_cast<std::size_t>(digitsEnd - digits));
}

// The number of a row key spelled as this program writes it: the prefix,
// then the row in decimal without a leading zero.
std::optional<std::size_t> KeyNumberOf(std::string_view key) {
  for (const std::size_t dec : {0, 1}) {
    const std::string& prefix = PrefixOf(dec);
    if (!key.starts_with(prefix)) continue;
    const std::string_view digits = key.substr(prefix.size());
    if (digits.empty() || (digits.size() > 1 && digits.front() == '0')) return std::nullopt;
    std::size_t row = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), row);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    if (row > (std::numeric_limits<std::size_t>::max() - 1) / 2) return std::nullopt;
    return 2 * row + dec;
  }
  return std::nullopt;
}

// A row key in another letter case, which a save would store its row's
// text under in place of the program's own spelling.
bool SpelledOtherwise(std::string_view key) {
  for (const std::string& prefix : {keys::kContentsRA, keys::kContentsDec}) {
    if (key.size() < prefix.size() || key.starts_with(prefix)) continue;
    if (EqualsIgnoringCase(key.substr(0, prefix.size()), prefix)) return true;
  }
  return false;
}

std::uint64_t Mixed(std::uint64_t value) {
  value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
  value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
  return value ^ (value >> 31);
}

// One key and its text; the checks of all keys are added up, so that the
// order they are met in does not matter.
std::uint64_t KeyCheck(std::size_t keyNumber, std::string_view text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return Mixed(hash ^ Mixed(keyNumber + 1));
}

}  // namespace

SetAsideRule RowKeyPlaces::RowKeysRule() {
  return {
      .numberOf = KeyNumberOf,
      .keyOf = KeyOf,
      // Any other key that begins like a row key, in any letter case: the
      // readers of the rows would take some of them for rows.
      .clashes =
          [](std::string_view key) {
            for (const std::string& prefix : {keys::kContentsRA, keys::kContentsDec})
              if (key.size() >= prefix.size() && EqualsIgnoringCase(key.substr(0, prefix.size()), prefix))
                return true;
            return false;
          },
      // The list's keys: the window opens before them.
      .readLater = "Contents.",
  };
}

std::unique_ptr<RowKeyPlaces> RowKeyPlaces::TakeOut(Preferences& prefs, const ResultTable& table) {
  std::unique_ptr<RowKeyPlaces> rowKeys(new RowKeyPlaces(table));
  if (const SetAsideTexts* setAside = prefs.setAsideTexts()) {
    for (const SetAsideTexts::Run& run : setAside->Runs()) {
      rowKeys->places.push_back({run.before, run.firstNumber, run.count});
      for (std::size_t i = 0; i < run.count; ++i)
        rowKeys->storedCheck += KeyCheck(run.firstNumber + i, setAside->TextAt(run.firstText + i));
    }
    prefs.TakeOverSetAside(rowKeys.get());
    return rowKeys;
  }
  const Dictionary& values = prefs.values();
  std::size_t staying = 0;
  for (std::size_t i = 0; i < values.Count(); ++i) {
    const auto number = KeyNumberOf(values.Key(i));
    if (!number) {
      if (SpelledOtherwise(values.Key(i))) return nullptr;
      ++staying;
      continue;
    }
    std::vector<Place>& places = rowKeys->places;
    if (!places.empty() && places.back().before == staying &&
        places.back().firstKey + places.back().keys == *number) {
      ++places.back().keys;
    } else {
      places.push_back({staying, *number, 1});
    }
    const std::string* text = values.ValueAt(i).get<std::string>();
    rowKeys->storedOtherKinds = rowKeys->storedOtherKinds || !text;
    rowKeys->storedCheck += KeyCheck(*number, text ? std::string_view(*text) : std::string_view());
  }
  prefs.TakeOutKeysWhere([](std::string_view key) { return KeyNumberOf(key).has_value(); }, rowKeys.get());
  return rowKeys;
}

void RowKeyPlaces::Store(Preferences& prefs) {
  const std::size_t keyCount = 2 * table.rowCount();
  const bool dropped = dropKeysFrom(keyCount);
  const bool added = addMissingKeys(keyCount, prefs.KeyCount());
  const std::uint64_t check = tableTextsCheck();
  if (dropped || added || storedOtherKinds || check != storedCheck) prefs.MarkChanged();
  storedCheck = check;
  storedOtherKinds = false;
}

bool RowKeyPlaces::dropKeysFrom(std::size_t keyCount) {
  bool dropped = false;
  for (Place& place : places) {
    if (place.firstKey + place.keys <= keyCount) continue;
    place.keys = place.firstKey < keyCount ? keyCount - place.firstKey : 0;
    dropped = true;
  }
  std::erase_if(places, [](const Place& place) { return place.keys == 0; });
  return dropped;
}

// The keys no place holds, in order, as SetValue would add them.
bool RowKeyPlaces::addMissingKeys(std::size_t keyCount, std::size_t before) {
  std::vector<std::pair<std::size_t, std::size_t>> held;
  held.reserve(places.size());
  for (const Place& place : places) held.emplace_back(place.firstKey, place.firstKey + place.keys);
  std::sort(held.begin(), held.end());
  held.emplace_back(keyCount, keyCount);
  const std::size_t placesBefore = places.size();
  std::size_t next = 0;
  for (const auto& [first, end] : held) {
    if (first > next) places.push_back({before, next, first - next});
    next = std::max(next, end);
  }
  return places.size() > placesBefore;
}

std::uint64_t RowKeyPlaces::tableTextsCheck() const {
  std::uint64_t check = 0;
  for (std::size_t row = 0; row < table.rowCount(); ++row) {
    check += KeyCheck(2 * row, table.cell(row, 0));
    check += KeyCheck(2 * row + 1, table.cell(row, 1));
  }
  return check;
}

void RowKeyPlaces::WriteBefore(std::size_t index, const Put& put) const {
  std::string key;
  for (const Place& place : PlacesBefore(places, index)) {
    for (std::size_t number = place.firstKey; number < place.firstKey + place.keys; ++number) {
      const std::size_t row = number / 2;
      if (row >= table.rowCount()) break;
      KeyOf(number, key);
      put(key, table.cell(row, static_cast<int>(number % 2)));
    }
  }
}

void RowKeyPlaces::EntriesRemoved(const std::vector<std::size_t>& indices) {
  MovePlacesPastRemoved(places, indices);
}

}  // namespace orvanta
