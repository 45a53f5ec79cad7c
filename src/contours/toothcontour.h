#pragma once

#include "math/geometryobjectpoint.h"

#include <cstdint>
#include <vector>

namespace Vreo {
namespace Geometry {
class Geometry;
}
namespace Contours {

// The contour of one tooth on the model surface: its points in drawing order.
// The model document keeps one per tooth index and owns the copies the
// segmentation steps save. Drawing and cutting come with the segmentation.
class ToothContour
{
public:
    static constexpr int32_t kNoTooth = 99999;

    // The owner is not owned.
    explicit ToothContour(Geometry::Geometry* owner) : owner(owner) {}
    // A saved contour is a copy of every field.
    ToothContour(const ToothContour&) = default;
    ToothContour& operator=(const ToothContour&) = default;

    Geometry::Geometry* owner; // not owned
    std::vector<Math::GeometryObjectPoint> points;
    bool accepted = false;
    int32_t toothIndex = kNoTooth;
};

} // namespace Contours
} // namespace Vreo
