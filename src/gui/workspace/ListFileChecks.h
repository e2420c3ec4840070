#pragma once

#include <QCoreApplication>
#include <QString>
#include <optional>

#include "core/conversion/ResultTable.h"
#include "core/lists/ListLayout.h"

namespace orvanta {

// Why a list file cannot be imported or exported in a layout, in a sentence
// for the user; nothing when it can.
class ListFileChecks {
  Q_DECLARE_TR_FUNCTIONS(orvanta::ListFileChecks)

public:
  // A list file needs a layout, and a space-separated one needs coordinates
  // without blanks in every column it holds.
  static std::optional<QString> LayoutProblem(ListLayout layout, bool coordinatesHaveBlanks);
  // The export of `rows`: the layout, blanks in the coordinates or labels,
  // and labels that would not read back as the one field they are.
  static std::optional<QString> ExportProblem(ListLayout layout, bool coordinatesHaveBlanks,
                                              const ResultTable& rows);
};

}  // namespace orvanta
