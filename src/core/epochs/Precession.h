#pragma once

namespace orvanta {

// A coordinate pair; in a conversion Left is the right ascension in hours and
// Right the declination in degrees.
struct Pair {
  double Left = 0;
  double Right = 0;
};

// The rotation from the mean equator and equinox of one Julian date to those
// of another. It works out the IAU 1976 angles once, so a list of positions
// between the same two epochs pays only for what depends on the position;
// every result is bit for bit that of ConvertEpoch.
class Precession {
public:
  Precession(double fromJulianDate, double toJulianDate);
  Pair apply(const Pair& position) const;
  // The same rotation as a matrix on unit vectors (to = matrix x from), for
  // conversions that chain it with the rotations of other frames; apply's
  // truncated unit constants are theirs to choose.
  void rotationMatrix(double matrix[3][3]) const;

private:
  double zetaRadians;
  double zRadians;
  double cosTheta;
  double sinTheta;
};

// Precesses a position from the mean equator and equinox of one Julian date to
// those of another with the IAU 1976 angles. The right ascension comes back in
// [0, 24] hours (24 itself when it lands exactly on the full circle) and the
// declination in [-90, +90] degrees; NaN inputs give NaN components.
Pair ConvertEpoch(double fromJulianDate, double toJulianDate, const Pair& position);

// Brings a value into [low, high] by whole multiples of (high - low). Both
// bounds are inclusive, so high comes back unchanged. A value within a few
// periods of the range is stepped one period at a time; one further away is
// first reduced with fmod, so no value takes long. NaN comes back unchanged;
// an infinite value, or bounds that are not finite with high > low, give NaN
// unless the value already lies between them.
double Normalise(double value, double low, double high);

}  // namespace orvanta
