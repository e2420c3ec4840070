#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/frames/ReferenceFrame.h"

namespace orvanta {

// The RA field's degree layouts, for a message: "DDD, DDD MM, ... or
// DDD°MM'SS\"".
std::string DegreeLayoutList();

// Why a frame's longitudes cannot be read or written in an RA layout: a
// Galactic or ecliptic longitude is an angle in degrees, which an hour
// layout ("HH MM SS") would show as hours. nullopt when the layout will do
// (any layout for RA, a degree layout for a longitude, or a layout the
// catalogue does not know, which its readers report themselves).
// "Galactic longitudes (l) are angles in degrees: choose one of the RA degree
// layouts DDD, DDD MM, ... or DDD°MM'SS", not the hour layout HH MM SS".
std::optional<std::string> LongitudeLayoutProblem(ReferenceFrame frame, std::string_view raLayout);

}  // namespace orvanta
