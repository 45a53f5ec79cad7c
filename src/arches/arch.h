#pragma once

#include "math/matrix.h"
#include "math/point.h"

namespace Vreo {
namespace Arches {

// The arch wire of one jaw, as far as the placement of teeth on the wire
// reads it: its position and its three angles in the model.
class Arch
{
public:
    Arch() = default;
    virtual ~Arch() = default;

    // Identity, translated by the position, then turned about X, Y and Z by
    // the three angles (degrees), each post-multiplied.
    Math::Matrix GetTransform() const
    {
        Math::Matrix transform;
        transform.Translate(position.x, position.y, position.z);
        transform.RotateX(angles.x);
        transform.RotateY(angles.y);
        transform.RotateZ(angles.z);
        return transform;
    }

    Math::Point position; // millimetres
    Math::Point angles;   // degrees about X, Y and Z
};

} // namespace Arches
} // namespace Vreo
