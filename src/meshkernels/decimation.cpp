// Triangle decimation by short-edge collapse and flat-vertex merge.
#include "meshkernels/decimation.h"

#include "math/plane.h"
#include "meshkernels/adjacency.h"
#include "scene/meshface.h"
#include "scene/meshvertex.h"
#include "utils/log.h"
#include "utils/memoryblockpool.h"
#include "utils/vertexconnections.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

namespace Vreo {
namespace Geometry {
namespace MeshKernels {

namespace {

using Math::Point;

constexpr int kPoolBlockSize = 10000000;
// Limit for each of the two phases. With the one step call after them this makes the 21 of
// kDecimationMaxSteps, which must follow a change here.
constexpr int kMaxPasses = 10;
// A pass that removes fewer faces ends its phase.
constexpr uint32_t kMinRemovedPerPass = 50;
constexpr double kDegreesToRadians = 3.1415 / 180.0;
// Start value of the nearest-neighbour search. A neighbour at this distance or farther is not
// found, and the vertex then stays.
constexpr double kNoNeighbour = 99999.0;

void SetFaceBit(uint32_t* bits, uint32_t face)
{
    // Face 70 is bit 6 of word 2: 70 >> 5 = 2 and 70 & 31 = 6.
    bits[face >> 5] |= 1u << (face & 31u);
}

void ClearFaceBit(uint32_t* bits, uint32_t face)
{
    bits[face >> 5] &= ~(1u << (face & 31u));
}

// Position of the corner pair {a, b} as consecutive corners (k, k + 1 mod 3),
// or -1. The third corner is then corner k + 2 mod 3.
int EdgePosition(const MeshFace& face, uint32_t a, uint32_t b)
{
    const uint32_t* c = face.vertices;
    for (int k = 0; k < 3; ++k) {
        const uint32_t p = c[k];
        const uint32_t q = c[(k + 1) % 3];
        // Either direction matches, so the winding of the face does not matter. For corners {5, 8,
        // 2} and the pair {2, 5} the result is 2, and the third corner is c[(2 + 2) % 3] = 8.
        if ((p == a && q == b) || (p == b && q == a))
            return k;
    }
    return -1;
}

Point FaceNormal(const MeshVertex* vertices, const MeshFace& face)
{
    const Point& p0 = vertices[face.vertices[0]].position;
    const Point& p1 = vertices[face.vertices[1]].position;
    const Point& p2 = vertices[face.vertices[2]].position;
    // Points to the side from which the corners run counterclockwise: (0,0,0), (1,0,0), (0,1,0)
    // give (0,0,1).
    Point normal = (p2 - p1).Cross(p0 - p1);
    normal.Normalize();
    return normal;
}

// The third corner of the one live face of owner's list (other than `excluded`)
// that has owner and o as consecutive corners; 0 when there is none. False when
// there are two such faces.
bool LinkVertex(const VertexConnections& list, uint32_t owner, uint32_t o, uint32_t excluded,
                const uint32_t* liveFaces, const MeshFace* faces, uint32_t& third)
{
    bool found = false;
    // 0 means "no face" as well as vertex 0. When the faces beyond both sides are missing, the two
    // zeros compare equal in CanCollapseEdge and the collapse is refused.
    third = 0;
    for (uint32_t i = 0; i < list.count; ++i) {
        const uint32_t f = static_cast<uint32_t>(list.entries[i]);
        // The excluded face is the one on the edge to be collapsed. It holds this side as well and
        // would otherwise be found first or count as a second face.
        if (f == excluded || !FaceBit(liveFaces, f))
            continue;
        const int k = EdgePosition(faces[f], owner, o);
        if (k < 0)
            continue;
        if (found)
            return false;
        found = true;
        third = faces[f].vertices[(k + 2) % 3];
    }
    return true;
}

// The target stays on the vertex's side of every other face's far edge, and
// not closer to it than the clearance.
bool KeepsOrientation(const VertexConnections& list, uint32_t owner, uint32_t f0, uint32_t f1,
                      const uint32_t* liveFaces, const MeshVertex* vertices, const MeshFace* faces, float clearance,
                      const Point& target)
{
    for (uint32_t i = 0; i < list.count; ++i) {
        const uint32_t f = static_cast<uint32_t>(list.entries[i]);
        // f0 and f1 vanish with the collapse, so their shape after it does not matter.
        if (f == f0 || f == f1 || !FaceBit(liveFaces, f))
            continue;
        const MeshFace& face = faces[f];
        const uint32_t* c = face.vertices;
        const int at = c[0] == owner ? 0 : c[1] == owner ? 1 : c[2] == owner ? 2 : -1;
        if (at < 0)
            continue;
        const Point& own = vertices[c[at]].position;
        const Point& a = vertices[c[(at + 1) % 3]].position;
        const Point& b = vertices[c[(at + 2) % 3]].position;
        Math::Plane plane;
        // This plane stands upright on the face along its far edge. It relies on the stored normal
        // being current, which is why Collapse refreshes the normals of the faces it changes.
        plane.SetFromPoints(a, b, b + face.normal);
        // The sign makes distances on the owner's side positive, whichever way the plane faces.
        // With the owner at -2, a target at -0.5 gives 0.5, while one at +0.3 gives -0.3 and is
        // refused as a fold-over.
        const double side = plane.IsOnPositiveSide(own, Math::Plane::kSideTolerance) ? 1.0 : -1.0;
        const double distance = side * plane.GetSignedDistance(target);
        if (distance < -Math::Plane::kSideTolerance || std::fabs(distance) < clearance)
            return false;
    }
    return true;
}

// Working state of one decimation; every array is its own copy.
class Decimator
{
public:
    // Borrows all arrays and frees none of them, so they must outlive the object. Both bit sets
    // need a bit for each face, and the face normals must be set before the first pass.
    Decimator(MeshVertex* vertices, uint32_t vertexCount, MeshFace* faces, uint32_t faceCount,
              VertexConnections* lists, uint32_t* live, uint32_t* touched, float clearance)
        : m_vertices(vertices)
        , m_vertexCount(vertexCount)
        , m_faces(faces)
        , m_faceCount(faceCount)
        , m_lists(lists)
        , m_live(live)
        , m_touched(touched)
        , m_words((static_cast<size_t>(faceCount) + 31) / 32)
        , m_clearance(clearance)
    {
    }

