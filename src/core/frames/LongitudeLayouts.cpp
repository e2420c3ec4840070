/*
 * Builds the message for pairing a degree-longitude frame with an RA hour layout, naming the
 * catalogue's degree layouts as the alternatives.
 */
#include "core/frames/LongitudeLayouts.h"

#include <vector>

#include "core/formats/FormatCatalogue.h"

namespace orvanta {

std::string DegreeLayoutList() {
  std::vector<std::string_view> names;
  for (const CoordinateLayout& layout : RALayouts())
    if (layout.arcDegrees) names.push_back(layout.name);
  std::string list;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Commas between names, with "or" before the last: A, B, C gives "A, B or C"; a single name
    // gets no separator.
    if (i > 0) list += i + 1 == names.size() ? " or " : ", ";
    list += names[i];
  }
  return list;
}

std::optional<std::string> LongitudeLayoutProblem(ReferenceFrame frame, std::string_view raLayout) {
  if (!HasLongitudeInDegrees(frame)) return std::nullopt;
  const CoordinateLayout* layout = FindLayout(RALayouts(), raLayout);
  // An unknown layout name is left to its readers to report, and a degree layout is already right.
  if (!layout || layout->arcDegrees) return std::nullopt;
  const std::string frameName(FrameName(frame));
  const std::string coordinate(CoordinateNamesOf(frame).longitude);
  return frameName + " longitudes (" + coordinate +
         ") are angles in degrees: choose one of the RA degree layouts " + DegreeLayoutList() +
         ", not the hour layout " + std::string(layout->name);
}

}  // namespace orvanta
