#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

// The celestial reference frames a position can be given in.
// FK5: mean equator and equinox of any epoch, precessed with the IAU 1976
// angles (the program's long-standing conversion).
// FK4: mean equator and equinox of B1950.0, E-terms of aberration included.
// ICRS: no equinox; tied to FK5 J2000.0 by a fixed rotation.
enum class ReferenceFrame { FK5, FK4, ICRS };

inline constexpr ReferenceFrame kDefaultReferenceFrame = ReferenceFrame::FK5;

// FK4's one equinox, as the epoch preset that names it.
inline constexpr std::string_view kFk4Equinox = "B1950.0";

// "FK5", "FK4", "ICRS".
std::string_view FrameName(ReferenceFrame frame);

// The frame of a name, letter case ignored; nullopt for any other text.
std::optional<ReferenceFrame> FrameNamed(std::string_view name);

// The frames in the order a chooser lists them: FK5, FK4, ICRS.
std::vector<std::string> FrameRows();

// Whether the frame has an equinox the user may choose (FK5 only: FK4's is
// B1950.0 and ICRS has none).
bool HasChosenEquinox(ReferenceFrame frame);

}  // namespace orvanta