    // To be asked after each pass: once it is true, the pass has stopped early and the working
    // mesh must not be used.
    bool MemoryFailed() const { return m_memoryError; }

    // One pass in face order; returns the number of faces removed. Faces changed by a collapse are
    // marked as touched and not taken up again until the next pass, though a collapse that starts
    // at another face may still change them.
    uint32_t CollapseShortEdges(float maxEdgeLength)
    {
        ClearTouched();
        uint32_t removed = 0;
        for (uint32_t f = 0; f < m_faceCount && !m_memoryError; ++f) {
            if (!FaceBit(m_live, f) || FaceBit(m_touched, f))
                continue;
            const uint32_t* c = m_faces[f].vertices;
            const Point& p0 = m_vertices[c[0]].position;
            const Point& p1 = m_vertices[c[1]].position;
            const Point& p2 = m_vertices[c[2]].position;
            uint32_t kept = c[0];
            uint32_t gone = c[1];
            float shortest = Math::Distance(p0, p1);
            const float d12 = Math::Distance(p1, p2);
            // Strict comparisons, so between equal lengths the earlier edge wins: an equilateral
            // face offers the edge c[0], c[1].
            if (d12 < shortest) {
                shortest = d12;
                kept = c[1];
                gone = c[2];
            }
            const float d20 = Math::Distance(p2, p0);
            if (d20 < shortest) {
                shortest = d20;
                kept = c[2];
                gone = c[0];
            }
            // The negated form also passes over a NaN length.
            if (!(shortest < maxEdgeLength))
                continue;
            const Point target = (m_vertices[kept].position + m_vertices[gone].position) * 0.5f;
            if (CanCollapseEdge(kept, gone, m_lists, m_live, m_vertices, m_faces, m_clearance, target)) {
                // CanCollapseEdge accepts only an edge with exactly two live faces, and both go.
                removed += 2;
                // Must come before Collapse, which computes the new face normals from this
                // position.
                m_vertices[kept].position = target;
                Collapse(kept, gone);
            }
        }
        return removed;
    }

