// Per-vertex concavity from the dihedral angles of the edges.
#include "meshkernels/concavity.h"

#include "math/plane.h"
#include "meshkernels/adjacency.h"
#include "scene/meshface.h"
#include "scene/meshvertex.h"
#include "utils/memoryblockpool.h"
#include "utils/vertexconnections.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

namespace Vreo {
namespace Geometry {
namespace MeshKernels {

namespace {

constexpr int kPoolBlockSize = 10000000;
// With 3.1415 for pi, a half turn comes out as about 180.005 degrees. ComputeConcavity divides by
// the largest magnitude, so the factor cancels out there.
constexpr double kRadiansToDegrees = 180.0 / 3.1415;
constexpr double kPi = 3.141592653589793;
// Faces of this area or less add no angles.
constexpr float kMinFaceArea = 0.01f;

// How many triples carry an edge id, and the faces of the first two.
struct EdgeUses
{
    uint32_t count;
    uint32_t first;
    uint32_t second;
};

template <typename T>
std::unique_ptr<T[]> NewZeroed(size_t n)
{
    // The trailing () zeroes the elements. At least one is asked for, so a null result means that
    // memory ran out, even for n = 0.
    return std::unique_ptr<T[]>(new (std::nothrow) T[n == 0 ? 1 : n]());
}

} // namespace

double ConcavityEdgeAngle(const MeshVertex* vertices, const MeshFace* faces, uint32_t v, uint32_t h, uint32_t f0,
                          uint32_t f1)
{
    const Math::Point& n0 = faces[f0].normal;
    const Math::Point& n1 = faces[f1].normal;
    Math::Plane plane;
    plane.Set(vertices[v].position, n0);
    const uint32_t* c = faces[f1].vertices;
    const uint32_t o = (c[0] != v && c[0] != h) ? c[0] : (c[1] != v && c[1] != h) ? c[1] : c[2];
    const double x = static_cast<double>(n0.x) * n1.x + static_cast<double>(n0.y) * n1.y
        + static_cast<double>(n0.z) * n1.z;
    // Rounding can put the dot product of two unit normals just outside [-1, 1], where acos gives
    // NaN. Perpendicular normals give x = 0 and about 90.003 degrees.
    const double theta = x > 1.0 ? 0.0 : x < -1.0 ? kPi : std::acos(x);
    if (plane.IsOnPositiveSide(vertices[o].position, Math::Plane::kSideTolerance))
        return -theta * kRadiansToDegrees;
    return theta * kRadiansToDegrees;
}

bool ComputeConcavity(const MeshVertex* vertices, uint32_t vertexCount, const MeshFace* faces, uint32_t faceCount,
                      double* values)
{
    Utils::MemoryBlockPool pool(kPoolBlockSize);
    std::unique_ptr<VertexConnections[]> lists(new (std::nothrow) VertexConnections[vertexCount == 0 ? 1 : vertexCount]);
    if (!lists)
        return false;
    for (uint32_t v = 0; v < vertexCount; ++v)
        lists[v].pool = &pool;
    uint32_t edgeCount = 0;
    if (!BuildEdgeIdLists(lists.get(), vertexCount, faces, faceCount, edgeCount))
        return false;
    auto angles = NewZeroed<double>(edgeCount);
    auto uses = NewZeroed<EdgeUses>(edgeCount);
    auto sums = NewZeroed<double>(vertexCount);
    // 32-bit: a vertex may have more than 32767 faces.
    auto counters = NewZeroed<uint32_t>(vertexCount);
    // Checked before the first write to values, so a failure leaves the caller's array as it was.
    if (!angles || !uses || !sums || !counters)
        return false;
    std::fill(values, values + vertexCount, 0.0);

    // Edge angles, once per edge held by exactly two faces: the first and the
    // second triple of its id in the lower vertex's list, in list order.
    for (uint32_t v = 0; v < vertexCount; ++v) {
        const VertexConnections& list = lists[v];
        for (uint32_t i = 0; i + 2 < list.count; i += 3) {
            // Whether an edge has exactly two triples is known only after all lists are read,
            // hence a counting pass before the one that computes angles.
            EdgeUses& edge = uses[static_cast<uint32_t>(list.entries[i + 2])];
            const uint32_t face = static_cast<uint32_t>(list.entries[i + 1]);
            if (edge.count == 0)
                edge.first = face;
            else if (edge.count == 1)
                edge.second = face;
            ++edge.count;
        }
    }
    for (uint32_t v = 0; v < vertexCount; ++v) {
        const VertexConnections& list = lists[v];
        for (uint32_t i = 0; i + 2 < list.count; i += 3) {
            const uint32_t id = static_cast<uint32_t>(list.entries[i + 2]);
            const EdgeUses& edge = uses[id];
            // The match with first lets one of the two triples do the work. Other edges keep the 0
            // from NewZeroed and so count as flat in the means below.
            if (edge.count == 2 && edge.first == static_cast<uint32_t>(list.entries[i + 1]))
                angles[id] = ConcavityEdgeAngle(vertices, faces, v, static_cast<uint32_t>(list.entries[i]), edge.first,
                                                edge.second);
        }
    }
    uses.reset();

    // Per vertex the mean angle of its edges in faces of measurable area.
    for (uint32_t f = 0; f < faceCount; ++f) {
        const MeshFace& face = faces[f];
        if (!face.CornersBelow(vertexCount))
            continue;
        const uint32_t* c = face.vertices;
        const Math::Point& p0 = vertices[c[0]].position;
        const Math::Point& p1 = vertices[c[1]].position;
        const Math::Point& p2 = vertices[c[2]].position;
        const float area = 0.5f * (p0 - p1).Cross(p2 - p1).Length();
        // Written as a negation so that a NaN area is skipped too. Legs of 0.1 and 0.1 give 0.005
        // and add nothing.
        if (!(area > kMinFaceArea))
            continue;
        int e01 = 0;
        int e12 = 0;
        int e20 = 0;
        GetFaceEdgeIds(lists.get(), vertexCount, faces, faceCount, f, e01, e12, e20);
        // A corner gets the two edges that meet in it, hence the 2 in its counter. An edge between
        // two measured faces enters sum and counter twice, so its weight in the mean stays even.
        values[c[0]] += angles[e01] + angles[e20];
        values[c[1]] += angles[e01] + angles[e12];
        values[c[2]] += angles[e12] + angles[e20];
        counters[c[0]] += 2;
        counters[c[1]] += 2;
        counters[c[2]] += 2;
    }
    // GetFaceEdgeIds was the last reader of the lists, so they can go before the smoothing.
    lists.reset();
    pool.Release();
    angles.reset();
    for (uint32_t v = 0; v < vertexCount; ++v) {
        // A vertex with no measured face keeps 0. The counter goes back to 0 because the smoothing
        // reuses it.
        if (counters[v] != 0) {
            values[v] /= counters[v];
            counters[v] = 0;
        }
    }

    // Smoothing with the neighbours' mean, over every face.
    for (uint32_t f = 0; f < faceCount; ++f) {
        const MeshFace& face = faces[f];
        if (!face.CornersBelow(vertexCount))
            continue;
        const uint32_t* c = face.vertices;
        // The sums are kept apart from values, so neighbours are read unsmoothed whatever the face
        // order. A neighbour shared through two faces weighs double.
        sums[c[0]] += values[c[1]] + values[c[2]];
        sums[c[1]] += values[c[0]] + values[c[2]];
        sums[c[2]] += values[c[0]] + values[c[1]];
        counters[c[0]] += 2;
        counters[c[1]] += 2;
        counters[c[2]] += 2;
    }
    double largest = 0.0;
    for (uint32_t v = 0; v < vertexCount; ++v) {
        // The neighbours' mean is added, not averaged in: 90 with a mean of 30 gives 120. The
        // division by largest below takes out the scale.
        if (counters[v] != 0)
            values[v] = sums[v] / counters[v] + values[v];
        largest = std::max(largest, std::fabs(values[v]));
    }

    for (uint32_t v = 0; v < vertexCount; ++v) {
        if (!(largest > 0.0)) {
            // Nothing to measure (no angle anywhere): flat.
            values[v] = kConcavityNeutral;
            continue;
        }
        // Convex values are positive and fall below 0.5. With largest = 100, a value of 100 gives
        // -0.5, clamped to 0, and -10 gives 0.6.
        double value = 0.5 - values[v] / largest;
        value = std::min(1.0, std::max(0.0, value));
        // Concave side only: 0.6 becomes 0.1 x 10 x 0.6 + 0.6 = 1.2, and 1 becomes 6. The added
        // term is 0 at 0.5, so there is no jump.
        if (value > 0.5)
            value = (value - 0.5) * 10.0 * value + value;
        values[v] = value;
    }
    return true;
}

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
