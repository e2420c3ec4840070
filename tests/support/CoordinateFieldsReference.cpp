/*
 * Writes a coordinate magnitude as two or three sexagesimal fields. When ExactUnits yields a whole
 * count of last-digit units, the fields come from integer division. Otherwise they are split in
 * doubles, the last field is rounded as text, and a rounding to 60 carries into the fields before
 * it. The first field then wraps at wrapAt, and the fields are written with the layout's
 * separators and closing mark.
 */
#include "support/CoordinateFieldsReference.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/formats/CoordinateFields.h"
#include "core/formats/NumberWriting.h"

namespace orvanta::testing {
namespace {

// Sixty minutes to the unit and sixty seconds to the minute alike.
constexpr double kSubunitsPerUnit = 60.0;

void SplitExactUnits(const CoordinateLayout& layout, std::int64_t units, int decimals, double& first,
                     double& wholeMinutes, TextBuffer& last, std::string_view separator) {
  // Example with 2 decimals and three fields: lastUnit 100, perMinute 6000, perFirst 360000. Units
  // 4503012 split into first 12, rest 183012, minutes 30 and last 3012, written 30.12.
  std::int64_t lastUnit = 1;
  for (int i = 0; i < decimals; ++i) lastUnit *= 10;
  const std::int64_t perMinute = 60 * lastUnit;
  // With two fields the last field is the minutes themselves, so the first field divides by
  // perMinute, rest is the whole last field, and wholeMinutes comes out 0.
  const std::int64_t perFirst = layout.fieldCount == 2 ? perMinute : 60 * perMinute;
  first = static_cast<double>(units / perFirst);
  const std::int64_t rest = units % perFirst;
  wholeMinutes = static_cast<double>(rest / perMinute);
  const std::int64_t lastUnits = layout.fieldCount == 2 ? rest : rest % perMinute;
  AppendFixed(last, static_cast<double>(lastUnits) / static_cast<double>(lastUnit), decimals, 2, separator);
}

// The last field as AppendFixed writes it, and whether that rounded it up
// to 60 (it cannot go beyond), in which case it is written 0 and the unit
// carries into the field before it.
bool AppendLastField(TextBuffer& out, double last, int decimals, std::string_view separator) {
  TextBuffer text;
  AppendFixed(text, last, decimals, 2, separator);
  // Comparing the text catches rounding up: 59.996 written with 2 decimals is "60.00".
  const bool sixty = text.View().substr(0, 2) == "60";
  if (sixty) {
    AppendFixed(out, 0.0, decimals, 2, separator);
  } else {
    out.Append(text.View());
  }
  return sixty;
}

}  // namespace

void AppendCoordinateFieldsReference(TextBuffer& out, const CoordinateLayout& layout, double magnitude,
                                     int decimals, std::string_view separator, double wrapAt) {
  // The decimals are held within 0 to kMaxWrittenDecimals before any field is computed.
  decimals = std::clamp(decimals, 0, kMaxWrittenDecimals);
  std::int64_t units = 0;
  double first = std::floor(magnitude);
  double minutes = (magnitude - first) * kSubunitsPerUnit;
  double wholeMinutes = std::floor(minutes);
  TextBuffer last;
  if (ExactUnits(magnitude, layout.fieldCount, decimals, units)) {
    SplitExactUnits(layout, units, decimals, first, wholeMinutes, last, separator);
  } else if (layout.fieldCount == 2) {
    // With two fields the last field is the minutes, so a carry goes straight into the first
    // field.
    if (AppendLastField(last, minutes, decimals, separator)) first += 1;
  } else if (AppendLastField(last, (minutes - wholeMinutes) * kSubunitsPerUnit, decimals, separator)) {
    wholeMinutes += 1;
    // A carry can pass through both fields: 12 59 59.996 at 2 decimals gives seconds 00.00,
    // minutes 60 and so 00, and a first field of 13.
    if (wholeMinutes == kSubunitsPerUnit) {
      wholeMinutes = 0;
      first += 1;
    }
  }
  // Only a first field exactly equal to wrapAt wraps: with wrapAt 24, a carry that reaches 24 is
  // written 0. A wrapAt of zero or less turns wrapping off.
  if (wrapAt > 0 && first == wrapAt) first = 0;
  AppendWhole(out, first, layout.leadWidth);
  out.Append(layout.firstSeparator);
  if (layout.fieldCount == 3) {
    AppendWhole(out, wholeMinutes, 2);
    out.Append(layout.secondSeparator);
  }
  out.Append(last.View());
  out.Append(layout.closingMark);
}

}  // namespace orvanta::testing