    // One pass in vertex order; returns the number of faces removed. Unlike the short-edge pass it
    // leaves the kept vertex in place, so the surface changes only around the vertex that goes.
    uint32_t MergeFlatVertices(float cosineLimit)
    {
        ClearTouched();
        uint32_t removed = 0;
        for (uint32_t v = 0; v < m_vertexCount && !m_memoryError; ++v) {
            const VertexConnections& list = m_lists[v];
            bool untouched = false;
            Point normal;
            for (uint32_t i = 0; i < list.count; ++i) {
                const uint32_t f = static_cast<uint32_t>(list.entries[i]);
                if (!FaceBit(m_live, f))
                    continue;
                // One untouched live face is enough to take the vertex up. Without any live face,
                // as after a merge, the flag stays false and the vertex is skipped.
                untouched = untouched || !FaceBit(m_touched, f);
                // Unit normals are added, so a small face weighs as much as a large one.
                normal += m_faces[f].normal;
            }
            if (!untouched)
                continue;
            normal.Normalize();
            // Stored even if the vertex then stays, so it reaches the result through the copy in
            // CompactVertices.
            m_vertices[v].normal = normal;

            bool flat = true;
            double best = kNoNeighbour;
            uint32_t nearest = v;
            const Point& p = m_vertices[v].position;
            for (uint32_t i = 0; i < list.count && flat; ++i) {
                const uint32_t f = static_cast<uint32_t>(list.entries[i]);
                if (!FaceBit(m_live, f))
                    continue;
                const MeshFace& face = m_faces[f];
                // Both are unit vectors, so the product is the cosine of their angle, and a
                // smaller cosine means a wider angle. For 5 degrees the limit is about 0.9962; a
                // face tilted by 10 degrees has 0.985 and ends the search.
                if (face.normal.Dot(normal) < cosineLimit) {
                    flat = false;
                    break;
                }
                const uint32_t* c = face.vertices;
                // The two corners other than v, in face order: with v = c[1] they are c[2] and
                // c[0].
                const uint32_t first = c[0] == v ? c[1] : c[1] == v ? c[2] : c[0];
                const uint32_t second = c[0] == v ? c[2] : c[1] == v ? c[0] : c[1];
                for (uint32_t other : {first, second}) {
                    const double d = Math::Distance(p, m_vertices[other].position);
                    if (d < best) {
                        best = d;
                        nearest = other;
                    }
                }
            }
            if (!flat || nearest == v)
                continue;
            // The target is where the kept vertex already stands. For its own faces the check
            // therefore refuses only when one is already thinner than the clearance; the real test
            // is on the faces of v.
            if (CanCollapseEdge(nearest, v, m_lists, m_live, m_vertices, m_faces, m_clearance,
                                m_vertices[nearest].position)) {
                removed += 2;
                Collapse(nearest, v);
            }
        }
        return removed;
    }

private:
    void ClearTouched()
    {
        // Without faces m_touched is null, and memset must not be given a null pointer even for
        // zero bytes.
        if (m_words != 0)
            std::memset(m_touched, 0, m_words * sizeof(uint32_t));
    }

