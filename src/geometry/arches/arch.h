#pragma once

#include "math/matrix.h"
#include "math/point.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Vreo {
namespace Geometry {
class Geometry;
}
namespace History {
class HistorySet;
}
namespace Measurements {
class Measurement;
}
namespace Arches {

class Arch;

// Tooth index -> the two wire points between which the tooth lies (model
// coordinates); the first is the one farther along the wire from its first point.
using ToothPositionMap = std::map<int32_t, std::pair<Math::Point, Math::Point>>;

// One wire form of the wire library: a polyline in the wire's own
// coordinates (its Z is the wire's up direction).
struct ArchShape
{
    std::vector<Math::Point> points;
    int32_t wireId = 0;
    std::wstring name;

    std::wstring GetName() const { return name; }
    // The length under the arch's scale only; 0 without an arch.
    float GetLength(const Arch* arch) const;
    // The wire as a square tube of the width under the arch's transform (lit;
    // the colour is the caller's).
    void Draw(const Arch& arch, float width) const;
    // Squares of half-side 2 across the wire at both clipping points.
    void DrawClipMarkers(const Arch& arch) const;
    // The clipping from the wire's first (last) point to the foot of p on the
    // wire, set without an undo step; nothing when p lies beyond both ends.
    void FitBeginClipping(Arch& arch, const Math::Point& p, const Math::Point& q) const;
    void FitEndClipping(Arch& arch, const Math::Point& p, const Math::Point& q) const;

    // The lit variant of DrawLineEndMarkers.
    static void DrawEndMarker(const Math::Point& p, const Math::Point& q, bool atStart, bool atEnd, float size);
    static void DrawCap(const Math::Point& c1, const Math::Point& c2, const Math::Point& c3, const Math::Point& c4);
};

// The editable values of an arch (everything after its shape list): what
// the study keeps and what one undo step of the arch exchanges.
struct ArchState
{
    // Per-tooth values: 16 per jaw.
    static constexpr int kToothValueCount = 16;

    Math::Point position{0.0f, -20.0f, 0.0f}; // millimetres
    Math::Point rotation;                     // degrees about X, Y and Z
    Math::Point scale{1.0f, 1.0f, 1.0f};
    // The position of the current wire shape in the shape list (-1 none).
    int32_t currentShape = -1;
    // The shape position a study file gave that the shape list does not hold; kept
    // for the next save while no shape is current.
    uint32_t storedShapePosition = 0;
    bool locked = false;
    float beginClipping = 0.0f;
    float endClipping = 0.0f;
    bool showBolton = false;
    float middlePointOffset = 0.0f;
    // Label of a laid-out tooth: 0 its number, 1 its width, 2 nothing.
    uint32_t boltonMode = 0;
    // The three wire parameters a model file gives.
    float parameters[3] = {0.0f, 0.0f, 0.0f};
    // The space before each tooth of the jaw, by tooth index modulo 16.
    float toothSpaces[kToothValueCount] = {};
};

// A point of a polyline and the distance already travelled from it along
// the segment that starts there.
struct PolylineCursor
{
    const Math::Point* point = nullptr;
    float carry = 0.0f;
};

// The point `distance` (plus the carry) further along the polyline; the
// cursor stays at the segment's start and keeps the carry. (0, 0, 0) once
// the cursor reaches end.
Math::Point AdvanceAlongPolyline(PolylineCursor& cursor, const Math::Point* end, float distance);
// The same towards the polyline's start: the cursor points one past the
// current point, first is the polyline's first point.
Math::Point AdvanceAlongPolylineBackward(PolylineCursor& cursor, const Math::Point* first, float distance);

// Squares of half-side size across the segment p-q at p and/or at q (the
// one at q moved 0.005 towards p), unlit, both windings.
void DrawLineEndMarkers(const Math::Point& p, const Math::Point& q, bool atStart, bool atEnd, float size);

// The arch wire of one jaw (ArchMaxilla, ArchMandible), owned by its model
// document: its wire shapes, their placement, and the jaw's teeth laid out
// along the current one.
class Arch : public ArchState
{
public:
    // The owner is not owned; may be null (no notifications).
    explicit Arch(Geometry::Geometry* owner = nullptr) : m_owner(owner) {}
    // Virtual: the document deletes its arches through this base.
    virtual ~Arch();

    Arch(const Arch&) = delete;
    Arch& operator=(const Arch&) = delete;

    Geometry::Geometry* GetOwner() const { return m_owner; }

    // The picked value of the whole wire (HitTest, Drag).
    static constexpr int32_t kWire = 99999;

