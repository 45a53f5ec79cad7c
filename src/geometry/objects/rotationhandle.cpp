// RotationHandle: construction and the axis hit test.
#include "geometry/objects/rotationhandle.h"

#include "scene/handlegeometry.h"
#include "math/plane.h"

namespace Vreo {
namespace Geometry {

namespace {

// Picking-space distance of the pick point from an axis line (as the item handles).
constexpr double kLineTolerance = 0.03;

using HandleGeometry::Flat;

} // namespace

RotationHandle::RotationHandle() = default;

Math::Point RotationHandle::GetHandleCentre() const
{
    if (matrix == nullptr || centre == nullptr)
        return Math::Point();
    return centre->Transform(*matrix);
}

bool RotationHandle::HitsAxisLine(const Math::Point& axis, const Math::Matrix& screen,
                                  const Math::Point& pick) const
{
    const Math::Point h = GetHandleCentre();
    const Math::Point p = Flat(h, screen);
    const Math::Point q = Flat(h + axis * size, screen);
    const Math::Point k(pick.x, pick.y, 0.0f);

    // The vertical plane through the flattened segment; an axis seen end-on
    // gives a segment of length 0, which nothing can be nearer to.
    Math::Plane plane;
    plane.SetFromPoints(p, q, q + Math::Point(0.0f, 0.0f, 1.0f));
    if (!(plane.GetDistance(k) < kLineTolerance))
        return false;
    const float length = (q - p).Length();
    return (k - p).Length() < length && (k - q).Length() < length;
}

int RotationHandle::PickAxis(const Math::Matrix& screen, const Math::Point& pick) const
{
    if (matrix == nullptr || centre == nullptr)
        return kNoAxis;
    if (HitsAxisLine(sagittalAxis, screen, pick))
        return kSagittalAxis;
    if (HitsAxisLine(coronalAxis, screen, pick))
        return kCoronalAxis;
    if (HitsAxisLine(axialAxis, screen, pick))
        return kAxialAxis;
    return kNoAxis;
}

} // namespace Geometry
} // namespace Vreo
