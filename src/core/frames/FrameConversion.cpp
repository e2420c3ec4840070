#include "core/frames/FrameConversion.h"

namespace orvanta {

// Builds both legs, then the one rotation through ICRS, which relies on the legs being declared
// before it.
FrameConversion::FrameConversion(const FramedEpoch& from, const FramedEpoch& to)
    : fromLeg(from), toLeg(to), rotation(toLeg.fromIcrs().after(fromLeg.toIcrs())) {}

}  // namespace orvanta
