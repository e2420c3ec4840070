/*
 * Guesses a coordinate notation in two stages. ShapeOf reduces one text to a TextShape: it takes
 * off the sign, lets FamilyOf pick a family from the characters present, rejects characters that
 * family cannot hold, and measures the fields that a catalogue layout's FieldTexts splits out.
 * GuessRANotation and GuessDecNotation gather a column's shapes and check that they agree on
 * family, compact digits and decimal separator. They then settle the RA unit and map family and
 * field count to a catalogue name. The first problem found leaves reading and written null.
 */
#include "core/formats/NotationGuess.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/NumberText.h"
#include "core/TrimBlanks.h"
#include "core/formats/CoordinateText.h"
#include "core/formats/FieldTexts.h"
#include "core/formats/RADecFormat.h"
#include "core/formats/TextMatch.h"
#include "core/formats/TypographicText.h"

namespace orvanta {
namespace {

using F = NotationFamily;

constexpr double kHoursPerDay = 24.0;
constexpr std::string_view kDegreeSign = "°";

// A field as the notations write it: digits, then "." or "," and digits.
struct PlainNumber {
  int whole = 0;
  int fraction = 0;
  char decimal = 0;
  double value = 0;
};

// Counts leading digits, then an optional "." or "," and its digits; anything left over, or no
// digit at all, gives nullopt. "17.3" gives whole 2, fraction 1 and decimal '.'. "." alone fails,
// and ",5" passes with whole 0. The value is read with the separator that was found, or '.' when
// there is none.
std::optional<PlainNumber> ScanFieldDigits(std::string_view piece) {
  piece = TrimBlanks(piece);
  PlainNumber number;
  std::size_t i = 0;
  while (i < piece.size() && IsDigit(piece[i])) ++i;
  number.whole = static_cast<int>(i);
  if (i < piece.size() && (piece[i] == '.' || piece[i] == ',')) {
    number.decimal = piece[i];
    const std::size_t fractionBegin = ++i;
    while (i < piece.size() && IsDigit(piece[i])) ++i;
    number.fraction = static_cast<int>(i - fractionBegin);
  }
  if (i != piece.size() || number.whole + number.fraction == 0) return std::nullopt;
  const char separator[] = {number.decimal == 0 ? '.' : number.decimal, '\0'};
  number.value = ReadLeadingNumber(piece, separator);
  return number;
}

bool HasLetter(std::string_view text, char lowerCase) {
  return std::any_of(text.begin(), text.end(), [&](char c) { return FoldAsciiCase(c) == lowerCase; });
}

// Characters no notation has: letters other than its marks, signs inside.
bool HasStrayCharacter(std::string_view text, F family) {
  // A sign is stray wherever it stands, because ShapeOf has already taken off the one leading
  // sign. Non-ASCII bytes such as the degree sign pass, while "12h30d" is refused for its 'd' and
  // "1.5e3" for its 'e'.
  for (char c : text) {
    const char folded = FoldAsciiCase(c);
    const bool letter = folded >= 'a' && folded <= 'z';
    if (c == '+' || c == '-') return true;
    if (!letter) continue;
    if (folded == 'm' || folded == 's') {
      if (family == F::HourLetters || family == F::DegreeLetters) continue;
    }
    if (folded == 'h' && family == F::HourLetters) continue;
    if (folded == 'd' && family == F::DegreeLetters) continue;
    return true;
  }
  return false;
}

// The checks run in order, so a degree sign outranks letters and 'h' outranks 'd'. A text with
// none of them, no colon and no blank is Decimal, which ShapeOf may turn into Compact.
F FamilyOf(std::string_view text) {
  if (text.find(kDegreeSign) != std::string_view::npos) return F::DegreeMarks;
  if (HasLetter(text, 'h')) return F::HourLetters;
  if (HasLetter(text, 'd')) return F::DegreeLetters;
  if (text.find(':') != std::string_view::npos) return F::Colons;
  if (std::any_of(text.begin(), text.end(), IsTabOrSpace)) return F::Blanks;
  return F::Decimal;
}

// A layout of the family, whose reading method takes the text's fields apart.
const CoordinateLayout* SplittingLayout(F family) {
  // Compact and Decimal get no layout, so ReadShapeFields takes the whole text as the first field.
  // DegreeLetters uses the RA degree-letter layout because no catalogue row splits at 'd'.
  switch (family) {
    case F::Blanks:
      return FindLayout(RALayouts(), "HH MM SS");
    case F::Colons:
      return FindLayout(RALayouts(), "HH:MM:SS");
    case F::HourLetters:
      return FindLayout(RALayouts(), "HHhMMmSSs");
    case F::DegreeLetters:
      return &RADegreeLetters();
    case F::DegreeMarks:
      return FindLayout(RALayouts(), "DDD°MM'SS\"");
    case F::Compact:
    case F::Decimal:
      break;
  }
  return nullptr;
}

// Fills the shape from the fields: each a plain number, only the last
// written with decimals, none empty before one that is not.
bool ReadShapeFields(std::string_view text, F family, TextShape& shape) {
  const CoordinateLayout* layout = SplittingLayout(family);
  std::array<std::string_view, 3> pieces{text, {}, {}};
  if (layout) {
    const FieldTexts fields(text, *layout);
    // Text after the third field, such as a fourth blank-separated number, means more fields than
    // any notation has.
    if (!TrimBlanks(fields.rest).empty()) return false;
    pieces = fields.pieces;
  }
  // count is one past the last non-empty piece, so an empty piece before it reaches
  // ScanFieldDigits and fails there. "05:35:17.3" gives count 3, leadDigits 2, first 5 and
  // fractionDigits 1.
  int count = 0;
  for (int i = 0; i < 3; ++i)
    if (!TrimBlanks(pieces[static_cast<std::size_t>(i)]).empty()) count = i + 1;
  if (count == 0) return false;
  for (int i = 0; i < count; ++i) {
    const auto number = ScanFieldDigits(pieces[static_cast<std::size_t>(i)]);
    if (!number || (number->fraction > 0 && i + 1 < count)) return false;
    if (number->decimal != 0) shape.decimal = number->decimal;
    if (i == 0) {
      shape.leadDigits = number->whole;
      shape.first = number->value;
    }
    shape.fractionDigits = number->fraction;
  }
  shape.pieces = count;
  return true;
}

}  // namespace

std::optional<TextShape> ShapeOf(std::string_view text) {
  std::string_view rest = TrimBlanks(text);
  TextShape shape;
  if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
    shape.plus = rest.front() == '+';
    shape.hasSign = true;
    // Blanks after the sign are dropped too, so "- 05 30" reads like "-05 30".
    rest = TrimBlanks(rest.substr(1));
  }
  if (rest.empty()) return std::nullopt;
  shape.family = FamilyOf(rest);
  if (HasStrayCharacter(rest, shape.family) || !ReadShapeFields(rest, shape.family, shape))
    return std::nullopt;
  // "053517.3" is Decimal by its characters, but with leadDigits 6 it becomes Compact.
  if (shape.family == F::Decimal && shape.leadDigits >= 4) shape.family = F::Compact;
  return shape;
}

