/*
 * Holds the RADecFormat settings and their tab-separated serialisation, and turns them into the
 * number separator, entry masks and number text. Layout names resolve through FindLayout in the
 * catalogue. Numbers are written with AppendFixed and read with ReadLeadingNumber, both using
 * NumberSeparator.
 */
#include "core/formats/RADecFormat.h"

#include "core/NumberText.h"
#include "core/formats/FormatCatalogue.h"
#include "core/formats/NumberWriting.h"
#include "core/formats/TextMatch.h"

namespace orvanta {
namespace {

// The serialised decimals are always read in the period form.
std::int64_t ReadDecimals(std::string_view field) { return TruncateToInt64(ReadLeadingNumber(field, ".")); }

std::vector<std::string> Names(std::span<const CoordinateLayout> layouts) {
  std::vector<std::string> names;
  names.reserve(layouts.size());
  for (const CoordinateLayout& layout : layouts) names.emplace_back(layout.name);
  return names;
}

// The period of a mask stands for the locale's separator; a descriptor that
// always writes "." needs it as a literal instead.
std::string LocaliseMask(const CoordinateLayout* layout, bool localised) {
  // No layout, as for a name outside the catalogue, gives the empty mask.
  if (layout == nullptr) return {};
  std::string mask(layout->mask);
  const std::size_t point = mask.find('.');
  // Only the first period of the mask gets the backslash.
  if (!localised && point != std::string::npos) mask.insert(point, 1, '\\');
  return mask;
}

}  // namespace

RADecFormat::RADecFormat() = default;

RADecFormat::RADecFormat(std::string_view serialised) {
  // An empty text holds no fields at all, so it leaves every default.
  if (serialised.empty()) return;
  std::size_t fieldBegin = 0;
  // The fields come in the order RA layout, Dec layout, localised flag, RA decimals, Dec decimals.
  // Text after a fifth tab is ignored, and fewer fields end the loop early.
  for (int field = 0; field < 5; ++field) {
    const std::size_t tab = serialised.find('\t', fieldBegin);
    // Without a further tab, tab - fieldBegin is huge and substr clamps it, so the last field runs
    // to the end of the text.
    const std::string_view text = serialised.substr(fieldBegin, tab - fieldBegin);
    switch (field) {
      case 0:
        raFormat = text;
        break;
      case 1:
        decFormat = text;
        break;
      case 2:
        // Only "Y" or "y" turns localisation on; any other text, the empty one included, turns it
        // off.
        localised = EqualsIgnoringCase(text, "Y");
        break;
      case 3:
        // "3.9" gives 3 and "abc" gives 0. Negative and oversized counts are kept as read and
        // limited only when writing.
        RADecimals = ReadDecimals(text);
        break;
      case 4:
        DecDecimals = ReadDecimals(text);
        break;
    }
    if (tab == std::string_view::npos) break;
    fieldBegin = tab + 1;
  }
}

// Writes the five fields in the order the serialised constructor reads them, with decimals as
// whole numbers, so reading the text back restores them.
std::string RADecFormat::AsString() const {
  std::string text;
  text.append(raFormat).push_back('\t');
  text.append(decFormat).push_back('\t');
  text.append(localised ? "Y" : "N").push_back('\t');
  text.append(IntegerText(RADecimals)).push_back('\t');
  text.append(IntegerText(DecDecimals));
  return text;
}

std::vector<std::string> RADecFormat::SupportedRAFormats() { return Names(RALayouts()); }

std::vector<std::string> RADecFormat::SupportedDecFormats() { return Names(DecLayouts()); }

std::string RADecFormat::DoubleToStr(double value, std::int64_t decimals, std::int64_t width) const {
  TextBuffer text;
  AppendFixed(text, value, WrittenDecimals(decimals), WrittenWidth(width), NumberSeparator());
  return text.Take();
}

double RADecFormat::StrToDbl(std::string_view text) const {
  return ReadLeadingNumber(text, NumberSeparator());
}

std::string RADecFormat::RAMask() const { return LocaliseMask(FindLayout(RALayouts(), raFormat), localised); }

std::string RADecFormat::DecMask() const {
  return LocaliseMask(FindLayout(DecLayouts(), decFormat), localised);
}

std::string_view RADecFormat::NumberSeparator() const {
  if (!localised) return ".";
  // The separator is one character, however many bytes it takes.
  const std::size_t length = AdvanceCharacters(decimalSeparator, 0, 1);
  // An empty decimalSeparator has no first character, so "." is used.
  return length > 0 ? std::string_view(decimalSeparator).substr(0, length) : std::string_view(".");
}

}  // namespace orvanta
