#pragma once

#include "math/color.h"
#include "math/dragstate.h"
#include "math/matrix.h"
#include "math/point.h"

#include <cstdint>

namespace Vreo {
namespace Geometry {

// The placement state of a movable item. Undo commands, duplication and the
// study file copy it whole; the state records of objects and groups extend it.
// Plain values only, so a copy is a copy of every field.
struct MoveableState
{
    // Group id of the item itself (not of a group's own id).
    static constexpr int32_t kNoGroup = -1;
    static constexpr int32_t kTopLevelGroup = -6;

    // kNoGroup: in no group; kTopLevelGroup: in the reserved top-level group,
    // which listings treat like no group; else the id of the holding group.
    int32_t groupId = kNoGroup;
    // Places the item in the model.
    Math::Matrix movementMatrix;
    // The handle axes as captured at the start of the latest rotation drag.
    Math::Point sagittalAxis;
    Math::Point axialAxis;
    Math::Point coronalAxis;
    // The points the item rotates about; centreIndex chooses one.
    Math::Point rotationCentres[2];
    Math::Point referencePoint;
    // Placement relative to the item it sits on (an attachment on its tooth:
    // its attachment frame). Local-mode handle operations change this matrix.
    Math::Matrix localMatrix;
    // Applied after the movement matrix.
    Math::Matrix scaleMatrix;
    // Total distance moved along each arrow by handle drags, in millimetres.
    float sagittalDistance = 0.0f;
    float axialDistance = 0.0f;
    float coronalDistance = 0.0f;
    int32_t centreIndex = 0; // 0 or 1
    // Degrees: start of the ring segment found by the last hit on the sagittal ring.
    int32_t pickedRingAngle = 0;
    bool visible = true;
    Math::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    // Whether the model's indirect matrix (articulator motion) applies to the item.
    bool followsIndirectMatrix = true;
    // Blocks every movement operation.
    bool locked = false;
    // Whether the item may be picked for manipulation and its handles shown.
    bool movable = true;

    MoveableState() = default;

    // Overwrites the movement matrix of a detached record.
    void SetMatrix(const Math::Matrix& matrix) { movementMatrix = matrix; }
    // The rotation centre that centreIndex selects (index 1 for any non-zero value).
    Math::Point& GetCurrentRotationCentre() { return rotationCentres[centreIndex == 0 ? 0 : 1]; }
    const Math::Point& GetCurrentRotationCentre() const { return rotationCentres[centreIndex == 0 ? 0 : 1]; }
    // The distance total of one arrow (a single DragState arrow bit); null for any other value.
    float* GetArrowDistance(uint32_t arrow)
    {
        return const_cast<float*>(static_cast<const MoveableState*>(this)->GetArrowDistance(arrow));
    }
    const float* GetArrowDistance(uint32_t arrow) const
    {
        switch (arrow) {
        case DragState::kSagittalArrow:
            return &sagittalDistance;
        case DragState::kCoronalArrow:
            return &coronalDistance;
        case DragState::kAxialArrow:
            return &axialDistance;
        default:
            return nullptr;
        }
    }
};

} // namespace Geometry
} // namespace Vreo
