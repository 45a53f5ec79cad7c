#pragma once

#include <cstdint>
#include <map>
#include <utility>

namespace Vreo {
namespace Geometry {

// What the neighbour-tooth labels read besides the tooth contacts: the
// aligners tab's distance switch and chosen rows and step, and the planned
// movement of each tooth up to the current set-up stage.
struct ToothGapLabelState
{
    // On while the aligners tab shows tooth distances.
    bool alignerDistanceDisplay = false;
    int32_t upperAlignerRow = 0;
    int32_t lowerAlignerRow = 0;
    // The step chosen with the aligners tab's slider; -1 none.
    int32_t alignerSliderStep = -1;
    // Per tooth type code: largest distance (mm) and largest angle (degrees)
    // of the tooth's movement from its start to the current set-up stage.
    std::map<int32_t, std::pair<float, float>> movementRanges;
};

} // namespace Geometry
} // namespace Vreo
