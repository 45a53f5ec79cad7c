/*
 * Constructs measurements between two picked points and rebinds their ends to objects. The
 * constructor that takes a point delegates to the one without, then fills in the first point.
 */
#include "measurements/pointtopointmeasurement.h"

namespace Vreo {
namespace Measurements {

PointToPointMeasurement::PointToPointMeasurement(Geometry::Geometry* owner, int32_t projectionMode)
    : Measurement(owner, kTag), m_projectionMode(projectionMode)
{
}

PointToPointMeasurement::PointToPointMeasurement(Geometry::Geometry* owner, const std::wstring& name,
                                                 const Math::GeometryObjectPoint& first, int32_t projectionMode)
    : PointToPointMeasurement(owner, projectionMode)
{
    data.name = name;
    data.points[0] = first;
    data.picked[0] = true;
}

PointToPointMeasurement::~PointToPointMeasurement() = default;

// Coordinates and picked flags stay as they were, so rebinding alone never makes a measurement
// complete.
void PointToPointMeasurement::SetObjects(int32_t firstType, int32_t secondType)
{
    data.points[0].objectType = firstType;
    data.points[0].faceIndex = 0;
    data.points[1].objectType = secondType;
    data.points[1].faceIndex = 0;
}

} // namespace Measurements
} // namespace Vreo
