#pragma once

#include "math/point.h"
#include "math/triangleclipping.h"

#include <cstdint>

namespace Vreo {
namespace Layers {

// One cross-section plane standing across a panoramic curve.
struct PanoramicSection
{
    Math::Point across; // unit, in the curve plane, turned by the section angle
    Math::Point up;     // unit normal of the curve plane
    Math::Point centre;
    Math::Point imagePosition;
    int32_t values[4] = {0, 0, 0, 0};
};

// A triangle of an outline with its vertex ids: triangles sharing an edge
// carry the same two ids on it.
using OutlineTriangle = Math::IndexedTriangle;
using VertexIdMap = Math::EdgeVertexMap;

} // namespace Layers
} // namespace Vreo
