#pragma once

#include "math/point.h"

#include <cstdint>
#include <initializer_list>

namespace Vreo {
namespace Geometry {

// The state of a handle drag of a movable item, from its first step to
// Moveable::EndDrag. Angles in degrees, distances in millimetres.
struct DragState
{
    // Handle bits of pickedHandle.
    enum Handle : uint32_t {
        kSagittalArrow = 1,
        kCoronalArrow = 2,
        kAxialArrow = 4,
        kSagittalRing = 8,
        kCoronalRing = 16,
        kAxialRing = 32,
        kAnyArrow = 7,
        kAnyRing = 0x38,
    };

    // The first arrow bit of the handle, in the order 1, 2, 4; 0 for none.
    static uint32_t FirstArrow(uint32_t handle)
    {
        for (uint32_t bit : {kSagittalArrow, kCoronalArrow, kAxialArrow}) {
            if ((handle & bit) != 0)
                return bit;
        }
        return 0;
    }

    bool dragging = false; // a drag step has run since the last EndDrag
    bool rotating = false; // a rotation drag has begun
    float startAngle = 0.0f;   // ring angle at the first step of a rotation drag
    float currentAngle = 0.0f; // ring angle at the latest step (arrows: the dragged component)
    float appliedAngle = 0.0f; // how far the current rotation drag has turned the item
    // Euler angles and translation of the item when the model document began
    // the drag (the document stores them; the movement readout subtracts them).
    Math::Point startRotation;
    Math::Point startTranslation;
    // The hit-test result that started the current drag (Handle bits).
    uint32_t pickedHandle = 0;
    // Distance moved along the picked arrow in the current drag.
    float dragDistance = 0.0f;
};

} // namespace Geometry
} // namespace Vreo
