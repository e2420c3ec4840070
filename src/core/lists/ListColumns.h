#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace orvanta {

// Which fields of a list-file line hold the RA and Dec texts, and the one
// optional field carried along as the row's label (a star's name).
// 0-based; the default: RA first, Dec second, no label. A value written
// over several fields ("05 35 17.3 -05 23 28" as six blank-separated fields)
// spans raFields (decFields) fields from its column on.
struct ListColumns {
  std::size_t raColumn = 0;
  std::size_t decColumn = 1;
  std::optional<std::size_t> labelColumn;
  std::size_t raFields = 1;
  std::size_t decFields = 1;

  // How many fields a line needs for the columns to be there.
  std::size_t fieldsNeeded() const;
  // Whether two of the RA, Dec and label fields are the same field.
  bool overlap() const;
  // Whether the field is one of the RA or Dec fields.
  bool inPosition(std::size_t column) const {
    return (column >= raColumn && column < raColumn + raFields) ||
           (column >= decColumn && column < decColumn + decFields);
  }
  bool operator==(const ListColumns&) const = default;
};

// The fields of a star's motion, each optional (0-based): proper motions in
// RA (μα cos δ) and Dec, parallax and radial velocity.
struct MotionColumns {
  std::optional<std::size_t> pmRa;
  std::optional<std::size_t> pmDec;
  std::optional<std::size_t> parallax;
  std::optional<std::size_t> radialVelocity;

  bool any() const { return pmRa || pmDec || parallax || radialVelocity; }
  bool operator==(const MotionColumns&) const = default;
};

// The heading names taken for the motion columns, as for RA and Dec above.
inline constexpr std::array<std::string_view, 5> kPmRaHeadingNames{"pmra", "pm_ra", "pmra_cosdec", "pmracosd",
                                                                   "pm_ra_cosdec"};
inline constexpr std::array<std::string_view, 4> kPmDecHeadingNames{"pmde", "pmdec", "pm_dec", "pm_de"};
inline constexpr std::array<std::string_view, 3> kParallaxHeadingNames{"plx", "parallax", "px"};
inline constexpr std::array<std::string_view, 4> kRadialVelocityHeadingNames{"rv", "radial_velocity",
                                                                             "radial velocity", "radvel"};

// A column or a span of them for a message, 1-based: "3", "1-3".
std::string ColumnSpanText(std::size_t column, std::size_t fields);

// The heading names taken as RA and as Dec when a file with a heading line
// gives no column choice, compared with letter case and surrounding blanks
// ignored. They are the names surveys and catalogue services commonly use,
// in degrees or sexagesimal alike (orvanta-convert --help lists them from
// here).
inline constexpr std::array<std::string_view, 12> kRAHeadingNames{
    "ra",     "raj2000", "_raj2000", "ra_j2000", "ra2000",          "ra_icrs",
    "ra_deg", "radeg",   "ra_hms",   "rahms",    "right ascension", "right_ascension"};
inline constexpr std::array<std::string_view, 14> kDecHeadingNames{
    "dec",     "de",       "decj2000", "dej2000", "_dej2000", "dec_j2000", "dec2000",
    "de_icrs", "dec_icrs", "dec_deg",  "decdeg",  "dec_dms",  "decdms",    "declination"};

// The columns whose heading is one of `names`: none, one or several.
struct HeadingMatch {
  std::optional<std::size_t> column;  // set when exactly one heading fits
  std::size_t fits = 0;               // how many headings fit
};
HeadingMatch FindHeading(std::span<const std::string> headings, std::span<const std::string_view> names);

// The one column headed by one of usualNames, unless it is a position's field.
std::optional<std::size_t> MotionColumnByHeading(std::span<const std::string> headings,
                                                 std::span<const std::string_view> usualNames,
                                                 const ListColumns& positions);
// The motion columns a heading line names by the usual names
// (kPmRaHeadingNames and the rest); the proper motions only in pairs.
// `taken` gets the headings taken, quoted, for the user.
MotionColumns MotionColumnsFromHeadings(std::span<const std::string> headings, const ListColumns& positions,
                                        std::string* taken = nullptr);

// The RA and Dec columns a heading line names by the usual names above.
struct ColumnGuess {
  HeadingMatch ra;
  HeadingMatch dec;
  bool found() const { return ra.column && dec.column; }
};
ColumnGuess GuessCoordinateColumns(std::span<const std::string> headings);

// The headings as a list for a message: "name", "ra", "dec" (in quotes, comma-separated).
std::string HeadingList(std::span<const std::string> headings);

}  // namespace orvanta
