#include "core/frames/FrameConversion.h"

namespace orvanta {

FrameConversion::FrameConversion(const FramedEpoch& from, const FramedEpoch& to)
    : fromLeg(from), toLeg(to), rotation(toLeg.toIcrs().transposed().after(fromLeg.toIcrs())) {}

}  // namespace orvanta
