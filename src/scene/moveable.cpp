// Moveable: construction, matrices, group membership and drag state.
#include "scene/moveable.h"

#include "scene/duplicaterequest.h"

namespace Vreo {
namespace Geometry {

// Both pointers derive from the one argument, so a null owner leaves both null and GetGeometry
// then returns null.
Moveable::Moveable(MoveableOwner* owner)
    : m_owner(owner != nullptr ? owner->GetOwnerDocument() : nullptr), m_moveableOwner(owner)
{
}

Moveable::~Moveable() = default;

// Like the other state accessors here, this ends in the pure virtual GetMoveableState, so it must
// not run during this class's construction or destruction.
MoveableState& Moveable::GetState()
{
    return GetMoveableState();
}

const MoveableState& Moveable::GetState() const
{
    return GetMoveableState();
}

bool Moveable::IsVisible() const
{
    return GetMoveableState().visible;
}

Math::Matrix Moveable::GetTransform() const
{
    const MoveableState& state = GetMoveableState();
    // Multiply post-multiplies, so the scale acts on a point before the movement. With scale 2 and
    // a movement of 5 along x, x = 1 becomes 7; swapping the two calls would give 12.
    Math::Matrix transform;
    transform.Multiply(state.movementMatrix);
    transform.Multiply(state.scaleMatrix);
    return transform;
}

Math::Matrix Moveable::GetParentTransform() const
{
    return Math::Matrix();
}

Math::Point Moveable::GetLocalCentre() const
{
    return Math::Point();
}

void Moveable::OnDragTranslate(const Math::Point&)
{
}

Moveable* Moveable::Duplicate(DuplicateRequest&)
{
    // The request stays untouched: no counter advance and nothing appended to createdItems.
    return nullptr;
}

bool Moveable::IsMovable() const
{
    return GetMoveableState().movable;
}

void Moveable::SetMovable(bool movable)
{
    GetMoveableState().movable = movable;
}

bool Moveable::IsLocked() const
{
    return GetMoveableState().locked;
}

void Moveable::SetGeometry(MoveableOwner* owner)
{
    // Both pointers change together to keep naming the same document; the state record, including
    // the group id, is left as it was.
    m_owner = owner != nullptr ? owner->GetOwnerDocument() : nullptr;
    m_moveableOwner = owner;
}

bool Moveable::FollowsMandible() const
{
    return false;
}

Math::Point Moveable::GetPivotPoint() const
{
    return Math::Point();
}

int32_t Moveable::GetGroupId() const
{
    return GetMoveableState().groupId;
}

void Moveable::ClearGroupId()
{
    // Changes this item's id alone, with no history and no notification.
    GetMoveableState().groupId = MoveableState::kNoGroup;
}

bool Moveable::IsInGroup() const
{
    return GetMoveableState().groupId != MoveableState::kNoGroup;
}

bool Moveable::IsInTopLevelGroup() const
{
    return GetMoveableState().groupId == MoveableState::kTopLevelGroup;
}

Math::Matrix Moveable::GetMatrix() const
{
    return GetMoveableState().movementMatrix;
}

void Moveable::SetMatrix(const Math::Matrix& matrix)
{
    GetMoveableState().movementMatrix = matrix;
}

void Moveable::SetMatrixWithHistory(const Math::Matrix& matrix, History::HistorySet* pSet)
{
    // Must precede the write, since it records the current state; afterwards undo would restore
    // the new matrix.
    RecordHistory(pSet);
    GetMoveableState().movementMatrix = matrix;
}

Math::Matrix Moveable::GetScaleMatrix() const
{
    return GetMoveableState().scaleMatrix;
}

void Moveable::SetScaleMatrix(const Math::Matrix& matrix)
{
    GetMoveableState().scaleMatrix = matrix;
}

void Moveable::EndDrag()
{
    drag.dragging = false;
    drag.rotating = false;
    // 0 means no handle is picked.
    drag.pickedHandle = 0;
}

bool Moveable::IsDragging() const
{
    return drag.dragging || drag.rotating;
}

} // namespace Geometry
} // namespace Vreo
