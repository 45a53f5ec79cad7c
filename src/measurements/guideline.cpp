/*
 * Sets up a guide line with its first point filled in and the second left at its default.
 */
#include "measurements/guideline.h"

namespace Vreo {
namespace Measurements {

GuideLine::GuideLine() = default;

GuideLine::GuideLine(Geometry::Geometry* owner, const std::wstring& name, const Math::GeometryObjectPoint& first)
    : owner(owner)
{
    data.name = name;
    // Both slots must exist before points[0] is assigned.
    data.points.assign(2, Math::GeometryObjectPoint());
    data.points[0] = first;
    data.pointSet = {true, false};
}

GuideLine::~GuideLine() = default;

} // namespace Measurements
} // namespace Vreo
