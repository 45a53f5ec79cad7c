#pragma once

#include "math/pointd.h"

namespace Vreo {
namespace Geometry {

// A vertex of a jaw's mesh as the contour job reads it: position and normal
// in double precision.
struct JawMeshVertex
{
    Math::PointD position;
    Math::PointD normal;
};

} // namespace Geometry
} // namespace Vreo
