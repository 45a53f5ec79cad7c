#pragma once

#include "math/point.h"

namespace Vreo {
namespace Arches {

// Per jaw: two rows of eight points, one point per tooth of each quadrant
// (row 0 the quadrant of the curve's first tooth index). Copied whole.
struct CurveToothTable
{
    static constexpr int kTeethPerQuadrant = 8;
    Math::Point points[2][kTeethPerQuadrant];
};

} // namespace Arches
} // namespace Vreo
