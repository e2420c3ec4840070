#pragma once

#include <cstddef>

namespace orvanta {

// Rows or lines a long task (an import, an export, converting the list
// again, restoring the saved list) handles between two looks at the event
// loop: large enough that the steps cost nothing, small enough that the
// window keeps painting.
inline constexpr std::size_t kRowsPerStep = 20000;

}  // namespace orvanta
