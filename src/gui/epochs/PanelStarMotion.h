#pragma once

#include "core/conversion/CoordinateConverter.h"

namespace orvanta {

class EpochSelector;

// Has `converter` move stars with motion from the input panel's epoch to the
// output panel's, as the command line does unless told otherwise.
void MoveStarsAsPanelsSay(CoordinateConverter& converter, const EpochSelector& from, const EpochSelector& to);

}  // namespace orvanta