namespace {

struct Column {
  std::vector<TextShape> shapes;
  std::size_t unshaped = 0;
  std::string example;  // a text without a shape
};

Column ShapesOf(std::span<const std::string_view> texts) {
  Column column;
  std::string plain;
  for (const std::string_view text : texts) {
    // Blank texts count as neither shaped nor unshaped. A TextShape holds no views, so reusing
    // `plain` for each text leaves earlier shapes intact.
    if (TrimBlanks(text).empty()) continue;
    const auto shape = ShapeOf(PlainTypography(text, plain));
    if (shape) {
      column.shapes.push_back(*shape);
    } else {
      if (column.unshaped++ == 0) column.example = std::string(TrimBlanks(text));
    }
  }
  return column;
}

// The one family of the column's texts: lone numbers read in a family of
// several fields as its first field alone, but compact digits mix with
// nothing. Sets problem when the texts disagree.
F ColumnFamily(const Column& column, std::string& problem) {
  // Decimal shapes are skipped, so "05 35 17" beside "5.5" stays Blanks. Any two other families
  // that differ set the problem, and the last family seen is returned. A column of Decimal shapes
  // only is Decimal.
  std::optional<F> family;
  bool lone = false;
  for (const TextShape& shape : column.shapes) {
    if (shape.family == F::Decimal) {
      lone = true;
      continue;
    }
    if (family && *family != shape.family) problem = "the texts mix notations";
    family = shape.family;
  }
  if (family == F::Compact && lone) problem = "the texts mix compact digits with other numbers";
  return family.value_or(F::Decimal);
}

int MostPieces(const Column& column) {
  int pieces = 1;
  for (const TextShape& shape : column.shapes) pieces = std::max(pieces, shape.pieces);
  return pieces;
}

// Compact digits say their fields by their count: 4 or 6 for hours and for
// a Dec (two digits a field), 5 or 7 for degrees of arc (three, then two).
struct CompactDigits {
  bool arcDegrees = false;
  int pieces = 2;
};

// The digit count's parity decides the unit: even counts are hours or a Dec, odd counts are
// degrees of arc, which a Dec refuses. All texts must share one parity. "053517" with "0535" gives
// 3 fields in hours; "18730" gives 2 fields in degrees.
std::optional<CompactDigits> CompactFields(const Column& column, bool isRA) {
  std::optional<CompactDigits> fields;
  for (const TextShape& shape : column.shapes) {
    const int digits = shape.leadDigits;
    const bool odd = digits % 2 == 1;
    if (digits > 7 || (odd && !isRA)) return std::nullopt;
    if (fields && fields->arcDegrees != odd) return std::nullopt;
    if (!fields) fields = CompactDigits{odd, 2};
    fields->pieces = std::max(fields->pieces, digits >= 6 ? 3 : 2);
  }
  return fields;
}

// Whether an RA column written without letters or marks is in degrees, in
// hours, or cannot be told (see GuessRANotation).
RAUnit UnitOfNumbers(const Column& column, bool sexagesimal) {
  const auto& shapes = column.shapes;
  if (std::any_of(shapes.begin(), shapes.end(), [](const TextShape& s) { return s.leadDigits == 3; }))
    return RAUnit::Degrees;
  const auto large = static_cast<std::size_t>(std::count_if(
      shapes.begin(), shapes.end(), [](const TextShape& s) { return s.first >= kHoursPerDay; }));
  if (2 * large > shapes.size()) return RAUnit::Degrees;
  if (!sexagesimal) return RAUnit::Unknown;
  // Only sexagesimal columns become hours. With 20 texts and 2 first fields of 24 or more, 4 is
  // not over 20 and 20 is at most 20, so the column is in hours. With 5 texts and 1 such field,
  // the unit is Unknown.
  if (large == 0 || (shapes.size() >= 10 && 10 * large <= shapes.size())) return RAUnit::Hours;
  return RAUnit::Unknown;
}

std::string_view RAName(F family, int pieces, bool degrees) {
  static constexpr std::array<std::array<std::string_view, 3>, 5> kHours{{
      {"HH", "HH MM", "HH MM SS"},
      {"HH", "HH:MM", "HH:MM:SS"},
      {"HH", "HHhMMm", "HHhMMmSSs"},
      {"HH", "HHMM", "HHMMSS"},
      {"HH", "HH", "HH"},
  }};
  static constexpr std::array<std::array<std::string_view, 3>, 5> kDegrees{{
      {"DDD", "DDD MM", "DDD MM SS"},
      {"DDD", "DDD:MM", "DDD:MM:SS"},
      {"DDD", "DDD°MM'", "DDD°MM'SS\""},
      {"DDD", "DDDMM", "DDDMMSS"},
      {"DDD", "DDD", "DDD"},
  }};
  // Row 4, for Decimal, names the one-field layout whatever the count. Letters and marks share row
  // 2, so an RA in degree letters is echoed as "DDD°MM'SS\"". `pieces` must be 1 to 3.
  std::size_t row = 4;
  switch (family) {
    case F::Blanks:
      row = 0;
      break;
    case F::Colons:
      row = 1;
      break;
    case F::HourLetters:
    case F::DegreeLetters:
    case F::DegreeMarks:
      row = 2;
      break;
    case F::Compact:
      row = 3;
      break;
    case F::Decimal:
      break;
  }
  return (degrees ? kDegrees : kHours)[row][static_cast<std::size_t>(pieces - 1)];
}

std::string_view DecName(F family, int pieces, bool plus) {
  static constexpr std::array<std::array<std::string_view, 3>, 4> kNames{{
      {"+DD", "+DD MM", "+DD MM SS"},
      {"+DD", "+DD:MM", "+DD:MM:SS"},
      {"+DD", "+DD°MM'", "+DD°MM'SS\""},
      {"+DD", "+DDMM", "+DDMMSS"},
  }};
  // One field keeps the column's choice of sign. Dec layouts of several fields exist only signed,
  // so those names always start with "+".
  if (pieces == 1) return plus ? "+DD" : "DD";
  switch (family) {
    case F::Blanks:
      return kNames[0][static_cast<std::size_t>(pieces - 1)];
    case F::Colons:
      return kNames[1][static_cast<std::size_t>(pieces - 1)];
    case F::DegreeLetters:
    case F::DegreeMarks:
    case F::HourLetters:
      return kNames[2][static_cast<std::size_t>(pieces - 1)];
    case F::Compact:
      return kNames[3][static_cast<std::size_t>(pieces - 1)];
    case F::Decimal:
      break;
  }
  return plus ? "+DD" : "DD";
}

// A value written with marks or letters and no minutes ("187.5°", "12.5h")
// is read in the family's layout of two fields and echoed as a decimal.
const CoordinateLayout* ReadingLayout(F family, int pieces, bool isRA, bool degrees,
                                      const CoordinateLayout* written) {
  // "12.5h" is read with "HHhMMm" while written stays "HH", because a one-field layout takes the
  // whole text as the number and the mark would remain in it.
  if (family == F::DegreeLetters) return isRA ? &RADegreeLetters() : &DecDegreeLetters();
  const bool marked = family == F::HourLetters || family == F::DegreeMarks;
  if (!marked || pieces > 1) return written;
  if (!isRA) return FindLayout(DecLayouts(), "+DD°MM'");
  return FindLayout(RALayouts(), RAName(family, 2, degrees));
}

// The decimals and decimal separator the texts share.
void SettleDecimals(const Column& column, ColumnNotation& notation) {
  bool point = false;
  bool comma = false;
  for (const TextShape& shape : column.shapes) {
    // Each text's fraction digits are capped at kMostFormatDecimals before the maximum is taken. A
    // comma anywhere wins over a point.
    notation.decimals =
        std::max(notation.decimals, std::min(shape.fractionDigits, static_cast<int>(kMostFormatDecimals)));
    point = point || shape.decimal == '.';
    comma = comma || shape.decimal == ',';
  }
  if (point && comma) notation.problem = "the texts mix \".\" and \",\" as decimal separators";
  notation.decimal = comma ? ',' : (point ? '.' : 0);
}

// Most texts of a column need a shape: a few may be bad lines.
bool EnoughShapes(const Column& column, ColumnNotation& notation) {
  // The column passes when at least one text has a shape and unshaped texts are no more than
  // shaped ones: 3 shaped with 3 unshaped pass, 2 with 3 fail.
  if (!column.shapes.empty() && column.unshaped <= column.shapes.size()) return true;
  notation.problem = column.shapes.empty() && column.unshaped == 0
                         ? "no values"
                         : "\"" + column.example + "\" is written in no notation known here";
  return false;
}

RAUnit UnitOf(F family, const Column& column, RAUnit given, const std::optional<CompactDigits>& compact) {
  switch (family) {
    case F::HourLetters:
      return RAUnit::Hours;
    case F::DegreeLetters:
    case F::DegreeMarks:
      return RAUnit::Degrees;
    case F::Compact:
      return compact && compact->arcDegrees ? RAUnit::Degrees : RAUnit::Hours;
    case F::Blanks:
    case F::Colons:
    case F::Decimal:
      break;
  }
  // The caller's unit counts only for blanks, colons and decimals; letters, marks and compact
  // parity have already decided. Blanks and colons count as sexagesimal.
  if (given != RAUnit::Unknown) return given;
  return UnitOfNumbers(column, family != F::Decimal);
}

}  // namespace

