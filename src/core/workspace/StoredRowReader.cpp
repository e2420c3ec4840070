#include "core/workspace/StoredRowReader.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <iterator>
#include <string>
#include <tuple>

#include "core/TextCase.h"
#include "core/settings/Preferences.h"
#include "core/workspace/LittleEndian.h"
#include "core/workspace/RowTextsCheck.h"
#include "core/workspace/StoredLabels.h"
#include "core/workspace/StoredMotions.h"

namespace orvanta {
namespace keys = workspace_keys;
namespace {

// Looking at a text for the check costs about a quarter of reading a row.
constexpr std::size_t kChecksPerRow = 4;
constexpr std::size_t kPositionBytes = 16;

struct RowKey {
  bool ra;
  std::size_t index;
};

// The index of a row key, written as the program writes it: in decimal
// without a leading zero.
std::optional<std::size_t> IndexOf(std::string_view digits) {
  std::size_t index = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  if (digits.size() > 1 && digits.front() == '0') return std::nullopt;
  return index;
}

// "Contents.RA." or "Contents.Dec." (letter case ignored) and an index.
// Nearly every key is spelled as the program writes it, so both exact
// spellings are tried before letter case is ignored.
std::optional<RowKey> RowKeyOf(std::string_view key) {
  for (const bool exact : {true, false}) {
    for (const bool ra : {true, false}) {
      const std::string& prefix = ra ? keys::kContentsRA : keys::kContentsDec;
      if (key.size() <= prefix.size()) continue;
      const bool matches =
          exact ? key.starts_with(prefix) : EqualsIgnoringCase(key.substr(0, prefix.size()), prefix);
      if (!matches) continue;
      const auto index = IndexOf(key.substr(prefix.size()));
      if (!index) return std::nullopt;
      return RowKey{ra, *index};
    }
  }
  return std::nullopt;
}

// Hands every stored row key to `take`: from the texts set aside when the
// settings were read, or from the dictionary.
template <typename Take>
void ForEachRowKey(const Preferences& prefs, Take take) {
  if (const SetAsideTexts* setAside = prefs.setAsideTexts()) {
    for (const SetAsideTexts::Run& run : setAside->Runs())
      for (std::size_t number = run.firstNumber; number < run.firstNumber + run.count; ++number)
        take(RowKey{number % 2 == 0, number / 2});
    return;
  }
  const Dictionary& values = prefs.values();
  for (std::size_t i = 0; i < values.Count(); ++i)
    if (const auto key = RowKeyOf(values.Key(i))) take(*key);
}

// Whether the row keys are exactly those of rows 0 to stated - 1, both keys
// each: one look at every key, without memory of its own.
bool KeysMatchCount(const Preferences& prefs, std::int64_t stated) {
  const std::size_t entries =
      prefs.values().Count() + (prefs.setAsideTexts() ? prefs.setAsideTexts()->Count() : 0);
  if (stated < 0 || static_cast<std::uint64_t>(stated) > entries) return false;
  std::size_t raKeys = 0;
  std::size_t decKeys = 0;
  bool beyond = false;
  ForEachRowKey(prefs, [&](RowKey key) {
    beyond = beyond || key.index >= static_cast<std::size_t>(stated);
    ++(key.ra ? raKeys : decKeys);
  });
  return !beyond && raKeys == static_cast<std::size_t>(stated) && decKeys == static_cast<std::size_t>(stated);
}

// The stored indices of the rows whose keys are both stored, in order; how
// many rows have one key alone.
std::vector<std::size_t> CompleteRows(const Preferences& prefs, std::size_t& incomplete) {
  std::vector<std::size_t> ra;
  std::vector<std::size_t> dec;
  ForEachRowKey(prefs, [&](RowKey key) { (key.ra ? ra : dec).push_back(key.index); });
  std::sort(ra.begin(), ra.end());
  std::sort(dec.begin(), dec.end());
  std::vector<std::size_t> both;
  std::set_intersection(ra.begin(), ra.end(), dec.begin(), dec.end(), std::back_inserter(both));
  incomplete = ra.size() + dec.size() - 2 * both.size();
  return both;
}

std::pair<double, double> PositionAt(const std::vector<std::uint8_t>& bytes, std::size_t row) {
  const std::uint8_t* pair = bytes.data() + kTextsCheckBytes + kPositionBytes * row;
  return {std::bit_cast<double>(ReadLittleEndian(pair)), std::bit_cast<double>(ReadLittleEndian(pair + 8))};
}

bool IsSkyPosition(std::pair<double, double> position) {
  const auto [raHours, decDegrees] = position;
  return std::isfinite(raHours) && raHours >= 0 && raHours < 24 && std::isfinite(decDegrees) &&
         std::abs(decDegrees) <= 90;
}

std::string Rows(std::size_t count) { return std::to_string(count) + (count == 1 ? " row" : " rows"); }

std::string CountProblem(std::int64_t stated, std::size_t found, std::size_t incomplete) {
  std::string text = "The saved list does not match its stored count of " + std::to_string(stated) + ": " +
                     Rows(found) + (found == 1 ? " was" : " were") + " found and restored";
  if (incomplete > 0)
    text += ", and " + Rows(incomplete) + " missing " + (incomplete == 1 ? "its" : "their") +
            " RA or Dec text " + (incomplete == 1 ? "was" : "were") + " left out";
  return text + ".";
}

std::string UnreadableProblem(std::size_t rows, const StoredRow& first) {
  return Rows(rows) + " of the saved list could not be read in the input format and " +
         (rows == 1 ? "was" : "were") + " left out (the first: \"" + first.ra + "\" \"" + first.dec + "\").";
}

std::string LabelsProblem(std::size_t placed) {
  const std::string kept = " The settings file keeps them until the list is changed.";
  if (placed == 0) return "The saved labels could not be matched to their rows and are not shown." + kept;
  return "Some saved labels could not be matched to their rows and are not shown (" + std::to_string(placed) +
         (placed == 1 ? " was" : " were") + " put back)." + kept;
}

std::size_t NamedLabelsFrom(const std::vector<std::string>& labels, std::size_t first) {
  return static_cast<std::size_t>(
      std::count_if(labels.begin() + static_cast<std::ptrdiff_t>(std::min(first, labels.size())),
                    labels.end(), [](const std::string& label) { return !label.empty(); }));
}

}  // namespace

StoredRowReader::StoredRowReader(const Preferences& prefs, std::string decimalSeparator)
    : prefs(prefs), decimalSeparator(std::move(decimalSeparator)) {
  countRows();
  labels = ReadStoredLabelsBlock(prefs, count);
  // Without a block there is nothing to check.
  if (!positionBytes() && !labels && !HasStoredMotions(prefs)) {
    nextChecked = count;
    checked = true;
  }
}

void StoredRowReader::countRows() {
  statedCount = prefs.IntegerValue(keys::kContentsCount, 0);
  if (KeysMatchCount(prefs, statedCount)) {
    count = static_cast<std::size_t>(statedCount);
    return;
  }
  indices = CompleteRows(prefs, incompleteRows);
  count = indices.size();
  countMismatch = true;
}

const std::vector<std::uint8_t>* StoredRowReader::positionBytes() const {
  const Variant* value = prefs.Find(keys::kContentsPositions);
  const MemoryBlock* block = value ? value->get<MemoryBlock>() : nullptr;
  if (!block || block->bytes.size() != kTextsCheckBytes + kPositionBytes * count) return nullptr;
  return &block->bytes;
}

// The positions block written with the labels, whatever the number of rows
// it holds: it tells by their positions which rows are still the labels' ones.
const std::vector<std::uint8_t>* StoredRowReader::labelPositions() const {
  const Variant* value = prefs.Find(keys::kContentsPositions);
  const MemoryBlock* block = value ? value->get<MemoryBlock>() : nullptr;
  if (!block || !labels || block->bytes.size() < kTextsCheckBytes ||
      (block->bytes.size() - kTextsCheckBytes) % kPositionBytes != 0 ||
      ReadLittleEndian(block->bytes.data()) != labels->textsCheck)
    return nullptr;
  return &block->bytes;
}

// As Preferences::TextValue, with the row keys found in the order they are stored.
StoredRow StoredRowReader::storedTexts(std::size_t row) const {
  if (const SetAsideTexts* setAside = prefs.setAsideTexts()) {
    const auto text = [setAside](std::size_t number) {
      const auto stored = setAside->Find(number);
      return stored ? std::string(*stored) : keys::kDefaultContentsText;
    };
    return {text(2 * storedIndex(row)), text(2 * storedIndex(row) + 1)};
  }
  const std::string index = std::to_string(storedIndex(row));
  const auto text = [this](const std::string& key) {
    const Variant* value = prefs.values().FindFrom(key, guess);
    const std::string* stored = value ? value->get<std::string>() : nullptr;
    return stored ? *stored : keys::kDefaultContentsText;
  };
  return {text(keys::kContentsRA + index), text(keys::kContentsDec + index)};
}

// The blocks are trusted only when they were written with these very texts:
// an earlier version that changed the rows keeps the blocks it does not know.
void StoredRowReader::checkTexts(std::size_t rows) {
  const std::size_t last = std::min(count, nextChecked + rows);
  for (; nextChecked < last; ++nextChecked) {
    const StoredRow texts = storedTexts(nextChecked);
    textsCheck.add(texts.ra, texts.dec);
    if (labels && !labelledRows && textsCheck.value() == labels->textsCheck) labelledRows = nextChecked + 1;
  }
  if (nextChecked < count) return;
  trustPositions();
  trustMotions();
  matchLabels();
  checked = true;
}

// One position that is no place in the sky spoils the whole block.
void StoredRowReader::trustPositions() {
  const std::vector<std::uint8_t>* bytes = positionBytes();
  if (!bytes || ReadLittleEndian(bytes->data()) != textsCheck.value()) return;
  for (std::size_t row = 0; row < count; ++row) {
    if (!IsSkyPosition(PositionAt(*bytes, row))) {
      positionsInvalid = true;
      return;
    }
  }
  positioned = true;
}

// Motions without a doubt about their rows, or none at all: a star moved by
// another star's motion would be wrong without a sign.
void StoredRowReader::trustMotions() {
  if (!HasStoredMotions(prefs)) return;
  const std::vector<std::uint8_t>* bytes = StoredMotionBytes(prefs, count);
  moving = bytes && ReadLittleEndian(bytes->data()) == textsCheck.value() && FiniteMotions(*bytes);
  motionsUntrusted = !moving;
}

void StoredRowReader::matchLabels() {
  if (!labels) return;
  labelsDamaged = labels->damaged;
  labelsUnplaced = labels->furtherLabels;
  if (labelledRows) {
    // A block with fewer labels than the rows it was written for lost some.
    labelMatch = LabelMatch::FirstRows;
    labelsDamaged = labelsDamaged || labels->labels.size() < *labelledRows;
    labelsUnplaced += NamedLabelsFrom(labels->labels, *labelledRows);
  } else if (const std::vector<std::uint8_t>* bytes = labelPositions()) {
    labelMatch = LabelMatch::ByPosition;
    textFormat.emplace(WorkspaceState::StoredInputFormat(prefs, decimalSeparator));
    labelsUnplaced += NamedLabelsFrom(labels->labels, (bytes->size() - kTextsCheckBytes) / kPositionBytes);
  } else {
    labelsUnplaced += NamedLabelsFrom(labels->labels, 0);
  }
}

// A row keeps its label when it can be told to be the row the label was
// stored with.
void StoredRowReader::labelRow(std::size_t row, StoredRow& stored) {
  if (!labels || row >= labels->labels.size()) return;
  std::string& label = labels->labels[row];
  bool theirs = false;
  if (labelMatch == LabelMatch::FirstRows) {
    theirs = row < *labelledRows;
  } else if (labelMatch == LabelMatch::ByPosition) {
    const std::vector<std::uint8_t>& bytes = *labelPositions();
    if (row >= (bytes.size() - kTextsCheckBytes) / kPositionBytes) return;  // counted already
    const auto [raHours, decDegrees] = PositionAt(bytes, row);
    theirs = textFormat->ExportRA(raHours) == stored.ra && textFormat->ExportDec(decDegrees) == stored.dec;
    if (!theirs && !label.empty()) ++labelsUnplaced;
  }
  if (!theirs) return;
  if (!label.empty()) ++labelsPlaced;
  stored.label = std::move(label);
}

bool StoredRowReader::step(std::size_t rows, std::vector<StoredRow>& batch) {
  if (!checked) {
    checkTexts(rows * kChecksPerRow);
    return true;
  }
  const std::vector<std::uint8_t>* bytes = positioned ? positionBytes() : nullptr;
  const std::size_t last = std::min(count, nextRow + rows);
  for (; nextRow < last; ++nextRow) {
    StoredRow row = storedTexts(nextRow);
    if (bytes) {
      std::tie(row.raHours, row.decDegrees) = PositionAt(*bytes, nextRow);
      row.positioned = true;
    } else if (!readTexts(row)) {
      continue;
    }
    if (moving) row.motion = MotionAt(*StoredMotionBytes(prefs, count), nextRow);
    labelRow(nextRow, row);
    batch.push_back(std::move(row));
  }
  return nextRow < count;
}

// A row whose texts read in this locale's point is converted from them as
// ever; one that reads only in the other point takes the position they give.
bool StoredRowReader::readTexts(StoredRow& row) {
  if (!localPointReader) {
    RADecFormat format = WorkspaceState::StoredInputFormat(prefs, decimalSeparator);
    localPointReader.emplace(format);
    format.decimalSeparator = decimalSeparator == "," ? "." : ",";
    otherPointReader.emplace(format);
  }
  for (const PreparedFormat* reader : {&*localPointReader, &*otherPointReader}) {
    std::string raProblem;
    std::string decProblem;
    const double raHours = reader->ImportRA(row.ra, raProblem);
    const double decDegrees = reader->ImportDec(row.dec, decProblem);
    if (!raProblem.empty() || !decProblem.empty()) continue;
    if (reader == &*otherPointReader) {
      row.raHours = raHours;
      row.decDegrees = decDegrees;
      row.positioned = true;
    }
    return true;
  }
  if (unreadableRows++ == 0) firstUnreadable = row;
  return false;
}

std::vector<std::string> StoredRowReader::problems() const {
  std::vector<std::string> said;
  if (countMismatch) said.push_back(CountProblem(statedCount, count, incompleteRows));
  if (positionsInvalid)
    said.push_back(
        "The saved positions of the list hold values that are no place in the sky; the rows were read "
        "again from their texts.");
  if (unreadableRows > 0) said.push_back(UnreadableProblem(unreadableRows, firstUnreadable));
  if (labelsLeftOut()) said.push_back(LabelsProblem(labelsPlaced));
  if (motionsUntrusted)
    said.push_back(
        "The saved motions of the list do not fit its rows; the rows were converted without them and "
        "keep no motion.");
  return said;
}

}  // namespace orvanta
