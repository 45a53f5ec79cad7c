// Plane cross section and the longest border loop of a mesh object.
#include "geometry/objects/geometryobject.h"

#include "meshkernels/facesubset.h"
#include "meshkernels/planecutfiller.h"
#include "utils/log.h"

#include <algorithm>
#include <new>

namespace Vreo {
namespace Geometry {

namespace {

// The working arrays of the cut keep their memory from one cut to the next.
std::vector<MeshVertexEntry>& CutVertices()
{
    // One array serves all objects, so each cut overwrites the data of the one before. Two cuts
    // must not overlap, and nothing may keep a reference to these entries after its own cut.
    static std::vector<MeshVertexEntry> vertices;
    return vertices;
}

std::vector<MeshFaceEntry>& CutFaces()
{
    static std::vector<MeshFaceEntry> faces;
    return faces;
}

} // namespace

// Splits the faces into the shared working arrays, then builds one object for each side of the
// plane. On success exactly two objects are appended, the positive side first, even when the plane
// misses and one of them is empty. On failure output keeps its contents and the halves made so far
// are deleted.
bool GeometryObject::CreateCrossSection(const Math::Matrix& first, const Math::Matrix& second, PlaneCutFiller* filler,
                                        std::vector<GeometryObject*>& output)
{
    if (filler == nullptr) {
        Log("GeometryObject::CreateCrossSection no filler");
        return false;
    }
    // A position is moved by the object's transform, then by first, then by second.
    Math::Matrix toPlane;
    toPlane.Multiply(second);
    toPlane.Multiply(first);
    toPlane.Multiply(GetTransform());

    std::vector<MeshVertexEntry>& workVertices = CutVertices();
    std::vector<MeshFaceEntry>& workFaces = CutFaces();
    // A missing array counts as zero entries, whatever the stored count says.
    const uint32_t vertexTotal = vertices != nullptr ? vertexCount : 0;
    const uint32_t faceTotal = faces != nullptr ? faceCount : 0;
    if (!MeshKernels::SplitByPlane(vertices.get(), vertexTotal, faces.get(), faceTotal, toPlane, *filler, workVertices,
                                   workFaces))
        return false;

    GeometryObject* halves[2] = {nullptr, nullptr};
    // This order fixes the order in output and the number in the memory error message, where 1 is
    // the positive side and 2 the negative.
    const int32_t keys[2] = {PlaneCutFiller::kPositiveKey, PlaneCutFiller::kNegativeKey};
    // The halves are taken by reference so that the array itself is set to null; deleting a half
    // that was never made does nothing.
    const auto dropHalves = [&halves]() {
        for (GeometryObject*& half : halves) {
            delete half;
            half = nullptr;
        }
    };
    for (int k = 0; k < 2; ++k) {
        const int32_t key = keys[k];
        const size_t count = workVertices.size();
        // Both sides share one face array and are told apart by key. The result picks how the half
        // is made, and also tells a side that is really empty from one that failed.
        const bool anyFace = std::any_of(workFaces.begin(), workFaces.end(), [key, count](const MeshFaceEntry& e) {
            return MeshKernels::IsEntryTaken(e, key, count);
        });
        try {
            if (anyFace) {
                halves[k] = CreateFromFaceEntries(workFaces, workVertices, key, m_state, m_vertexPairs, m_owner, true);
            } else {
                halves[k] = new GeometryObject(m_owner, false);
                halves[k]->m_state = m_state;
            }
            // A side with faces that gives no object ran out of memory; an
            // empty stand-in would pass for a plane that missed.
            if (halves[k] != nullptr) {
                GeometryObject* half = halves[k];
                // The half refers to this object, not to the object that this one was copied from.
                if (IsReferenceCopy())
                    half->SetReferenceObject(m_typeCode, this);
                half->SetTypeCode(m_typeCode);
                if (!anyFace) {
                    half->CalculateNormals();
                    half->ResetBoundBox();
                }
            }
        } catch (const std::bad_alloc&) {
            // The half may already exist when a later step throws, for instance while the state is
            // copied, so it has to be deleted here.
            delete halves[k];
            halves[k] = nullptr;
        }
        if (halves[k] == nullptr) {
            Log("GeometryObject::CreateCrossSection memory error (%d)", k + 1);
            dropHalves();
            return false;
        }
    }
    try {
        // With room for both made first, the two push_back calls cannot fail, so output gains both
        // halves or neither. A list of 3 needs room for 5 here.
        output.reserve(output.size() + 2);
    } catch (const std::bad_alloc&) {
        Log("GeometryObject::CreateCrossSection memory error (3)");
        dropHalves();
        return false;
    }
    output.push_back(halves[0]);
    output.push_back(halves[1]);
    return true;
}

// The indices are checked against the array passed in, not the object's own vertices. A bad index
// and a lack of memory both give -1, so callers must test for it before using the result as an
// index.
int32_t GeometryObject::GetEdgePlanePoint(MeshKernels::EdgePointCache& cache, const Math::Plane& plane,
                                          std::vector<MeshVertexEntry>& vertices, uint32_t a, uint32_t b)
{
    if (a >= vertices.size() || b >= vertices.size()) {
        Log("GeometryObject::GetEdgePlanePoint vertex outside the array (%u, %u)", a, b);
        return -1;
    }
    try {
        return MeshKernels::EdgePlanePoint(cache, plane, vertices, a, b);
    } catch (const std::bad_alloc&) {
        Log("GeometryObject::GetEdgePlanePoint memory error");
        return -1;
    }
}

bool GeometryObject::FindLongestBorderLoop(std::vector<MeshKernels::BorderEdge>& loop) const
{
    if (faces == nullptr) {
        // The loop is emptied so that a caller reusing the vector does not take an earlier result
        // for this one.
        loop.clear();
        return false;
    }
    return MeshKernels::FindLongestBorderLoop(vertexCount, faces.get(), faceCount, loop);
}

} // namespace Geometry
} // namespace Vreo
