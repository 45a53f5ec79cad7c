#pragma once

#include "geometry/arches/arch.h"
#include "geometry/arches/curvetoothtable.h"
#include "math/matrix.h"
#include "math/point.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Vreo {
namespace Geometry {
class Geometry;
}
namespace History {
class HistorySet;
}
namespace Measurements {
class Measurement;
}
namespace Arches {

// The control points and the tooth table of an arch curve: what one undo
// step of the curve exchanges.
struct ArchCurveData
{
    ArchCurveData() = default;
    ArchCurveData(int32_t firstStart, int32_t secondStart) : teeth(firstStart, secondStart) {}

    std::vector<Math::Point> controlPoints;
    // Per tooth: x stripping1, y stripping2, z space.
    CurveToothTable teeth;
};

// The arch curve of one jaw through its control points, along which the
// jaw's teeth are placed. The model document holds one per jaw, built with
// the first tooth index of each quadrant of that jaw (8 and 0 upper, 16 and
// 24 lower); PlaceTeeth lays the teeth out along it.
class ArchCurve : public ArchCurveData
{
public:
    // The owner is not owned.
    ArchCurve(Geometry::Geometry* owner, int32_t firstToothIndex, int32_t secondToothIndex)
        : ArchCurveData(firstToothIndex, secondToothIndex)
        , owner(owner)
        , firstToothIndex(firstToothIndex)
        , secondToothIndex(secondToothIndex)
    {
    }

    // Called with the new sample and the one before it; false stops.
    using SampleCallback = std::function<bool(const Math::Point& sample, const Math::Point& previous)>;
    // The curve through the control points (cubic Bezier segments) from its
    // first (last) control point, sample by sample.
    void SampleForward(const SampleCallback& callback) const;
    void SampleBackward(const SampleCallback& callback) const;
    float GetLength() const;
    // The teeth laid out from the curve's midpoint.
    ToothPositionMap PlaceTeeth() const;
    // The quadrant walks over all 32 tooth indices.
    Measurements::Measurement* FindFirstMeasuredTooth(int32_t& index) const;
    Measurements::Measurement* FindNextMeasuredTooth(int32_t& index) const;
    // Five control points from the tooth measurements; nothing when there
    // are control points or fewer than three measured teeth on a side.
    void CreateFromToothMeasurements();
    // The first control point within 0.01 of (x, y) in view; -1 none.
    int32_t HitTestControlPoint(float x, float y, const Math::Matrix& toView) const;

    // Stripping (selector 1, 2) of the tooth of an object type code.
    float GetToothStripping(int32_t typeCode, int32_t selector) const;
    void AdjustTooth(int32_t typeCode, int32_t selector, float value, History::HistorySet* set);
    float GetFirstToothValue(int32_t toothIndex) const;
    float GetSecondToothValue(int32_t toothIndex) const;
    float GetSpace(int32_t toothIndex) const;
    void SetToothSpace(int32_t toothIndex, float value, History::HistorySet* set);

    // Control points, the curve and the table's tooth markers.
    void Draw();

    ArchCurve(const ArchCurve&) = delete;
    ArchCurve& operator=(const ArchCurve&) = delete;

    // Control point index moves by the delta (toView is not used); while
    // Shift is held its mirror partner (0 and 4, 1 and 3) moves mirrored
    // across the YZ plane. record: the curve before the move becomes one
    // undo step. Nothing for an index past the list. Defined with the model
    // document it notifies (geometry/geometry_arches_moves.cpp).
    void MoveControlPoint(const Math::Matrix& toView, int32_t index, const Math::Point& delta, bool record);
    // The control point under the cursor, -1 none.
    int32_t HitTest(const Math::Point& cursor, const Math::Matrix& view) const
    {
        return HitTestControlPoint(cursor.x, cursor.y, view);
    }

    Geometry::Geometry* owner; // not owned
    int32_t firstToothIndex;
    int32_t secondToothIndex;
};

} // namespace Arches
} // namespace Vreo
