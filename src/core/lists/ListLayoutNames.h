#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The names of the list files' layouts: what the layout choosers show and
// the settings keep, and what the command line's --layout takes. Below the
// list files themselves, so that the workspace's settings can check a
// stored choice without them.
namespace orvanta {

// The three ways a list file separates the fields of a record.
enum class ListLayout { None, Tab, Comma, Space };

// Every layout's names: the row of the window's choosers and the value of
// the command line's --layout. The choosers list them in this order.
struct ListLayoutName {
  ListLayout layout;
  std::string_view chooserText;
  std::string_view optionText;
};
inline constexpr std::array<ListLayoutName, 3> kListLayoutNames{{
    {ListLayout::Tab, "Tab-separated", "tab"},
    {ListLayout::Comma, "Comma-separated", "comma"},
    {ListLayout::Space, "Space-separated", "space"},
}};

// The rows of the two layout choosers, in their order.
std::vector<std::string> ListLayoutRows();

// The layout a chooser's text names (letter case ignored); None for any
// other text, including nothing chosen.
ListLayout ListLayoutNamed(std::string_view chooserText);
// The layout a --layout value names (letter case ignored); None otherwise.
ListLayout ListLayoutOptionNamed(std::string_view optionText);

}  // namespace orvanta
