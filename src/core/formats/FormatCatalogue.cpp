/*
 * Holds the layout tables as constexpr arrays and hands them out as spans or references, so every
 * CoordinateLayout pointer a caller keeps points into static storage and stays valid for the
 * program's life. FindLayout resolves a name against one table. BlankSeparatedLayout and the
 * degree-letter accessors return fixed rows without a lookup. Row positions matter: the
 * blank-separated rows are reached by index, and static_asserts tie each index to its name.
 */
#include "core/formats/FormatCatalogue.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "core/formats/TextMatch.h"

namespace orvanta {
namespace {

using M = FieldMethod;

// The fields are, in order: name, arcDegrees, signText, fieldCount, leadWidth, first and second
// separator, closing mark, method and mask. Two-field mark layouts put their last mark in the
// closing slot, so "HHhMMm" has "h", "" and "m". The one-field rows have an empty mask.
constexpr std::array<CoordinateLayout, 18> kRALayouts{{
    {"HH", false, false, 1, 2, "", "", "", M::WholeText, ""},
    {"HH MM", false, false, 2, 2, " ", "", "", M::SpaceSplit, R"(##\ ##.99999)"},
    {"HH MM SS", false, false, 3, 2, " ", " ", "", M::SpaceSplit, R"(##\ ##\ ##.99999)"},
    {"HHMM", false, false, 2, 2, "", "", "", M::FixedWidth, "####.999999"},
    {"HHMMSS", false, false, 3, 2, "", "", "", M::FixedWidth, "######.999999"},
    {"HH:MM", false, false, 2, 2, ":", "", "", M::ColonSplit, R"(##\:##.99999)"},
    {"HH:MM:SS", false, false, 3, 2, ":", ":", "", M::ColonSplit, R"(##\:##\:##.99999)"},
    {"HHhMMm", false, false, 2, 2, "h", "", "m", M::LetterMarks, R"(##\h##.999999)"},
    {"HHhMMmSSs", false, false, 3, 2, "h", "m", "s", M::LetterMarks, R"(##\h##\m##.999999)"},
    {"DDD", true, false, 1, 3, "", "", "", M::WholeText, ""},
    {"DDD MM", true, false, 2, 3, " ", "", "", M::SpaceSplit, R"(###\ ##.99999)"},
    {"DDD MM SS", true, false, 3, 3, " ", " ", "", M::SpaceSplit, R"(###\ ##\ ##.99999)"},
    {"DDDMM", true, false, 2, 3, "", "", "", M::FixedWidth, "#####.999999"},
    {"DDDMMSS", true, false, 3, 3, "", "", "", M::FixedWidth, "#######.999999"},
    {"DDD:MM", true, false, 2, 3, ":", "", "", M::ColonSplit, R"(###\:##.99999)"},
    {"DDD:MM:SS", true, false, 3, 3, ":", ":", "", M::ColonSplit, R"(###\:##\:##.99999)"},
    {"DDD°MM'", true, false, 2, 3, "°", "", "'", M::SignMarks, R"(###\°##.999999)"},
    {"DDD°MM'SS\"", true, false, 3, 3, "°", "'", "\"", M::SignMarks, R"(###\°##\'##.999999)"},
}};

// Only "DD" lacks signText. Every Dec layout of two or three fields is signed, and its mask starts
// with "&".
constexpr std::array<CoordinateLayout, 10> kDecLayouts{{
    {"DD", false, false, 1, 2, "", "", "", M::WholeText, ""},
    {"+DD", false, true, 1, 2, "", "", "", M::WholeText, ""},
    {"+DD MM", false, true, 2, 2, " ", "", "", M::SpaceSplit, R"(&##\ ##.99999)"},
    {"+DD MM SS", false, true, 3, 2, " ", " ", "", M::SpaceSplit, R"(&##\ ##\ ##.99999)"},
    {"+DDMM", false, true, 2, 2, "", "", "", M::FixedWidth, "&####.999999"},
    {"+DDMMSS", false, true, 3, 2, "", "", "", M::FixedWidth, "&######.999999"},
    {"+DD:MM", false, true, 2, 2, ":", "", "", M::ColonSplit, R"(&##\:##.99999)"},
    {"+DD:MM:SS", false, true, 3, 2, ":", ":", "", M::ColonSplit, R"(&##\:##\:##.99999)"},
    {"+DD°MM'", false, true, 2, 2, "°", "", "'", M::SignMarks, R"(&##\°##.999999)"},
    {"+DD°MM'SS\"", false, true, 3, 2, "°", "'", "\"", M::SignMarks, R"(&##\°##\'##.999999)"},
}};

// These are kept outside both tables, so FindLayout over RALayouts or DecLayouts never returns
// them. Their empty mask suits notations that are only read.
constexpr CoordinateLayout kRADegreeLetters{"DDDdMMmSSs", true, false,          3, 3, "d",
                                            "m",          "s",  M::LetterMarks, ""};
constexpr CoordinateLayout kDecDegreeLetters{"+DDdMMmSSs", false, true,           3, 2, "d",
                                             "m",          "s",   M::LetterMarks, ""};

// Rows of the blank-separated layouts with three fields.
constexpr std::size_t kRAHoursBlanks = 2;
constexpr std::size_t kRADegreesBlanks = 11;
constexpr std::size_t kDecBlanks = 3;
// If a table is reordered without moving these indices, compilation stops, instead of
// BlankSeparatedLayout quietly returning another row.
static_assert(kRALayouts[kRAHoursBlanks].name == "HH MM SS");
static_assert(kRALayouts[kRADegreesBlanks].name == "DDD MM SS");
static_assert(kDecLayouts[kDecBlanks].name == "+DD MM SS");

}  // namespace

std::span<const CoordinateLayout> RALayouts() { return kRALayouts; }
std::span<const CoordinateLayout> DecLayouts() { return kDecLayouts; }

const CoordinateLayout& RADegreeLetters() { return kRADegreeLetters; }
const CoordinateLayout& DecDegreeLetters() { return kDecDegreeLetters; }

// Only an RA's unit matters here: every Dec layout maps to "+DD MM SS", and `layout` is not read
// for a Dec.
const CoordinateLayout& BlankSeparatedLayout(const CoordinateLayout& layout, bool isRA) {
  if (!isRA) return kDecLayouts[kDecBlanks];
  return kRALayouts[layout.arcDegrees ? kRADegreesBlanks : kRAHoursBlanks];
}

namespace {

// Eight bytes at a time, then byte by byte: the readers and writers look a
// layout up for every coordinate, and a name is a few bytes, too short for
// a memcmp call to pay.
bool SameName(std::string_view catalogueName, std::string_view name) {
  // Both words are loaded with memcpy, which avoids misaligned or aliasing reads. Equal words mean
  // equal bytes on any byte order. "HHhMMmSSs", with nine bytes, takes one word compare and one
  // byte compare.
  if (catalogueName.size() != name.size()) return false;
  std::size_t i = 0;
  for (; i + sizeof(std::uint64_t) <= name.size(); i += sizeof(std::uint64_t)) {
    std::uint64_t catalogueBytes = 0;
    std::uint64_t nameBytes = 0;
    std::memcpy(&catalogueBytes, catalogueName.data() + i, sizeof catalogueBytes);
    std::memcpy(&nameBytes, name.data() + i, sizeof nameBytes);
    if (catalogueBytes != nameBytes) return false;
  }
  for (; i < name.size(); ++i) {
    if (catalogueName[i] != name[i]) return false;
  }
  return true;
}

}  // namespace

const CoordinateLayout* FindLayout(std::span<const CoordinateLayout> layouts, std::string_view name) {
  // Names are nearly always stored in their catalogue spelling, so an exact
  // pass first keeps the common lookup to a few length checks.
  for (const CoordinateLayout& layout : layouts) {
    if (SameName(layout.name, name)) return &layout;
  }
  // The case-insensitive pass runs only when the exact pass found nothing. The first matching row
  // in table order wins, and the result is nullptr when neither pass matches.
  for (const CoordinateLayout& layout : layouts) {
    if (EqualsIgnoringCase(layout.name, name)) return &layout;
  }
  return nullptr;
}

}  // namespace orvanta
