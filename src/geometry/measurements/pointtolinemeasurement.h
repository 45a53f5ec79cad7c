#pragma once

#include "geometry/measurements/pickedpointsmeasurement.h"

namespace Vreo {
namespace Measurements {

// The distance of point 3 from the line through points 1 and 2, in space.
class PointToLineMeasurement : public PickedPointsMeasurement<3, 10>
{
public:
    // No point picked (the tooth measurements).
    PointToLineMeasurement(Geometry::Geometry* owner, int32_t projectionMode) : PickedPointsMeasurement(owner, projectionMode) {}
    PointToLineMeasurement(Geometry::Geometry* owner, const std::wstring& name, const Math::GeometryObjectPoint& first, int32_t projectionMode)
        : PickedPointsMeasurement(owner, name, first, projectionMode)
    {
    }

    std::wstring GetUnit() const override;
    float GetValue() const override;
    void Draw(bool active) override;
    bool AddPoint(const Math::GeometryObjectPoint& point) override;
    Measurement* Clone() const override;
    void RecordState(History::HistorySet* pSet) override;
    // Point 1 (a new distance when all three are set), 2, then 3; one undo
    // step, into pSet when given. False with point 3 set but not point 2.
    virtual bool AddPoint(const Math::GeometryObjectPoint& point, History::HistorySet* pSet);

private:
    // The foot of point 3 on the line; false unless all three are set.
    bool Foot(Math::Point world[3], Math::Point& foot) const;
};

} // namespace Measurements
} // namespace Vreo
