// The writers of RADecFormat: ExportRA and ExportDec.
#include <cmath>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>

#include "core/formats/CoordinateText.h"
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

// std::round for a value in [0, 2^52), without a library call: there the
// truncation and the fraction it leaves are both exact.
double RoundNonNegative(double value) {
  const double whole = static_cast<double>(static_cast<std::int64_t>(value));
  return value - whole >= 0.5 ? whole + 1 : whole;
}

// std::floor for a value in [0, 2^52): the truncation, without the checks
// for signs and large values that put std::floor on every cell's critical path.
double FloorNonNegative(double value) { return static_cast<double>(static_cast<std::int64_t>(value)); }

bool ExactUnits(double magnitude, int fieldCount, int decimals, std::int64_t& units) {
  if (decimals > kMostDecimalsSplitExactly) return false;
  double scale = fieldCount == 2 ? kSubunitsPerUnit : kSubunitsPerUnit * kSubunitsPerUnit;
  for (int i = 0; i < decimals; ++i) scale *= 10.0;
  const double scaled = magnitude * scale;
  if (!(scaled >= 0 && scaled < kLargestExactUnits)) return false;
  const double nearest = RoundNonNegative(scaled);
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

constexpr std::array<std::uint64_t, kMostDecimalsSplitExactly + 1> kLastDigitUnits{
    1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};
// Whole fields up to here are written as 64-bit integers.
constexpr double kLargestQuickMagnitude = 0x1p32;
constexpr double kLargestQuickScaled = 0x1p52;

// The quick path's text, built in place: a first field below 2^32 (ten
// digits), two minute and two second digits, nine decimals, a decimal
// separator of at most kLongestQuickSeparator bytes, a sign and the marks.
constexpr std::size_t kLongestQuickSeparator = 4;
constexpr std::size_t kQuickTextBytes = 48;

class QuickText {
public:
  void Append(char c) { bytes_[size_++] = c; }
  // The marks and the separator: a few bytes each.
  void Append(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) bytes_[size_++] = text[i];
  }
  void AppendDigits(std::uint64_t value, int width) {
    static constexpr std::string_view kDigitPairs =
        "0001020304050607080910111213141516171819202122232425262728293031323334353637383940414243444546474849"
        "505152535455565758596061626364656667686970717273747576777879808182838485868788899091929394959697989"
        "9";
    if (width == 2 && value < 100) {
      std::memcpy(bytes_.data() + size_, kDigitPairs.data() + 2 * value, 2);
      size_ += 2;
      return;
    }
    std::array<char, 20> digits;
    int count = 0;
    do {
      digits[count++] = static_cast<char>('0' + value % 10);
      value /= 10;
    } while (value != 0);
    for (int pad = count; pad < width; ++pad) bytes_[size_++] = '0';
    while (count > 0) bytes_[size_++] = digits[--count];
  }
  void SetFirst(char c) { bytes_[0] = c; }
  std::string_view View() const { return {bytes_.data(), size_}; }

private:
  std::array<char, kQuickTextBytes> bytes_;
  std::size_t size_ = 0;
};

// What AppendFixed makes of a non-negative finite last field, as a count of
// last-digit units; false for an exact half, which AppendFixed settles from
// the value's full decimal expansion.
bool RoundedUnits(double last, int decimals, std::uint64_t& units) {
  if (decimals == 0) {
    if (!(last < kLargestQuickScaled)) return false;
    units = static_cast<std::uint64_t>(RoundNonNegative(last));
    return true;
  }
  const double scaled = last * static_cast<double>(kLastDigitUnits[decimals]);
  if (!(scaled < kLargestQuickScaled)) return false;
  const double floorScaled = FloorNonNegative(scaled);
  const double fraction = scaled - floorScaled;
  if (fraction == 0.5) return false;
  units = static_cast<std::uint64_t>(floorScaled) + (fraction > 0.5 ? 1 : 0);
  return true;
}

// A count of last-digit units split into the first field, whole minutes and
// the last field's units. The divisors are constants of each instantiation,
// so the compiler multiplies instead of dividing.
struct SplitUnits {
  std::uint64_t first = 0;
  std::uint64_t wholeMinutes = 0;
  std::uint64_t lastUnits = 0;
};

template <std::uint64_t kLastUnit>
SplitUnits SplitExactUnitCount(std::uint64_t exact, int fieldCount) {
  constexpr std::uint64_t kPerMinute = 60 * kLastUnit;
  if (fieldCount == 2) return {exact / kPerMinute, 0, exact % kPerMinute};
  constexpr std::uint64_t kPerFirst = 60 * kPerMinute;
  const std::uint64_t rest = exact % kPerFirst;
  return {exact / kPerFirst, rest / kPerMinute, rest % kPerMinute};
}

