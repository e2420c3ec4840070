/*
 * Cuts a coordinate text into up to three piece views plus a trailing rest, in the way the
 * layout's FieldMethod asks: the whole text, blank-separated pieces, fixed character widths, or
 * pieces that end at marks. The FieldTexts constructor first asks MarksOf for the method's marks
 * and records the first two for a reader's messages. It then calls one splitter, which writes into
 * the same FieldTexts and leaves the pieces it does not reach empty. Nothing is copied, so the
 * views live only as long as the text passed in.
 */
#include "core/formats/FieldTexts.h"

#include <cstddef>

#include "core/TrimBlanks.h"
#include "core/formats/TextMatch.h"

namespace orvanta {
namespace {

constexpr std::size_t kNone = std::string_view::npos;

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Where `mark` next stands in `text`; a letter matches in either case.
std::size_t FindMark(std::string_view text, std::string_view mark) {
  // A one-letter mark such as "h" or "s" matches in either case; longer marks, such as the degree
  // sign, and non-letters go through plain find.
  if (mark.size() != 1 || !IsAsciiLetter(mark[0])) return text.find(mark);
  const char letter = FoldAsciiCase(mark[0]);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (FoldAsciiCase(text[i]) == letter) return i;
  }
  return kNone;
}

struct MethodMarks {
  std::string_view first;
  std::string_view second;
  std::string_view closing;
};

MethodMarks MarksOf(const CoordinateLayout& layout) {
  switch (layout.method) {
    case FieldMethod::SpaceSplit:
      return {" ", " ", ""};
    case FieldMethod::ColonSplit:
      return {":", ":", ""};
    case FieldMethod::LetterMarks:
      // The letter layouts split at their first separator ("h" or "d"), then at "m", and close at
      // "s". WholeText and FixedWidth have no marks, so all three stay empty.
      return {layout.firstSeparator, "m", "s"};
    case FieldMethod::SignMarks:
      return {"°", "'", "\""};
    case FieldMethod::WholeText:
    case FieldMethod::FixedWidth:
      break;
  }
  return {};
}

// Each piece ends at its mark, the next one starting after it; a text
// without the mark is all one piece.
void SplitAtMarks(std::string_view text, const MethodMarks& marks, FieldTexts& fields) {
  std::string_view remaining = text;
  const std::array<std::string_view, 2> separators{marks.first, marks.second};
  for (std::size_t i = 0; i < separators.size(); ++i) {
    const std::size_t at = FindMark(remaining, separators[i]);
    // A missing mark ends the split: "05:35" gives "05" and "35", and both the third piece and
    // rest stay empty.
    if (at == kNone) {
      fields.pieces[i] = remaining;
      return;
    }
    fields.pieces[i] = remaining.substr(0, at);
    remaining.remove_prefix(at + separators[i].size());
  }
  // An empty closing mark keeps the whole remainder as the third piece, so a third colon stays
  // inside it: "1:2:3:4" gives "3:4".
  const std::size_t closing = marks.closing.empty() ? kNone : FindMark(remaining, marks.closing);
  fields.pieces[2] = remaining.substr(0, closing);
  if (closing != kNone) fields.rest = remaining.substr(closing + marks.closing.size());
}

void SplitAtBlanks(std::string_view text, FieldTexts& fields) {
  std::string_view remaining = text;
  for (std::string_view& piece : fields.pieces) piece = TakeBlankSeparated(remaining);
  fields.rest = remaining;
}

void SliceFixedWidth(std::string_view text, const CoordinateLayout& layout, FieldTexts& fields) {
  const std::size_t firstEnd = AdvanceCharacters(text, 0, static_cast<std::size_t>(layout.leadWidth));
  fields.pieces[0] = text.substr(0, firstEnd);
  if (layout.fieldCount == 2) {
    fields.pieces[1] = text.substr(firstEnd);
    return;
  }
  // Minutes are always two characters after the lead: "053517.3" with leadWidth 2 gives "05", "35"
  // and "17.3".
  const std::size_t minutesEnd = AdvanceCharacters(text, firstEnd, 2);
  fields.pieces[1] = text.substr(firstEnd, minutesEnd - firstEnd);
  fields.pieces[2] = text.substr(minutesEnd);
}

}  // namespace

FieldTexts::FieldTexts(std::string_view text, const CoordinateLayout& layout) {
  const MethodMarks methodMarks = MarksOf(layout);
  marks = {methodMarks.first, methodMarks.second};
  switch (layout.method) {
    case FieldMethod::WholeText:
      pieces[0] = text;
      break;
    case FieldMethod::SpaceSplit:
      SplitAtBlanks(text, *this);
      break;
    case FieldMethod::FixedWidth:
      SliceFixedWidth(text, layout, *this);
      break;
    case FieldMethod::ColonSplit:
    case FieldMethod::LetterMarks:
    case FieldMethod::SignMarks:
      SplitAtMarks(text, methodMarks, *this);
      break;
  }
}

}  // namespace orvanta
