// Occlusion distances and collisions between two meshes placed in the world.
#include "geometry/meshkernels/occlusion.h"

#include "geometry/meshface.h"
#include "geometry/meshkernels/meshcollision.h"
#include "geometry/meshvertex.h"
#include "math/box.h"
#include "math/matrix.h"

#include <cmath>
#include <vector>

namespace Vreo {
namespace Geometry {
namespace MeshKernels {

namespace {

// A cosine: a normal counts as facing when it lies within about 45 degrees of the line between the
// two vertices.
constexpr float kFacing = 0.7f;

// The colour channels r, g, b carry the world position here, so they must be filled before any
// function below runs. Only color.a is written in this code, which keeps the positions intact.
Math::Point WorldOf(const MeshVertex& v)
{
    return Math::Point(v.color.r, v.color.g, v.color.b);
}

// A zero vector stays zero; its dot products are then 0, which counts as not facing.
void Normalise(Math::Point& p)
{
    const float l = p.Length();
    if (l > 0.0f)
        p = p / l;
}

float Dot(const Math::Point& a, const Math::Point& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Whether the cells may hold a pair: a's box grown by the reach.
bool MayReach(const ColoredMesh& a, const Math::Box& cellA, const ColoredMesh& b, const Math::Box& cellB)
{
    // Inflate changes the box, so it works on a copy and the cell in the mesh's tree keeps its
    // size.
    Math::Box grown(cellA.min, cellA.max, 0);
    grown.Inflate(kOcclusionReach);
    return grown.Intersects(a.matrix, cellB, b.matrix);
}

// Compares each listed vertex of one leaf with each of the other and keeps the smallest signed
// distance per vertex in color.a.
void CompareLeaves(const ColoredMesh& a, const Math::Box& cellA, bool updateA, const ColoredMesh& b,
                   const Math::Box& cellB, bool updateB)
{
    for (int i : cellA.vertices) {
        if (i < 0 || static_cast<uint32_t>(i) >= a.vertexCount)
            continue;
        MeshVertex& vi = a.vertices[i];
        const Math::Point pi = WorldOf(vi);
        // Transforms the tip of the normal and subtracts the world position, which cancels the
        // translation. This needs r, g, b to hold the position placed by the same matrix.
        Math::Point nA = (vi.position + vi.normal).Transform(a.matrix) - pi;
        Normalise(nA);
        for (int j : cellB.vertices) {
            if (j < 0 || static_cast<uint32_t>(j) >= b.vertexCount)
                continue;
            MeshVertex& vj = b.vertices[j];
            const Math::Point pj = WorldOf(vj);
            Math::Point q = pj - pi;
            const float l = q.Length();
            // Written as a negation so that a NaN length is skipped too.
            if (!(l < kOcclusionReach))
                continue;
            // The subtraction is the other way round than for nA, so s is b's normal reversed.
            // With pi at the origin, nA = (0, 0, 1), pj = (0, 0, 0.1) and b's normal (0, 0, -1),
            // both s and q become (0, 0, 1), both tests pass and the distance is -0.1.
            Math::Point s = pj - (vj.position + vj.normal).Transform(b.matrix);
            Normalise(s);
            Normalise(q);
            const bool facesA = Dot(nA, q) > kFacing;
            const bool facesB = Dot(s, q) > kFacing;
            // A pair counts only when both normals agree: both facing gives -l, neither gives l,
            // and a mixed pair gives nothing.
            if (facesA != facesB)
                continue;
            const float distance = facesA ? -l : l;
            // Alpha only falls, so it must start above the distances to be recorded. A vertex
            // listed in several cells does no harm.
            if (updateA && distance < vi.color.a)
                vi.color.a = distance;
            if (updateB && distance < vj.color.a)
                vj.color.a = distance;
        }
    }
}

// False means the face or one of its corners is out of range, and the caller must not use the
// corners.
bool WorldCorners(const ColoredMesh& mesh, int face, Math::Point (&corners)[3])
{
    if (face < 0 || static_cast<uint32_t>(face) >= mesh.faceCount)
        return false;
    const MeshFace& f = mesh.faces[face];
    if (!f.CornersBelow(mesh.vertexCount))
        return false;
    for (int k = 0; k < 3; ++k)
        corners[k] = WorldOf(mesh.vertices[f.vertices[k]]);
    return true;
}

} // namespace

// Spreads eight control colours over 256 entries, 37 entries to a segment, each segment in five
// flat steps. Entry 18 has s = 0 and f = 0.486, so q = 0.4 and the full table's blue is 0.6. Entry
// 255 has s = 6, so s + 1 stays within the eight rows.
OcclusionColorTable BuildOcclusionColorTable(bool contactOnly)
{
    static const float full[8][3] = {
        {0.0f, 0.0f, 1.0f},           {0.0f, 0.0f, 0.0f},      {0.9137255f, 0.2666667f, 0.0352941f},
        {0.9686275f, 0.6392157f, 0.0f}, {1.0f, 0.9176471f, 0.0f}, {1.0f, 1.0f, 0.2862745f},
        {1.0f, 1.0f, 0.6980392f},     {1.0f, 1.0f, 1.0f},
    };
    static const float contact[8][3] = {
        {0.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f},
        {1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f},
    };
    const float(*control)[3] = contactOnly ? contact : full;
    OcclusionColorTable table;
    for (int i = 0; i < 256; ++i) {
        const int s = i / 37;
        const double f = i / 37.0 - s;
        const double q = std::trunc(f * 5.0) * 0.2;
        float* channels[3] = {table.red, table.green, table.blue};
        for (int c = 0; c < 3; ++c)
            channels[c][i] = static_cast<float>(control[s][c] + (control[s + 1][c] - control[s][c]) * q);
    }
    return table;
}

// Band 0 is for negative distances, 1 to 7 end at the bounds below, and 8 takes the rest. A
// distance of 0.5 fails 0.2 and 0.4 and returns 3.
int OcclusionBand(float distance)
{
    if (distance < 0.0f)
        return 0;
    // Compared with the float bounds, so 0.2 and 1.4 fall into their upper band.
    static const float bounds[7] = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.2f, 1.4f};
    int band = 1;
    for (float bound : bounds) {
        if (distance < bound)
            return band;
        ++band;
    }
    return 8;
}

Math::Color OcclusionColor(const OcclusionColorTable& table, float distance)
{
    if (distance >= 1.2f)
        return Math::Color(1.0f, 1.0f, 1.0f, distance);
    if (distance < -0.2f)
        return Math::Color(0.0f, 0.0f, 1.0f, distance);
    // Maps -0.2 to 1.2 onto entries 0 to 255, as 1.4 * 182.142857 = 255; distance 0 gives 36.4, so
    // entry 36. The clamp catches rounding at the ends.
    int entry = static_cast<int>((distance + 0.2) * 182.14285714285717);
    entry = entry < 0 ? 0 : (entry > 255 ? 255 : entry);
    return Math::Color(table.red[entry], table.green[entry], table.blue[entry], distance);
}

// Walks both trees at once, splitting cells of a down to a leaf and then those of b, and prunes
// each pair by MayReach. The results gather in color.a, which the caller must preset.
void OcclusionDistances(const ColoredMesh& a, const Math::Box& cellA, bool updateA, const ColoredMesh& b,
                        const Math::Box& cellB, bool updateB)
{
    if (!updateA && !updateB)
        return;
    if (a.vertices == nullptr || b.vertices == nullptr || !MayReach(a, cellA, b, cellB))
        return;
    if (!cellA.cells.empty()) {
        for (const Math::Box& child : cellA.cells)
            OcclusionDistances(a, child, updateA, b, cellB, updateB);
        return;
    }
    if (!cellB.cells.empty()) {
        for (const Math::Box& child : cellB.cells)
            OcclusionDistances(a, cellA, updateA, b, child, updateB);
        return;
    }
    // A leaf without faces is skipped even if it lists vertices.
    if (cellA.faces.empty() || cellB.faces.empty())
        return;
    CompareLeaves(a, cellA, updateA, b, cellB, updateB);
}

// Same descent as OcclusionDistances, but the boxes are placed by their own matrices while the
// triangles come from r, g, b. Both must describe one placement, or pruning would drop real hits.
// The caller owns seen and triangles, and both carry on from call to call.
void MarkCollidingTriangles(const ColoredMesh& a, const Math::Box& cellA, const Math::Matrix& boxMatrixA,
                            const ColoredMesh& b, const Math::Box& cellB, const Math::Matrix& boxMatrixB,
                            std::unordered_set<uint64_t>& seen, int32_t& triangles)
{
    if (a.vertices == nullptr || b.vertices == nullptr || a.faces == nullptr || b.faces == nullptr)
        return;
    if (!cellA.Intersects(boxMatrixA, cellB, boxMatrixB))
        return;
    if (!cellA.cells.empty()) {
        for (const Math::Box& child : cellA.cells)
            MarkCollidingTriangles(a, child, boxMatrixA, b, cellB, boxMatrixB, seen, triangles);
        return;
    }
    if (!cellB.cells.empty()) {
        for (const Math::Box& child : cellB.cells)
            MarkCollidingTriangles(a, cellA, boxMatrixA, b, child, boxMatrixB, seen, triangles);
        return;
    }
    for (int fa : cellA.faces) {
        Math::Point ca[3];
        if (!WorldCorners(a, fa, ca))
            continue;
        for (int fb : cellB.faces) {
            Math::Point cb[3];
            if (!WorldCorners(b, fb, cb) || !TrianglesIntersect(ca, cb))
                continue;
            // A face listed in several cells is one face.
            const uint64_t key = (static_cast<uint64_t>(static_cast<uint32_t>(fa)) << 32) | static_cast<uint32_t>(fb);
            // Faces 1 and 2 give key 4294967298, while 2 and 1 give 8589934593, so the order of
            // the meshes matters.
            if (!seen.insert(key).second)
                continue;
            // Counts two per intersecting pair, not distinct faces: one face that meets three
            // others adds 6.
            triangles += 2;
            for (int k = 0; k < 3; ++k) {
                // Overwrites alpha whatever it held, even a negative distance.
                a.vertices[a.faces[fa].vertices[k]].color.a = 0.0f;
                b.vertices[b.faces[fb].vertices[k]].color.a = 0.0f;
            }
        }
    }
}

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
