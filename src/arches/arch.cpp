/*
 * Builds a tooth's frame from its two points on the wire and the z axis of the arch's transform.
 */
#include "arches/arch.h"

namespace Vreo {
namespace Arches {

Arch::~Arch() = default;

Math::Matrix Arch::GetToothFrame(const Math::Point& first, const Math::Point& second) const
{
    const Math::Matrix transform = GetTransform();
    // Subtracting the transformed origin cancels the translation and leaves only the turned z
    // direction.
    const Math::Point up = Math::Unit(Math::Point(0, 0, 1).Transform(transform) - Math::Point().Transform(transform));
    const Math::Point x = Math::Unit(second - first);
    const Math::Point y = Math::Unit(up.Cross(x));
    // Already unit length, as x and y are perpendicular units.
    const Math::Point z = x.Cross(y);
    Math::Matrix rotation;
    rotation.SetRotationFromAxes(y, z);
    rotation.Invert();
    const Math::Point middle = (first + second) * 0.5f;
    Math::Matrix frame;
    frame.Translate(middle.x, middle.y, middle.z);
    frame.Multiply(rotation);
    return frame;
}

} // namespace Arches
} // namespace Vreo