ColumnNotation GuessRANotation(std::span<const std::string_view> texts, RAUnit unit) {
  ColumnNotation notation;
  const Column column = ShapesOf(texts);
  if (!EnoughShapes(column, notation)) return notation;
  // Each check may assign problem, and a later one replaces an earlier one. SettleDecimals runs
  // even after a problem, and any problem returns with reading and written null.
  const F family = ColumnFamily(column, notation.problem);
  const auto compact = family == F::Compact ? CompactFields(column, true) : std::nullopt;
  if (family == F::Compact && !compact) notation.problem = "the compact digits fit no layout";
  SettleDecimals(column, notation);
  if (!notation.problem.empty()) return notation;
  const RAUnit found = UnitOf(family, column, unit, compact);
  // An open unit leaves degrees false, so the hours layouts are chosen.
  notation.unitOpen = found == RAUnit::Unknown;
  const bool degrees = found == RAUnit::Degrees;
  const int pieces = compact ? compact->pieces : MostPieces(column);
  notation.written = FindLayout(RALayouts(), RAName(family, pieces, degrees));
  notation.reading = ReadingLayout(family, pieces, true, degrees, notation.written);
  return notation;
}

ColumnNotation GuessDecNotation(std::span<const std::string_view> texts) {
  ColumnNotation notation;
  const Column column = ShapesOf(texts);
  if (!EnoughShapes(column, notation)) return notation;
  const F family = ColumnFamily(column, notation.problem);
  if (family == F::HourLetters) notation.problem = "a declination is not written in hours";
  const auto compact = family == F::Compact ? CompactFields(column, false) : std::nullopt;
  if (family == F::Compact && !compact) notation.problem = "the compact digits fit no layout";
  SettleDecimals(column, notation);
  if (!notation.problem.empty()) return notation;
  const bool plus =
      std::any_of(column.shapes.begin(), column.shapes.end(), [](const TextShape& s) { return s.plus; });
  const int pieces = compact ? compact->pieces : MostPieces(column);
  notation.written = FindLayout(DecLayouts(), DecName(family, pieces, plus));
  notation.reading = ReadingLayout(family, pieces, false, false, notation.written);
  return notation;
}

