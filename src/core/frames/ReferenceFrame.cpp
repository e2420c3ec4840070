/*
 * Holds one table row per frame and answers each frame query by looking the frame up in it: its
 * name, whether it has a chosen equinox or an epoch of observation, its coordinate names, and
 * whether its longitude is in degrees. Name lookup and the lists built for choosers and messages
 * walk the same table, so the row order is the order users see.
 */
#include "core/frames/ReferenceFrame.h"

#include <array>

#include "core/TextCase.h"

namespace orvanta {
namespace {

// Everything the program knows about a frame by its name.
struct FrameRow {
  ReferenceFrame frame;
  std::string_view name;
  bool chosenEquinox;
  bool epochOfObservation;
  CoordinateNames coordinates;
  bool longitudeInDegrees;
};

constexpr CoordinateNames kEquatorial{"RA", "Dec"};

// Adding a frame needs both a row here and a larger array size.
constexpr std::array<FrameRow, 6> kFrames{{
    {ReferenceFrame::FK5, "FK5", true, false, kEquatorial, false},
    {ReferenceFrame::FK4, "FK4", false, true, kEquatorial, false},
    {ReferenceFrame::ICRS, "ICRS", false, false, kEquatorial, false},
    {ReferenceFrame::Galactic, "Galactic", false, false, {"l", "b"}, true},
    {ReferenceFrame::Ecliptic, "Ecliptic", true, false, {"\u03bb", "\u03b2"}, true},
    {ReferenceFrame::Apparent, "Apparent", true, false, kEquatorial, false},
}};

const FrameRow& RowOf(ReferenceFrame frame) {
  for (const FrameRow& row : kFrames)
    if (row.frame == frame) return row;
  // An enum value with no row gets the first row's answers, FK5's.
  return kFrames.front();
}

}  // namespace

std::string_view FrameName(ReferenceFrame frame) { return RowOf(frame).name; }

std::optional<ReferenceFrame> FrameNamed(std::string_view name) {
  for (const FrameRow& row : kFrames)
    if (EqualsIgnoringCase(name, row.name)) return row.frame;
  return std::nullopt;
}

std::vector<std::string> FrameRows() {
  std::vector<std::string> rows;
  for (const FrameRow& row : kFrames) rows.emplace_back(row.name);
  return rows;
}

std::string FrameNameList() {
  std::string list;
  for (std::size_t i = 0; i < kFrames.size(); ++i) {
    // Six names give "FK5, FK4, ICRS, Galactic, Ecliptic or Apparent".
    if (i > 0) list += i + 1 == kFrames.size() ? " or " : ", ";
    list += kFrames[i].name;
  }
  return list;
}

bool HasChosenEquinox(ReferenceFrame frame) { return RowOf(frame).chosenEquinox; }

bool HasEpochOfObservation(ReferenceFrame frame) { return RowOf(frame).epochOfObservation; }

CoordinateNames CoordinateNamesOf(ReferenceFrame frame) { return RowOf(frame).coordinates; }

bool HasLongitudeInDegrees(ReferenceFrame frame) { return RowOf(frame).longitudeInDegrees; }

}  // namespace orvanta
