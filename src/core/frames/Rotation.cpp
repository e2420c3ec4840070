#include "core/frames/Rotation.h"

#include <erfa.h>

namespace orvanta {

// ERFA's prototypes take no const; it only reads these arguments.
Rotation Rotation::transposed() const {
  Rotation result;
  eraTr(const_cast<double(*)[3]>(matrix), result.matrix);
  return result;
}

Rotation Rotation::after(const Rotation& first) const {
  Rotation result;
  eraRxr(const_cast<double(*)[3]>(matrix), const_cast<double(*)[3]>(first.matrix), result.matrix);
  return result;
}

}  // namespace orvanta
