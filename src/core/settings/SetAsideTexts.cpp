/*
 * Keeps the set-aside texts back to back in one string, with an end offset per text, and groups
 * them into runs of consecutive numbers, each tied to the dictionary entry it stands before. Add
 * builds the runs in the file's order as the file is read. Finish then sorts run indices by first
 * number so that Find can binary-search, and Find is only meaningful after Finish. WriteBefore
 * replays a place's texts with keys rebuilt by the rule, and EntriesRemoved shifts the places when
 * dictionary entries go.
 */
#include "core/settings/SetAsideTexts.h"

#include <algorithm>

namespace orvanta {

// A text extends the last run only when it stands before the same entry and its number follows on.
// With a last run {before 4, first 10, count 2}, number 12 joins it, while 13, or 12 before entry
// 5, starts a new run whose first text is the current count.
void SetAsideTexts::Add(std::size_t before, std::size_t number, std::string_view text) {
  if (!runs.empty() && runs.back().before == before &&
      runs.back().firstNumber + runs.back().count == number) {
    ++runs.back().count;
  } else {
    runs.push_back({before, number, 1, ends.size()});
  }
  texts.append(text);
  ends.push_back(texts.size());
}

// Sorted by first number, runs overlap when one ends past the next one's start: {first 10, count
// 3} followed by a run starting at 11 means 11 or 12 was read twice.
bool SetAsideTexts::Finish() {
  byNumber.resize(runs.size());
  for (std::size_t i = 0; i < runs.size(); ++i) byNumber[i] = i;
  std::sort(byNumber.begin(), byNumber.end(),
            [this](std::size_t a, std::size_t b) { return runs[a].firstNumber < runs[b].firstNumber; });
  for (std::size_t i = 1; i < byNumber.size(); ++i) {
    const Run& previous = runs[byNumber[i - 1]];
    if (previous.firstNumber + previous.count > runs[byNumber[i]].firstNumber) return false;
  }
  return true;
}

void SetAsideTexts::Clear() {
  runs = {};
  std::string().swap(texts);
  ends = TextEnds();
  byNumber = {};
}

std::string_view SetAsideTexts::TextAt(std::size_t index) const {
  // Text i spans from the previous text's end (0 for the first) to its own end: with ends {3, 7},
  // index 1 is bytes 3 to 7.
  const std::size_t begin = index == 0 ? 0 : ends[index - 1];
  return std::string_view(texts).substr(begin, ends[index] - begin);
}

std::optional<std::string_view> SetAsideTexts::Find(std::size_t number) const {
  // The run just before the first one starting after `number` is the only candidate, since Finish
  // rejected overlaps.
  const auto after =
      std::upper_bound(byNumber.begin(), byNumber.end(), number,
                       [this](std::size_t n, std::size_t run) { return n < runs[run].firstNumber; });
  if (after == byNumber.begin()) return std::nullopt;
  const Run& run = runs[*std::prev(after)];
  if (number >= run.firstNumber + run.count) return std::nullopt;
  return TextAt(run.firstText + (number - run.firstNumber));
}

bool SetAsideTexts::AnyKeyWhere(const std::function<bool(std::string_view key)>& predicate) const {
  std::string key;
  for (const Run& run : runs) {
    for (std::size_t i = 0; i < run.count; ++i) {
      rule.keyOf(run.firstNumber + i, key);
      if (predicate(key)) return true;
    }
  }
  return false;
}

void SetAsideTexts::WriteBefore(std::size_t index, const Put& put) const {
  std::string key;
  for (const Run& run : PlacesBefore(runs, index)) {
    for (std::size_t i = 0; i < run.count; ++i) {
      rule.keyOf(run.firstNumber + i, key);
      put(key, TextAt(run.firstText + i));
    }
  }
}

void SetAsideTexts::EntriesRemoved(const std::vector<std::size_t>& indices) {
  MovePlacesPastRemoved(runs, indices);
}

}  // namespace orvanta
