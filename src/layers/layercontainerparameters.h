#pragma once

#include "layers/panoramiccurves.h"
#include "math/point.h"

#include <cstdint>

namespace Vreo {
namespace Layers {

// The view parameters of a CT volume, captured whole by its undo command.
struct LayerContainerParameters
{
    // Orientation records: 0 maxilla, 1 mandible, 2 the whole volume; the
    // slice computations rotate by the three angles of a record's third point.
    static constexpr int kOrientationCount = 3;

    uint16_t firstRange[2] = {0, 4095};  // low, high
    uint16_t secondRange[2] = {0, 4095}; // low, high
    Math::Point orientations[kOrientationCount][4];
    PanoramicCurves curves;
    float sliceDistance = 1.0f;
    uint32_t parameter2 = 0;
    float parameter3 = 0.0f;
    float sliceSize = 20.0f; // mm
    int32_t currentSlice = 0;
    int32_t sliceAngle = 0; // degrees
    int32_t sliceColumns = 1;
    int32_t sliceRows = 1;
    int32_t sliceShift = 0;
    // 0 slices across the panoramic curve; 1 and 2 through the selected
    // implant in its two orientations.
    int32_t sliceMode = 0;
    // Not stored in study files.
    int32_t furtherValue = -1;
    float furtherScale = 1.0f;
};

} // namespace Layers
} // namespace Vreo
