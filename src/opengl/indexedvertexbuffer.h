#pragma once

#include <cstdint>
#include <vector>

namespace Vreo {
namespace OpenGL {

// Triangles drawn with glDrawElements: per-vertex arrays (positions and
// normals of 3 floats, colours of 4) and three 32-bit indices a triangle.
// The owner allocates, writes the arrays and indices, uploads and draws.
// With buffer objects the data goes to GL and the client copies are freed;
// without them the copies stay and are drawn from client memory. All GL
// work needs a current context.
class IndexedVertexBuffer
{
public:
    enum Flags {
        kPositions = 1,
        kNormals = 2,
        kColors = 4,
    };

    IndexedVertexBuffer() = default;
    // The context may not be current: the buffer names are queued for deletion
    // (GLHelper::DeleteQueuedBuffers), so the driver does not keep their data.
    ~IndexedVertexBuffer();
    IndexedVertexBuffer(const IndexedVertexBuffer&) = delete;
    IndexedVertexBuffer& operator=(const IndexedVertexBuffer&) = delete;

    // Sizes the flagged arrays for the vertex count and the index array for
    // the triangles (contents are not kept). False, with nothing to draw,
    // when the counts are negative or too large for GL.
    bool Allocate(int flags, int vertices, int triangles);
    // Sends the arrays to buffer objects and frees the copies; without
    // buffer objects the copies stay for drawing.
    void Upload();
    // Draws the triangles with the arrays flagged both in mask and flags
    // (flat shaded when so set, the shade model restored afterwards).
    void OGLRender(int mask);
    // Each triangle in the normal and colour of its last vertex (GL_FLAT);
    // Allocate sets it back to smooth shading.
    void SetFlatShading(bool flat) { m_flatShading = flat; }
    bool IsFlatShaded() const { return m_flatShading; }
    void FreeArrays();
    // Frees the arrays and gives the buffer names back for reuse.
    void Release();

    int GetFlags() const { return m_flags; }
    int GetVertexCount() const { return m_vertexCount; }
    int GetTriangleCount() const { return m_triangleCount; }
    // Whether the last Upload put the data into buffer objects.
    bool IsUploaded() const { return m_uploaded; }

    float* GetPositions() { return m_positions.empty() ? nullptr : m_positions.data(); }
    float* GetNormals() { return m_normals.empty() ? nullptr : m_normals.data(); }
    float* GetColors() { return m_colors.empty() ? nullptr : m_colors.data(); }
    uint32_t* GetIndices() { return m_indices.empty() ? nullptr : m_indices.data(); }

private:
    int m_flags = 0;
    int m_vertexCount = 0;
    int m_triangleCount = 0;
    std::vector<float> m_positions;
    std::vector<float> m_normals;
    std::vector<float> m_colors;
    std::vector<uint32_t> m_indices;
    // Positions, normals, colours, indices.
    unsigned m_buffers[4] = {0, 0, 0, 0};
    bool m_uploaded = false;
    bool m_flatShading = false;
};

} // namespace OpenGL
} // namespace Vreo
