#pragma once

#include "math/point.h"

#include <cstdint>
#include <vector>

namespace Vreo {
namespace Geometry {

struct MeshFace;
struct MeshVertex;

namespace MeshKernels {

// A closed tube of radius r along a smooth curve through the path points:
// cubic Bezier segments between neighbouring points, rings of 18 vertices and
// flat end caps. Vertex 0 is the start cap centre, the last vertex the end
// cap centre, the rings lie between them in order. N rings give 18 N + 2
// vertices and 36 N faces.
constexpr uint32_t kNerveRingVertices = 18;

// Samples of a segment of the length: trunc(length / radius + 0.5), at least
// 1, and at least 2 on a path of exactly two points. A count too large for
// 32 bits gives 0xFFFFFFFF.
uint32_t NerveSegmentSamples(float length, float radius, bool twoPointPath);

// N, the sum of the segments' samples; 0 for fewer than two points and for a
// radius that is not positive and finite (no tube).
uint64_t NerveRingCount(const std::vector<Math::Point>& path, float radius);

// Writes the tube of NerveRingCount rings: positions only (the other vertex
// fields default), smooth faces between the rings, cap faces without flags.
// The arrays must hold 18 N + 2 vertices and 36 N faces; false when a write
// would pass the end of either (nothing is promised about them then).
bool BuildNerveTubeMesh(const std::vector<Math::Point>& path, float radius, MeshVertex* vertices,
                        uint32_t vertexCount, MeshFace* faces, uint32_t faceCount);

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
