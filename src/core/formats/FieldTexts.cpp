#include "core/formats/FieldTexts.h"

#include <algorithm>
#include <cstddef>

#include "core/formats/TextMatch.h"

namespace orvanta {
namespace {

constexpr std::string_view kDegreeSign = "°";
constexpr std::size_t kNone = std::string_view::npos;

std::size_t FindFirstLetter(std::string_view text, char lowerCase) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (FoldAsciiCase(text[i]) == lowerCase) return i;
  }
  return kNone;
}

// Positions of the first occurrence of each mark: the first two become
// colons, the third is dropped.
struct Marks {
  std::size_t firstColon = kNone;
  std::size_t firstColonLength = 1;
  std::size_t secondColon = kNone;
  std::size_t dropped = kNone;
};

Marks FindMarks(std::string_view text, FieldMethod method) {
  Marks marks;
  if (method == FieldMethod::LetterMarks) {
    marks.firstColon = FindFirstLetter(text, 'h');
    marks.secondColon = FindFirstLetter(text, 'm');
    marks.dropped = FindFirstLetter(text, 's');
  } else if (method == FieldMethod::SignMarks) {
    marks.firstColon = text.find(kDegreeSign);
    marks.firstColonLength = kDegreeSign.size();
    marks.secondColon = text.find('\'');
    marks.dropped = text.find('"');
  }
  return marks;
}

}  // namespace

FieldTexts::FieldTexts(std::string_view text, const CoordinateLayout& layout) {
  switch (layout.method) {
    case FieldMethod::WholeText:
      first = text;
      break;
    case FieldMethod::SpaceSplit:
      SplitAtSpaces(text);
      break;
    case FieldMethod::FixedWidth:
      SliceFixedWidth(text, layout);
      break;
    case FieldMethod::ColonSplit:
    case FieldMethod::LetterMarks:
    case FieldMethod::SignMarks:
      SplitAtColons(Normalise(text, layout.method));
      break;
  }
}

void FieldTexts::Add(std::string_view piece) {
  switch (count_++) {
    case 0:
      first = piece;
      break;
    case 1:
      minutes = piece;
      break;
    case 2:
      seconds = piece;
      break;
    default:
      break;
  }
}

// Each pair of blanks counts as one, in a single left-to-right pass, so a
// run of n blanks leaves (n + 1) / 2 separators and empty pieces between them.
void FieldTexts::SplitAtSpaces(std::string_view text) {
  std::size_t pieceBegin = 0;
  std::size_t position = 0;
  while (position < text.size() && count_ < 3) {
    if (text[position] != ' ') {
      ++position;
      continue;
    }
    std::size_t runEnd = position;
    while (runEnd < text.size() && text[runEnd] == ' ') ++runEnd;
    Add(text.substr(pieceBegin, position - pieceBegin));
    for (std::size_t empty = (runEnd - position + 1) / 2 - 1; empty > 0 && count_ < 3; --empty) {
      Add(std::string_view());
    }
    pieceBegin = position = runEnd;
  }
  if (count_ < 3) Add(text.substr(pieceBegin));
}

void FieldTexts::SplitAtColons(std::string_view text) {
  std::size_t pieceBegin = 0;
  while (count_ < 3) {
    const std::size_t colon = text.find(':', pieceBegin);
    if (colon == kNone) {
      Add(text.substr(pieceBegin));
      return;
    }
    Add(text.substr(pieceBegin, colon - pieceBegin));
    pieceBegin = colon + 1;
  }
}

void FieldTexts::SliceFixedWidth(std::string_view text, const CoordinateLayout& layout) {
  const std::size_t firstEnd = AdvanceCharacters(text, 0, layout.leadWidth);
  first = text.substr(0, firstEnd);
  if (layout.fieldCount == 2) {
    minutes = text.substr(firstEnd);
    return;
  }
  const std::size_t minutesEnd = AdvanceCharacters(text, firstEnd, 2);
  minutes = text.substr(firstEnd, minutesEnd - firstEnd);
  seconds = text.substr(minutesEnd);
}

// The text with its marks turned into colons (or dropped) and every blank
// removed, ready to be split at colons.
std::string_view FieldTexts::Normalise(std::string_view text, FieldMethod method) {
  const Marks marks = FindMarks(text, method);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i == marks.firstColon) {
      normalised_.Append(':');
      i += marks.firstColonLength - 1;
    } else if (i == marks.secondColon) {
      normalised_.Append(':');
    } else if (i != marks.dropped && text[i] != ' ') {
      normalised_.Append(text[i]);
    }
  }
  return normalised_.View();
}

}  // namespace orvanta
