#pragma once

#include "geometry/measurements/pickedpointsmeasurement.h"

namespace Vreo {
namespace Measurements {

// The overbite of the front teeth: the distance along Z of point 3 from point 2; point 1 places the
// cross-section the models are cut by.
class OverbiteMeasurement : public PickedPointsMeasurement<3, 5>
{
public:
    explicit OverbiteMeasurement(Geometry::Geometry* owner) : PickedPointsMeasurement(owner) {}
    OverbiteMeasurement(Geometry::Geometry* owner, const std::wstring& name) : PickedPointsMeasurement(owner, name, 0) {}
    OverbiteMeasurement(Geometry::Geometry* owner, const std::wstring& name, const Math::GeometryObjectPoint& first)
        : PickedPointsMeasurement(owner, name, first, 0)
    {
    }

    std::wstring GetUnit() const override;
    float GetValue() const override;
    void Draw(bool active) override;
    bool AddPoint(const Math::GeometryObjectPoint& point) override;
    Measurement* Clone() const override;
    void RecordState(History::HistorySet* pSet) override;
    // Point 1 (with the cut and the camera turn), point 2, then point 3 again
    // and again; one undo step, into pSet when given.
    virtual bool AddPoint(const Math::GeometryObjectPoint& point, History::HistorySet* pSet);

protected:
    Repaint GetRepaint() const override { return Repaint::kView; }
};

} // namespace Measurements
} // namespace Vreo
