// Meshes built from part of another mesh: a bit set over the faces, or the
// key of working face entries.
#include "meshkernels/facesubset.h"

#include "scene/meshface.h"
#include "scene/meshvertex.h"

namespace Vreo {
namespace Geometry {
namespace MeshKernels {

namespace {

// One pass with wanted true and one with false divide the usable faces between two meshes, with
// faces past the end of the set going to the false one.
bool InFaceSet(const std::vector<bool>& faceSet, uint32_t face, bool wanted)
{
    const bool bit = face < faceSet.size() && faceSet[face];
    return bit == wanted;
}

// Works in two passes, marking and then numbering, so new indices follow the old vertex order
// whatever order the faces come in. Used bytes 1, 0, 1, 1 give new indices 0, 1 and 2 to entries
// 0, 2 and 3.
template <typename Entry>
SubsetSize NumberEntries(const std::vector<MeshFaceEntry>& faces, int32_t key, std::vector<Entry>& vertices,
                         bool usedOnly)
{
    for (Entry& entry : vertices)
        entry.used = usedOnly ? 0 : 1;
    SubsetSize size;
    for (const MeshFaceEntry& entry : faces) {
        if (!IsEntryTaken(entry, key, vertices.size()))
            continue;
        ++size.faces;
        for (uint32_t corner : entry.face.vertices)
            vertices[corner].used = 1;
    }
    // With usedOnly false the used bytes are all 1 here while the new indices are stale, so
    // CopyEntrySubset must not follow an empty result.
    if (size.faces == 0)
        return SubsetSize();
    for (Entry& entry : vertices) {
        if (entry.used != 0)
            entry.newIndex = static_cast<int32_t>(size.vertices++);
    }
    return size;
}

// Applies the same test in the same order as NumberEntries, so it writes exactly size.faces faces,
// provided faces, key and the vertex count have not changed in between.
template <typename Entry>
void CopyEntryFaces(const std::vector<MeshFaceEntry>& faces, int32_t key, const std::vector<Entry>& vertices,
                    MeshFace* outFaces)
{
    uint32_t next = 0;
    for (const MeshFaceEntry& entry : faces) {
        if (!IsEntryTaken(entry, key, vertices.size()))
            continue;
        MeshFace& face = outFaces[next++];
        face = entry.face;
        for (uint32_t& corner : face.vertices)
            corner = static_cast<uint32_t>(vertices[corner].newIndex);
    }
}

} // namespace

// With five vertices and one taken face 4, 1, 3, vertices 1, 3 and 4 become 0, 1 and 2, and
// CopyFaceSet writes the face as 2, 0, 1.
SubsetSize NumberFaceSetVertices(const MeshFace* faces, uint32_t faceCount, uint32_t vertexCount,
                                 const std::vector<bool>& faceSet, bool wanted, std::vector<uint32_t>& vertexMap)
{
    vertexMap.assign(vertexCount, kNotInSubset);
    SubsetSize size;
    // Used vertices are first marked with 0, then numbered in ascending order.
    for (uint32_t f = 0; f < faceCount; ++f) {
        if (!InFaceSet(faceSet, f, wanted) || !faces[f].CornersBelow(vertexCount))
            continue;
        ++size.faces;
        for (uint32_t corner : faces[f].vertices)
            vertexMap[corner] = 0;
    }
    // A new index stays below vertexCount, so it cannot equal kNotInSubset.
    for (uint32_t& index : vertexMap) {
        if (index != kNotInSubset)
            index = size.vertices++;
    }
    return size;
}

// Needs the same faces, counts, set and wanted as the NumberFaceSetVertices call that filled
// vertexMap. Otherwise a corner could map to kNotInSubset or the output arrays could be too small.
void CopyFaceSet(const MeshVertex* vertices, const MeshFace* faces, uint32_t faceCount, uint32_t vertexCount,
                 const std::vector<bool>& faceSet, bool wanted, const std::vector<uint32_t>& vertexMap,
                 MeshVertex* outVertices, MeshFace* outFaces)
{
    uint32_t next = 0;
    for (uint32_t f = 0; f < faceCount; ++f) {
        if (!InFaceSet(faceSet, f, wanted) || !faces[f].CornersBelow(vertexCount))
            continue;
        MeshFace& face = outFaces[next++];
        face = faces[f];
        for (uint32_t& corner : face.vertices)
            corner = vertexMap[corner];
    }
    for (uint32_t v = 0; v < vertexCount; ++v) {
        if (vertexMap[v] != kNotInSubset)
            outVertices[vertexMap[v]] = vertices[v];
    }
}

// The numbering and the copying both choose faces through this test, which keeps their counts
// equal. It also makes the corners usable as indices into the vertex array.
bool IsEntryTaken(const MeshFaceEntry& entry, int32_t key, size_t vertexCount)
{
    return entry.removed == 0 && entry.key == key && entry.face.CornersBelow(vertexCount);
}

SubsetSize NumberEntryVertices(const std::vector<MeshFaceEntry>& faces, int32_t key,
                               std::vector<MeshVertexEntry>& vertices, bool usedOnly)
{
    return NumberEntries(faces, key, vertices, usedOnly);
}

SubsetSize NumberEntryVertices(const std::vector<MeshFaceEntry>& faces, int32_t key,
                               std::vector<MeshVertexEntryD>& vertices, bool usedOnly)
{
    return NumberEntries(faces, key, vertices, usedOnly);
}

void CopyEntrySubset(const std::vector<MeshFaceEntry>& faces, int32_t key, const std::vector<MeshVertexEntry>& vertices,
                     MeshVertex* outVertices, MeshFace* outFaces)
{
    CopyEntryFaces(faces, key, vertices, outFaces);
    // Goes by the used bytes, not by the faces, so after numbering with usedOnly false it also
    // copies vertices that no taken face uses.
    for (const MeshVertexEntry& entry : vertices) {
        if (entry.used != 0)
            outVertices[entry.newIndex] = entry.vertex;
    }
}

void CopyEntrySubset(const std::vector<MeshFaceEntry>& faces, int32_t key,
                     const std::vector<MeshVertexEntryD>& vertices, MeshVertex* outVertices, MeshFace* outFaces)
{
    CopyEntryFaces(faces, key, vertices, outFaces);
    for (const MeshVertexEntryD& entry : vertices) {
        if (entry.used == 0)
            continue;
        // Entries that differ only in double precision may round to the same position; they still
        // stay separate vertices, as the indices are already fixed.
        MeshVertex vertex;
        vertex.position =
            Math::Point(static_cast<float>(entry.x), static_cast<float>(entry.y), static_cast<float>(entry.z));
        outVertices[entry.newIndex] = vertex;
    }
}

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
