#include "core/frames/ReferenceFrame.h"

#include <array>

#include "core/TextCase.h"

namespace orvanta {
namespace {

struct FrameRow {
  ReferenceFrame frame;
  std::string_view name;
};

constexpr std::array<FrameRow, 3> kFrames{{
    {ReferenceFrame::FK5, "FK5"},
    {ReferenceFrame::FK4, "FK4"},
    {ReferenceFrame::ICRS, "ICRS"},
}};

}  // namespace

std::string_view FrameName(ReferenceFrame frame) {
  for (const FrameRow& row : kFrames)
    if (row.frame == frame) return row.name;
  return {};
}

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

bool HasChosenEquinox(ReferenceFrame frame) { return frame == ReferenceFrame::FK5; }

}  // namespace orvanta
