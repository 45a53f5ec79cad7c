#pragma once

#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "math/pointd.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vreo {
namespace Geometry {
class Geometry;
}
namespace History {
class HistorySet;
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

    // Empties the points and lowers the accepted and complete flags (no undo).
    void Clear()
    {
        points.clear();
        accepted = false;
        complete = false;
    }
    // Removes every point and the accepted flag with their undo: one state
    // record, then one record a point from the last to the first, into the
    // set, or as one own step when none is given
    // (geometry/toothcontour_clear.cpp).
    void ClearPoints(History::HistorySet* set);

    // Point editing, with its undo; defined with the model document it
    // notifies (geometry/toothcontourpoints.cpp).
    // The first point under (x, y) (normalised view coordinates, view with
    // the perspective divide) in front of depth, on a visible object's face
    // turned to the viewer; -1 none. record: the point and up to neighbours
    // points on each side become the coming drag's undo step.
    int32_t FindPointAt(float x, float y, float depth, const Math::Matrix& view, uint32_t neighbours, bool record);
    // Mode 0 records of the point and its neighbours into the set.
    void RecordNeighbourPoints(int32_t index, uint32_t count, History::HistorySet* set);
    // Removes the point (its own undo step); an index outside the points is ignored.
    void RemovePoint(int32_t index);
    // A new point halfway towards the farther neighbour, walked on the
    // surface (its own undo step); false when the walk fails.
    bool InsertPoint(int32_t index);
    // Walks the point over its object's mesh towards the target, as far as
    // the straight distance; false, the point unchanged, when it cannot.
    bool MovePointOnSurface(Math::GeometryObjectPoint& point, const Math::PointD& target) const;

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
