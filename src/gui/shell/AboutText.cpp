/*
 * Builds the rich text that Help > About shows: the version in bold, then paragraphs on the
 * precession model, the frames and how they are tied through ICRS, star motion, and the epoch
 * presets with the Exact Epochs switch. The whole text goes through tr as one string, so a
 * translation carries every paragraph at once.
 */
#include "gui/shell/AboutText.h"

#include "gui/QtText.h"
#include "Version.h"

namespace orvanta {

QString AboutText::text() {
  // The version goes in through %1 after translation, so translated texts hold the placeholder
  // rather than a version number. The menu path's ">" is written as an HTML entity because the
  // text is rich text.
  return tr("<p><b>Orvanta %1</b></p>"
            "<p>Converts equatorial coordinates (right ascension and declination) from the mean equator "
            "and equinox of one epoch to those of another.</p>"
            "<p><b>Precession:</b> the IAU 1976 model (Lieske et al. 1977); from FK5 to FK5 with the "
            "program's own constants, between frames with ERFA's. Neither it nor the IAU 2006 "
            "ecliptic is meant for epochs more than 2,000 years from J2000.0.<br>"
            "<b>Frames:</b> FK5, FK4, ICRS, Galactic, Ecliptic and Apparent, converted through ICRS with "
            "ERFA. Apparent is the geocentric apparent place of its date (JNow unless chosen): true "
            "equator and equinox, IAU 2006/2000A, with aberration and light deflection. "
            "Galactic is the IAU 1958 system (l, b) tied to ICRS as ERFA's eraIcrs2g defines it "
            "(Hipparcos, ESA 1997); astropy ties it to FK4/FK5 instead, which differs by about "
            "20 mas. Ecliptic is the mean ecliptic and equinox of the epoch, IAU 2006 (λ, β). "
            "Galactic and ecliptic longitudes are read and written in the RA degree layouts (DDD ...).<br>"
            "<b>Star motion:</b> applied to rows imported with motion columns (chosen in the import "
            "preview): such a star is moved with its proper motion, parallax and radial velocity from "
            "the input epoch to the output epoch, and its row's tooltip says so; other positions are "
            "converted as they stand. orvanta-convert moves stars that have motion columns "
            "(--pm-ra-column, --pm-dec-column, --parallax-column, --rv-column) between --observed and "
            "--at.<br>"
            "<b>Epochs:</b> B1900.0, B1950.0, J2000.0, J2050.0, today's date (JNow) or any date. The "
            "presets stand for January 1, 0 h of their year from FK5 to FK5, and for the exact "
            "Besselian and Julian epochs with Options &gt; Exact Epochs or when another frame is in "
            "play; Exact Epochs also takes any B or J epoch or Julian date (J2016.0, JD2460000.5) and "
            "makes JNow the current instant.</p>")
      .arg(ToQString(kVersion));
}

}  // namespace orvanta
