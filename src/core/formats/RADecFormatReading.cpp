// The readers of RADecFormat: ImportRA and ImportDec.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <limits>

#include "core/TrimBlanks.h"
#include "core/formats/CoordinateText.h"
#include "core/formats/FieldTexts.h"
#include "core/formats/FormatCatalogue.h"
#include "core/formats/RADecFormat.h"
#include "core/formats/TextMatch.h"
#include "core/NumberText.h"

namespace orvanta {
namespace {

constexpr std::string_view kNoData = "No data!";
constexpr std::string_view kBadFormat = "Bad format!";
constexpr std::string_view kHoursRange = "Hours must be non-negative and less than 24";
constexpr std::string_view kArcDegreesRange = "Degrees must be non-negative and less than 360";
constexpr std::string_view kDecDegreesRange = "Degrees must be between -90 and +90";
constexpr std::string_view kMinutesRange = "Minutes must be non-negative and less than 60";
constexpr std::string_view kSecondsRange = "Seconds must be non-negative and less than 60";
constexpr std::string_view kRAValueRange = "Value must be non-negative and less than 24";
constexpr std::string_view kDecValueRange = "Value must be between -90 and +90 degrees";
constexpr std::string_view kHoursName = "hours";
constexpr std::string_view kDegreesName = "degrees";

constexpr double kBadFormatValue = -999.0;
constexpr double kArcDegreesPerHour = 15.0;
constexpr double kHoursPerDay = 24.0;
constexpr double kMaxDecDegrees = 90.0;
constexpr double kMinutesPerUnit = 60.0;
constexpr double kSecondsPerUnit = 3600.0;

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// What the messages call each piece: the first is "hours" or "degrees".
std::string_view PieceName(std::size_t piece, std::string_view firstName) {
  switch (piece) {
    case 0:
      return firstName;
    case 1:
      return "minutes";
    default:
      return "seconds";
  }
}

// Why a piece that holds a number and more does not read: a blank where the
// layout has a mark after the piece means the mark is missing ("12 30" in a
// layout of colons); anything else is named as it stands.
std::string LeftoverMessage(std::string_view leftover, std::string_view mark, std::string_view name) {
  if (!mark.empty() && mark != " " && IsTabOrSpace(leftover.front()))
    return "Expected " + Quoted(mark) + " after the " + std::string(name);
  return "Unexpected " + Quoted(TrimBlanks(leftover)) + " after the " + std::string(name);
}

// Each piece holds one number and nothing but blanks around it, and nothing
// follows the last one, so that junk ("ab cd", a heading, "12:30" in a layout
// of blanks, a fourth piece) is never read as 0 or dropped. A piece left empty
// reads 0 when no piece after it holds anything; the first is always needed.
// The pieces are read in order and the first problem found, naming the piece,
// is put in `problem` (which is left alone when there is none); `values`
// means nothing then.
bool ReadPieceValues(const FieldTexts& fields, std::string_view separator, std::string_view firstName,
                     std::array<double, 3>& values, std::string& problem) {
  values = {0.0, 0.0, 0.0};
  const std::string_view rest = TrimBlanks(fields.rest);
  for (std::size_t i = 0; i < fields.pieces.size(); ++i) {
    const std::string_view piece = TrimBlanks(fields.pieces[i]);
    const std::string_view name = PieceName(i, firstName);
    if (piece.empty()) {
      const bool laterText =
          !rest.empty() ||
          std::any_of(fields.pieces.begin() + static_cast<std::ptrdiff_t>(i) + 1, fields.pieces.end(),
                      [](auto later) { return !TrimBlanks(later).empty(); });
      if (i > 0 && !laterText) continue;
      problem = "The " + std::string(name) + " are missing";
      return false;
    }
    std::size_t length = 0;
    values[i] = ReadLeadingNumber(piece, separator, length);
    if (length == 0) {
      problem = "Expected the " + std::string(name) + ", found " + Quoted(piece);
      return false;
    }
    if (length < piece.size()) {
      problem = LeftoverMessage(piece.substr(length), i < fields.marks.size() ? fields.marks[i] : "", name);
      return false;
    }
  }
  if (rest.empty()) return true;
  problem = "Unexpected " + Quoted(rest) + " after the seconds";
  return false;
}

// The text nearly every blank-separated list holds, read in one pass: three
// numbers with one space between each and nothing else around them. That is
// exactly where splitting at spaces gives three pieces that each read as one
// whole number, so the values are theirs; no number runs across a space
// unless the decimal separator holds a blank, which is left to the full split.
// False, with `values` meaning nothing, for anything else.
bool ReadSingleSpacedFields(std::string_view text, std::string_view separator,
                            std::array<double, 3>& values) {
  if (separator.find_first_of(" \t") != std::string_view::npos) return false;
  std::size_t position = 0;
  for (std::size_t i = 0; i < values.size(); ++i) {
    std::size_t length = 0;
    values[i] = ReadLeadingNumber(text.substr(position), separator, length);
    if (length == 0) return false;
    position += length;
    if (i + 1 == values.size()) return position == text.size();
    if (position + 1 >= text.size() || text[position] != ' ' || text[position + 1] == ' ') return false;
    ++position;
  }
  return false;
}

// The values of the fields of a trimmed coordinate text, or false with the
// problem in `error`.
bool ReadFields(std::string_view text, const CoordinateLayout& layout, std::string_view separator,
                std::string_view firstName, std::array<double, 3>& values, std::string& error) {
  if (layout.method == FieldMethod::SpaceSplit && ReadSingleSpacedFields(text, separator, values))
    return true;
  return ReadPieceValues(FieldTexts(text, layout), separator, firstName, values, error);
}

bool IsSubunitInRange(double value) { return value >= 0 && value < kMinutesPerUnit; }

// Fields that are each huge can add up beyond the double range; the value
// then means nothing (a range message is set) but must stay finite.
double Finite(double value) {
  if (std::isinf(value)) return std::copysign(std::numeric_limits<double>::max(), value);
  return value;
}

// Minutes are checked before seconds, and only when the first field passed.
std::string_view SubunitMessage(double minutes, double seconds) {
  if (!IsSubunitInRange(minutes)) return kMinutesRange;
  if (!IsSubunitInRange(seconds)) return kSecondsRange;
  return {};
}

// What both readers check before reading: a blank text and an unknown
// layout are refused, with the message in `error` and the value to return in
// `refused`; otherwise `error` is cleared.
bool Readable(std::string_view text, const CoordinateLayout* layout, std::string& error, double& refused) {
  if (IsBlank(text)) {
    error = kNoData;
    refused = 0.0;
    return false;
  }
  error.clear();
  if (layout != nullptr) return true;
  error = kBadFormat;
  refused = kBadFormatValue;
  return false;
}

// The first field's message when it is out of its range, else the minutes'
// or the seconds'; `error` is still empty when this is called. Always
// inlined: it runs twice a line, and a call costs as much as its checks.
[[gnu::always_inline]] inline void CheckFieldRanges(bool firstInRange, std::string_view firstMessage,
                                                    double minutes, double seconds, std::string& error) {
  const std::string_view message = firstInRange ? SubunitMessage(minutes, seconds) : firstMessage;
  // Most values have nothing to say.
  if (!message.empty()) error = message;
}

}  // namespace

double ReadRAText(std::string_view text, const CoordinateLayout* layout, std::string_view separator,
                  std::string& error) {
  double refused = 0.0;
  if (!Readable(text, layout, error, refused)) return refused;

  std::array<double, 3> values;
  if (!ReadFields(TrimBlanks(text), *layout, separator, layout->arcDegrees ? kDegreesName : kHoursName,
                  values, error))
    return 0.0;
  double first = values[0];
  double minutes = values[1];
  double seconds = values[2];

  // The first field is tested in hours: degrees of arc from 360 on fail.
  const double firstHours = layout->arcDegrees ? first / kArcDegreesPerHour : first;
  CheckFieldRanges(!(firstHours < 0 || firstHours >= kHoursPerDay),
                   layout->arcDegrees ? kArcDegreesRange : kHoursRange, minutes, seconds, error);

  if (layout->arcDegrees) {
    first /= kArcDegreesPerHour;
    minutes /= kArcDegreesPerHour;
    seconds /= kArcDegreesPerHour;
  }
  const double hours = (minutes / kMinutesPerUnit + first) + seconds / kSecondsPerUnit;
  if (error.empty() && (hours < 0 || hours >= kHoursPerDay)) error = kRAValueRange;
  return Finite(hours);
}

double ReadDecText(std::string_view text, const CoordinateLayout* layout, std::string_view separator,
                   std::string& error) {
  double refused = 0.0;
  if (!Readable(text, layout, error, refused)) return refused;

  // One sign character is taken off the text; the fields are magnitudes.
  double sign = 1.0;
  std::string_view rest = TrimBlanks(text);
  if (rest.front() == '-' || rest.front() == '+') {
    sign = rest.front() == '-' ? -1.0 : 1.0;
    rest.remove_prefix(1);
  }

  std::array<double, 3> values;
  if (!ReadFields(rest, *layout, separator, kDegreesName, values, error)) return 0.0;
  const double degrees = values[0];
  const double minutes = values[1];
  const double seconds = values[2];

  CheckFieldRanges(!(degrees < 0 || degrees > kMaxDecDegrees), kDecDegreesRange, minutes, seconds, error);

  const double value = ((minutes / kMinutesPerUnit + degrees) + seconds / kSecondsPerUnit) * sign;
  if (error.empty() && (value < -kMaxDecDegrees || value > kMaxDecDegrees)) error = kDecValueRange;
  return Finite(value);
}

double RADecFormat::ImportRA(std::string_view text, std::string& error) const {
  return ReadRAText(text, FindLayout(RALayouts(), raFormat), NumberSeparator(), error);
}

double RADecFormat::ImportDec(std::string_view text, std::string& error) const {
  return ReadDecText(text, FindLayout(DecLayouts(), decFormat), NumberSeparator(), error);
}

}  // namespace orvanta
