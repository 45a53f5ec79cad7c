#pragma once

#include "geometry/measurements/pickedpointsmeasurement.h"

namespace Vreo {
namespace Measurements {

// The angle at point 2 (the vertex) between the arms to points 1 and 3, in the
// first projection plane when the model has one.
class AngleMeasurement : public PickedPointsMeasurement<3, 2>
{
public:
    explicit AngleMeasurement(Geometry::Geometry* owner) : PickedPointsMeasurement(owner) {}
    AngleMeasurement(Geometry::Geometry* owner, const std::wstring& name) : PickedPointsMeasurement(owner, name, 0) {}
    AngleMeasurement(Geometry::Geometry* owner, const std::wstring& name, const Math::GeometryObjectPoint& first)
        : PickedPointsMeasurement(owner, name, first, 0)
    {
    }

    std::wstring GetDescription() const override;
    std::wstring GetUnit() const override;
    float GetValue() const override;
    void Draw(bool active) override;
    // Its own undo step: the first free point, or a new angle at point 1.
    bool AddPoint(const Math::GeometryObjectPoint& point) override;
    Measurement* Clone() const override;
    void RecordState(History::HistorySet* pSet) override;

    // The angle, and the angles in the shown grid planes (0 for the others).
    virtual float GetValues(float& xy, float& yz, float& zx) const;
    // The angle, negated when asked and point 3 lies on the positive side of
    // the plane through points 1, 2 and 2 + (1, 0, 0).
    float GetSignedValue(bool sign) const;
    // AddPoint without the undo step (calculators).
    bool SetNextPoint(const Math::GeometryObjectPoint& point);

private:
    void PlaceNext(const Math::GeometryObjectPoint& point);
    // The three points as measured (projected onto the first projection plane).
    void MeasuredPoints(Math::Point world[3]) const;
};

} // namespace Measurements
} // namespace Vreo
