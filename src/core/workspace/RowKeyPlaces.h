#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/settings/SetAsideTexts.h"
#include "core/settings/StreamedEntries.h"
#include "core/conversion/ResultTable.h"

namespace orvanta {

class Preferences;

// The result list's row texts ("Contents.RA.i", "Contents.Dec.i") once the
// list has been restored: they live in the result table alone, and the
// settings keep only where their keys stand among the other entries, so
// that the file is written, text for text, as it would be with them in the
// settings' dictionary.
//
// The keys are numbered 2 i for RA and 2 i + 1 for Dec; a run of keys that
// stood one after another in the file is kept as one place.
class RowKeyPlaces : public StreamedEntries {
public:
  // Takes every row key out of the settings' dictionary and hands their
  // writing to the places, which read the texts from `table`. Nothing is
  // taken (nullptr) when a row key is spelled otherwise than this program
  // writes it: the rows then stay in the dictionary, as before.
  static std::unique_ptr<RowKeyPlaces> TakeOut(Preferences& prefs, const ResultTable& table);
  // The rows' keys, to keep a long list's texts out of the settings'
  // dictionary while the file is read; TakeOut then takes them from there.
  static SetAsideRule RowKeysRule();

  // What storing the table's texts under the keys of its rows would do:
  // keys of rows beyond the table go, keys missing are added at the end of
  // the entries, and the settings count as changed when a key or a text did.
  void Store(Preferences& prefs);

  void WriteBefore(std::size_t index, const Put& put) const override;
  void EntriesRemoved(const std::vector<std::size_t>& indices) override;

private:
  struct Place {
    std::size_t before;  // the dictionary entry the keys stand before
    std::size_t firstKey;
    std::size_t keys;
  };

  explicit RowKeyPlaces(const ResultTable& table) : table(table) {}
  std::uint64_t tableTextsCheck() const;
  bool dropKeysFrom(std::size_t keyCount);
  bool addMissingKeys(std::size_t keyCount, std::size_t before);

  const ResultTable& table;
  std::vector<Place> places;  // in the file's order
  // What the stored keys hold: their number and texts, as a check, and
  // whether any holds a value that is not a text.
  std::uint64_t storedCheck = 0;
  bool storedOtherKinds = false;
};

}  // namespace orvanta
