#pragma once

#include "math/matrix.h"
#include "math/point.h"

namespace Vreo {
namespace Geometry {

// a * b as a value: b acts first on a point (Matrix::Multiply post-multiplies).
inline Math::Matrix Product(const Math::Matrix& a, const Math::Matrix& b)
{
    Math::Matrix result = a;
    result.Multiply(b);
    return result;
}

// The translation by v.
inline Math::Matrix Translation(const Math::Point& v)
{
    Math::Matrix result;
    result.Translate(v.x, v.y, v.z);
    return result;
}

} // namespace Geometry
} // namespace Vreo
