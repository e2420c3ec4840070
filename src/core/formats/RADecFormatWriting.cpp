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

void AppendExactFields(TextBuffer& out, const CoordinateLayout& layout, std::int64_t units,
                       int decimals, std::string_view separator) {
  std::int64_t lastUnit = 1;
  for (int i = 0; i < decimals; ++i) lastUnit *= 10;
  const std::int64_t perMinute = 60 * lastUnit;
  const std::int64_t perFirst = layout.fieldCount == 2 ? perMinute : 60 * perMinute;
  AppendWhole(out, static_cast<double>(units / perFirst), layout.leadWidth);
  out.Append(layout.firstSeparator);
  const std::int64_t rest = units % perFirst;
  if (layout.fieldCount == 3) {
    AppendWhole(out, static_cast<double>(rest / perMinute), 2);
    out.Append(layout.secondSeparator);
  }
  const std::int64_t last = layout.fieldCount == 2 ? rest : rest % perMinute;
  AppendFixed(out, static_cast<double>(last) / static_cast<double>(lastUnit), decimals, 2, separator);
  out.Append(layout.closingMark);
}

// The fields of a non-negative magnitude in the layout. Only the last field
// is rounded and nothing carries into the fields before it, so a last field
// may read 60; the order of the arithmetic fixes values on field boundaries.
void AppendFields(TextBuffer& out, const CoordinateLayout& layout, double magnitude, int decimals,
                  std::string_view separator) {
  if (layout.fieldCount == 1) {
    AppendFixed(out, magnitude, decimals, 1, separator);
    return;
  }
  std::int64_t units = 0;
  if (ExactUnits(magnitude, layout.fieldCount, std::max(decimals, 0), units)) {
    AppendExactFields(out, layout, units, std::max(decimals, 0), separator);
    return;
  }
  const double first = std::floor(magnitude);
  const double minutes = (magnitude - first) * kSubunitsPerUnit;
  AppendWhole(out, first, layout.leadWidth);
  out.Append(layout.firstSeparator);
  if (layout.fieldCount == 2) {
    AppendFixed(out, minutes, decimals, 2, separator);
  } else {
    const double wholeMinutes = std::floor(minutes);
    const double seconds = (minutes - wholeMinutes) * kSubunitsPerUnit;
    AppendWhole(out, wholeMinutes, 2);
    out.Append(layout.secondSeparator);
    AppendFixed(out, seconds, decimals, 2, separator);
  }
  out.Append(layout.closingMark);
}

}  // namespace

std::string RADecFormat::ExportRA(double hours) const {
  const CoordinateLayout* layout = FindLayout(RALayouts(), raFormat);
  if (layout == nullptr) return std::string(kUnknownFormat);
  const double value = layout->arcDegrees ? HoursToArcDegrees(hours) : hours;
  TextBuffer text;
  AppendFields(text, *layout, value, WrittenDecimals(RADecimals), NumberSeparator());
  return text.Take();
}

std::string RADecFormat::ExportDec(double degrees) const {
  const CoordinateLayout* layout = FindLayout(DecLayouts(), decFormat);
  if (layout == nullptr) return std::string(kUnknownFormat);
  const int decimals = WrittenDecimals(DecDecimals);
  TextBuffer text;
  if (!layout->signText) {
    // "DD": number writing signs the value itself, "-" for negatives only.
    AppendFixed(text, degrees, decimals, 1, NumberSeparator());
    return text.Take();
  }
  // The sign is written apart from the fields, so -0.5 keeps its "-" even
  // though its whole degrees are 00; negative zero counts as zero.
  const bool negative = degrees < 0;
  text.Append(negative ? '-' : '+');
  AppendFields(text, *layout, negative ? -degrees : degrees, decimals, NumberSeparator());
  return text.Take();
}

}  // namespace orvanta
