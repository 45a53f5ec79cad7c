#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Vreo {
namespace Geometry {

struct MeshFace;

namespace MeshKernels {

// The faces of every vertex, in one array: vertex v's faces are
// Faces()[Begin(v)] .. Faces()[End(v) - 1], in ascending face order; a face
// whose vertex repeats is listed twice. Corners at or beyond the vertex count
// are left out.
class VertexFaceIndex
{
public:
    // False (and empty) when the memory cannot be had.
    bool Build(const MeshFace* faces, uint32_t faceCount, uint32_t vertexCount);

    uint32_t GetVertexCount() const { return m_offsets.empty() ? 0 : static_cast<uint32_t>(m_offsets.size() - 1); }
    size_t Begin(uint32_t vertex) const { return m_offsets[vertex]; }
    size_t End(uint32_t vertex) const { return m_offsets[vertex + 1]; }
    const uint32_t* Faces() const { return m_faces.data(); }

private:
    std::vector<size_t> m_offsets; // vertex count + 1 entries
    std::vector<uint32_t> m_faces;
};

enum class MarkResult {
    kMarked,
    kBadStartFace, // the start face is not below the face count
    kMemoryError,
};

// Marks the start face and every face connected to it through shared corner
// vertices (one common corner is enough). marks gets one entry per face.
// Linear in the size of the index; the walk order does not change the result.
MarkResult MarkConnectedFaces(const VertexFaceIndex& index, const MeshFace* faces, uint32_t faceCount,
                              uint32_t startFace, std::vector<bool>& marks);

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