    // Removes the two faces of the edge, moves the removed vertex's faces to
    // the kept vertex and refreshes the kept vertex's face normals.
    void Collapse(uint32_t kept, uint32_t gone)
    {
        VertexConnections& keptList = m_lists[kept];
        VertexConnections& goneList = m_lists[gone];
        // This loop has to run while the faces still name `gone`, since that is how the two faces
        // of the edge are recognised. Once their live bits are cleared, the next loop skips them;
        // otherwise they would end up naming `kept` twice.
        for (uint32_t i = 0; i < keptList.count; ++i) {
            const uint32_t f = static_cast<uint32_t>(keptList.entries[i]);
            if (!FaceBit(m_live, f))
                continue;
            if (EdgePosition(m_faces[f], kept, gone) >= 0)
                ClearFaceBit(m_live, f);
            else
                SetFaceBit(m_touched, f);
        }
        for (uint32_t i = 0; i < goneList.count; ++i) {
            const uint32_t f = static_cast<uint32_t>(goneList.entries[i]);
            if (!FaceBit(m_live, f))
                continue;
            // With kept = 3 and gone = 7, face (7, 9, 1) becomes (3, 9, 1). The corner keeps its
            // place, so the winding stays.
            uint32_t* c = m_faces[f].vertices;
            uint32_t* corner = std::find(c, c + 3, gone);
            if (corner != c + 3)
                *corner = kept;
            SetFaceBit(m_touched, f);
        }
        if (!keptList.AddConnections(goneList, m_live, m_words)) {
            // Logged by the list; the working mesh is now inconsistent and is dropped.
            m_memoryError = true;
            return;
        }
        // Only after its entries have been handed to the kept vertex's list.
        goneList.Release();
        // Runs on the combined list, so it covers the faces that `kept` had before and those taken
        // over. Later checks in the same pass already read these normals.
        for (uint32_t i = 0; i < keptList.count; ++i) {
            const uint32_t f = static_cast<uint32_t>(keptList.entries[i]);
            if (FaceBit(m_live, f))
                m_faces[f].normal = FaceNormal(m_vertices, m_faces[f]);
        }
    }

