#pragma once

#include "math/point.h"

namespace Vreo {
namespace Geometry {

// Squares of half side size across the segment p-q, at p (atStart) and at q
// moved 0.005 towards p (atEnd), as OpenGL triangles of both windings in the
// current colour; their edges follow the world axis least parallel to the
// segment.
void DrawLineEndMarkers(const Math::Point& p, const Math::Point& q, bool atStart, bool atEnd, float size);

} // namespace Geometry
} // namespace Vreo
