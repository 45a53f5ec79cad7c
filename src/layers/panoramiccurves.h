#pragma once

#include "math/point.h"

#include <cstdint>
#include <vector>

namespace Vreo {
namespace Layers {

// One tooth marked along a jaw's panoramic curve.
struct PanoramicToothPosition
{
    Math::Point first;
    Math::Point second;
    uint32_t toothNumber = 0;
    float width = 0.0f;    // mm
    float position = 0.0f; // of the tooth's middle along the curve
    bool selected = false;
};

// The panoramic curve of one jaw with its tooth positions and reference points.
struct PanoramicJawCurve
{
    std::vector<Math::Point> points;
    std::vector<PanoramicToothPosition> teeth;
    Math::Point referenceA;
    Math::Point referenceB;
    Math::Point derived[2];
    float halfLength = 0.0f;
    float scale = 1.0f;
};

// The panoramic curves of both jaws of a CT volume.
struct PanoramicCurves
{
    static constexpr int32_t kMaxilla = 0;
    static constexpr int32_t kMandible = 1;

    int32_t currentJaw = kMaxilla;
    PanoramicJawCurve jaws[2];
    uint8_t flag = 0;
};

} // namespace Layers
} // namespace Vreo
