#pragma once

#include "geometry/measurements/pickedpointsmeasurement.h"

namespace Vreo {
namespace Measurements {

// The overjet of the front teeth: the distance along Y of point 3 from point 2; point 1 places the
// cross-section the models are cut by.
class OverjetMeasurement : public PickedPointsMeasurement<3, 4>
{
public:
    explicit OverjetMeasurement(Geometry::Geometry* owner) : PickedPointsMeasurement(owner) {}
    OverjetMeasurement(Geometry::Geometry* owner, const std::wstring& name) : PickedPointsMeasurement(owner, name, 0) {}
    OverjetMeasurement(Geometry::Geometry* owner, const std::wstring& name, const Math::GeometryObjectPoint& first)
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
