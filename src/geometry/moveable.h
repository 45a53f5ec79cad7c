#pragma once

#include "geometry/attachmentplacement.h"
#include "geometry/dragstate.h"
#include "geometry/handleaxes.h"
#include "geometry/item3d.h"
#include "geometry/moveablestate.h"
#include "math/matrix.h"
#include "math/point.h"

#include <cstdint>

namespace Vreo {
namespace History {
class HistorySet;
}
namespace Geometry {

class Geometry;
struct DuplicateRequest;

// An Item3D that can be placed in the scene: movement and scale matrices,
// rotation centres, handle axes, colour, visibility, locking and membership in
// a group, all kept in the subclass's MoveableState.
//
// Editing convention: an operation given a HistorySet records into it and
// leaves notifying to the caller; given null, the change is its own undo step
// and the operation notifies at the end.
//
// The handle operations (hit tests, drags along arrows and rings, translate,
// rotate by angles or about an axis, scaling) come with the handle
// manipulation code; their slots sit between IsTooth and CalculateAxes.
class Moveable : public Item3D
{
public:
    // The owner is not owned; it may be null (detached items of geometry jobs).
    explicit Moveable(Geometry* owner);
    ~Moveable() override;

    // Both forms return GetMoveableState.
    MoveableState& GetState() override;
    const MoveableState& GetState() const override;

    virtual bool IsTooth() const = 0;
    // Recomputes the three handle axes (length 20 mm).
    virtual void CalculateAxes() = 0;
    virtual MoveableState& GetMoveableState() = 0;
    virtual const MoveableState& GetMoveableState() const = 0;
    // The state's visible flag.
    virtual bool IsVisible() const;
    // Shows or hides the item and, for a group, every member, recording each
    // item reached. Nothing happens when the value equals IsVisible. Without
    // a set: one undo step, then modified, objects-repaint and components
    // notifications.
    virtual void SetVisible(bool visible, History::HistorySet* pSet);
    // Identity x movement matrix x scale matrix.
    virtual Math::Matrix GetTransform() const;
    // Identity here; an object answers the transform of its reference object.
    virtual Math::Matrix GetParentTransform() const;
    // The origin here; an object answers its bound-box centre.
    virtual Math::Point GetLocalCentre() const;
    // Called with each translation of a drag; does nothing here.
    virtual void OnDragTranslate(const Math::Point& vector);
    // A copy of the item made with the request (see DuplicateRequest); null
    // here and on failure.
    virtual Moveable* Duplicate(DuplicateRequest& request);
    virtual bool IsMovable() const;
    // Stores the movable flag; no history, no notification.
    virtual void SetMovable(bool movable);
    virtual bool IsLocked() const;
    // Locks or unlocks the item and every member as one undo step (also when
    // nothing changes), then queues the components and objects-repaint updates.
    virtual void SetLockedForAll(bool locked);
    virtual void SetGeometry(Geometry* owner);
    // False here; a mandible object that is not an independent copy answers true.
    virtual bool FollowsMandible() const;
    // The origin here; an object answers the tip of its long axis.
    virtual Math::Point GetPivotPoint() const;

    Geometry* GetGeometry() const { return m_owner; }

    // Group membership, through the state's group id.
    int32_t GetGroupId() const;
    void ClearGroupId();
    // True for any id but -1 (also for the top level, -6).
    bool IsInGroup() const;
    bool IsInTopLevelGroup() const;

    // The movement matrix; SetMatrix writes it without history or notification.
    Math::Matrix GetMatrix() const;
    void SetMatrix(const Math::Matrix& matrix);
    // Records the item (RecordHistory with pSet), then writes the matrix.
    void SetMatrixWithHistory(const Math::Matrix& matrix, History::HistorySet* pSet);
    Math::Matrix GetScaleMatrix() const;
    // No history, no notification.
    void SetScaleMatrix(const Math::Matrix& matrix);

    // Ends a drag: clears dragging, rotating and the picked handle.
    void EndDrag();
    bool IsDragging() const;

    // Drag state, handle axes and the subclasses' placement data; the model
    // document and the handle code read and write them directly.
    DragState drag;
    HandleAxes axes;
    // Degrees; shown by the movement readout for turns about the long axis.
    float longAxisAngle = 0.0f;
    AttachmentPlacement placement;

protected:
    Geometry* m_owner; // not owned
};

} // namespace Geometry
} // namespace Vreo