// AppendFields for the values nearly every list holds: two or three fields,
// at most kMostDecimalsSplitExactly decimals, a magnitude below 2^32 and a
// last field that is no exact half. The steps and their order are those of
// AppendFields; the last field is kept as a count of last-digit units rather
// than as text, so that no intermediate text is built. False, with nothing
// written, for any other value.
template <int kDecimals>
bool AppendFieldsWithDecimals(QuickText& out, const CoordinateLayout& layout, double magnitude,
                              std::string_view separator, double wrapAt) {
  constexpr std::uint64_t kLastUnit = kLastDigitUnits[kDecimals];
  double first = FloorNonNegative(magnitude);
  const double minutes = (magnitude - first) * kSubunitsPerUnit;
  double wholeMinutes = FloorNonNegative(minutes);
  std::uint64_t lastUnits = 0;
  std::int64_t units = 0;
  if (ExactUnits(magnitude, layout.fieldCount, kDecimals, units)) {
    const SplitUnits split = SplitExactUnitCount<kLastUnit>(static_cast<std::uint64_t>(units), layout.fieldCount);
    first = static_cast<double>(split.first);
    wholeMinutes = static_cast<double>(split.wholeMinutes);
    lastUnits = split.lastUnits;
  } else {
    const double last = layout.fieldCount == 2 ? minutes : (minutes - wholeMinutes) * kSubunitsPerUnit;
    if (!RoundedUnits(last, kDecimals, lastUnits)) return false;
    if (lastUnits == 60 * kLastUnit) {
      lastUnits = 0;
      if (layout.fieldCount == 2) {
        first += 1;
      } else if (++wholeMinutes == kSubunitsPerUnit) {
        wholeMinutes = 0;
        first += 1;
      }
    }
  }
  if (wrapAt > 0 && first == wrapAt) first = 0;
  out.AppendDigits(static_cast<std::uint64_t>(first), layout.leadWidth);
  out.Append(layout.firstSeparator);
  if (layout.fieldCount == 3) {
    out.AppendDigits(static_cast<std::uint64_t>(wholeMinutes), 2);
    out.Append(layout.secondSeparator);
  }
  out.AppendDigits(lastUnits / kLastUnit, 2);
  if constexpr (kDecimals > 0) {
    out.Append(separator);
    out.AppendDigits(lastUnits % kLastUnit, kDecimals);
  }
  out.Append(layout.closingMark);
  return true;
}

bool AppendFieldsFromUnits(QuickText& out, const CoordinateLayout& layout, double magnitude, int decimals,
                           std::string_view separator, double wrapAt) {
  if (layout.fieldCount == 1 || decimals < 0 || decimals > kMostDecimalsSplitExactly ||
      separator.size() > kLongestQuickSeparator || !(magnitude >= 0 && magnitude < kLargestQuickMagnitude))
    return false;
  switch (decimals) {
    case 0: return AppendFieldsWithDecimals<0>(out, layout, magnitude, separator, wrapAt);
    case 1: return AppendFieldsWithDecimals<1>(out, layout, magnitude, separator, wrapAt);
    case 2: return AppendFieldsWithDecimals<2>(out, layout, magnitude, separator, wrapAt);
    case 3: return AppendFieldsWithDecimals<3>(out, layout, magnitude, separator, wrapAt);
    case 4: return AppendFieldsWithDecimals<4>(out, layout, magnitude, separator, wrapAt);
    case 5: return AppendFieldsWithDecimals<5>(out, layout, magnitude, separator, wrapAt);
    case 6: return AppendFieldsWithDecimals<6>(out, layout, magnitude, separator, wrapAt);
    case 7: return AppendFieldsWithDecimals<7>(out, layout, magnitude, separator, wrapAt);
    case 8: return AppendFieldsWithDecimals<8>(out, layout, magnitude, separator, wrapAt);
    default: return AppendFieldsWithDecimals<9>(out, layout, magnitude, separator, wrapAt);
  }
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

// No digit but zeros written: the value reads back as zero.
bool IsZeroText(std::string_view written) {
  return std::none_of(written.begin(), written.end(), [](char c) { return c >= '1' && c <= '9'; });
}

}  // namespace

void AppendRAText(std::string& out, const CoordinateLayout* layout, double hours, int decimals,
                  std::string_view separator) {
  if (layout == nullptr) {
    out.append(kUnknownFormat);
    return;
  }
  const double value = layout->arcDegrees ? HoursToArcDegrees(hours) : hours;
  // 24 h does not read back; the same instant of the sky is 0 h.
  const double wrapAt = layout->arcDegrees ? 360.0 : 24.0;
  QuickText quick;
  if (AppendFieldsFromUnits(quick, *layout, value, decimals, separator, wrapAt)) {
    out.append(quick.View());
    return;
  }
  TextBuffer text;
  AppendFields(text, *layout, value, decimals, separator, wrapAt);
  out.append(text.View());
}

void AppendDecText(std::string& out, const CoordinateLayout* layout, double degrees, int decimals,
                   std::string_view separator) {
  if (layout == nullptr) {
    out.append(kUnknownFormat);
    return;
  }
  // The sign is written apart from the fields, so -0.5 keeps its "-" even
  // though its whole degrees are 00. Negative zero counts as zero, and so
  // does a value whose every written digit is zero: "-00 00" would read back
  // as zero and be written "+00 00". "DD" has no "+".
  const bool negative = degrees < 0;
  if (layout->signText) {
    QuickText quick;
    quick.Append('+');
    if (AppendFieldsFromUnits(quick, *layout, negative ? -degrees : degrees, decimals, separator, 0.0)) {
      if (negative && !IsZeroText(quick.View().substr(1))) quick.SetFirst('-');
      out.append(quick.View());
      return;
    }
  }
  TextBuffer fields;
  if (layout->signText) {
    AppendFields(fields, *layout, negative ? -degrees : degrees, decimals, separator, 0.0);
  } else {
    AppendFixed(fields, negative ? -degrees : degrees, decimals, 1, separator);
  }
  const bool zero = IsZeroText(fields.View());
  if (negative && !zero)
    out.push_back('-');
  else if (layout->signText)
    out.push_back('+');
  out.append(fields.View());
}

std::string RADecFormat::ExportRA(double hours) const {
  std::string text;
  AppendRAText(text, FindLayout(RALayouts(), raFormat), hours, WrittenDecimals(RADecimals),
               NumberSeparator());
  return text;
}

std::string RADecFormat::ExportDec(double degrees) const {
  std::string text;
  AppendDecText(text, FindLayout(DecLayouts(), decFormat), degrees, WrittenDecimals(DecDecimals),
                NumberSeparator());
  return text;
}

}  // namespace orvanta
