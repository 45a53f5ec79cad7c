#pragma once

#include "geometry/measurements/pickedpointsmeasurement.h"
#include "geometry/measurements/pointtopointmeasurementdata.h"

#include <cstdint>
#include <string>

namespace Vreo {
namespace Measurements {

// The distance between two points picked on a model's objects, measured in
// space (projection mode 0, or without the plane) or between their projections
// onto the model's first, second or third projection plane (1 to 3).
class PointToPointMeasurement : public PickedPointsMeasurement<2, 1>
{
public:
    // No point picked.
    PointToPointMeasurement(Geometry::Geometry* owner, int32_t projectionMode);
    PointToPointMeasurement(Geometry::Geometry* owner, const std::wstring& name, int32_t projectionMode);
    // The first point picked.
    PointToPointMeasurement(Geometry::Geometry* owner, const std::wstring& name,
                            const Math::GeometryObjectPoint& first, int32_t projectionMode);
    ~PointToPointMeasurement() override;

    std::wstring GetUnit() const override;
    float GetValue() const override;
    void Draw(bool active) override;
    bool GetRawPoint(unsigned index, Math::Point& point) const override;
    bool AddPoint(const Math::GeometryObjectPoint& point) override;
    Measurement* Clone() const override;
    void RecordState(History::HistorySet* pSet) override;

    // With both points set, or none, a new distance starts at point 1; else
    // point 2. One undo step (into pSet when given).
    virtual bool AddPoint(const Math::GeometryObjectPoint& point, History::HistorySet* pSet);

    // With a set the state is captured into it; then the two points take the
    // type codes and face index 0. No notification.
    void SetPointObjects(int32_t firstType, int32_t secondType, History::HistorySet* pSet);
    // SetPointObjects without a record.
    void SetObjects(int32_t firstType, int32_t secondType) { SetPointObjects(firstType, secondType, nullptr); }
    bool HasBothPoints() const { return data.picked[0] && data.picked[1]; }
    bool HasNoPoints() const { return !data.picked[0] && !data.picked[1]; }
    // The first point not picked yet takes the point; with both picked, the
    // measurement starts again from the first. The data as it was goes into
    // pSet (when given) first. Defined with the undo commands of the model
    // document (geometry/geometry_brackets_points.cpp).
    void SetNextPoint(const Math::GeometryObjectPoint& point, History::HistorySet* pSet);

    // The two world points, projected when the projection plane exists;
    // false unless both are set.
    bool GetMeasuredPoints(Math::Point& first, Math::Point& second) const;
};

} // namespace Measurements
} // namespace Vreo