    // Translate, rotate about X, Y, Z (degrees), scale; each post-multiplied.
    Math::Matrix GetTransform() const
    {
        Math::Matrix transform = GetRigidTransform();
        transform.Scale(scale.x, scale.y, scale.z);
        return transform;
    }
    Math::Matrix GetRigidTransform() const
    {
        Math::Matrix transform;
        transform.Translate(position.x, position.y, position.z);
        transform.RotateX(rotation.x);
        transform.RotateY(rotation.y);
        transform.RotateZ(rotation.z);
        return transform;
    }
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
    bool HasCurrentShape() const { return currentShape >= 0 && static_cast<size_t>(currentShape) < shapes.size(); }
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
    // The offset of the wire's centre from half its length (mm).
    float GetOffsetAlongWire() const { return middlePointOffset; }

    // The wire id of the current shape; -1 without one.
    int32_t GetCurrentWireId() const;
    // The current shape's length under the scale; 0 without one.
    float GetWireLength() const;
    // A tooth's frame on the wire between two layout points.
    Math::Matrix GetToothFrame(const Math::Point& first, const Math::Point& second) const;

    // ---- The jaw's teeth ----
    // The layout of the jaw's teeth on the current wire.
    virtual ToothPositionMap GetToothPositions() const = 0;
    // From index on (the next after index), the first tooth of its quadrant
    // that counts as measured; index is left at the tooth found.
    virtual Measurements::Measurement* FindFirstMeasuredTooth(int32_t& index) const = 0;
    virtual Measurements::Measurement* FindNextMeasuredTooth(int32_t& index) const = 0;
    virtual float GetTotalToothWidth() const = 0;
    // set given: one undo record of the arch goes into it first. No notification.
    virtual void SetToothSpace(int32_t index, float value, History::HistorySet* set) = 0;
    virtual float GetToothSpace(int32_t index) const = 0;

    // The wire (tube and clip markers) in the current GL colour.
    virtual void Draw() const;
    // kWire, a tooth index, or -1 under the view point (x, y).
    virtual int32_t HitTest(float x, float y, const Math::Matrix& toView) const;
    int32_t HitTest(const Math::Point& cursor, const Math::Matrix& toView) const
    {
        return HitTest(cursor.x, cursor.y, toView);
    }
    // kWire moves the whole wire by delta (defined with the model document it
    // notifies, geometry/geometry_arches_moves.cpp); the jaw arches change a tooth's space.
    virtual void Drag(const Math::Matrix& toView, int32_t picked, const Math::Point& delta, bool record);

    // The teeth on the current wire from the start point (the wire's
    // midpoint moved by middlePointOffset): forwardStart's quadrant towards
    // the wire's last point, backwardStart's towards its first point. Called
    // back at each tooth placed (index, start, end; return true to stop).
    ToothPositionMap PlaceTeethOnWire(
        int32_t forwardStart, int32_t backwardStart,
        const std::function<bool(int32_t, const Math::Point&, const Math::Point&)>& placed = nullptr) const;

    // ---- Setters: each notifies the owner (objects repaint, components, modified) ----
    // Unchanged values return at once; otherwise one undo step.
    void SetLocked(bool value);
    void SetShowBolton(bool value);
    void SetBoltonMode(int32_t value);
    // One undo step only when record.
    void SetBeginClipping(float value, bool record);
    void SetEndClipping(float value, bool record);
    void SetMiddlePointOffset(float value, bool record);
    void SetPosition(const Math::Point& value, bool record);
    void SetRotation(const Math::Point& value, bool record);
    void SetScale(const Math::Point& value, bool record);
    // The first shape with the wire id becomes current (also when it is):
    // its undo record goes into set, else its own step with the collision
    // refresh and the notifications. Nothing for an unknown id.
    void SelectShapeById(int32_t wireId, History::HistorySet* set);
    // The wire's ends fitted to points derived from the teeth.
    void FitBeginToPoint(const Math::Point& p, const Math::Point& q);
    void FitEndToPoint(const Math::Point& p, const Math::Point& q);

    // Text at a 3D point, through the owner (inverting what lies behind).
    void DrawLabel(const Math::Point& position, const wchar_t* text, int rgb) const;

    // The wire shapes of the library.
    std::vector<ArchShape> shapes;

    // The wire's begin (the patient's right first molar) and end (the left
    // one): mesial and distal point each, in world coordinates. Taken only
    // while a wire shape is current.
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
    Math::Point beginPoints[2];
    Math::Point endPoints[2];
    bool beginPointsSet = false;
    bool endPointsSet = false;

protected:
    // One undo record of the arch's values as its own step.
    void RecordStep();
    // Objects repaint, components changed, modified.
    void NotifyOwner();
    // Collision refresh, then NotifyOwner.
    void RefreshAndNotify();
    // A tooth's space grows or shrinks by the length of delta: the jaw's
    // drag of a laid-out tooth.
    void DragToothSpace(int32_t picked, const Math::Point& delta, bool record, int32_t forwardStart,
                        int32_t backwardStart);

private:
    Geometry::Geometry* m_owner; // not owned
};

} // namespace Arches
} // namespace Vreo
