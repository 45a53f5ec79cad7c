#pragma once

#include "math/geometryobjectpoint.h"
#include "math/matrix.h"

#include <cstdint>
#include <vector>

namespace Vreo {
namespace Geometry {
class Geometry;
}
namespace Measurements {

// The settings of the symmetry analysis, snapshot whole by undo.
struct SymetryState
{
    int32_t mandible = 0;    // 0 the upper jaw's pairs, 1 the lower jaw's
    int32_t currentPair = 0; // pair (free mode) or tooth row 0..6
    bool showAll = false;
    bool freeMode = true; // pairs from the picked lists, else from the tooth widths
};

// The distances of one side of one pair: to the mid-sagittal plane (x) and
// to the transverse plane (z) in mm; the tooth's angle to the axis in degrees
// (from the tooth widths only, else 0).
struct SymetryValue
{
    float x = 0.0f;
    float z = 0.0f;
    float angle = 0.0f;
    // False for a tooth whose width is missing or not picked (all 0 then).
    bool measured = true;
};

// The symmetry axis of a model document (two points, a third for the
// transverse line) and, per jaw, the point pairs measured against it. Points
// are kept in their objects' local co-ordinates. Built and deleted with the
// document; every change is an undo step of HistoryCommandSymetry.
class Symetry
{
public:
    static constexpr int kListCount = 3;
    static constexpr int kAxisPoints = 0;
    static constexpr int kUpperPoints = 1;
    static constexpr int kLowerPoints = 2;

    // The owner is not owned.
    explicit Symetry(Geometry::Geometry* owner) : owner(owner) {}

    // A picked point: to the axis until it has three points, then (free mode
    // only) to the selected jaw's pairs when on the right side of the axis.
    // False when refused.
    bool AddPoint(const Math::GeometryObjectPoint& point);
    // The axis becomes the grid's y axis with the x axis as transverse line.
    void AxisFromGrid();
    // Empties the three lists; one undo step.
    void NewAxis();
    // The point under (x, y) in the view's co-ordinates: axis points first,
    // then in free mode the selected jaw's points; -1 none. A hit with
    // recordUndo records the start of its drag.
    int32_t HitTest(float x, float y, const Math::Matrix& view, bool recordUndo);
    // Overwrites the point of that index (the order of HitTest); no undo.
    void SetPoint(int32_t index, const Math::GeometryObjectPoint& point);
    // Fills both sides of every pair; empty without a complete axis.
    void Calculate(std::vector<SymetryValue>& first, std::vector<SymetryValue>& second) const;
    // Draws the axis, the transverse line and the pairs in the current context.
    void Draw() const;

    // With undo; an unchanged value does nothing.
    void SetFreeMode(bool freeMode);
    void SetMaxilla(bool maxilla);
    void SetShowAll(bool showAll);
    void SetCurrentPair(int32_t pair);

    const SymetryState& GetState() const { return state; }
    bool IsFreeMode() const { return state.freeMode; }
    bool IsMandible() const { return state.mandible != 0; }
    bool IsShowAll() const { return state.showAll; }
    int32_t GetCurrentPair() const { return state.currentPair; }
    const std::vector<Math::GeometryObjectPoint>& GetAxisPoints() const { return points[kAxisPoints]; }
    const std::vector<Math::GeometryObjectPoint>& GetUpperPoints() const { return points[kUpperPoints]; }
    const std::vector<Math::GeometryObjectPoint>& GetLowerPoints() const { return points[kLowerPoints]; }

    Geometry::Geometry* owner; // not owned
    SymetryState state;
    // The axis points, the upper jaw's and the lower jaw's points.
    std::vector<Math::GeometryObjectPoint> points[kListCount];

private:
    Math::Point ModelPosition(const Math::GeometryObjectPoint& point) const;
    bool IsObjectVisible(const Math::GeometryObjectPoint& point) const;
    // The selected jaw's list.
    int SelectedList() const { return state.mandible != 0 ? kLowerPoints : kUpperPoints; }
    // Records a state snapshot, sets the field and restarts the picking.
    template <typename Change>
    void ChangeState(Change change);
    void Notify() const;
};

} // namespace Measurements
} // namespace Vreo
