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
    static constexpr int kCalibrationValues = 24;

    struct Frame
    {
        int32_t field = 0; // the frame number
        // Calibration points 1, 2, 3, 7, 8, 4, 5, 6 at this sample.
        std::vector<Math::Point> points;
        float values[3] = {0.0f, 0.0f, 0.0f};
    };
    using Movement = std::vector<Frame>;

    // Reads the recorder's text export, then maps it with TranslateSpace. False,
    // with `error` set, when the file cannot be opened, is empty, is not such an
    // export, ends inside its header or calibration line, or holds no frame.
    bool Read(const std::wstring& path);
    // Moves the header points and every frame point into the space built from
    // calibration points 1-3. False, nothing moved, when they span no plane.
    bool TranslateSpace();

    bool staticRead = false; // a "Static" block has been read
    // Person, Sex, Born, Code, HomePhone, Record, Application, Creation.
    std::wstring texts[kTextCount];
    Math::Point left, right, staticPoint, infraorbital;
    // Calibration points 1, 2, 3, 7 and 8 as read.
    Math::Point calibration[5];
    // Computed by the import: the mapped points of teeth 17 and 27.
    Math::Point mapped[2];
    // The points of teeth 17 and 27 as read.
    Math::Point toothReference[2];
    // Calibration points 4, 5 and 6 as read (teeth 37 and 47, the incisal point).
    Math::Point furtherCalibration[3];
    std::vector<Movement> movements;
    std::string error; // why the last Read failed
};

} // namespace Zebris
} // namespace Vreo
