#pragma once

#include "arches/curvetoothtable.h"
#include "math/matrix.h"
#include "math/point.h"

#include <cstdint>
#include <vector>

namespace Vreo {
namespace Geometry {
class Geometry;
}
namespace Arches {

// The control points and the tooth table of an arch curve: what one undo
// step of the curve exchanges.
struct ArchCurveData
{
    std::vector<Math::Point> controlPoints;
    CurveToothTable teeth;
};

// The arch curve of one jaw through its control points, along which the
// jaw's teeth are placed. The model document holds one per jaw, built with
// the first tooth index of each quadrant of that jaw (8 and 0 upper, 16 and
// 24 lower). Placing teeth and editing the curve come with the arches.
class ArchCurve : public ArchCurveData
{
public:
    // The owner is not owned.
    ArchCurve(Geometry::Geometry* owner, int32_t firstToothIndex, int32_t secondToothIndex)
        : owner(owner), firstToothIndex(firstToothIndex), secondToothIndex(secondToothIndex)
    {
    }

    ArchCurve(const ArchCurve&) = delete;
    ArchCurve& operator=(const ArchCurve&) = delete;

    // Control point index moves by the delta (toView is not used); while
    // Shift is held its mirror partner (0 and 4, 1 and 3) moves mirrored
    // across the YZ plane. record: the curve before the move becomes one
    // undo step. Nothing for an index past the list. Defined with the model
    // document it notifies (geometry/archmoves.cpp).
    void MoveControlPoint(const Math::Matrix& toView, int32_t index, const Math::Point& delta, bool record);
    // The control point under the cursor, 99999 for the curve, -1 none. No
    // hit until the curve's drawn shape is built.
    int32_t HitTest(const Math::Point& /*cursor*/, const Math::Matrix& /*view*/) const { return -1; }

    Geometry::Geometry* owner; // not owned
    int32_t firstToothIndex;
    int32_t secondToothIndex;
};

} // namespace Arches
} // namespace Vreo