    MeshVertex* m_vertices;
    uint32_t m_vertexCount;
    MeshFace* m_faces;
    uint32_t m_faceCount;
    // Indexed by vertex. Entries can name faces that are no longer live, so readers test the live
    // bit before using one.
    VertexConnections* m_lists;
    // Bits are cleared here and never set again: a removed face does not come back.
    uint32_t* m_live;
    // Faces changed in the current pass; emptied at the start of each pass.
    uint32_t* m_touched;
    size_t m_words;
    float m_clearance;
    bool m_memoryError = false;
};

template <typename T>
std::unique_ptr<T[]> NewArray(size_t n)
{
    // Null for n = 0 as well as on failure, so callers must look at the count before they take
    // null for an error. Elements of plain types are left uninitialised.
    return std::unique_ptr<T[]>(n == 0 ? nullptr : new (std::nothrow) T[n]);
}

// The live faces, in index order, into the result.
bool CompactFaces(const MeshFace* faces, uint32_t faceCount, const uint32_t* live, DecimatedMesh& result)
{
    // Counted first, so that both arrays get their exact size.
    uint32_t m = 0;
    for (uint32_t f = 0; f < faceCount; ++f)
        m += FaceBit(live, f) ? 1 : 0;
    auto newFaces = NewArray<MeshFace>(m);
    auto sources = NewArray<uint32_t>(m);
    if (m != 0 && (!newFaces || !sources))
        return false;
    uint32_t at = 0;
    for (uint32_t f = 0; f < faceCount; ++f) {
        if (FaceBit(live, f)) {
            newFaces[at] = faces[f];
            // The working faces are never reordered, so f is also the index in the input.
            sources[at] = f;
            ++at;
        }
    }
    Log("Faces before %d and after %d", static_cast<int>(faceCount), static_cast<int>(m));
    // Handed over only when both arrays are filled. The corners still carry the old vertex numbers
    // until CompactVertices replaces them.
    result.faces = std::move(newFaces);
    result.faceCount = m;
    result.sourceFaces = std::move(sources);
    return true;
}

// The vertices that the result faces use, renumbered in ascending order.
bool CompactVertices(const MeshVertex* vertices, uint32_t vertexCount, DecimatedMesh& result)
{
    auto renumber = NewArray<uint32_t>(vertexCount);
    if (vertexCount != 0 && !renumber)
        return false;
    // Cannot clash with a new number, since those stay below vertexCount.
    const uint32_t kUnused = UINT32_MAX;
    std::fill(renumber.get(), renumber.get() + vertexCount, kUnused);
    // First only a mark: 0 stands for "in use" until the next loop puts in the real number. With
    // vertices 1, 3 and 4 of five in use, they become 0, 1 and 2.
    for (uint32_t f = 0; f < result.faceCount; ++f)
        for (uint32_t v : result.faces[f].vertices)
            renumber[v] = 0;
    uint32_t kept = 0;
    for (uint32_t v = 0; v < vertexCount; ++v) {
        if (renumber[v] != kUnused)
            renumber[v] = kept++;
    }
    Log("Vertices before %d and after %d", static_cast<int>(vertexCount), static_cast<int>(kept));
    auto newVertices = NewArray<MeshVertex>(kept);
    if (kept != 0 && !newVertices)
        return false;
    for (uint32_t v = 0; v < vertexCount; ++v) {
        if (renumber[v] != kUnused)
            newVertices[renumber[v]] = vertices[v];
    }
    // Done after the last allocation, so the corners are renumbered only when the new vertices
    // exist to match them.
    for (uint32_t f = 0; f < result.faceCount; ++f)
        for (uint32_t& v : result.faces[f].vertices)
            v = renumber[v];
    result.vertices = std::move(newVertices);
    result.vertexCount = kept;
    return true;
}

} // namespace

bool CanCollapseEdge(uint32_t kept, uint32_t removed, const VertexConnections* lists, const uint32_t* liveFaces,
                     const MeshVertex* vertices, const MeshFace* faces, float clearance, const Point& target)
{
    if (kept == removed)
        return false;
    const VertexConnections& keptList = lists[kept];
    const VertexConnections& goneList = lists[removed];

    // 1. The two faces of the edge.
    uint32_t edgeFaces[2] = {0, 0};
    uint32_t thirds[2] = {0, 0};
    int found = 0;
    for (uint32_t i = 0; i < keptList.count; ++i) {
        const uint32_t f = static_cast<uint32_t>(keptList.entries[i]);
        if (!FaceBit(liveFaces, f))
            continue;
        const int k = EdgePosition(faces[f], kept, removed);
        if (k < 0)
            continue;
        // A third live face on the edge: collapsing it would remove more than the two faces that
        // the callers count.
        if (found == 2)
            return false;
        edgeFaces[found] = f;
        thirds[found] = faces[f].vertices[(k + 2) % 3];
        ++found;
    }
    // A border edge has one live face and is not collapsed.
    if (found < 2)
        return false;

    // 2, 3. Link condition: the collapse must not make two faces identical.
    for (int side = 0; side < 2; ++side) {
        // Example: edge 1-2 with third corner 3. If faces (1, 3, 9) and (2, 3, 9) both exist,
        // merging 2 into 1 would make them the same face; here both values are 9 and the collapse
        // is refused.
        uint32_t beyondKept = 0;
        uint32_t beyondGone = 0;
        if (!LinkVertex(keptList, kept, thirds[side], edgeFaces[side], liveFaces, faces, beyondKept)
            || !LinkVertex(goneList, removed, thirds[side], edgeFaces[side], liveFaces, faces, beyondGone)
            || beyondKept == beyondGone)
            return false;
    }

    // 4. No fold-over, no sliver.
    return KeepsOrientation(keptList, kept, edgeFaces[0], edgeFaces[1], liveFaces, vertices, faces, clearance, target)
        && KeepsOrientation(goneList, removed, edgeFaces[0], edgeFaces[1], liveFaces, vertices, faces, clearance,
                            target);
}

DecimationStatus DecimateTriangles(const MeshVertex* vertices, uint32_t vertexCount, const MeshFace* faces,
                                   uint32_t faceCount, float maxEdgeLength, float maxAngle,
                                   const std::function<void()>& step, DecimatedMesh& result)
{
    result = DecimatedMesh();
    // All corners are checked before any work, because the code after this uses them as indices
    // without a further test.
    for (uint32_t f = 0; f < faceCount; ++f) {
        const uint32_t* c = faces[f].vertices;
        if (c[0] >= vertexCount || c[1] >= vertexCount || c[2] >= vertexCount) {
            result.badFace = f;
            return DecimationStatus::kBadFace;
        }
    }
    const auto callStep = [&step] {
        // Calling an empty std::function throws, hence the test.
        if (step)
            step();
    };

    // Rounded up: 32 faces need one word, 33 need two. The cast keeps the sum from wrapping for
    // counts near 2^32.
    const size_t words = (static_cast<size_t>(faceCount) + 31) / 32;
    auto workVertices = NewArray<MeshVertex>(vertexCount);
    auto workFaces = NewArray<MeshFace>(faceCount);
    auto live = NewArray<uint32_t>(words);
    auto touched = NewArray<uint32_t>(words);
    auto lists = NewArray<VertexConnections>(vertexCount);
    if ((vertexCount != 0 && (!workVertices || !lists)) || (faceCount != 0 && (!workFaces || !live || !touched)))
        return DecimationStatus::kMemoryError;
    std::copy(vertices, vertices + vertexCount, workVertices.get());
    std::copy(faces, faces + faceCount, workFaces.get());

    Utils::MemoryBlockPool pool(kPoolBlockSize);
    for (uint32_t v = 0; v < vertexCount; ++v)
        lists[v].pool = &pool;
    if (!BuildVertexFaceLists(lists.get(), vertexCount, workFaces.get(), faceCount))
        return DecimationStatus::kMemoryError;

    const float clearance = 0.1f * maxEdgeLength;
    // The angle becomes a cosine once, so the flatness test needs just a dot product per face.
    const float cosineLimit = static_cast<float>(std::cos(maxAngle * kDegreesToRadians));
    // The array comes uninitialised. `touched` needs no such fill, as each pass empties it first.
    std::fill(live.get(), live.get() + words, 0u);
    for (uint32_t f = 0; f < faceCount; ++f) {
        SetFaceBit(live.get(), f);
        // Replaces the normals of the input, because the collapse checks need those of the actual
        // corners.
        workFaces[f].normal = FaceNormal(workVertices.get(), workFaces[f]);
    }

    Decimator decimator(workVertices.get(), vertexCount, workFaces.get(), faceCount, lists.get(), live.get(),
                        touched.get(), clearance);
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        const uint32_t removed = decimator.CollapseShortEdges(maxEdgeLength);
        if (decimator.MemoryFailed())
            return DecimationStatus::kMemoryError;
        callStep();
        // Tested after the step call, so the last pass is reported too. Since a collapse counts 2,
        // 25 collapses allow another pass and 24 end the phase.
        if (removed < kMinRemovedPerPass)
            break;
    }
    // Goes on with the same lists and live bits, so it sees the mesh as the first phase left it.
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        const uint32_t removed = decimator.MergeFlatVertices(cosineLimit);
        if (decimator.MemoryFailed())
            return DecimationStatus::kMemoryError;
        callStep();
        if (removed < kMinRemovedPerPass)
            break;
    }

    if (!CompactFaces(workFaces.get(), faceCount, live.get(), result)) {
        result = DecimatedMesh();
        return DecimationStatus::kMemoryError;
    }
    // The faces are in the result by now and renumbering needs only the working vertices, so the
    // rest is freed before the next arrays are allocated.
    lists.reset();
    pool.Release();
    touched.reset();
    workFaces.reset();
    callStep();
    if (!CompactVertices(workVertices.get(), vertexCount, result)) {
        // The faces are already in the result at this point, with old vertex numbers, and have to
        // be dropped to return it empty.
        result = DecimatedMesh();
        return DecimationStatus::kMemoryError;
    }
    return DecimationStatus::kDone;
}

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
