#pragma once

#include "math/geometryobjectpoint.h"
#include "measurements/measurement.h"
#include "measurements/pointtopointmeasurementdata.h"

#include <cstdint>
#include <string>

namespace Vreo {
namespace History {
class HistorySet;
}
namespace Measurements {

// The distance between two points picked on a model's objects, measured in
// space (projection mode 0) or in the model's first, second or third
// projection plane (1 to 3). Picking, drawing and the undoable edits come
// with the measurements.
class PointToPointMeasurement : public Measurement
{
public:
    static constexpr int32_t kTag = 1;

    // No point picked.
    PointToPointMeasurement(Geometry::Geometry* owner, int32_t projectionMode);
    // The first point picked.
    PointToPointMeasurement(Geometry::Geometry* owner, const std::wstring& name,
                            const Math::GeometryObjectPoint& first, int32_t projectionMode);
    ~PointToPointMeasurement() override;

    int32_t GetProjectionMode() const { return m_projectionMode; }
    // Unavailable, or both points picked.
    bool IsComplete() const { return data.unavailable || (data.picked[0] && data.picked[1]); }
    bool IsLocked() const { return data.unavailable; }
    void SetVisibleNoHistory(bool visible) override { data.visible = visible; }
    // Binds the two points to the objects of the codes (their face indices
    // cleared); the caller records the undo state first.
    void SetObjects(int32_t firstType, int32_t secondType);
    // The first point not picked yet takes the point; with both picked, the
    // measurement starts again from the first. The data as it was goes into
    // pSet (when given) first. Defined with the undo commands of the model
    // document (geometry/bracketpoints.cpp).
    void SetNextPoint(const Math::GeometryObjectPoint& point, History::HistorySet* pSet);

    PointToPointMeasurementData data;

private:
    int32_t m_projectionMode; // set by the constructor, never stored
};

} // namespace Measurements
} // namespace Vreo
