#pragma once

#include "math/point.h"

namespace Vreo {
namespace Utils {

// out = a x b with each coordinate replaced by its absolute value.
inline Math::Point& AbsCross(Math::Point& out, const Math::Point& a, const Math::Point& b)
{
    out.SetCross(a, b);
    out.Abs();
    return out;
}

// Negates x and z in place: a turn of 180 degrees about the y axis.
inline Math::Point& MirrorXZ(Math::Point& p)
{
    p.x = -p.x;
    p.z = -p.z;
    return p;
}

} // namespace Utils
} // namespace Vreo
