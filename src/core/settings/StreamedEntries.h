#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace orvanta {

// Text entries of the settings that live elsewhere than in the dictionary
// (the result list's rows, which are too many to hold twice) and are written
// into the file at the places they hold among the dictionary's entries.
class StreamedEntries {
public:
  virtual ~StreamedEntries() = default;

  using Put = std::function<void(std::string_view key, std::string_view text)>;
  // Hands to `put`, in the file's order, the entries that stand before the
  // dictionary's entry `index`; index == Count() for those after the last.
  virtual void WriteBefore(std::size_t index, const Put& put) const = 0;
  // The dictionary's entries at these indices (ascending) are being removed.
  virtual void EntriesRemoved(const std::vector<std::size_t>& indices) = 0;
};

// Streamed entries kept in places, each place a run of them standing before
// the dictionary's entry `before` (a member), the places in the file's
// order: those that stand before entry `index`.
template <typename Place>
std::span<const Place> PlacesBefore(const std::vector<Place>& places, std::size_t index) {
  const auto first =
      std::lower_bound(places.begin(), places.end(), index,
                       [](const Place& place, std::size_t index) { return place.before < index; });
  const auto last = std::upper_bound(
      first, places.end(), index, [](std::size_t index, const Place& place) { return index < place.before; });
  return {first, last};
}

// The places moved up past the dictionary's entries at these indices
// (ascending), which are being removed.
template <typename Place>
void MovePlacesPastRemoved(std::vector<Place>& places, const std::vector<std::size_t>& indices) {
  for (Place& place : places)
    place.before -= static_cast<std::size_t>(std::lower_bound(indices.begin(), indices.end(), place.before) -
                                             indices.begin());
}

}  // namespace orvanta
