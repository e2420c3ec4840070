#pragma once

// Where the window's controls stand, in pixels of the content area. Every
// place is stated once here; the first layout and every resize read it.
namespace orvanta::window_layout {

inline constexpr int kWidth = 893;
inline constexpr int kHeight = 550;
inline constexpr int kMinimumHeight = 500;
inline constexpr int kMaximumHeight = 32000;
// The window can be made smaller than the layout (on a small or scaled
// screen); its content then scrolls.
inline constexpr int kSmallestWidth = 480;
inline constexpr int kSmallestHeight = 320;

// Top: fixed place. Bottom: `top` is the distance from the content's bottom
// edge. Stretch: `height` is the gap left below the control, so it grows
// with the window.
enum class Anchor { Top, Bottom, Stretch };

struct Placement {
  int left;
  int top;
  int width;
  int height;
  Anchor anchor = Anchor::Top;
  bool growsWide = false;     // keeps its distance to the right edge too
  bool followsRight = false;  // keeps its distance to the right edge alone

  constexpr int topFor(int contentHeight) const {
    return anchor == Anchor::Bottom ? contentHeight - top : top;
  }
  constexpr int leftFor(int contentWidth) const {
    return followsRight && contentWidth > kWidth ? left + contentWidth - kWidth : left;
  }
  constexpr int widthFor(int contentWidth) const {
    const int grown = width + contentWidth - kWidth;
    return growsWide && grown > width ? grown : width;
  }
  constexpr int heightFor(int contentHeight) const {
    if (anchor != Anchor::Stretch) return height;
    const int grown = contentHeight - top - height;
    return grown > 0 ? grown : 0;
  }
};

inline constexpr Placement kFromEpoch{20, 14, 226, 103};
inline constexpr Placement kToEpoch{20, 129, 226, 103};
inline constexpr Placement kInFormat{258, 14, 300, 158};
inline constexpr Placement kOutFormat{570, 14, 303, 158};
inline constexpr Placement kImportGroup{258, 173, 300, 59};
inline constexpr Placement kExportGroup{570, 173, 303, 59};
inline constexpr Placement kList{20, 244, 853, 84, Anchor::Stretch, true};
inline constexpr Placement kManualEntry{20, 79, 562, 59, Anchor::Bottom};
inline constexpr Placement kClearButton{802, 72, 71, 20, Anchor::Bottom, false, true};

// The children of the group boxes, by their places in the window at the
// layout's height.

// A list-file group: its "Format:" label, layout chooser and button.
struct ListFileGroup {
  Placement group;
  Placement label;
  Placement chooser;
  Placement button;
};
inline constexpr ListFileGroup kImport{
    kImportGroup, {266, 200, 50, 20}, {322, 202, 146, 20}, {478, 200, 71, 20}};
inline constexpr ListFileGroup kExport{
    kExportGroup, {578, 200, 50, 20}, {634, 202, 147, 20}, {792, 200, 72, 20}};

// Manual entry: a field's width is the least it takes, and what follows a
// field that grew moves right as far.
inline constexpr Placement kRALabel{28, 499, 22, 20};
inline constexpr Placement kDecLabel{166, 499, 25, 20};
inline constexpr Placement kRAField{53, 497, 101, 22};
inline constexpr Placement kDecField{199, 497, 112, 22};
inline constexpr Placement kEnterButton{323, 497, 80, 20};
inline constexpr Placement kMaskBox{415, 498, 152, 20};

// Places a group box's child, given by its place in the window, where it
// stands in the group.
template <typename Widget>
Widget* PlaceInGroup(Widget* child, const Placement& group, const Placement& place) {
  child->setGeometry(place.left - group.left, place.top - group.topFor(kHeight), place.width, place.height);
  return child;
}

}  // namespace orvanta::window_layout
