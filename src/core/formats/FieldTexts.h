#pragma once

#include <array>
#include <string_view>

#include "core/formats/FormatCatalogue.h"

namespace orvanta {

// The pieces of one coordinate text (first field, minutes, seconds), taken
// out of it by the layout's reading method, with the mark each of the first
// two pieces is followed by in that method, so that a reader can say where a
// text goes wrong. The views point into the text; a piece the text does not
// supply is empty, and the pieces keep the blanks around them.
//   blanks:   pieces between runs of blanks (a run is one separator)
//   colons:   pieces between ":"; the third runs to the end of the text
//   letters:  the text before the first "h" (or "d"), up to the next "m",
//             up to the next "s" (letter case ignored)
//   signs:    the same with the degree sign, "'" and the double quote
//   fixed:    sliced by character positions, the last slice to the end
// A closing mark ("s", the double quote) is optional; `rest` holds what
// follows the third piece (after its closing mark, or the pieces of blanks
// after the third), which a reader refuses.
struct FieldTexts {
  FieldTexts(std::string_view text, const CoordinateLayout& layout);

  std::array<std::string_view, 3> pieces;
  std::array<std::string_view, 2> marks;  // "" where the method has no mark there
  std::string_view rest;
};

}  // namespace orvanta
