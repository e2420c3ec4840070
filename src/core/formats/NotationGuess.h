#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/formats/FormatCatalogue.h"

// Which notation coordinate texts are written in, told from the texts: from
// one text as far as it goes, from the texts of one column together. Only
// the notations people write are known; a text in none of them has no shape.
namespace orvanta {

// How a coordinate text separates its fields.
enum class NotationFamily {
  Blanks,         // 05 35 17.3
  Colons,         // 05:35:17.3
  HourLetters,    // 05h35m17.3s
  DegreeLetters,  // 83d49m19s, -05d23m28s
  DegreeMarks,    // 83°49'19", -05°23'28"
  Compact,        // 053517.3, -052328
  Decimal,        // 5.5881, 83.822, -5.391
};

// What one coordinate text shows of how it is written.
struct TextShape {
  NotationFamily family = NotationFamily::Decimal;
  int pieces = 1;          // fields written, 1 to 3 (a compact text's follow from its digits)
  int leadDigits = 0;      // digits before the decimal separator of the first field
  double first = 0;        // the first field's value, without the sign
  bool plus = false;       // written with "+"
  bool hasSign = false;    // written with "+" or "-"
  int fractionDigits = 0;  // digits after the decimal separator of the last field
  char decimal = 0;        // '.' or ',' where a field has decimals, else 0
};

// The shape of a coordinate text whose typographic characters are plain
// already (see PlainTypography); nullopt for a text in no notation: other
// letters, a sign after the start, more than three fields, decimals before
// the last field, an exponent.
std::optional<TextShape> ShapeOf(std::string_view text);

// Whether an RA is in hours or in degrees of arc, where something beside
// the texts says so (a heading such as "ra_deg" or "RAh").
enum class RAUnit { Unknown, Hours, Degrees };

// What the texts of one column tell of their notation together.
struct ColumnNotation {
  const CoordinateLayout* reading = nullptr;  // what the texts read in; nullptr when none fits
  const CoordinateLayout* written = nullptr;  // the nearest layout of the catalogue, to echo them in
  int decimals = 0;                           // the most decimals a text has, at most 8
  char decimal = 0;                           // ',' for a decimal comma; '.' or 0 otherwise
  bool unitOpen = false;                      // RA: hours or degrees alike; reading/written are hours
  std::string problem;                        // why no notation fits
};

// The notation of a column of RA (Dec) texts, typographic characters read
// as in PlainTypography. Empty texts are passed over; texts without a shape
// may be a few bad lines, but most texts need one. An RA is in degrees when
// its first fields have three digits, or when more than half of them are 24
// or more; in hours when it is written with letters h, or sexagesimal with
// no first field of 24 or more (or at most one in ten, of ten or more texts:
// those are mistakes, not degrees). Decimal values all under 24 leave the
// unit open unless `unit` settles it.
ColumnNotation GuessRANotation(std::span<const std::string_view> texts, RAUnit unit = RAUnit::Unknown);
ColumnNotation GuessDecNotation(std::span<const std::string_view> texts);

// The RA layout that writes the same fields in the other unit ("DDD MM SS"
// for "HH MM SS", "HH" for "DDD"); nullptr where there is none.
const CoordinateLayout* OtherRAUnit(const CoordinateLayout& layout);

// How many decimals the last number of a coordinate text is written with:
// the digits after the last decimal separator that digits follow; 0 without one.
int DecimalsWritten(std::string_view text, std::string_view separator);

// "; reads as HH MM SS" when `text`, which `chosen` refused, is written in
// a notation of another kind than `chosen` that reads it; "" otherwise.
std::string ReadsAsHint(std::string_view text, bool isRA, const CoordinateLayout* chosen,
                        std::string_view separator);

}  // namespace orvanta
