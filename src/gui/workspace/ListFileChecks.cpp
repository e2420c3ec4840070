/*
 * Turns a layout and the rows to export into one sentence for the user, or none. ExportProblem
 * runs its checks in a fixed order and stops at the first that fails: no layout, blanks in a
 * space-separated file, empty labels in a space-separated file, and then labels holding a line
 * break or, for a tab-separated file, a TAB.
 */
#include "gui/workspace/ListFileChecks.h"

#include "gui/workspace/ListFileActions.h"

namespace orvanta {
namespace {

// A label is one field of its line: a line break would split the line in
// any layout, a TAB the fields of a tab-separated one.
std::optional<QString> LabelProblem(ListLayout layout, const ResultTable& rows) {
  // Rows are shown one-based, so index 4 reads as row 5; a label holding both a line break and a
  // TAB reports the line break.
  if (const auto row = FirstLabelHolding(rows, "\r\n"))
    return ListFileChecks::tr(
               "The label of row %1 holds a line break, which would split its line in the list "
               "file. Delete that row to export the list.")
        .arg(*row + 1);
  if (const auto row = layout == ListLayout::Tab ? FirstLabelHolding(rows, "\t") : std::nullopt)
    return ListFileChecks::tr(
               "The label of row %1 holds a TAB, which would read back as two fields of a "
               "tab-separated file. Choose the comma-separated format, which keeps it in one.")
        .arg(*row + 1);
  return std::nullopt;
}

}  // namespace

std::optional<QString> ListFileChecks::LayoutProblem(ListLayout layout, bool coordinatesHaveBlanks) {
  if (layout == ListLayout::None) return tr("Choose a list format first.");
  if (layout == ListLayout::Space && coordinatesHaveBlanks)
    return tr(
        "The file format is incompatible with the data format (i.e. the data contain "
        "spaces)!\nChoose Tab-separated or Comma-separated, or formats without blanks.");
  return std::nullopt;
}

std::optional<QString> ListFileChecks::ExportProblem(ListLayout layout, bool coordinatesHaveBlanks,
                                                     const ResultTable& rows) {
  // A label holding a blank or a TAB counts as a blank in the coordinates, so a space-separated
  // layout gets the same refusal; other layouts are not affected by it.
  if (auto problem = LayoutProblem(layout, coordinatesHaveBlanks || FirstLabelHolding(rows, " \t")))
    return problem;
  if (layout == ListLayout::Space && LabelsMissing(rows))
    return tr(
        "Some rows have no label, and a space-separated list cannot hold an empty "
        "field.\nChoose Tab-separated or Comma-separated.");
  return LabelProblem(layout, rows);
}

}  // namespace orvanta
