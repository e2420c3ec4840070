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
// Galactic: the IAU 1958 system (longitude l, latitude b), tied to ICRS by
// the fixed rotation ERFA's eraIcrs2g applies.
// Ecliptic: mean ecliptic and equinox of any epoch (longitude λ, latitude β),
// IAU 2006 precession.
// Apparent: geocentric apparent place, true equator and equinox of its date
// (IAU 2006/2000A), with aberration and light deflection (ERFA's eraApci13
// and eraAtciq, the equation of the origins for the equinox-based RA).
enum class ReferenceFrame { FK5, FK4, ICRS, Galactic, Ecliptic, Apparent };

inline constexpr ReferenceFrame kDefaultReferenceFrame = ReferenceFrame::FK5;

// FK4's one equinox, as the epoch preset that names it.
inline constexpr std::string_view kFk4Equinox = "B1950.0";

// "FK5", "FK4", "ICRS", "Galactic", "Ecliptic", "Apparent".
std::string_view FrameName(ReferenceFrame frame);

// The frame of a name, letter case ignored; nullopt for any other text.
std::optional<ReferenceFrame> FrameNamed(std::string_view name);

// The frames in the order a chooser lists them: FK5, FK4, ICRS, Galactic,
// Ecliptic, Apparent.
std::vector<std::string> FrameRows();

// The frame names for a message: "FK5, FK4, ICRS, Galactic, Ecliptic or Apparent".
std::string FrameNameList();

// Whether the frame has an equinox the user may choose (FK5 and Ecliptic,
// and Apparent, whose equinox is its date: FK4's is B1950.0, ICRS and
// Galactic have none).
bool HasChosenEquinox(ReferenceFrame frame);

// Whether positions in the frame carry an epoch of observation (FK4).
bool HasEpochOfObservation(ReferenceFrame frame);

// The names of the frame's two coordinates, as the headings show them:
// "RA" and "Dec"; "l" and "b" (Galactic); "λ" and "β" (Ecliptic).
struct CoordinateNames {
  std::string_view longitude;
  std::string_view latitude;
};
CoordinateNames CoordinateNamesOf(ReferenceFrame frame);

// Whether the frame's longitude is an angle in degrees (Galactic, Ecliptic),
// which only the RA field's degree layouts write, rather than a right
// ascension in hours. The conversion still carries it in hours of 15°.
bool HasLongitudeInDegrees(ReferenceFrame frame);

}  // namespace orvanta