const CoordinateLayout* OtherRAUnit(const CoordinateLayout& layout) {
  const std::string_view name = layout.name;
  // Swaps the leading "DDD" and "HH" of the name; the result must be a catalogue name. So
  // "DDD°MM'" finds no "HH°MM'" and gives nullptr.
  if (layout.arcDegrees) return FindLayout(RALayouts(), "HH" + std::string(name.substr(3)));
  if (name.starts_with("HHh")) return nullptr;
  return FindLayout(RALayouts(), "DDD" + std::string(name.substr(2)));
}

namespace {

// Maps a layout back to the family that ShapeOf gives its texts.
F FamilyOfLayout(const CoordinateLayout& layout) {
  switch (layout.method) {
    case FieldMethod::SpaceSplit:
      return F::Blanks;
    case FieldMethod::ColonSplit:
      return F::Colons;
    case FieldMethod::LetterMarks:
      return layout.firstSeparator == "d" ? F::DegreeLetters : F::HourLetters;
    case FieldMethod::SignMarks:
      return F::DegreeMarks;
    case FieldMethod::FixedWidth:
      return F::Compact;
    case FieldMethod::WholeText:
      break;
  }
  return F::Decimal;
}

}  // namespace

int DecimalsWritten(std::string_view text, std::string_view separator) {
  // An empty separator would be found at every position. Otherwise occurrences are tried from the
  // last one back, and the first one followed by digits gives their count: "12.5. " gives 1.
  if (separator.empty()) return 0;
  for (std::size_t at = text.rfind(separator); at != std::string_view::npos;
       at = at == 0 ? std::string_view::npos : text.rfind(separator, at - 1)) {
    std::size_t end = at + separator.size();
    while (end < text.size() && IsDigit(text[end])) ++end;
    if (end > at + separator.size()) return static_cast<int>(end - at - separator.size());
  }
  return 0;
}

std::string ReadsAsHint(std::string_view text, bool isRA, const CoordinateLayout* chosen,
                        std::string_view separator) {
  std::string plain;
  const std::string_view read = PlainTypography(text, plain);
  const auto shape = ShapeOf(read);
  // No hint is given when the text has no shape or is already in the chosen layout's family; a
  // null chosen skips the family test.
  if (!shape || (chosen && FamilyOfLayout(*chosen) == shape->family)) return {};
  const std::array<std::string_view, 1> one{read};
  // The text is guessed as a column of one, so an RA decimal under 24 comes out in hours.
  const ColumnNotation notation = isRA ? GuessRANotation(one) : GuessDecNotation(one);
  if (!notation.reading || notation.reading == chosen) return {};
  std::string error;
  // The guessed layout must really read the text; only the error is looked at, and the value is
  // dropped.
  if (isRA)
    ReadRAText(read, notation.reading, separator, error);
  else
    ReadDecText(read, notation.reading, separator, error);
  if (!error.empty()) return {};
  // The hint names the written layout: "12.5h" is read in "HHhMMm" but hinted as "HH".
  return "; reads as " + std::string(notation.written->name);
}

}  // namespace orvanta
