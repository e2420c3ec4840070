/*
 * Picks the RA and Dec columns, and the optional motion columns, from the options and the heading
 * line. Each column is taken by number, by the heading name its option gives, or by the usual
 * heading names. A miss or several matches becomes an error message listing the headings.
 * ChooseColumns settles RA and Dec first, and ChooseMotionColumns takes that result to keep a
 * given motion column off them.
 */
#include "cli/ColumnChoice.h"

#include <array>

#include "core/lists/HeadingColumns.h"

namespace orvanta::cli {
namespace {

// The outcome of choosing one column: a zero-based column or an error, and how many fields the
// column spans.
struct OneColumn {
  std::optional<std::size_t> column;
  std::string error;
  std::size_t fields = 1;
};

OneColumn Choose(const ColumnOption& option, std::span<const std::string> headings, bool heading,
                 std::span<const std::string_view> usualNames, std::string_view what, std::string_view flag) {
  // A number is used when the option was given, or when there is no heading line to search;
  // numbers are one-based, so 3 becomes column 2.
  if (option.number != 0 && (option.given || !heading)) return {option.number - 1, {}, option.fields};
  const std::array<std::string_view, 1> named{option.name};
  // A given option matches its own name only; otherwise any of the usual names.
  const HeadingMatch match = FindHeading(headings, option.given ? std::span(named) : usualNames);
  // A column found by its heading spans one field, the default.
  if (match.column) return {match.column, {}};
  const std::string columns = "; the columns are " + HeadingList(headings);
  // A named column matching none or several is an error with the count; a guessed one also says
  // which flag to give.
  if (option.given && match.fits == 0) return {{}, "no column is headed \"" + option.name + "\"" + columns};
  if (option.given)
    return {{}, std::to_string(match.fits) + " columns are headed \"" + option.name + "\"" + columns};
  if (match.fits == 0)
    return {{},
            "no " + std::string(what) + " column found by its heading" + columns + " (give " +
                std::string(flag) + ")"};
  return {{},
          std::to_string(match.fits) + " columns could be " + std::string(what) + columns + " (give " +
              std::string(flag) + ")"};
}

// One motion column: given, guessed by heading, or none.
std::optional<std::size_t> ChooseMotion(const ColumnOption& option, std::span<const std::string> headings,
                                        bool heading, std::span<const std::string_view> usualNames,
                                        const ListColumns& positions, std::string& error,
                                        std::string& taken) {
  // A motion column given by number is taken as it stands, one-based: 5 becomes column 4.
  if (option.given && option.number != 0) return option.number - 1;
  // With neither the option nor a heading line, no motion column is read.
  if (!option.given && !heading) return std::nullopt;
  if (!option.given) {
    const auto column = MotionColumnByHeading(headings, usualNames, positions);
    // Each guessed heading is added to taken, quoted and comma-separated, e.g. "a", "b".
    if (column) taken += (taken.empty() ? "\"" : ", \"") + headings[*column] + "\"";
    return column;
  }
  const std::array<std::string_view, 1> named{option.name};
  const HeadingMatch match = FindHeading(headings, named);
  if (match.column) return match.column;
  // The caller stops at a non-empty error, so this nullopt is never kept as a choice.
  error =
      (match.fits == 0 ? "no column is headed \"" : std::to_string(match.fits) + " columns are headed \"") +
      option.name + "\"; the columns are " + HeadingList(headings);
  return std::nullopt;
}

}  // namespace

// Chooses the four motion columns in turn, stopping at the first error; the positions go to the
// heading guess and refuse a given column inside RA or Dec.
MotionChoice ChooseMotionColumns(const ConvertOptions& options, std::span<const std::string> headings,
                                 const ListColumns& positions) {
  MotionChoice choice;
  // Each entry binds an option to the field of choice.columns it fills, by reference, so the loop
  // writes the choice directly.
  const struct {
    const ColumnOption& option;
    std::span<const std::string_view> names;
    std::optional<std::size_t>& column;
    std::string_view flag;
  } motions[] = {
      {options.pmRaColumn, kPmRaHeadingNames, choice.columns.pmRa, "--pm-ra-column"},
      {options.pmDecColumn, kPmDecHeadingNames, choice.columns.pmDec, "--pm-dec-column"},
      {options.parallaxColumn, kParallaxHeadingNames, choice.columns.parallax, "--parallax-column"},
      {options.radialVelocityColumn, kRadialVelocityHeadingNames, choice.columns.radialVelocity,
       "--rv-column"},
  };
  for (const auto& motion : motions) {
    motion.column = ChooseMotion(motion.option, headings, options.heading, motion.names, positions,
                                 choice.error, choice.taken);
    if (!choice.error.empty()) return choice;
    // Only a given column is checked against RA and Dec here.
    if (motion.option.given && motion.column && positions.inPosition(*motion.column)) {
      choice.error = std::string(motion.flag) + " names a column of RA or Dec";
      return choice;
    }
  }
  // A proper motion found by heading without its partner is left out.
  if (choice.columns.pmRa.has_value() != choice.columns.pmDec.has_value()) {
    choice.columns.pmRa.reset();
    choice.columns.pmDec.reset();
  }
  return choice;
}

ColumnChoice ChooseColumns(const ConvertOptions& options, std::span<const std::string> headings) {
  // With a heading line and neither RA nor Dec given, the headings alone may settle both columns
  // at once.
  if (options.heading && !options.raColumn.given && !options.decColumn.given) {
    const HeadingColumns named = ColumnsFromHeadings(headings);
    if (named.columns) {
      ListColumns columns = *named.columns;
      // The label column the headings found is dropped from the result.
      columns.labelColumn.reset();
      return {columns, {}, named.taken, named.kind != HeadingColumns::Kind::UsualNames};
    }
  }
  const OneColumn ra =
      Choose(options.raColumn, headings, options.heading, kRAHeadingNames, "RA", "--ra-column");
  if (!ra.column) return {std::nullopt, ra.error, {}};
  const OneColumn dec =
      Choose(options.decColumn, headings, options.heading, kDecHeadingNames, "Dec", "--dec-column");
  if (!dec.column) return {std::nullopt, dec.error, {}};
  // Equal start columns are refused before overlap() compares the spans.
  if (*ra.column == *dec.column) return {std::nullopt, "the RA and Dec columns are the same column", {}};
  const ListColumns columns{*ra.column, *dec.column, std::nullopt, ra.fields, dec.fields};
  if (columns.overlap()) return {std::nullopt, "the RA and Dec columns overlap", {}};
  return {columns, {}, {}};
}

}  // namespace orvanta::cli
