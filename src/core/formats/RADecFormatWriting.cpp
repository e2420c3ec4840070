// The writers of RADecFormat, ExportRA and ExportDec, and the fields of a
// coordinate they are made of.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>

#include "core/NumberText.h"
#include "core/TextBuffer.h"
#include "core/formats/CoordinateFields.h"
#include "core/formats/CoordinateText.h"
#include "core/formats/FormatCatalogue.h"
#include "core/formats/NumberWriting.h"
#include "core/formats/RADecFormat.h"

namespace orvanta {
namespace {

constexpr std::string_view kUnknownFormat = "Unknown format!";
constexpr double kArcDegreesPerHour = 15.0;

// Hours as degrees of arc; a finite value too large to scale stays finite.
double HoursToArcDegrees(double hours) {
  const double degrees = hours * kArcDegreesPerHour;
  if (std::isinf(degrees) && std::isfinite(hours)) {
    return std::copysign(std::numeric_limits<double>::max(), degrees);
  }
  return degrees;
}

constexpr double kSubunitsPerUnit = 60.0;
constexpr double kLargestExactUnits = 0x1p52;

// std::round for a value in [0, 2^52), without a library call: there the
// truncation and the fraction it leaves are both exact.
double RoundNonNegative(double value) {
  const double whole = static_cast<double>(static_cast<std::int64_t>(value));
  return value - whole >= 0.5 ? whole + 1 : whole;
}

// std::floor for a value in [0, 2^63): the truncation, without the checks
// for signs and large values that put std::floor on every cell's path.
double Truncated(double value) { return static_cast<double>(static_cast<std::int64_t>(value)); }

// std::floor, by truncation where that is exact.
double WholePart(double value) { return value >= 0 && value < 0x1p63 ? Truncated(value) : std::floor(value); }

// The text of nearly every coordinate, built in place on the stack without
// a check per character. Only magnitudes of [0, kLargestQuickMagnitude)
// whose text fits (QuickTextFits) are written in it, so its fields need no
// check for signs or large values either.
class QuickText {
public:
  void Append(char c) { bytes_[size_++] = c; }
  // The marks, the separator and digit pairs: a few bytes each. The count
  // is kept apart from the bytes, which the compiler must otherwise assume
  // each byte written may change.
  void Append(std::string_view text) {
    char* const to = bytes_.data() + size_;
    for (std::size_t i = 0; i < text.size(); ++i) to[i] = text[i];
    size_ += text.size();
  }
  std::string_view View() const { return {bytes_.data(), size_}; }

