#pragma once

#include "math/matrix.h"
#include "math/point.h"

#include <cstdint>

namespace Vreo {
namespace Geometry {

// The component of the movement along the drag axis (1 X, 2 Y, 4 Z) as a
// vector; nothing for any other axis.
inline Math::Point DragAxisPart(int32_t axis, const Math::Vector& movement)
{
    switch (axis) {
    case 1:
        return Math::Point(movement.x, 0.0f, 0.0f);
    case 2:
        return Math::Point(0.0f, movement.y, 0.0f);
    case 4:
        return Math::Point(0.0f, 0.0f, movement.z);
    default:
        return Math::Point();
    }
}

// The point taken into the frame, moved along the axis there, and brought back.
inline Math::Point MoveAlongDragAxis(const Math::Point& point, int32_t axis, const Math::Vector& movement,
                                     const Math::Matrix& frame)
{
    Math::Matrix back = frame;
    back.Invert();
    return (point.Transform(back) + DragAxisPart(axis, movement)).Transform(frame);
}

} // namespace Geometry
} // namespace Vreo
