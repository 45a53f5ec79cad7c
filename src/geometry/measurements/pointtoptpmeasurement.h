#pragma once

#include "geometry/measurements/pickedpointsmeasurement.h"

namespace Vreo {
namespace Measurements {

// The distance from one picked point to the line of a point-to-point tooth measurement,
// named by its key in the model's tooth-measurement map and looked up at every use.
class PointToPTPMeasurement : public PickedPointsMeasurement<1, 11>
{
public:
    // No point picked.
    PointToPTPMeasurement(Geometry::Geometry* owner, uint32_t reference)
        : PickedPointsMeasurement(owner), referenceKey(reference)
    {
    }

    std::wstring GetUnit() const override;
    float GetValue() const override;
    void Draw(bool active) override;
    // Its own undo step; the point is replaced at every call.
    bool AddPoint(const Math::GeometryObjectPoint& point) override;
    bool GetWorldPoint(unsigned, Math::Point&) const override { return false; }
    Measurement* Clone() const override;
    void RecordState(History::HistorySet* pSet) override;

    // Not part of the undo record.
    uint32_t referenceKey;

protected:
    Repaint GetRepaint() const override { return Repaint::kView; }

private:
    // The foot of the world point W on the referenced line; false without it.
    bool Foot(Math::Point& world, Math::Point& foot) const;
};

} // namespace Measurements
} // namespace Vreo
