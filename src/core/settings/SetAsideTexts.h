#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/TextEnds.h"
#include "core/settings/StreamedEntries.h"

namespace orvanta {

// Which text entries of a settings file are kept out of the dictionary as
// it is read: a long list's rows, which would otherwise be held as a
// dictionary entry each and then again by whoever takes them.
struct SetAsideRule {
  // The number of a key to set aside; nothing for a key the dictionary keeps.
  std::function<std::optional<std::size_t>(std::string_view key)> numberOf;
  // The key of a number, as the file writes it.
  std::function<void(std::size_t number, std::string& key)> keyOf;
  // A key the dictionary would take for a set-aside one (another letter
  // case, say): nothing is set aside from such a file.
  std::function<bool(std::string_view key)> clashes;
  // Keys that begin so may wait while the file is read in the background
  // (the set-aside ones among them); "" when none may.
  std::string readLater;
};

// The texts set aside while a file was read, each by its key's number, and
// where they stood among the dictionary's entries. Until someone takes them
// over, they are written back at those places, as they were read.
class SetAsideTexts : public StreamedEntries {
public:
  explicit SetAsideTexts(SetAsideRule rule) : rule(std::move(rule)) {}

  const SetAsideRule& Rule() const { return rule; }

  // A text read under the number, after `before` entries of the dictionary.
  void Add(std::size_t before, std::size_t number, std::string_view text);
  void Reserve(std::size_t count, std::size_t textBytes) {
    ends.reserve(count);
    texts.reserve(textBytes);
  }
  // Sorts the numbers for lookup; false when a number was read twice.
  bool Finish();
  void Clear();

  std::size_t Count() const { return ends.size(); }
  bool Empty() const { return ends.empty(); }
  // The text under the number, or nothing when none was read.
  std::optional<std::string_view> Find(std::size_t number) const;

  // One run of consecutive numbers read one after another.
  struct Run {
    std::size_t before;  // the dictionary entry they stand before
    std::size_t firstNumber;
    std::size_t count;
    std::size_t firstText;  // the index of the first one's text
  };
  // In the file's order.
  const std::vector<Run>& Runs() const { return runs; }
  std::string_view TextAt(std::size_t index) const;

  // Whether the predicate accepts the key of any text.
  bool AnyKeyWhere(const std::function<bool(std::string_view key)>& predicate) const;

  void WriteBefore(std::size_t index, const Put& put) const override;
  void EntriesRemoved(const std::vector<std::size_t>& indices) override;

private:
  SetAsideRule rule;
  std::vector<Run> runs;
  std::string texts;
  TextEnds ends;
  // Indices into runs, by first number.
  std::vector<std::size_t> byNumber;
};

}  // namespace orvanta
