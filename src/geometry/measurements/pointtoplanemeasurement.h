#pragma once

#include "geometry/measurements/pickedpointsmeasurement.h"
#include "geometry/measurements/planereference.h"
#include "math/plane.h"

namespace Vreo {
namespace Measurements {

// The distance from one picked point to a custom plane of the model. The
// measurement keeps a copy of the plane, refreshed while the plane is still
// the model's; a removed plane is measured against its last copy.
class PointToPlaneMeasurement : public PickedPointsMeasurement<1, 3>
{
public:
    explicit PointToPlaneMeasurement(Geometry::Geometry* owner) : PickedPointsMeasurement(owner) {}
    // The plane is not owned (may be null).
    PointToPlaneMeasurement(Geometry::Geometry* owner, const std::wstring& name, const Math::GeometryObjectPoint& first,
                            CustomPlane* customPlane);

    std::wstring GetUnit() const override;
    float GetValue() const override;
    void Draw(bool active) override;
    // False once the point is set; else its own undo step.
    bool AddPoint(const Math::GeometryObjectPoint& point) override;
    Measurement* Clone() const override;
    void RecordState(History::HistorySet* pSet) override;

    // The plane copy, refreshed from the plane while the model holds it.
    const Math::Plane& RefreshPlane() const;

    PlaneReference plane; // not owned
    mutable Math::Plane ownPlane;

protected:
    Repaint GetRepaint() const override { return Repaint::kView; }
};

} // namespace Measurements
} // namespace Vreo
