#pragma once

#include "scene/attachmentplacement.h"
#include "scene/handleaxes.h"
#include "scene/item3d.h"
#include "scene/moveableowner.h"
#include "math/dragstate.h"
#include "math/matrix.h"
#include "math/moveablestate.h"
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
// Handle manipulation (moveable_handles.cpp, drawing in
// moveable_handles_draw.cpp): three arrows along the sagittal, coronal and
// axial handle axes and three rings about them, around the handle centre C
// (the rotation centre chosen by the centre index; for an item that follows
// the mandible, carried by the mandible's movement matrix). Angles are
// degrees; sines, cosines and arc cosines of the handle code convert with
// 3.1415 / 180, not pi / 180. The movement operations do nothing on a locked
// item (RotateAroundAxis excepted). Given no HistorySet, an operation that
// records collects its records into one undo step of its own.
class Moveable : public Item3D
{
public:
    // The owner is not owned; it may be null (detached items of geometry jobs).
    explicit Moveable(MoveableOwner* owner);
    ~Moveable() override;

    // Both forms return GetMoveableState.
    MoveableState& GetState() override;
    const MoveableState& GetState() const override;

    virtual bool IsTooth() const = 0;

    // ---- Handles (moveable_handles.cpp) ----
    // screen maps model coordinates to the picking coordinates of the view,
    // the space of the pick point; the tests are made in its x and y.

    // The handle bit under the pick point (DragState::Handle) or 0, tested in
    // the order sagittal arrow, sagittal ring, coronal arrow, coronal ring,
    // axial arrow, axial ring; the rings only when rings is set. With Control
    // and Shift held only the small ring (radius 3) is tested: 32 on a hit.
    // A hit on the sagittal ring stores its segment's start angle in the
    // state's pickedRingAngle.
    virtual uint32_t HitTestHandles(const Math::Matrix& screen, const Math::Point& pick, bool rings);
    // The handles of an attachment drag: sagittal arrow, coronal ring (when
    // ring is set), axial arrow; 1, 16, 4 or 0. The keys do not matter.
    virtual uint32_t HitTestAxisHandles(const Math::Matrix& screen, const Math::Point& pick, bool ring);
    // One step of moving the item and its members along the picked arrow by
    // the component of drag (the model-space displacement of this mouse step)
    // along it. The first step hit-tests each item (arrows only), records it
    // and sets dragging. local: the item alone, moved in its parent's frame
    // through the local matrix. Ends with NotifyModified.
    virtual void DragAlongHandle(const Math::Matrix& screen, const Math::Point& pick, const Math::Vector& drag,
                                 bool first, History::HistorySet* pSet, bool local);
    // Moves the item and its members by the vector (rotation centres too);
    // local: the item alone, through its local matrix in the parent's frame.
    // record: each item is recorded first. Without a set: components and
    // objects-repaint notifications; NotifyModified always.
    virtual void Translate(const Math::Vector& vector, bool record, History::HistorySet* pSet, bool local);
    // Turns the item and its members about its rotation centre by Rx(x),
    // Ry(y), Rz(z) in this order (angles in degrees, about the model axes);
    // local: the item alone, its local matrix about its local centre.
    // Without a set: objects-repaint and components; NotifyModified always.
    virtual void RotateByAngles(const Math::Point& angles, bool record, History::HistorySet* pSet, bool local);
    // One step of a rotation drag with the handle that the first step hits
    // (rings included): a ring turns by the change of the ring angle under the
    // pick point, an arrow by the matching component of arrowAngles (degrees).
    // previous is not used. Records each item on the first step. Returns the
    // ring rotation of this step in degrees (0 on the first step and for arrows).
    virtual float DragRotate(const Math::Matrix& screen, const Math::Point& pick, const Math::Point& previous,
                             const Math::Point& arrowAngles, bool first, History::HistorySet* pSet, bool local);
    // DragRotate for the mandible's own model and gingiva: no mandible frame,
    // no local mode, and all three rings turn by +r.
    virtual float DragRotateAboutCentre(const Math::Matrix& screen, const Math::Point& pick,
                                        const Math::Point& previous, const Math::Point& arrowAngles, bool first,
                                        History::HistorySet* pSet);
    // Turns about the axis of the picked ring by the angle (degrees; the
    // mouse wheel). Always records each item; with no ring picked nothing
    // turns. Ignores the lock. Notifies modified, objects repaint, components.
    virtual void RotateAroundAxis(float angle, History::HistorySet* pSet, bool local);
    // Turns the item and its members about the rotation centre by -angle
    // about the x axis of the frame that the inverse of frame maps to model
    // space (its viewing axis for a view matrix). The centres stay.
    virtual void RotateAroundFrameAxis(const Math::Matrix& frame, float angle, bool record,
                                       History::HistorySet* pSet);
    // One step of a rotation drag about that frame axis, by the change of the
    // angle under the pick point. previous is not used.
    virtual void DragRotateAroundFrameAxis(const Math::Matrix& frame, const Math::Point& previous,
                                           const Math::Point& pick, bool first, History::HistorySet* pSet);
    // Scales along the picked arrow by 1 + 0.05 x per millimetre x of drag
    // along it (any other handle: by 2) about the rotation centre; screen and
    // pick are not used. A factor that is not positive, or a result whose axis
    // lengths leave 0.2..5, changes nothing. local: AddAttachmentScale,
    // unrecorded. Ends with NotifyModified.
    virtual void Scale(const Math::Matrix& screen, const Math::Point& pick, const Math::Vector& drag, bool record,
                       History::HistorySet* pSet, bool local);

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
    virtual void SetGeometry(MoveableOwner* owner);
    // False here; a mandible object that is not an independent copy answers true.
    virtual bool FollowsMandible() const;
    // The origin here; an object answers the tip of its long axis.
    virtual Math::Point GetPivotPoint() const;
    // For items that follow the mandible (FollowsMandible): the mandible's
    // movement matrix, and its rotation part that the rotation drags use.
    // Identity here; an object asks its model document.
    virtual Math::Matrix GetMandibleMatrix() const;
    virtual Math::Matrix GetMandibleRotation() const;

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

