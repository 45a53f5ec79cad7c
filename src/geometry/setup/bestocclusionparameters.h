#pragma once

#include <cstdint>

namespace Vreo {
namespace Geometry {

// The search grid of the best-occlusion search, filled by its dialog and
// kept by the model document until the next search.
struct BestOcclusionParameters
{
    bool translate = true;
    bool translateX = true;
    bool translateY = true;
    bool translateZ = true;
    int32_t translationSteps = 4; // positions per translation axis
    float translationStep = 1.0f; // mm between positions
    bool rotate = true;
    bool rotateX = true;
    bool rotateY = true;
    bool rotateZ = true;
    int32_t rotationSteps = 4;
    float rotationStep = 2.0f; // degrees between positions
    // The group id of the moved group, or the type code of the moved object.
    int32_t targetId = 0;
    bool targetIsGroup = false;
};

} // namespace Geometry
} // namespace Vreo
