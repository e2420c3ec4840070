#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/formats/FormatCatalogue.h"

// The fields of a coordinate in a layout of two or three fields ("HH MM",
// "DDD:MM:SS"), for the RA and Dec writers, which are written beside them in
// RADecFormatWriting.cpp so that the compiler can inline them there.
namespace orvanta {

// Appends the fields of a magnitude in the layout, split in a fixed order (whole
// first field, whole minutes, the rest), which fixes values on field
// boundaries; the last field rounded half away from zero at `decimals`
// places (0 to kMaxWrittenDecimals; counts outside are taken as the nearer
// end) with its carry reaching the fields before it. A first field that
// reaches wrapAt (24 h, 360 degrees of RA) is written 0; wrapAt 0 wraps
// nothing. No sign: a negative magnitude gives a negative first field.
void AppendCoordinateFields(std::string& out, const CoordinateLayout& layout, double magnitude, int decimals,
                            std::string_view separator, double wrapAt);

// A typed 10 06 00 is 10.1 hours, which a double holds as a hair less; split
// in the fixed order, its seconds come out 59.99999999999 and would be
// written 60. A magnitude within a few units in the last place of a value the
// layout writes exactly is split from that exact count of last-digit units
// instead, so representation noise never shows. A value genuinely short of a
// boundary (1.99999999 h) is far outside that margin and still writes 60.
inline constexpr int kMostDecimalsSplitExactly = 9;

// That exact count of last-digit units (1/60 or 1/3600 of a unit for two or
// three fields, over 10^decimals); false when the magnitude is not that
// close to one, is negative or not a number, or decimals exceed
// kMostDecimalsSplitExactly.
bool ExactUnits(double magnitude, int fieldCount, int decimals, std::int64_t& units);

}  // namespace orvanta