    // ---- Handle helpers (moveable_handles.cpp) ----

    // HitTestHandles with the state of the Control and Shift keys given.
    uint32_t HitTestHandlesWithKeys(const Math::Matrix& screen, const Math::Point& pick, bool rings,
                                    bool controlAndShift);
    // DragAlongHandle without the mandible frame and the local mode; the
    // rotation centres do not move.
    void MoveAlongHandle(const Math::Matrix& screen, const Math::Point& pick, const Math::Vector& drag, bool first,
                         History::HistorySet* pSet);
    // The local-mode scaling: increments s as Scale computes them for the
    // handle, about the local centre in the parent's frame. Not recorded.
    void AddAttachmentScale(const Math::Vector& s, uint32_t handle);
    // The axis vector of an arrow bit (1 sagittal, 2 coronal, 4 axial); zero otherwise.
    Math::Vector GetHandleAxis(uint32_t handle) const;
    // The signed length of the vector's component along the axis (0 for a zero axis).
    float GetDistanceAlongAxis(const Math::Vector& axis, const Math::Vector& vector) const;
    // The angle (degrees, 0..360) at which the pick ray meets the plane of the
    // picked ring, measured in the axes captured when the drag began; 0 when
    // no ring is picked.
    float GetRingAngle(const Math::Matrix& screen, const Math::Point& pick) const;
    // The same for the ring of the plane spanned by e and f: from f towards e.
    float GetFrameRingAngle(const Math::Matrix& frame, const Math::Point& pick, const Math::Vector& e,
                            const Math::Vector& f) const;
    // The handle centre C (carried by the mandible matrix when the item follows it).
    Math::Point GetHandleCentre() const;

    // ---- Handle drawing (moveable_handles_draw.cpp; OpenGL context current) ----

    // Arrows, rings, the swept sector of a ring drag and the distance and
    // angle readouts, under item matrix x model matrix. Nothing for an item
    // that is hidden or locked, or not movable when movableOnly is set.
    // sectorStyle 1 runs the sector's angles the other way; full adds the
    // coronal arrow and the sagittal and axial rings.
    void DrawHandles(const Math::Matrix& modelMatrix, const Math::Matrix& itemMatrix, bool rings, bool movableOnly,
                     bool ringsOnly, int sectorStyle, bool full);
    // The translation or rotation readout of a drag at the rotation centre.
    void DrawMovementText(const Math::Matrix& modelMatrix, const Math::Matrix& itemMatrix, bool rotation,
                          bool translation);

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

private:
    MoveableOwner* m_moveableOwner; // the same document as m_owner
};

} // namespace Geometry
} // namespace Vreo
