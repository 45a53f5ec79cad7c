// Connected parts of a mesh: the faces reachable from one face through
// shared corner vertices.
#include "meshkernels/meshsplit.h"

#include "scene/meshface.h"

#include <new>

namespace Vreo {
namespace Geometry {
namespace MeshKernels {

// Leaves out-of-range corners unlisted instead of failing, so a true result doesn't mean that
// every corner was valid.
bool VertexFaceIndex::Build(const MeshFace* faces, uint32_t faceCount, uint32_t vertexCount)
{
    m_offsets.clear();
    m_faces.clear();
    try {
        // Counting sort by vertex: counts, prefix sums, then the faces in order.
        m_offsets.assign(static_cast<size_t>(vertexCount) + 1, 0);
        for (uint32_t f = 0; f < faceCount; ++f) {
            for (uint32_t corner : faces[f].vertices) {
                // The fill pass below repeats this test; the two must agree, or the slots counted
                // here would not match the faces written.
                if (corner < vertexCount)
                    ++m_offsets[corner + 1];
            }
        }
        // Faces (0,1,2) and (2,1,3) over 4 vertices turn 0,1,2,2,1 into 0,1,3,5,6, so vertex 1
        // owns slots 1 and 2.
        for (size_t v = 1; v < m_offsets.size(); ++v)
            m_offsets[v] += m_offsets[v - 1];
        m_faces.resize(m_offsets.back());
        // Write cursors are a copy because m_offsets must keep the starts that Begin and End read.
        std::vector<size_t> next(m_offsets.begin(), m_offsets.end() - 1);
        for (uint32_t f = 0; f < faceCount; ++f) {
            for (uint32_t corner : faces[f].vertices) {
                if (corner < vertexCount)
                    m_faces[next[corner]++] = f;
            }
        }
    } catch (const std::bad_alloc&) {
        m_offsets = std::vector<size_t>();
        m_faces = std::vector<uint32_t>();
        return false;
    }
    return true;
}

// The index must come from these same faces: its entries subscript marks and faces unchecked.
MarkResult MarkConnectedFaces(const VertexFaceIndex& index, const MeshFace* faces, uint32_t faceCount,
                              uint32_t startFace, std::vector<bool>& marks)
{
    // This return leaves marks as the caller passed it, while a memory failure empties it.
    if (startFace >= faceCount)
        return MarkResult::kBadStartFace;
    const uint32_t vertexCount = index.GetVertexCount();
    try {
        marks.assign(faceCount, false);
        // Breadth first: every face enters the queue once, when it is marked.
        std::vector<uint32_t> queue;
        queue.reserve(faceCount);
        marks[startFace] = true;
        queue.push_back(startFace);
        for (size_t head = 0; head < queue.size(); ++head) {
            for (uint32_t corner : faces[queue[head]].vertices) {
                // Such a corner has no list, and Begin would read past the offsets.
                if (corner >= vertexCount)
                    continue;
                for (size_t i = index.Begin(corner); i < index.End(corner); ++i) {
                    const uint32_t other = index.Faces()[i];
                    if (!marks[other]) {
                        marks[other] = true;
                        queue.push_back(other);
                    }
                }
            }
        }
    } catch (const std::bad_alloc&) {
        marks = std::vector<bool>();
        return MarkResult::kMemoryError;
    }
    return MarkResult::kMarked;
}

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
