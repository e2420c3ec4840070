// The writers of RADecFormat: ExportRA and ExportDec.
#include <cmath>
#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/formats/FormatCatalogue.h"
#include "core/formats/NumberWriting.h"
#include "core/formats/RADecFormat.h"

namespace orvanta {
namespace {

constexpr std::string_view kUnknownFormat = "Unknown format!";
constexpr double kArcDegreesPerHour = 15.0;
constexpr double kSubunitsPerUnit = 60.0;

// Hours as degrees of arc; a finite value too large to scale stays finite.
double HoursToArcDegrees(double hours) {
  const double degrees = hours * kArcDegreesPerHour;
  if (std::isinf(degrees) && std::isfinite(hours)) {
    return std::copysign(std::numeric_limits<double>::max(), degrees);
  }
  return degrees;
}

// A typed 10 06 00 is 10.1 hours, which a double holds as a hair less; split
// in the fixed order below, its seconds come out 59.99999999999 and would be
// written 60. A magnitude within a few units in the last place of a value the
// layout writes exactly is split from that exact count of last-digit units
// instead, so representation noise never shows. A value genuinely short of a
// boundary (1.99999999 h) is far outside that margin and still writes 60.
constexpr int kMostDecimalsSplitExactly = 9;
constexpr double kLargestExactUnits = 4503599627370496.0;  // 2^52

bool ExactUnits(double magnitude, int fieldCount, int decimals, std::int64_t& units) {
  if (decimals > kMostDecimalsSplitExactly) return false;
  double scale = fieldCount == 2 ? kSubunitsPerUnit : kSubunitsPerUnit * kSubunitsPerUnit;
  for (int i = 0; i < decimals; ++i) scale *= 10.0;
  const double scaled = magnitude * scale;
  if (!(scaled >= 0 && scaled < kLargestExactUnits)) return false;
  const double nearest = std::round(scaled);
  if (std::abs(scaled - nearest) > 4.0 * std::numeric_limits<double>::epsilon() * scaled) return false;
  units = static_cast<std::int64_t>(nearest);
  return true;
}

void SplitExactUnits(const CoordinateLayout& layout, std::int64_t units, int decimals, double& first,
                     double& wholeMinutes, TextBuffer& last, std::string_view separator) {
  std::int64_t lastUnit = 1;
  for (int i = 0; i < decimals; ++i) lastUnit *= 10;
  const std::int64_t perMinute = 60 * lastUnit;
  const std::int64_t perFirst = layout.fieldCount == 2 ? perMinute : 60 * perMinute;
  first = static_cast<double>(units / perFirst);
  const std::int64_t rest = units % perFirst;
  wholeMinutes = static_cast<double>(rest / perMinute);
  const std::int64_t lastUnits = layout.fieldCount == 2 ? rest : rest % perMinute;
  AppendFixed(last, static_cast<double>(lastUnits) / static_cast<double>(lastUnit), decimals, 2, separator);
}

// The last field as written, and whether its rounding reached 60, in
// which case it is written 0 and the unit carries into the field before it.
// Only values within half a last digit of 60 get there; the text comparison
// makes the decision the writer's own rounding, ties and all.
bool AppendLastField(TextBuffer& out, double last, int decimals, std::string_view separator) {
  if (!(last > 59.0)) {
    AppendFixed(out, last, decimals, 2, separator);
    return false;
  }
  TextBuffer text;
  AppendFixed(text, last, decimals, 2, separator);
  TextBuffer sixty;
  AppendFixed(sixty, kSubunitsPerUnit, decimals, 2, separator);
  if (text.View() == sixty.View()) {
    AppendFixed(out, 0.0, decimals, 2, separator);
    return true;
  }
  out.Append(text.View());
  return false;
}

// The fields of a non-negative magnitude in the layout, split in the fixed
// order below (which fixes values on field boundaries), the last field
// rounded with its carry reaching the fields before it. A first field that
// reaches wrapAt (24 h, 360 degrees of RA) is written 0; wrapAt 0 wraps
// nothing.
void AppendFields(TextBuffer& out, const CoordinateLayout& layout, double magnitude, int decimals,
                  std::string_view separator, double wrapAt) {
  if (layout.fieldCount == 1) {
    TextBuffer text;
    AppendFixed(text, magnitude, decimals, 1, separator);
    TextBuffer wrapped;
    if (wrapAt > 0) AppendFixed(wrapped, wrapAt, decimals, 1, separator);
    if (wrapAt > 0 && text.View() == wrapped.View())
      AppendFixed(out, 0.0, decimals, 1, separator);
    else
      out.Append(text.View());
    return;
  }
  std::int64_t units = 0;
  double first = std::floor(magnitude);
  double minutes = (magnitude - first) * kSubunitsPerUnit;
  double wholeMinutes = std::floor(minutes);
  TextBuffer last;
  if (ExactUnits(magnitude, layout.fieldCount, std::max(decimals, 0), units)) {
    SplitExactUnits(layout, units, std::max(decimals, 0), first, wholeMinutes, last, separator);
  } else if (layout.fieldCount == 2) {
    if (AppendLastField(last, minutes, decimals, separator)) first += 1;
  } else if (AppendLastField(last, (minutes - wholeMinutes) * kSubunitsPerUnit, decimals, separator)) {
    wholeMinutes += 1;
    if (wholeMinutes == kSubunitsPerUnit) {
      wholeMinutes = 0;
      first += 1;
    }
  }
  if (wrapAt > 0 && first == wrapAt) first = 0;
  AppendWhole(out, first, layout.leadWidth);
  out.Append(layout.firstSeparator);
  if (layout.fieldCount == 3) {
    AppendWhole(out, wholeMinutes, 2);
    out.Append(layout.secondSeparator);
  }
  // A character at a time: the last field's bytes were just stored one by
  // one, and larger moves would stall on them.
  for (const char c : last.View()) out.Append(c);
  out.Append(layout.closingMark);
}

}  // namespace

std::string RADecFormat::ExportRA(double hours) const {
  const CoordinateLayout* layout = FindLayout(RALayouts(), raFormat);
  if (layout == nullptr) return std::string(kUnknownFormat);
  const double value = layout->arcDegrees ? HoursToArcDegrees(hours) : hours;
  // 24 h does not read back; the same instant of the sky is 0 h.
  const double wrapAt = layout->arcDegrees ? 360.0 : 24.0;
  TextBuffer text;
  AppendFields(text, *layout, value, WrittenDecimals(RADecimals), NumberSeparator(), wrapAt);
  return text.Take();
}

std::string RADecFormat::ExportDec(double degrees) const {
  const CoordinateLayout* layout = FindLayout(DecLayouts(), decFormat);
  if (layout == nullptr) return std::string(kUnknownFormat);
  const int decimals = WrittenDecimals(DecDecimals);
  // The sign is written apart from the fields, so -0.5 keeps its "-" even
  // though its whole degrees are 00. Negative zero counts as zero, and so
  // does a value whose every written digit is zero: "-00 00" would read back
  // as zero and be written "+00 00". "DD" has no "+".
  const bool negative = degrees < 0;
  TextBuffer fields;
  if (layout->signText) {
    AppendFields(fields, *layout, negative ? -degrees : degrees, decimals, NumberSeparator(), 0.0);
  } else {
    AppendFixed(fields, negative ? -degrees : degrees, decimals, 1, NumberSeparator());
  }
  const std::string_view written = fields.View();
  const bool zero = std::none_of(written.begin(), written.end(), [](char c) { return c >= '1' && c <= '9'; });
  std::string text;
  text.reserve(fields.View().size() + 1);
  if (negative && !zero)
    text.push_back('-');
  else if (layout->signText)
    text.push_back('+');
  text.append(fields.View());
  return text;
}

}  // namespace orvanta
