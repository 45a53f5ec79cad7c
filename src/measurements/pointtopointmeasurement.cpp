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

} // namespace Measurements
} // namespace Vreo
