#pragma once

#include "geometry/measurements/pickedpointsmeasurement.h"

namespace Vreo {
namespace Measurements {

// One reference point picked on the model; its text gives the point in the
// model's own frame and how far its object's movement has carried it.
class ReferencePointMeasurement : public PickedPointsMeasurement<1, 9>
{
public:
    // No point picked (the tooth measurements).
    ReferencePointMeasurement(Geometry::Geometry* owner, int32_t projectionMode) : PickedPointsMeasurement(owner, projectionMode) {}
    ReferencePointMeasurement(Geometry::Geometry* owner, const std::wstring& name, const Math::GeometryObjectPoint& first, int32_t projectionMode)
        : PickedPointsMeasurement(owner, name, first, projectionMode)
    {
    }

    std::wstring GetValueText() const override;
    std::wstring GetUnit() const override;
    void Draw(bool active) override;
    bool AddPoint(const Math::GeometryObjectPoint& point) override;
    Measurement* Clone() const override;
    void RecordState(History::HistorySet* pSet) override;

    // The displayed axes X = -x, Y = z, Z = -y of the point in the model's own
    // frame and of the offset its object's movement gives it; all 0 unset.
    virtual void GetCoordinates(float& x, float& y, float& z, float& offsetX, float& offsetY, float& offsetZ) const;
    // One undo step (into pSet when given).
    virtual bool AddPoint(const Math::GeometryObjectPoint& point, History::HistorySet* pSet);
};

} // namespace Measurements
} // namespace Vreo
