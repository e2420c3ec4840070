#include "cli/ColumnChoice.h"

#include <array>

#include "core/lists/HeadingColumns.h"

namespace orvanta::cli {
namespace {

struct OneColumn {
  std::optional<std::size_t> column;
  std::string error;
  std::size_t fields = 1;
};

OneColumn Choose(const ColumnOption& option, std::span<const std::string> headings, bool heading,
                 std::span<const std::string_view> usualNames, std::string_view what, std::string_view flag) {
  if (option.number != 0 && (option.given || !heading)) return {option.number - 1, {}, option.fields};
  const std::array<std::string_view, 1> named{option.name};
  const HeadingMatch match = FindHeading(headings, option.given ? std::span(named) : usualNames);
  if (match.column) return {match.column, {}};
  const std::string columns = "; the columns are " + HeadingList(headings);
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

}  // namespace

ColumnChoice ChooseColumns(const ConvertOptions& options, std::span<const std::string> headings) {
  if (options.heading && !options.raColumn.given && !options.decColumn.given) {
    const HeadingColumns named = ColumnsFromHeadings(headings);
    if (named.columns) {
      ListColumns columns = *named.columns;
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
  if (*ra.column == *dec.column) return {std::nullopt, "the RA and Dec columns are the same column", {}};
  const ListColumns columns{*ra.column, *dec.column, std::nullopt, ra.fields, dec.fields};
  if (columns.overlap()) return {std::nullopt, "the RA and Dec columns overlap", {}};
  return {columns, {}, {}};
}

}  // namespace orvanta::cli
