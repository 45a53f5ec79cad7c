// GeometryObject: per-vertex adjacency lists, triangle decimation, the edge
// check and concavity. The algorithms are in meshkernels/.
#include "geometry/objects/geometryobject.h"

#include "meshkernels/adjacency.h"
#include "meshkernels/concavity.h"
#include "meshkernels/decimation.h"
#include "meshkernels/edgecheck.h"
#include "utils/log.h"
#include "utils/progress.h"
#include "utils/vertexconnections.h"

#include <QDebug>
#include <QString>

#include <new>
#include <utility>

namespace Vreo {
namespace Geometry {

// ---- Adjacency lists ----

bool GeometryObject::BuildVertexFaceLists(VertexConnections* lists) const
{
    // Each list builder here passes a count of 0 for a missing array, so a stale vertexCount or
    // faceCount never leads to reads through a null pointer.
    return MeshKernels::BuildVertexFaceLists(lists, vertices ? vertexCount : 0, faces.get(), faces ? faceCount : 0);
}

bool GeometryObject::BuildVertexNeighbourLists(VertexConnections* lists) const
{
    return MeshKernels::BuildVertexNeighbourLists(lists, vertices ? vertexCount : 0, faces.get(),
                                                  faces ? faceCount : 0);
}

bool GeometryObject::BuildEdgeFaceLists(VertexConnections* lists, bool directed) const
{
    return MeshKernels::BuildEdgeFaceLists(lists, vertices ? vertexCount : 0, faces.get(), faces ? faceCount : 0,
                                           directed);
}

bool GeometryObject::BuildEdgeIdLists(VertexConnections* lists, uint32_t& edgeCount) const
{
    return MeshKernels::BuildEdgeIdLists(lists, vertices ? vertexCount : 0, faces.get(), faces ? faceCount : 0,
                                         edgeCount);
}

void GeometryObject::GetFaceEdgeIds(const VertexConnections* lists, uint32_t face, int& e01, int& e12,
                                    int& e20) const
{
    MeshKernels::GetFaceEdgeIds(lists, vertices ? vertexCount : 0, faces.get(), faces ? faceCount : 0, face, e01,
                                e12, e20);
}

// ---- Decimation ----

bool GeometryObject::CanCollapseEdge(uint32_t kept, uint32_t removed, const VertexConnections* lists,
                                     const uint32_t* liveFaces, const Math::Point& target) const
{
    // Only the vertex array and the two indices are checked here; lists, liveFaces and the faces
    // are passed on as they are, so the caller must supply them.
    if (vertices == nullptr || kept >= vertexCount || removed >= vertexCount)
        return false;
    // The clearance comes from the last OptimizeTriangles call on this object, so the answer for
    // the same edge can change after a call with another edge length.
    return MeshKernels::CanCollapseEdge(kept, removed, lists, liveFaces, vertices.get(), faces.get(),
                                        m_collapseClearance, target);
}

// Decimates into a separate result, carries the texture coordinates over, then swaps everything in
// and refreshes what depended on the old numbering. When it returns false, the vertex, face and
// texture arrays are as before, though m_collapseClearance has already changed.
bool GeometryObject::OptimizeTriangles(float maxEdgeLength, float maxAngle, Utils::Progress* progress)
{
    // The wrapper takes care of a null progress, so the code that calls step need not test for it.
    const auto step = [progress] {
        if (progress != nullptr)
            progress->Step();
    };
    // A tenth of the longest allowed edge: a limit of 2.0 gives a clearance of 0.2.
    m_collapseClearance = 0.1f * maxEdgeLength;

    // Everything is made aside; the object's arrays are only read until the
    // result is complete.
    MeshKernels::DecimatedMesh result;
    const MeshKernels::DecimationStatus status =
        MeshKernels::DecimateTriangles(vertices.get(), vertices ? vertexCount : 0, faces.get(),
                                       faces ? faceCount : 0, maxEdgeLength, maxAngle, step, result);
    if (status == MeshKernels::DecimationStatus::kBadFace) {
        Log("GeometryObject::OptimizeTriangles face %u refers to a missing vertex", result.badFace);
        return false;
    }
    if (status != MeshKernels::DecimationStatus::kDone) {
        Log("GeometryObject::OptimizeTriangles Memory error");
        return false;
    }
    // Per-face texture coordinates follow their faces.
    std::unique_ptr<MeshTextureCoordinates[]> uv;
    // faceCount is still the old count here, so this asks for exactly one texture entry per old
    // face. If the counts differ or no face is left, the texture coordinates are dropped.
    const bool keepTexture = HasTextureCoordinates() && textureCoordinateCount == faceCount && result.faceCount != 0;
    if (keepTexture) {
        uv.reset(new (std::nothrow) MeshTextureCoordinates[result.faceCount]);
        if (!uv) {
            Log("GeometryObject::OptimizeTriangles Memory error");
            return false;
        }
        // sourceFaces names the old face behind each new one. If new face 0 came from old face 7,
        // it takes the old entry 7. This has to run before the old texture array is replaced
        // below.
        for (uint32_t f = 0; f < result.faceCount; ++f)
            uv[f] = textureCoordinates[result.sourceFaces[f]];
    }

    // Nothing that can fail is left between here and the last count, so arrays and counts change
    // together. Any new step that can fail belongs above this line.
    vertices = std::move(result.vertices);
    vertexCount = result.vertexCount;
    faces = std::move(result.faces);
    faceCount = result.faceCount;
    textureCoordinates = std::move(uv);
    // faceCount is already the new count, which is the size uv was allocated with. Without kept
    // texture uv is null, and the count has to be 0 to match.
    textureCoordinateCount = keepTexture ? faceCount : 0;
    // Per-vertex data of the old numbering.
    ClearVertexWeights();
    m_meshBuilt = false;
    // The cell tree names the old faces; the next CalculateBoundBox rebuilds it.
    m_boundBoxCellsBuilt = false;
    RefreshMesh();
    // The result is ignored on purpose of the flow: bad edges left by the decimation are recorded
    // and logged, but the call still returns true.
    CheckMeshEdges(false);
    step();
    return true;
}

// ---- Edge check ----

bool GeometryObject::CheckMeshEdges(bool logEach)
{
    std::vector<MeshKernels::EdgeCounter> bad;
    if (!MeshKernels::FindBadEdges(faces.get(), faces ? faceCount : 0, bad)) {
        Log("GeometryObject::CheckMeshEdges memory error");
        return false;
    }
    if (bad.empty())
        return true;
    try {
        // Room is made before the loop, so a lack of memory leaves m_badEdges as it was rather
        // than half extended.
        m_badEdges.reserve(m_badEdges.size() + bad.size());
    } catch (const std::bad_alloc&) {
        Log("GeometryObject::CheckMeshEdges memory error");
        return false;
    }
    for (const MeshKernels::EdgeCounter& edge : bad) {
        if (logEach)
            Log("edge %d - %d counter: %d", static_cast<int>(edge.first), static_cast<int>(edge.second),
                static_cast<int>(edge.counter));
        m_badEdges.emplace_back(edge.first, edge.second);
    }
    const int count = static_cast<int>(bad.size());
    QMessageLogger().debug().noquote().nospace()
        << "Bad edges in: " << QString::fromStdWString(m_state.name) << " count: " << count;
    Log("Bad edges %d", count);
    return false;
}

// Reports edges that the kernel returns as flipped and leaves m_badEdges alone. With count given,
// the two kinds of false can be told apart: 0 means the check ran out of memory, and a larger
// number is how many edges were found.
bool GeometryObject::CheckEdgeOrientation(bool logEach, uint32_t* count) const
{
    std::vector<MeshKernels::EdgeCounter> bad;
    std::vector<MeshKernels::EdgeCounter> flipped;
    // Cleared first, so a failed check does not leave the caller's old number standing.
    if (count != nullptr)
        *count = 0;
    // The call also fills bad, but only flipped decides the result here.
    if (!MeshKernels::FindBadEdges(faces.get(), faces ? faceCount : 0, bad, &flipped)) {
        Log("GeometryObject::CheckEdgeOrientation memory error");
        return false;
    }
    if (count != nullptr)
        *count = static_cast<uint32_t>(flipped.size());
    if (flipped.empty())
        return true;
    if (logEach) {
        for (const MeshKernels::EdgeCounter& edge : flipped)
            Log("edge %d - %d walked twice", static_cast<int>(edge.first), static_cast<int>(edge.second));
    }
    Log("Badly oriented edges %d", static_cast<int>(flipped.size()));
    return false;
}

// ---- Concavity ----

bool GeometryObject::ShowConcavity()
{
    if (GetConcavity() != nullptr)
        return true;
    ClearConcavity();
    const uint32_t n = vertices ? vertexCount : 0;
    // An empty mesh still gets one slot, so m_concavity is not null and GetConcavity can report a
    // finished result for 0 vertices.
    std::unique_ptr<double[]> values(new (std::nothrow) double[n == 0 ? 1 : n]);
    if (!values || !MeshKernels::ComputeConcavity(vertices.get(), n, faces.get(), faces ? faceCount : 0,
                                                  values.get())) {
        Log("GeometryObject::ShowConcavity memory error");
        return false;
    }
    // The alpha channel carries the value shifted down by 0.5, so 0.75 is stored as 0.25 and 0.5
    // as 0. This runs only after the calculation has succeeded, so a failure leaves the colours
    // alone.
    for (uint32_t v = 0; v < n; ++v)
        vertices[v].color.a = static_cast<float>(values[v] - 0.5);
    // The unshifted doubles are kept, so GetConcavity returns 0.75 where the colour holds 0.25.
    m_concavity = std::move(values);
    m_concavityVertexCount = n;
    m_colorsDirty = true;
    return true;
}

// The array stays owned by the object and is valid until ClearConcavity or a new calculation. Only
// the number of vertices is compared, so code that moves vertices without changing their number
// has to call ClearConcavity itself.
const double* GeometryObject::GetConcavity() const
{
    // The count guards against a vertex array replaced behind the object's back.
    if (m_concavity == nullptr || m_concavityVertexCount != (vertices ? vertexCount : 0))
        return nullptr;
    return m_concavity.get();
}

void GeometryObject::ClearConcavity()
{
    // Only the stored values go; the alpha written by ShowConcavity stays in the vertices.
    m_concavity.reset();
    m_concavityVertexCount = 0;
}

} // namespace Geometry
} // namespace Vreo
