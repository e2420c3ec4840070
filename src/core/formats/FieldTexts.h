#pragma once

#include <string_view>

#include "core/TextBuffer.h"
#include "core/formats/FormatCatalogue.h"

namespace orvanta {

// The field texts of one coordinate (first field, minutes, seconds), taken
// out of the text by the layout's reading method. A piece the text does not
// supply is "0". The views point into the text or into this object's own
// buffer, so it is neither copied nor moved.
class FieldTexts {
public:
  FieldTexts(std::string_view text, const CoordinateLayout& layout);
  FieldTexts(const FieldTexts&) = delete;
  FieldTexts& operator=(const FieldTexts&) = delete;

  std::string_view first = "0";
  std::string_view minutes = "0";
  std::string_view seconds = "0";

private:
  void Add(std::string_view piece);
  void SplitAtSpaces(std::string_view text);
  void SplitAtColons(std::string_view text);
  void SliceFixedWidth(std::string_view text, const CoordinateLayout& layout);
  std::string_view Normalise(std::string_view text, FieldMethod method);

  int count_ = 0;
  TextBuffer normalised_;
};

}  // namespace orvanta
