#pragma once

#include "brackets/bracketsettings.h"
#include "math/matrix.h"
#include "math/point.h"

namespace Vreo {
namespace Brackets {

// The per-tooth bracket record of a model, as far as the mesh objects and
// the indirect matrix read it. The placement, the library queries and the
// undo of the record come with the bracket code.
class Bracket
{
public:
    Bracket() = default;

    bool IsAxisReady() const { return settings.IsAxisReady(); }
    // i is 0 or 1 / 0 to 3 / 0 or 1; object coordinates of the tooth.
    Math::Point GetDerivedPoint(int i) const { return settings.derivedPoints[i]; }
    Math::Point GetToothPoint(int i) const { return settings.toothPoints[i]; }
    Math::Point GetReferencePoint(int i) const { return settings.referencePoints[i]; }
    bool IsUsedAndFitted() const { return settings.used && settings.fitted; }
    bool IsPlaced() const { return settings.placed; }
    // The stored lingual flag, else the bracket library's answer for the
    // library id, bracket number and torque index. (Bracket library layer.)
    bool IsLingual() const;
    // The bracket's placement frame, built from the placement points. (Bracket code.)
    Math::Matrix GetBracketFrameMatrix() const;

    BracketSettings settings;
    // Where the bracket sits on the arch wire and its angle about z (degrees),
    // read from the study's laboratory bracket chunks.
    Math::Point wirePosition;
    float wireAngle = 0.0f;
    // An attachment whose record has this set no longer follows its tooth's bracket frame.
    bool independent = false;
    bool storedLingual = false;
};

} // namespace Brackets
} // namespace Vreo
