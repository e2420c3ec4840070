// The writers of RADecFormat: ExportRA and ExportDec.
#include <cmath>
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

// The fields of a non-negative magnitude in the layout. Only the last field
// is rounded and nothing carries into the fields before it, so a last field
// may read 60; the order of the arithmetic fixes values on field boundaries.
void AppendFields(TextBuffer& out, const CoordinateLayout& layout, double magnitude, int decimals,
                  std::string_view separator) {
  if (layout.fieldCount == 1) {
    AppendFixed(out, magnitude, decimals, 1, separator);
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
