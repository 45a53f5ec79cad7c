#pragma once

#include "math/point.h"

namespace Vreo {
namespace Math {
struct Matrix;
}
namespace Layers {

// A slice orientation of the volume: a point of the plane, its rotations about
// x, y and z in degrees and three extra angles, of which the plane's dominant
// axis picks one.
struct SlicePlane
{
    Math::Point point0; // not used by the slice computations
    Math::Point centre;
    Math::Point angles;
    Math::Point extraAngles;

    // The rotation of the plane for the directions a and b, which are turned
    // by it in place (normalised); returns out.
    Math::Matrix& GetOrientation(Math::Matrix& out, Math::Point& a, Math::Point& b) const;
    // The turn by the three angles alone (z, then y, then x); returns out.
    Math::Matrix& GetRotation(Math::Matrix& out) const;
};

} // namespace Layers
} // namespace Vreo
