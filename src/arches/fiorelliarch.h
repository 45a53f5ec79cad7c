#pragma once

#include "arches/curvetoothtable.h"
#include "math/matrix.h"
#include "math/plane.h"
#include "math/point.h"

#include <cstdint>

#include <vector>

namespace Vreo {
namespace Geometry {
class Geometry;
}
namespace Arches {

// The Fiorelli arch of a model document: the arch line points of both jaws,
// four tooth point lists (0 and 1 upper, 2 and 3 lower; two points per
// tooth), a tooth table per jaw and the curves computed from them. Held by
// value in the document; computing and drawing it come with the arches.
class FiorelliArch
{
public:
    static constexpr int kPointListCount = 4;

    // The owner is not owned.
    explicit FiorelliArch(Geometry::Geometry* owner) : owner(owner) {}

    FiorelliArch(const FiorelliArch&) = delete;
    // Copies the points, tables and curves of the other arch; the owner stays.
    FiorelliArch& operator=(const FiorelliArch& other)
    {
        if (this != &other) {
            upperLine = other.upperLine;
            lowerLine = other.lowerLine;
            for (int i = 0; i < kPointListCount; ++i)
                pointLists[i] = other.pointLists[i];
            upper = other.upper;
            lower = other.lower;
            upperCurve = other.upperCurve;
            lowerCurve = other.lowerCurve;
        }
        return *this;
    }

    // Recomputes both curves from the arch lines, the tooth point lists and the
    // tables. Until the curve fit exists, each curve follows its arch line.
    void Recalculate()
    {
        upperCurve = upperLine;
        lowerCurve = lowerLine;
    }

    // True when all four tooth point lists hold points.
    bool IsComplete() const
    {
        for (const auto& list : pointLists) {
            if (list.empty())
                return false;
        }
        return true;
    }
    // The frame of the tooth code on the arch from the four point lists
    // (upper right, upper left, lower right, lower left): at the middle of
    // the tooth's two points, turned by their direction and the plane's
    // normal. The identity when the arch is not complete and for third
    // molars (fiorelliarch.cpp).
    Math::Matrix& GetToothMatrix(Math::Matrix& out, int32_t toothCode, const Math::Plane& plane,
                                 const std::vector<Math::Point> (&lists)[kPointListCount]) const;
    // The plane through the front point and the last pair present on each side.
    Math::Plane& GetArchPlane(Math::Plane& out) const;

    // The point under the cursor, -1 none. No hit until the curves are drawn.
    int32_t HitTest(const Math::Point& /*cursor*/, const Math::Matrix& /*view*/) const { return -1; }

    Geometry::Geometry* owner; // not owned
    std::vector<Math::Point> upperLine;
    std::vector<Math::Point> lowerLine;
    std::vector<Math::Point> pointLists[kPointListCount];
    CurveToothTable upper{8, 0};
    CurveToothTable lower{16, 24};
    // Computed from the lines, the tooth point lists and the tables.
    std::vector<Math::Point> upperCurve;
    std::vector<Math::Point> lowerCurve;
};

} // namespace Arches
} // namespace Vreo
