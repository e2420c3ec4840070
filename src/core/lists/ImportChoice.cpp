/*
 * Works out what to propose for importing a list's lines. The lines are guessed twice, once with
 * the window's layout and format held fixed and once with only the local decimal separator known.
 * Each guess is then scored by how many lines it reads to a full RA and Dec, and one of the two is
 * chosen. The proposal also says whether to ask the user for the RA unit, and whether the lines
 * are a plain list.
 */
#include "core/lists/ImportChoice.h"

#include <algorithm>

#include "core/lists/ListLineConverter.h"
#include "core/lists/ListPreview.h"

namespace orvanta {

bool ImportChoice::operator==(const ImportChoice& other) const {
  // Formats are compared by the text AsString gives rather than field by field.
  const auto formatText = [](const std::optional<RADecFormat>& format) {
    return format ? format->AsString() : std::string();
  };
  return columns == other.columns && headingLine == other.headingLine && layout == other.layout &&
         formatText(format) == formatText(other.format) && notation == other.notation &&
         motion == other.motion;
}

ImportChoice ChoiceOf(const ListGuess& guess) {
  ImportChoice choice{guess.columns, guess.headingLine, guess.layout, guess.format, guess.notation};
  // Motion columns are looked for only where there is a heading line to name them.
  if (guess.headingLine) choice.motion = MotionColumnsFromHeadings(guess.headings, guess.columns);
  return choice;
}

std::size_t ReadableLines(const std::vector<std::string>& lines, const ImportChoice& choice,
                          const RADecFormat& inFormat) {
  const ListPreview preview(lines, choice.layout);
  // With a heading line, the line at firstDataLine is skipped, so it is not scored as data.
  const auto heading = choice.headingLine ? preview.firstDataLine() : std::nullopt;
  // A choice without its own format reads with the window's.
  const RADecFormat& format = choice.format ? *choice.format : inFormat;
  std::size_t readable = 0;
  for (std::size_t line = 0; line < preview.lineCount(); ++line) {
    if (heading == line) continue;
    const PreviewLineReading reading = preview.read(line, choice.columns, format, choice.notation);
    readable += reading.ra.readable && reading.dec.readable ? 1 : 0;
  }
  return readable;
}

namespace {

// Whether the window's format writes the layouts the lines were found in;
// an RA whose unit the lines leave open is settled by the window's.
bool SameLayouts(const RADecFormat& window, const ListGuess& found) {
  // Dec layouts must match exactly. An RA layout may differ only in its unit, hours against
  // degrees, and only when the lines leave that unit open.
  if (window.decFormat != found.format.decFormat) return false;
  if (window.raFormat == found.format.raFormat) return true;
  const CoordinateLayout* layout = FindLayout(RALayouts(), found.format.raFormat);
  const CoordinateLayout* other = layout ? OtherRAUnit(*layout) : nullptr;
  return found.raUnitOpen && other && window.raFormat == other->name;
}

}  // namespace

ImportProposal ProposeImport(std::vector<std::string> lines, ListLayout windowLayout,
                             const RADecFormat& inFormat) {
  ImportProposal proposal;
  ListFacts asSet;
  asSet.layout = windowLayout;
  asSet.format = inFormat;
  const ListGuess set = GuessListReading(lines, asSet);
  ListFacts open;
  open.localSeparator = inFormat.decimalSeparator;
  proposal.found = GuessListReading(lines, open);
  const ListGuess& found = proposal.found;
  ImportChoice setChoice = ChoiceOf(set);
  // Dropping the format makes the set choice read with the window's own format, both here and in
  // ReadableLines.
  setChoice.format.reset();
  const ImportChoice foundChoice = ChoiceOf(found);
  // A fixed-format reading that could not settle its columns scores 0 and cannot be kept.
  const std::size_t readAsSet = set.columnsProblem.empty() ? ReadableLines(lines, setChoice, inFormat) : 0;
  const std::size_t readAsFound = ReadableLines(lines, foundChoice, inFormat);
  // What was found is proposed, unless the window's layouts are those, or
  // nothing was found that reads the lines better.
  const bool foundNothing = !found.columnsProblem.empty() || !found.notationProblem.empty();
  const bool sameLayouts = SameLayouts(inFormat, found);
  // For example, set reading 10 lines and found reading 12 proposes found; at 12 each, set is kept
  // if found has a problem or writes the window's layouts.
  const bool keepSet = set.columnsProblem.empty() && readAsSet > 0 && readAsSet >= readAsFound &&
                       (foundNothing || sameLayouts);
  proposal.choice = keepSet ? setChoice : foundChoice;
  // The RA unit is asked only when the found reading is proposed and the lines leave its unit
  // open.
  proposal.askRAUnit = !keepSet && found.raUnitOpen;
  // The window's format gains decimals where the lines show more; for example, 2 RA decimals in
  // the window and 3 in the lines proposes 3, so no digits are cut.
  if (keepSet && sameLayouts &&
      (found.format.RADecimals > inFormat.RADecimals || found.format.DecDecimals > inFormat.DecDecimals)) {
    RADecFormat more = inFormat;
    more.RADecimals = std::max(inFormat.RADecimals, found.format.RADecimals);
    more.DecDecimals = std::max(inFormat.DecDecimals, found.format.DecDecimals);
    proposal.choice.format = more;
  }
  const std::size_t dataLines = static_cast<std::size_t>(std::count_if(
      lines.begin(), lines.end(), [](const std::string& line) { return !IsNotDataLine(line); }));
  // A list is plain when it has no data lines at all, or when it is kept as set with no heading,
  // the default columns and at most two columns.
  proposal.plain = dataLines == 0 || (keepSet && !set.headingLine && set.columns == ListColumns{} &&
                                      ListPreview(lines, windowLayout).columnCount() <= 2);
  // The lines move into the proposal only after every reading of them is done.
  proposal.lines = std::move(lines);
  return proposal;
}

}  // namespace orvanta
