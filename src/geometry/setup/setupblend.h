#pragma once

#include "math/matrix.h"
#include "math/point.h"
#include "math/quaternion.h"

#include <cstdint>

namespace Vreo {
namespace Brackets {
class Bracket;
}
namespace Geometry {

// The last stage of a set-up: the teeth at their target.
constexpr int32_t kFinalSetupStage = 1000;

// The part of a tooth's set-up blend that does not depend on the fractions:
// the tooth axis frames under the initial and the movement matrix.
struct SetupBlendPlan
{
    Math::Point a0;
    Math::Point b0;
    Math::Quaternion qa;
    Math::Quaternion qb;
    Math::Matrix frameA;
    Math::Matrix initial;
};

SetupBlendPlan PrepareSetupBlend(const Brackets::Bracket& record, const Math::Matrix& initial,
                                 const Math::Matrix& movement);
// The tooth's placement between the initial matrix (fraction 0) and the
// movement matrix (fraction 1): the rotation interpolated in the frame of the
// tooth axis, the translation of the axis' first point separately.
Math::Matrix EvaluateSetupBlend(const SetupBlendPlan& plan, double translationFraction, double rotationFraction);
// The unit normal of the plane of derived points 0 and 1 and tooth point 0
// under the matrix: a tooth's turn is measured between two of them.
Math::Point AxisPlaneNormal(const Brackets::Bracket& record, const Math::Matrix& m);

} // namespace Geometry
} // namespace Vreo
