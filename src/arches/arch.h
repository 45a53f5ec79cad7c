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
    // The wire's polyline in the arch's frame, before the arch's scale.
    std::vector<Math::Point> points;
};

// The editable values of an arch (everything after its shape list): what
// the study keeps and what one undo step of the arch exchanges.
struct ArchState
{
    // Per-tooth values: 16 per jaw.
    static constexpr int kToothValueCount = 16;

    Math::Point position{0.0f, -20.0f, 0.0f}; // millimetres
    Math::Point angles;                       // degrees about X, Y and Z
    Math::Point scale{1.0f, 1.0f, 1.0f};
    // The position of the current wire shape (-1 none).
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
};

// The arch wire of one jaw (ArchMaxilla, ArchMandible), owned by its model
// document: its wire shapes and the stored parameters of the wire. Editing
// the wire comes with the arches.
class Arch : public ArchState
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

    // The arch's scale factors as a matrix; the wire's polyline is placed by it.
    Math::Matrix GetScaleMatrix() const
    {
        Math::Matrix matrix;
        matrix.Scale(scale.x, scale.y, scale.z);
        return matrix;
    }
    // The current wire shape; null when none.
    const ArchShape* GetCurrentShape() const
    {
        return HasCurrentShape() ? &shapes[static_cast<size_t>(currentShape)] : nullptr;
    }
    // The current shape's polyline placed by the scale matrix; empty without a shape.
    std::vector<Math::Point> GetWirePolyline() const
    {
        std::vector<Math::Point> wire;
        if (const ArchShape* shape = GetCurrentShape()) {
            const Math::Matrix matrix = GetScaleMatrix();
            for (const Math::Point& p : shape->points)
                wire.push_back(p.Transform(matrix));
        }
        return wire;
    }
    // A tooth's frame on the wire from its two points on it: at their middle,
    // x along them, z the wire's own z axis (arch.cpp).
    Math::Matrix GetToothFrame(const Math::Point& first, const Math::Point& second) const;
    // The offset of the wire's centre from half its length (mm).
    float GetOffsetAlongWire() const { return middlePointOffset; }

    // The picked value of the whole wire (HitTest, Drag).
    static constexpr int32_t kWire = 99999;

    // One move of the wire by the view: picked kWire moves the whole wire by
    // the delta (the jaw's tooth spaces come with the tooth layout on the
    // wire); record: the arch's values before the move become one undo step.
    // Defined with the model document it notifies (geometry/archmoves.cpp).
    void Drag(const Math::Matrix& toView, int32_t picked, const Math::Point& delta, bool record);
    // The point under the cursor, kWire for the wire, -1 none. No hit until
    // the wire's drawn shape is built.
    int32_t HitTest(const Math::Point& /*cursor*/, const Math::Matrix& /*view*/) const { return -1; }

    // The wire shapes of the library.
    std::vector<ArchShape> shapes;

    // The wire's begin (the patient's right first molar) and end (the left
    // one): mesial and distal point each, in world coordinates. Taken only
    // while a wire shape is current; the shape computes its clip values
    // from them.
    void SetBeginPoints(const Math::Point& mesial, const Math::Point& distal)
    {
        if (!HasCurrentShape())
            return;
        beginPoints[0] = mesial;
        beginPoints[1] = distal;
        beginPointsSet = true;
    }
    void SetEndPoints(const Math::Point& mesial, const Math::Point& distal)
    {
        if (!HasCurrentShape())
            return;
        endPoints[0] = mesial;
        endPoints[1] = distal;
        endPointsSet = true;
    }
    bool HasCurrentShape() const { return currentShape >= 0 && static_cast<size_t>(currentShape) < shapes.size(); }
    Math::Point beginPoints[2];
    Math::Point endPoints[2];
    bool beginPointsSet = false;
    bool endPointsSet = false;

private:
    Geometry::Geometry* m_owner; // not owned
};

} // namespace Arches
} // namespace Vreo
