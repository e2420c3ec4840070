#include "core/workspace/StoredRowReader.h"

#include <algorithm>
#include <bit>
#include <string>

#include "core/settings/Preferences.h"
#include "core/workspace/LittleEndian.h"
#include "core/workspace/StoredLabels.h"

namespace orvanta {
namespace keys = workspace_keys;
namespace {

// Looking at a text for the check costs about a quarter of reading a row.
constexpr std::size_t kChecksPerRow = 4;

}  // namespace

StoredRowReader::StoredRowReader(const Preferences& prefs) : prefs(prefs) {
  count = static_cast<std::size_t>(std::clamp<std::int64_t>(prefs.IntegerValue(keys::kContentsCount, 0), 0,
                                                            static_cast<std::int64_t>(prefs.KeyCount())));
  // Without a block of the right size there is nothing to check.
  if (!positionBytes() && !HasStoredLabels(prefs)) nextChecked = count;
}

const std::vector<std::uint8_t>* StoredRowReader::positionBytes() const {
  const Variant* value = prefs.Find(keys::kContentsPositions);
  const MemoryBlock* block = value ? value->get<MemoryBlock>() : nullptr;
  if (!block || block->bytes.size() != 8 + 16 * count) return nullptr;
  return &block->bytes;
}

// As Preferences::TextValue, with the row keys found in the order they are stored.
StoredRow StoredRowReader::storedTexts(std::size_t row) const {
  const std::string index = std::to_string(row);
  const auto text = [this](const std::string& key) {
    const Variant* value = prefs.values().FindFrom(key, guess);
    const std::string* stored = value ? value->get<std::string>() : nullptr;
    return stored ? *stored : keys::kDefaultContentsText;
  };
  return {text(keys::kContentsRA + index), text(keys::kContentsDec + index)};
}

// The block is trusted only when it was written with these very texts: an
// earlier version that changed the rows keeps the block it does not know.
void StoredRowReader::checkTexts(std::size_t rows) {
  const std::size_t last = std::min(count, nextChecked + rows);
  for (; nextChecked < last; ++nextChecked) {
    const StoredRow texts = storedTexts(nextChecked);
    textsCheck.add(texts.ra, texts.dec);
  }
  if (nextChecked == count) {
    const std::vector<std::uint8_t>* bytes = positionBytes();
    positioned = bytes && ReadLittleEndian(bytes->data()) == textsCheck.value();
    labels = ReadStoredLabels(prefs, count, [this] { return textsCheck.value(); });
  }
}

bool StoredRowReader::step(std::size_t rows, std::vector<StoredRow>& batch) {
  if (nextChecked < count) {
    checkTexts(rows * kChecksPerRow);
    return true;
  }
  const std::vector<std::uint8_t>* bytes = positioned ? positionBytes() : nullptr;
  const std::size_t last = std::min(count, nextRow + rows);
  for (; nextRow < last; ++nextRow) {
    StoredRow row = storedTexts(nextRow);
    if (bytes) {
      const std::uint8_t* pair = bytes->data() + 8 + 16 * nextRow;
      row.raHours = std::bit_cast<double>(ReadLittleEndian(pair));
      row.decDegrees = std::bit_cast<double>(ReadLittleEndian(pair + 8));
      row.positioned = true;
    }
    if (!labels.empty()) row.label = std::move(labels[nextRow]);
    batch.push_back(std::move(row));
  }
  return nextRow < count;
}

}  // namespace orvanta
