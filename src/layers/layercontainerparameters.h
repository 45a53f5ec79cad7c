#pragma once

#include "layers/sliceplane.h"
#include "layers/volumearchcurve.h"
#include "math/point.h"

#include <cstdint>

namespace Vreo {
namespace Layers {

// The view parameters of a CT volume, captured whole by its undo command.
struct LayerContainerParameters
{
    // Slice planes: 0 upper jaw, 1 lower jaw, 2 the whole volume (it orients
    // the panoramic curve).
    static constexpr int kSlicePlaneCount = 3;

    uint16_t firstRange[2] = {0, 4095};  // low, high
    uint16_t secondRange[2] = {0, 4095}; // low, high
    SlicePlane slicePlanes[kSlicePlaneCount];
    VolumeArchCurve curves;
    float sliceDistance = 1.0f; // mm between panoramic sections
    uint32_t parameter2 = 0;
    float parameter3 = 0.0f;
    float sliceSize = 20.0f; // mm
    int32_t currentSlice = 0;
    int32_t sliceAngle = 0; // degrees, turns every panoramic section
    int32_t sliceColumns = 1;
    int32_t sliceRows = 1;
    int32_t sliceShift = 0;
    // 0 outlines the current panoramic section; 1 and 2 the free plane through
    // the selected implant in its two orientations.
    int32_t sliceMode = 0;
    // Not stored in study files.
    int32_t currentMask = -1;
    float scale = 1.0f;
};

} // namespace Layers
} // namespace Vreo