  static constexpr std::size_t kCapacity = 64;

private:
  std::array<char, kCapacity> bytes_;
  std::size_t size_ = 0;
};

// Whole fields below this have at most ten digits.
constexpr double kLargestQuickMagnitude = 0x1p32;

// Whether the longest text a magnitude of [0, kLargestQuickMagnitude) can
// give fits a QuickText: a sign, ten digits, two, the last field's two, the
// separator and `decimals` digits, and the layout's marks.
[[gnu::always_inline]] inline bool QuickTextFits(const CoordinateLayout& layout, int decimals,
                                                 std::string_view separator) {
  const std::size_t longest = 1 + 10 + 2 + 2 + static_cast<std::size_t>(decimals) + separator.size() +
                              layout.firstSeparator.size() + layout.secondSeparator.size() +
                              layout.closingMark.size();
  return longest <= QuickText::kCapacity;
}

template <typename Text>
constexpr bool kInQuickRange = std::is_same_v<Text, QuickText>;

// A whole field's digits: straight from the count for any value a
// coordinate has, by AppendWhole for the rest ("nan", "-3", 10^300).
// Inlined: it is on every field's path.
template <typename Text>
[[gnu::always_inline]] inline void AppendWholeField(Text& out, double whole, int width) {
  if (kInQuickRange<Text> || (whole >= 0 && whole < 0x1p64)) {
    AppendDigitsTo(out, static_cast<std::uint64_t>(whole), width);
    return;
  }
  TextBuffer text;
  AppendWhole(text, whole, width);
  out.Append(text.View());
}

// What AppendFixed makes of a non-negative last field, as a count of
// last-digit units (lastUnit of them make one): the same product and the
// same rounding. False for an exact half, which AppendFixed settles from the
// value's full decimal expansion, and for a product beyond 2^52 or not a
// number.
bool RoundedUnits(double last, int decimals, std::uint64_t lastUnit, std::uint64_t& units) {
  const double scaled = last * static_cast<double>(lastUnit);
  if (!(scaled < kLargestExactUnits)) return false;
  if (decimals == 0) {
    units = static_cast<std::uint64_t>(RoundNonNegative(scaled));
    return true;
  }
  const double floorScaled = Truncated(scaled);
  const double fraction = scaled - floorScaled;
  if (fraction == 0.5) return false;
  units = static_cast<std::uint64_t>(floorScaled) + (fraction > 0.5 ? 1 : 0);
  return true;
}

// The last field where only its text settles the rounding (an exact half,
// more digits than a double holds exactly, no number at all), and whether
// the rounding reached 60, in which case it is written 0 and the unit
// carries into the field before it. The text comparison makes the decision
// the writer's own rounding, ties and all.
bool AppendLastFieldText(TextBuffer& out, double last, int decimals, std::string_view separator) {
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

// The whole first field (written 0 when it reaches wrapAt) and the whole
// minutes, each with the mark after it. Inlined: it is on every value's
// path.
template <typename Text>
[[gnu::always_inline]] inline void AppendLeadingFields(Text& out, const CoordinateLayout& layout,
                                                       double first, double wholeMinutes, double wrapAt) {
  AppendWholeField(out, wrapAt > 0 && first == wrapAt ? 0.0 : first, layout.leadWidth);
  out.Append(layout.firstSeparator);
  if (layout.fieldCount == 3) {
    AppendWholeField(out, wholeMinutes, 2);
    out.Append(layout.secondSeparator);
  }
}

void Carry(const CoordinateLayout& layout, double& first, double& wholeMinutes) {
  if (layout.fieldCount == 2) {
    first += 1;
  } else if (++wholeMinutes == kSubunitsPerUnit) {
    wholeMinutes = 0;
    first += 1;
  }
}

// The fields of a value whose last field only its text settles.
template <typename Text>
[[gnu::noinline]] void AppendFieldsWithLastText(Text& out, const CoordinateLayout& layout, double first,
                                                double wholeMinutes, double last, int decimals,
                                                std::string_view separator, double wrapAt) {
  TextBuffer lastText;
  if (AppendLastFieldText(lastText, last, decimals, separator)) Carry(layout, first, wholeMinutes);
  AppendLeadingFields(out, layout, first, wholeMinutes, wrapAt);
  out.Append(lastText.View());
  out.Append(layout.closingMark);
}

// The writer's steps for one count of decimals: kDecimals, or for
// kDecimals = kAnyDecimals the count handed in. With the count a constant
// every division by a unit becomes a multiplication.
constexpr int kAnyDecimals = -1;

template <int kDecimals, typename Text>
void AppendFieldsWithDecimals(Text& out, const CoordinateLayout& layout, double magnitude, int anyDecimals,
                              std::string_view separator, double wrapAt) {
  const int decimals = kDecimals == kAnyDecimals ? anyDecimals : kDecimals;
  const std::uint64_t lastUnit = kPowersOfTen[decimals];
  const std::uint64_t perMinute = 60 * lastUnit;
  // The whole first field, whole minutes and the last field, in that order.
  const auto whole = [](double value) { return kInQuickRange<Text> ? Truncated(value) : WholePart(value); };
  double first = whole(magnitude);
  const double minutes = (magnitude - first) * kSubunitsPerUnit;
  double wholeMinutes = whole(minutes);
  std::uint64_t lastUnits = 0;
  std::int64_t units = 0;
  if (ExactUnits(magnitude, layout.fieldCount, decimals, units)) {
    const auto exact = static_cast<std::uint64_t>(units);
    const std::uint64_t perFirst = layout.fieldCount == 2 ? perMinute : 60 * perMinute;
    first = static_cast<double>(exact / perFirst);
    wholeMinutes = static_cast<double>(exact % perFirst / perMinute);
    lastUnits = exact % perFirst % perMinute;
  } else {
    const double last = layout.fieldCount == 2 ? minutes : (minutes - wholeMinutes) * kSubunitsPerUnit;
    if (!RoundedUnits(last, decimals, lastUnit, lastUnits)) {
      AppendFieldsWithLastText(out, layout, first, wholeMinutes, last, decimals, separator, wrapAt);
      return;
    }
    if (lastUnits == perMinute) {
      lastUnits = 0;
      Carry(layout, first, wholeMinutes);
    }
  }
  AppendLeadingFields(out, layout, first, wholeMinutes, wrapAt);
  AppendDigitsTo(out, lastUnits / lastUnit, 2);
  if (decimals > 0) {
    out.Append(separator);
    AppendDigitsTo(out, lastUnits % lastUnit, decimals);
  }
  out.Append(layout.closingMark);
}

using QuickWriter = void (*)(QuickText&, const CoordinateLayout&, double, int, std::string_view, double);

template <std::size_t... kDecimals>
constexpr std::array<QuickWriter, sizeof...(kDecimals)> QuickWriters(std::index_sequence<kDecimals...>) {
  return {&AppendFieldsWithDecimals<static_cast<int>(kDecimals), QuickText>...};
}

// Nearly every value, with up to kMostDecimalsSplitExactly decimals, is
// written by the steps for its count of decimals, in a QuickText.
constexpr auto kQuickWriters = QuickWriters(std::make_index_sequence<kMostDecimalsSplitExactly + 1>());

// The sign a Dec text starts with, written in the same text as its fields
// and settled by the caller once they are written; kNoSign for RA.
constexpr std::string_view kPlusSign = "+";
constexpr std::string_view kNoSign = "";

// Inlined into the RA and Dec writers: it is on every value's path.
[[gnu::always_inline]] inline void AppendFieldsOfTwoOrThree(std::string& out, std::string_view sign,
                                                            const CoordinateLayout& layout, double magnitude,
                                                            int decimals, std::string_view separator,
                                                            double wrapAt) {
  decimals = std::clamp(decimals, 0, kMaxWrittenDecimals);
  if (decimals <= kMostDecimalsSplitExactly && magnitude >= 0 && magnitude < kLargestQuickMagnitude &&
      QuickTextFits(layout, decimals, separator)) {
    QuickText text;
    text.Append(sign);
    kQuickWriters[static_cast<std::size_t>(decimals)](text, layout, magnitude, decimals, separator, wrapAt);
    out.append(text.View());
    return;
  }
  TextBuffer text;
  text.Append(sign);
  AppendFieldsWithDecimals<kAnyDecimals>(text, layout, magnitude, decimals, separator, wrapAt);
  out.append(text.View());
}

// A one-field layout ("HH.hhhh", "DDD.ddd") is the number itself; one that
// rounds up to wrapAt is written 0.
void AppendSingleField(std::string& out, double magnitude, int decimals, std::string_view separator,
                       double wrapAt) {
  TextBuffer text;
  AppendFixed(text, magnitude, decimals, 1, separator);
  TextBuffer wrapped;
  if (wrapAt > 0) AppendFixed(wrapped, wrapAt, decimals, 1, separator);
  if (wrapAt > 0 && text.View() == wrapped.View()) {
    TextBuffer zero;
    AppendFixed(zero, 0.0, decimals, 1, separator);
    out.append(zero.View());
  } else {
    out.append(text.View());
  }
}

// Inlined into the RA and Dec writers, as the steps it leads to.
[[gnu::always_inline]] inline void AppendFields(std::string& out, std::string_view sign,
                                                const CoordinateLayout& layout, double magnitude,
                                                int decimals, std::string_view separator, double wrapAt) {
  if (layout.fieldCount == 1) {
    out.append(sign);
    AppendSingleField(out, magnitude, decimals, separator, wrapAt);
  } else {
    AppendFieldsOfTwoOrThree(out, sign, layout, magnitude, decimals, separator, wrapAt);
  }
}

// No digit but zeros written: the value reads back as zero.
bool IsZeroText(std::string_view written) {
  return std::none_of(written.begin(), written.end(), [](char c) { return c >= '1' && c <= '9'; });
}

}  // namespace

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

void AppendCoordinateFields(std::string& out, const CoordinateLayout& layout, double magnitude, int decimals,
                            std::string_view separator, double wrapAt) {
  AppendFieldsOfTwoOrThree(out, kNoSign, layout, magnitude, decimals, separator, wrapAt);
}

void AppendRAText(std::string& out, const CoordinateLayout* layout, double hours, int decimals,
                  std::string_view separator) {
  if (layout == nullptr) {
    out.append(kUnknownFormat);
    return;
  }
  const double value = layout->arcDegrees ? HoursToArcDegrees(hours) : hours;
  // 24 h does not read back; the same instant of the sky is 0 h.
  const double wrapAt = layout->arcDegrees ? 360.0 : 24.0;
  AppendFields(out, kNoSign, *layout, value, decimals, separator, wrapAt);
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
  const double magnitude = negative ? -degrees : degrees;
  if (!layout->signText) {
    TextBuffer fields;
    AppendFixed(fields, magnitude, decimals, 1, separator);
    if (negative && !IsZeroText(fields.View())) out.push_back('-');
    out.append(fields.View());
    return;
  }
  const std::size_t signAt = out.size();
  AppendFields(out, kPlusSign, *layout, magnitude, decimals, separator, 0.0);
  if (negative && !IsZeroText(std::string_view(out).substr(signAt + 1))) out[signAt] = '-';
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
