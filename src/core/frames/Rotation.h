#pragma once

namespace orvanta {

// A 3 x 3 rotation matrix between two sets of celestial axes, held by value
// so that a conversion can keep the ones it works out. ERFA's matrix
// functions do the arithmetic.
struct Rotation {
  double matrix[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

  // The vector in the target axes (ERFA's eraRxp, inline: it runs for every
  // position converted).
  void apply(const double vector[3], double rotated[3]) const {
    for (int row = 0; row < 3; ++row) {
      double sum = 0;
      for (int column = 0; column < 3; ++column) sum += matrix[row][column] * vector[column];
      rotated[row] = sum;
    }
  }
  // The rotation back.
  Rotation transposed() const;
  // This rotation after `first`: first's axes to this one's target axes.
  Rotation after(const Rotation& first) const;
};

}  // namespace orvanta
