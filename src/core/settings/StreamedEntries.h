#pragma once

#include <cstddef>
#include <functional>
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

}  // namespace orvanta
