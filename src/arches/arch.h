#pragma once

#include "math/matrix.h"
#include "math/point.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vreo {
namespace Geometry {
class Geometry;
}
namespace Arches {

// One wire form of the wire library.
struct ArchShape
{
    std::wstring name;
};

// The arch wire of one jaw (ArchMaxilla, ArchMandible), owned by its model
// document: its wire shapes and the stored parameters of the wire. Editing
// the wire comes with the arches.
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

    // Per-tooth values: 16 per jaw.
    static constexpr int kToothValueCount = 16;

    Math::Point position{0.0f, -20.0f, 0.0f}; // millimetres
    Math::Point angles;                       // degrees about X, Y and Z
    Math::Point scale{1.0f, 1.0f, 1.0f};
    // The wire shapes of the library and the position of the current one (-1 none).
    std::vector<ArchShape> shapes;
    int32_t currentShape = -1;
    // The shape position a study file gave that the shape list does not hold; kept
    // for the next save while no shape is current.
    uint32_t storedShapePosition = 0;
    bool locked = false;
    float beginClipping = 0.0f;
    float endClipping = 0.0f;
    bool showBolton = false;
    float middlePointOffset = 0.0f;
    // 0 numbers, 1 measurements, 2 nothing.
    uint32_t boltonDisplay = 0;
    // The three wire parameters a model file gives.
    float parameters[3] = {0.0f, 0.0f, 0.0f};
    // Upper arch: tooth indices 0..15, lower arch 16..31, in tooth order.
    float toothValues[kToothValueCount] = {};

private:
    Geometry::Geometry* m_owner; // not owned
};

} // namespace Arches
} // namespace Vreo
