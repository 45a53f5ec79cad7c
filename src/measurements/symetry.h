#pragma once

#include "math/geometryobjectpoint.h"
#include "math/matrix.h"

#include <cstdint>
#include <vector>

namespace Vreo {
namespace Geometry {
class Geometry;
}
namespace Measurements {

// The symmetry record of a model document: three lists of points picked on
// the model and the axis computed from them. Built and deleted with the
// document; the picking and the axis computation come with the measurements.
class Symetry
{
public:
    static constexpr int kListCount = 3;

    // The owner is not owned.
    explicit Symetry(Geometry::Geometry* owner) : owner(owner) {}

    // The point under the cursor, -1 none. No hit until the symmetry's
    // picking is built.
    int32_t HitTest(float /*x*/, float /*y*/, const Math::Matrix& /*view*/, bool /*recordUndo*/) { return -1; }

    Geometry::Geometry* owner; // not owned
    float axis[3] = {0.0f, 0.0f, 0.0f};
    std::vector<Math::GeometryObjectPoint> points[kListCount];
    bool computed = false;
    int32_t jaw = 0; // 0 the upper jaw, else the lower jaw
};

} // namespace Measurements
} // namespace Vreo
