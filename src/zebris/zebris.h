#pragma once

#include "math/point.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vreo {
namespace Zebris {

// Recorded jaw motion imported into a model: the export's header texts and
// points, and a list of movements, each a sequence of frames. The articulator
// transform reads the first three points of the current frame.
class Zebris
{
public:
    static constexpr int kTextCount = 8;
    static constexpr int kFramePoints = 8;

    struct Frame
    {
        int32_t field = 0; // the frame number
        std::vector<Math::Point> points;
        float values[3] = {0.0f, 0.0f, 0.0f};
    };
    using Movement = std::vector<Frame>;

    // Person, Sex, Born, Code, HomePhone, Record, Application, Creation.
    std::wstring texts[kTextCount];
    Math::Point left, right, staticPoint, infraorbital;
    Math::Point calibration[5];
    // Computed by the import: two points of the coordinate mapping, the reference
    // points of teeth 17 and 27 and three further calibration points.
    Math::Point mapped[2];
    Math::Point toothReference[2];
    Math::Point furtherCalibration[3];
    std::vector<Movement> movements;
};

} // namespace Zebris
} // namespace Vreo
