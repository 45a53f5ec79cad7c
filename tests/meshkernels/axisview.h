#pragma once

// A view for pick tests: a box seen along one axis.

#include "math/box.h"
#include "math/matrix.h"
#include "math/point.h"

namespace MeshFixtures {

// The box seen straight along z (axis 0), y (1) or x (2), fitted to
// 800 x 800 pixels with the margin around it, z from 0 to 1 across it.
inline Vreo::Math::Matrix AxisView(const Vreo::Math::Box& box, int axis, float margin)
{
    const Vreo::Math::Point centre = box.GetCenter();
    const float radius = 0.5f * (box.max - box.min).Length() + margin;
    Vreo::Math::Matrix m;
    m.Translate(400.0f, 400.0f, 0.5f);
    m.Scale(380.0f / radius, 380.0f / radius, 0.5f / radius);
    if (axis == 1)
        m.RotateX(90.0f);
    if (axis == 2)
        m.RotateY(90.0f);
    m.Translate(-centre.x, -centre.y, -centre.z);
    return m;
}

} // namespace MeshFixtures
