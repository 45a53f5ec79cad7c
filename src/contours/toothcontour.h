#pragma once

#include "math/geometryobjectpoint.h"

#include <cstdint>
#include <string>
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

    // Sets the tooth index (0..31) and the display name "Tooth: " with its FDI number.
    void SetToothIndex(int32_t index)
    {
        toothIndex = index;
        name = L"Tooth: " + std::to_wstring((index / 8 + 1) * 10 + index % 8 + 1);
    }

    Geometry::Geometry* owner; // not owned
    std::vector<Math::GeometryObjectPoint> points;
    bool accepted = false;
    // Set when a whole point list was given.
    bool complete = false;
    int32_t toothIndex = kNoTooth;
    std::wstring name;
};

} // namespace Contours
} // namespace Vreo
