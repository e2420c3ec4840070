/*
 * Decides how a run reads and writes its lines. What the options fix goes into ListFacts, and
 * GuessListReading settles the rest from the first lines. With --heading, a first guess supplies
 * the headings, ChooseColumns picks columns from them, and a second guess runs with those columns
 * fixed. Where a choice stays open, the error names the options that settle it. The found texts
 * are gathered for the report, and worthSaying marks when they should be printed.
 */
#include "cli/RunReading.h"

#include <algorithm>

#include "cli/ColumnChoice.h"
#include "cli/OptionChecks.h"
#include "core/lists/ListGuess.h"
#include "core/lists/ListLineConverter.h"

namespace orvanta::cli {
namespace {

// Option columns count from 1 and ListColumns counts from 0: --ra-column 4-6 gives index 3 with 3
// fields.
ListFacts FactsOf(const ConvertOptions& options) {
  ListFacts facts;
  if (!options.layoutAuto) facts.layout = options.layout;
  // The heading line is fixed when --heading is given or when nothing is auto; otherwise the guess
  // decides it.
  if (options.heading || !options.anyAuto()) facts.headingLine = options.heading;
  if (!options.inFormatAuto) facts.format = options.inFormat;
  facts.localSeparator = options.inFormat.decimalSeparator;
  facts.columnsAnywhere = options.anyAuto();
  const ColumnOption& ra = options.raColumn;
  const ColumnOption& dec = options.decColumn;
  if (!options.heading && (ra.given || dec.given))
    facts.columns = ListColumns{ra.number - 1, dec.number - 1, std::nullopt, ra.fields, dec.fields};
  return facts;
}

// Shows both option texts by swapping the RA layout for its other unit; without one, both texts
// are the same.
std::string OpenUnitError(const RADecFormat& hours) {
  RADecFormat degrees = hours;
  const CoordinateLayout* layout = FindLayout(RALayouts(), hours.raFormat);
  const CoordinateLayout* other = layout ? OtherRAUnit(*layout) : nullptr;
  if (other) degrees.raFormat = other->name;
  return "the RA values could be hours or degrees: give --in-format \"" + FormatOptionText(hours) +
         "\" for hours or \"" + FormatOptionText(degrees) + "\" for degrees";
}

// Problems are checked in the order columns, notation, then RA unit, and only the first is
// reported; an empty string means none.
std::string GuessError(const ListGuess& guess) {
  if (!guess.columnsProblem.empty())
    return "cannot tell which fields hold RA and Dec (" + guess.columnsProblem +
           "): give --ra-column and --dec-column, such as --ra-column 1-3 --dec-column 4-6";
  if (!guess.notationProblem.empty())
    return "cannot tell how the values are written (" + guess.notationProblem + "): give --in-format";
  if (guess.raUnitOpen) return OpenUnitError(guess.format);
  return {};
}

bool HasDataLine(std::span<const std::string> lines) {
  return std::any_of(lines.begin(), lines.end(),
                     [](const std::string& line) { return !IsNotDataLine(line); });
}

// The space layout cannot hold cells written with blanks: with --layout auto
// the rows are written tab-separated instead; else the run cannot start.
void SettleWriteLayout(const ConvertOptions& options, RunReading& reading, RunReadingChoice& choice) {
  // Checks the layout the reading will use, which may differ from the options' own.
  ConvertOptions written = options;
  written.layout = reading.readLayout;
  const std::string problem =
      SpaceLayoutProblem(written, reading.inFormat, reading.columns.raFields, reading.columns.decFields);
  if (problem.empty()) return;
  // With keep set, the tab fallback is not taken and the problem stops the run.
  if (options.layoutAuto && !options.keep) {
    reading.writeLayout = ListLayout::Tab;
    choice.found.emplace_back("written tab-separated, as blanks would split the cells");
    return;
  }
  choice.error = problem;
}

void ChooseMotion(const ConvertOptions& options, std::span<const std::string> headings, RunReading& reading,
                  RunReadingChoice& choice) {
  const MotionChoice motion = ChooseMotionColumns(options, headings, reading.columns);
  // The motion error is copied even when empty; callers test it before going on.
  choice.error = motion.error;
  reading.motion = motion.columns;
  if (motion.taken.empty()) return;
  choice.found.push_back("motions under the headings " + motion.taken);
  choice.worthSaying = true;
}

}  // namespace

RunReadingChoice ChooseRunReading(const ConvertOptions& options, std::span<const std::string> firstLines) {
  RunReadingChoice choice;
  RunReading reading;
  reading.readLayout = reading.writeLayout = options.layout;
  reading.headingLine = options.heading;
  reading.inFormat = options.inFormat;
  ListFacts facts = FactsOf(options);
  if (facts.columns) reading.columns = *facts.columns;
  // Without a data line there is nothing to guess from, so motion is chosen from the options
  // alone, with no headings.
  if (!HasDataLine(firstLines)) {
    ChooseMotion(options, {}, reading, choice);
    if (choice.error.empty()) choice.reading = reading;
    return choice;
  }
  ListGuess guess = GuessListReading(firstLines, facts);
  // With --heading, the first guess serves only to supply the headings and the layout that the
  // second guess is given.
  if (options.heading) {
    const ColumnChoice columns = ChooseColumns(options, guess.headings);
    if (!columns.columns) {
      choice.error = columns.error;
      return choice;
    }
    facts.layout = guess.layout;
    facts.columns = *columns.columns;
    guess = GuessListReading(firstLines, facts);
    if (columns.ownHeadings) {
      guess.found.push_back("RA and Dec under the headings " + columns.taken);
      choice.worthSaying = true;
    }
  }
  choice.error = GuessError(guess);
  if (!choice.error.empty()) return choice;
  reading.readLayout = reading.writeLayout = guess.layout;
  reading.headingLine = guess.headingLine;
  reading.columns = guess.columns;
  reading.inFormat = guess.format;
  reading.notation = guess.notation;
  choice.found = guess.found;
  // The found texts are printed only when there are some and either headings picked the columns,
  // something was auto, or a coordinate spans several fields.
  choice.worthSaying = !choice.found.empty() && (choice.worthSaying || options.anyAuto() ||
                                                 guess.columns.raFields > 1 || guess.columns.decFields > 1);
  if (options.anyAuto()) SettleWriteLayout(options, reading, choice);
  if (choice.error.empty()) ChooseMotion(options, guess.headings, reading, choice);
  // The reading is set only when no step has failed.
  if (choice.error.empty()) choice.reading = reading;
  return choice;
}

}  // namespace orvanta::cli
