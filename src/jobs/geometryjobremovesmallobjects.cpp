/*
 * Copies a mesh without its small loose parts. DoThreadJob joins the corners of each face into
 * vertex sets, counts the faces of each set, marks the faces whose set is large enough, renumbers
 * the vertices they use and writes both into a new object. SetParameters has to come first, and
 * the source is only borrowed, so it must outlive the run. The finished object waits in m_result
 * until TakeResult hands it over or the destructor deletes it.
 */
#include "jobs/geometryjobremovesmallobjects.h"

#include "geometry/objects/geometryobject.h"
#include "utils/lowestrootsets.h"
#include "utils/progress.h"

#include <memory>
#include <vector>

namespace Vreo {
namespace Geometry {

GeometryJobRemoveSmallObjects::GeometryJobRemoveSmallObjects(Geometry* jobOwner) : GeometryJob(jobOwner) {}

void GeometryJobRemoveSmallObjects::SetParameters(GeometryObject* source, uint32_t minimumFaceCount)
{
    m_source = source;
    m_minimumFaceCount = static_cast<float>(minimumFaceCount);
    m_optimise = false;
}

void GeometryJobRemoveSmallObjects::SetParameters(GeometryObject* source, uint32_t minimumFaceCount, double a,
                                                  double b)
{
    m_source = source;
    m_minimumFaceCount = static_cast<float>(minimumFaceCount);
    m_optimise = true;
    m_secondOptimisationValue = static_cast<float>(a);
    m_firstOptimisationValue = static_cast<float>(b);
}

GeometryJobRemoveSmallObjects::~GeometryJobRemoveSmallObjects()
{
    delete m_result;
}

GeometryObject* GeometryJobRemoveSmallObjects::TakeResult()
{
    GeometryObject* result = m_result;
    // Cleared so that the destructor does not delete what the caller now owns.
    m_result = nullptr;
    return result;
}

void GeometryJobRemoveSmallObjects::DoThreadJob()
{
    m_result = nullptr;
    if (owner == nullptr || m_source == nullptr) {
        return;
    }
    const GeometryObject& source = *m_source;
    m_progressTotal = m_optimise ? 3 + GeometryObject::kOptimizeTrianglesMaxSteps : 3;
    if (progress != nullptr) {
        progress->Init(0, m_progressTotal);
        progress->SetValue(0);
    }
    Utils::ProgressValueGuard guard(progress, m_progressTotal);
    // A missing array counts as empty, so the loops below do not touch it.
    const uint32_t faceCount = source.faces ? source.faceCount : 0;
    const uint32_t vertexCount = source.vertices ? source.vertexCount : 0;
    std::unique_ptr<GeometryObject> result;
    try {
        // Parts: faces sharing a vertex, numbered in the order of their first face.
        // Vertices joined by the faces that use them.
        Utils::LowestRootSets sets(vertexCount);
        for (uint32_t f = 0; f < faceCount; ++f) {
            const MeshFace& face = source.faces[f];
            // Checked before the corners are used as indices; one bad face ends the job without a
            // result.
            if (!face.CornersBelow(vertexCount)) {
                return;
            }
            sets.Join(face.vertices[0], face.vertices[1]);
            sets.Join(face.vertices[0], face.vertices[2]);
        }
        m_progressValue = 1;
        if (progress != nullptr) {
            progress->SetValue(m_progressValue);
        }
        // Indexed by the vertex that stands for a part, so it needs room for any vertex. Example:
        // faces 0-1-2, 2-3-4 and 5-6-7 form parts of 2 and 1 faces; a minimum of 2 keeps the first
        // part.
        std::vector<uint32_t> partSize(vertexCount, 0);
        for (uint32_t f = 0; f < faceCount; ++f) {
            ++partSize[sets.Find(source.faces[f].vertices[0])];
        }
        m_progressValue = 2;
        if (progress != nullptr) {
            progress->SetValue(m_progressValue);
        }
        std::vector<bool> kept(faceCount);
        // 0xFFFFFFFF marks a vertex no kept face uses, and 0 one that is used but not yet
        // numbered. The numbering loop visits each vertex once, so a real index 0 is not taken for
        // the mark. Example: used vertices 2, 5 and 6 become 0, 1 and 2.
        std::vector<uint32_t> newIndex(vertexCount, 0xFFFFFFFFu);
        uint32_t keptFaces = 0;
        for (uint32_t f = 0; f < faceCount; ++f) {
            kept[f] = static_cast<float>(partSize[sets.Find(source.faces[f].vertices[0])]) >= m_minimumFaceCount;
            if (kept[f]) {
                ++keptFaces;
                for (uint32_t v : source.faces[f].vertices) {
                    newIndex[v] = 0;
                }
            }
        }
        uint32_t keptVertices = 0;
        for (uint32_t v = 0; v < vertexCount; ++v) {
            if (newIndex[v] == 0) {
                newIndex[v] = keptVertices++;
            }
        }
        result = std::make_unique<GeometryObject>(owner, false);
        // When every part is dropped, nothing is created and the result is an object with no
        // faces.
        if ((keptVertices > 0 && !result->CreateVertices(keptVertices)) ||
            (keptFaces > 0 && !result->CreateFaces(keptFaces))) {
            return;
        }
        for (uint32_t v = 0; v < vertexCount; ++v) {
            if (newIndex[v] != 0xFFFFFFFFu) {
                result->vertices[newIndex[v]] = source.vertices[v];
            }
        }
        uint32_t at = 0;
        for (uint32_t f = 0; f < faceCount; ++f) {
            if (kept[f]) {
                // A copy, so that the source keeps its own corner indices.
                MeshFace face = source.faces[f];
                for (uint32_t& v : face.vertices) {
                    v = newIndex[v];
                }
                result->faces[at++] = face;
            }
        }
    } catch (const std::bad_alloc&) {
        return;
    }
    result->GetState() = source.GetState();
    result->SetTypeCode(source.GetTypeCode());
    result->SetSourceTypeCode(source.GetSourceTypeCode());
    if (source.GetReferenceObject() != nullptr) {
        result->SetReferenceObject(source.GetTypeCode(), source.GetReferenceObject());
    }
    result->CalculateNormals();
    result->ResetBoundBox();
    result->CalculateAxes();
    m_progressValue = 3;
    if (progress != nullptr) {
        progress->SetValue(m_progressValue);
    }
    if (m_optimise) {
        result->OptimizeTriangles(m_firstOptimisationValue, m_secondOptimisationValue, progress);
    }
    // Released only here, so a return or a failed allocation above leaves m_result null and frees
    // the half-built object.
    m_result = result.release();
}

} // namespace Geometry
} // namespace Vreo
