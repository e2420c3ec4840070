#pragma once

#include <array>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/LineEnd.h"
#include "core/lists/ListLayoutNames.h"
#include "core/lists/CommaSeparated.h"

namespace orvanta {

// The fields of one line: views of the line where a field is a piece of it,
// copies kept from line to line (so that splitting a large file does not
// allocate per field) where the field had to be unquoted. The views last as
// long as the line split.
class ListFields {
public:
  void clear() {
    views.clear();
    raws.clear();
    copies = 0;
  }
  // A piece of the line itself.
  void add(std::string_view field) { views.push_back(field); }
  // A field that is not a piece of the line: copied.
  void addCopy(std::string_view field);
  // Where the field last added stands in the line, when that is not the
  // field itself (a quoted comma field); kept only by a splitter asked to.
  void addRaw(std::string_view raw) { raws.push_back(raw); }
  std::size_t size() const { return views.size(); }
  std::string_view operator[](std::size_t i) const { return views[i]; }
  // Field i as it stands in the line: its quotes included, the blanks
  // around it left out.
  std::string_view raw(std::size_t i) const { return i < raws.size() ? raws[i] : views[i]; }

private:
  std::vector<std::string_view> views;
  std::vector<std::string_view> raws;
  // A deque, so that a copy added never moves the copies viewed before it.
  std::deque<std::string> storage;
  std::size_t copies = 0;
};

// Splits one line of a list file. In the space layout a run of blanks
// (spaces or tabs) is one separator and blanks at either end make no field;
// the tab layout splits at every tab; the comma layout reads double-quoted
// fields. With rawFields the fields also know where they stand in the line
// (see ListFields::raw).
class ListLineSplitter {
public:
  explicit ListLineSplitter(ListLayout layout, bool rawFields = false)
      : layout(layout), rawFields(rawFields) {}
  void split(std::string_view line, ListFields& fields);

private:
  ListLayout layout;
  bool rawFields;
  std::string unquoted;
};

// Appends one record in the layout, without a line end, so that it splits
// back into the same fields (quoted as the comma layout needs; the space
// layout cannot hold an empty field or one with blanks). None appends
// nothing and returns false.
bool AppendListRecord(std::string& out, std::span<const std::string_view> fields, ListLayout layout);

// A heading as a field of the layout: in a space-separated file its blanks
// become "_", so that the headings line reads back as one field a heading.
std::string HeadingField(std::string_view heading, ListLayout layout);

// "The file format is incompatible ..." applies when a space-separated file
// meets coordinates whose layout names contain blanks.
inline constexpr std::string_view kSpaceLayoutIncompatible =
    "The file format is incompatible with the data format (i.e. the data contain spaces)!";
// Said after it in the window, where the user can choose again.
inline constexpr std::string_view kSpaceLayoutAlternatives =
    "Choose Tab-separated or Comma-separated, or formats without blanks.";

}  // namespace orvanta
