#pragma once

#include "math/point.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Vreo {
namespace Zebris {

// One sample of a recorded movement: the frame number of the file, the
// positions of calibration points 1, 2, 3, 7, 8, 4, 5, 6 at this sample and
// the three values of the frame line.
struct ZebrisFrame
{
    static constexpr int kPointCount = 8;

    ZebrisFrame() : points(kPointCount) {}
    ZebrisFrame(int32_t number, std::vector<Math::Point> points, float value1, float value2, float value3)
        : number(number), points(std::move(points)), values{value1, value2, value3}
    {
    }

    int32_t number = 0;
    std::vector<Math::Point> points;
    float values[3] = {0.0f, 0.0f, 0.0f};
};

// Recorded jaw motion imported into a model: the export's header texts and
// points, and a list of movements, each a sequence of frames. The articulator
// transform reads the first three points of the current frame.
class Zebris
{
public:
    static constexpr int kTextCount = 8;
    static constexpr int kFramePoints = ZebrisFrame::kPointCount;
    static constexpr int kCalibrationValues = 24;

    using Movement = std::vector<ZebrisFrame>;

    // Reads the recorder's text export, then maps it with TranslateSpace. False,
    // with `error` set, when the file cannot be opened, is empty, is not such an
    // export, ends inside its header or calibration line, or holds no frame.
    bool Read(const std::wstring& path);
    // Moves the header points and every frame point into the space built from
    // calibration points 1-3. False, nothing moved, when they span no plane.
    bool TranslateSpace();

    bool staticRead = false; // a "Static" block has been read
    std::wstring person, sex, born, code, homePhone, record, application, creation;
    Math::Point left, right, staticPoint;
    // Computed by the import: the mapped points of teeth 17 and 27.
    Math::Point reference17, reference27;
    Math::Point infraorbital;
    // Calibration points as read; 4, 5 and 6 are teeth 37 and 47 and the incisal point.
    Math::Point calibration1, calibration2, calibration3, calibration7, calibration8;
    // The points of teeth 17 and 27 as read.
    Math::Point tooth17, tooth27;
    Math::Point calibration4, calibration5, calibration6;
    std::vector<Movement> movements;
    std::string error; // why the last Read failed
};

// The header texts in file order: Person, Sex, Born, Code, HomePhone, Record,
// Application, Creation.
inline constexpr std::wstring Zebris::*kHeaderTexts[Zebris::kTextCount] = {
    &Zebris::person, &Zebris::sex,    &Zebris::born,        &Zebris::code,
    &Zebris::homePhone, &Zebris::record, &Zebris::application, &Zebris::creation};

} // namespace Zebris
} // namespace Vreo
