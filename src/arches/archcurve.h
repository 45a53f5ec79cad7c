#pragma once

#include "arches/curvetoothtable.h"
#include "math/point.h"

#include <cstdint>
#include <vector>

namespace Vreo {
namespace Geometry {
class Geometry;
}
namespace Arches {

// The arch curve of one jaw through its control points, along which the
// jaw's teeth are placed. The model document holds one per jaw, built with
// the first tooth index of each quadrant of that jaw (8 and 0 upper, 16 and
// 24 lower). Placing teeth and editing the curve come with the arches.
class ArchCurve
{
public:
    // The owner is not owned.
    ArchCurve(Geometry::Geometry* owner, int32_t firstToothIndex, int32_t secondToothIndex)
        : owner(owner), firstToothIndex(firstToothIndex), secondToothIndex(secondToothIndex)
    {
    }

    ArchCurve(const ArchCurve&) = delete;
    ArchCurve& operator=(const ArchCurve&) = delete;

    Geometry::Geometry* owner; // not owned
    int32_t firstToothIndex;
    int32_t secondToothIndex;
    std::vector<Math::Point> controlPoints;
    CurveToothTable teeth;
};

} // namespace Arches
} // namespace Vreo
