#pragma once

#include "math/matrix.h"
#include "math/point.h"

namespace Vreo {
namespace Geometry {
class Geometry;
}
namespace Arches {

// The arch wire of one jaw (ArchMaxilla, ArchMandible), owned by its model
// document, as far as the placement of teeth on the wire reads it: its
// position and its three angles in the model. The wire shapes, parameters
// and editing come with the arches.
class Arch
{
public:
    // The owner is not owned; may be null.
    explicit Arch(Geometry::Geometry* owner = nullptr) : m_owner(owner) {}
    // Virtual: the document deletes its arches through this base.
    virtual ~Arch();

    Arch(const Arch&) = delete;
    Arch& operator=(const Arch&) = delete;

    Geometry::Geometry* GetOwner() const { return m_owner; }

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

private:
    Geometry::Geometry* m_owner; // not owned
};

} // namespace Arches
} // namespace Vreo
