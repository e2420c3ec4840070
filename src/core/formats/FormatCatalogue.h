#pragma once

#include <span>
#include <string_view>

// The catalogue of coordinate layouts: for each name, how its fields are
// written (widths, separators, closing mark), how they are read back and
// which input mask goes with it.
namespace orvanta {

// How a reader takes the fields out of a coordinate text.
enum class FieldMethod {
  WholeText,    // one field: the whole text is the number
  SpaceSplit,   // pieces between blanks
  ColonSplit,   // blanks removed, pieces between colons
  LetterMarks,  // h and m become colons, s goes, then as ColonSplit
  SignMarks,    // degree sign and apostrophe become colons, the double quote goes
  FixedWidth,   // sliced by character positions
};

struct CoordinateLayout {
  std::string_view name;
  bool arcDegrees;  // RA written and read in degrees of arc (hours x 15)
  bool signText;    // Dec: a "+" or "-" written before the fields
  int fieldCount;   // 1, 2 or 3
  int leadWidth;    // digits of the whole first field
  std::string_view firstSeparator;
  std::string_view secondSeparator;
  std::string_view closingMark;
  FieldMethod method;
  std::string_view mask;  // with "." as the decimal position, before localisation
};

std::span<const CoordinateLayout> RALayouts();
std::span<const CoordinateLayout> DecLayouts();

// The layout whose name equals `name`, letter case ignored; nullptr if none.
const CoordinateLayout* FindLayout(std::span<const CoordinateLayout> layouts, std::string_view name);

// Notations read but never written, besides the layouts: degrees with "d",
// "m" and "s" letters ("187d30m00s" for an RA, "-45d30m15s" for a Dec).
// What is read in them is written in a layout of the catalogue.
const CoordinateLayout& RADegreeLetters();
const CoordinateLayout& DecDegreeLetters();

// The layout that reads the same unit as `layout` with its fields between
// blanks: "HH MM SS" for RA in hours, "DDD MM SS" for RA in degrees of arc,
// "+DD MM SS" for a Dec. A value written over several fields of a list is
// read in it, whatever the separators of its own layout.
const CoordinateLayout& BlankSeparatedLayout(const CoordinateLayout& layout, bool isRA);

}  // namespace orvanta
