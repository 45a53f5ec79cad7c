#pragma once

namespace Vreo {
namespace OpenGL {

// The triangles of one surface as flat arrays, three vertices per triangle:
// vertex v of triangle t is element 3t + v of every array. The owner allocates,
// writes the client arrays, sets the triangle count, uploads and draws. With
// buffer objects the arrays go to GL and are freed; without them they stay and
// are drawn from client memory. All GL work needs a current context.
class VertexBuffer
{
public:
    enum Flags {
        kPositions = 1,          // 3 floats per vertex
        kNormals = 2,            // 3 floats per vertex
        kColors = 4,             // r, g, b, a per vertex
        kTextureCoordinates = 8, // s, t per vertex
    };

    // Bytes per triangle of each array.
    static constexpr int kPositionBytes = 36;
    static constexpr int kNormalBytes = 36;
    static constexpr int kColorBytes = 48;
    static constexpr int kTextureCoordinateBytes = 24;

    VertexBuffer() = default;
    // Frees the client arrays; buffer names go back only through Release
    // (the context may not be current here).
    ~VertexBuffer();
    VertexBuffer(const VertexBuffer&) = delete;
    VertexBuffer& operator=(const VertexBuffer&) = delete;

    // Stores the flags and the triangle count and makes the flagged arrays
    // that are missing or hold fewer triangles (existing contents are not
    // kept then), and their buffer names. False when an array cannot be made
    // (negative count, more than 4 GB, out of memory); nothing is drawn then.
    bool Allocate(int flags, int triangles);
    // Like Allocate, but the flagged arrays are the buffer objects' own
    // storage, mapped for writing: no client copy is made and none is sent.
    // They stay valid until Upload, which unmaps them. False, with nothing
    // made, when buffer objects or mapping are not available: use Allocate.
    bool AllocateInBuffers(int flags, int triangles);
    // Sends the flagged arrays to their buffers and frees them; without
    // buffer objects the arrays stay for drawing.
    void Upload();
    // Draws the triangle count with the arrays flagged both in mask and flags.
    void OGLRender(int mask);
    void FreeArrays();
    // Frees the arrays and gives the buffer names back for reuse. The last
    // call before the object goes (names are cleared, so a second call is harmless).
    void Release();

    int GetFlags() const { return m_flags; }
    int GetAllocatedTriangles() const { return m_allocatedTriangles; }
    int GetTriangleCount() const { return m_triangleCount; }
    // Clamped to 0..allocated triangles, which the arrays always hold.
    void SetTriangleCount(int triangles);

    float* GetPositions() { return m_positions.data; }
    float* GetNormals() { return m_normals.data; }
    float* GetColors() { return m_colors.data; }
    float* GetTextureCoordinates() { return m_textureCoordinates.data; }

    unsigned GetPositionBuffer() const { return m_positionBuffer; }
    unsigned GetNormalBuffer() const { return m_normalBuffer; }
    unsigned GetColorBuffer() const { return m_colorBuffer; }
    unsigned GetTextureCoordinateBuffer() const { return m_textureCoordinateBuffer; }

private:
    struct ClientArray
    {
        float* data = nullptr;
        int triangles = 0; // triangles the array holds
    };

    // Array, buffer name, flag bit and bytes per triangle of one attribute.
    struct Attribute
    {
        ClientArray* array;
        unsigned* buffer;
        int bit;
        int bytes;
    };
    void Attributes(Attribute (&attributes)[4]);
    static void Free(ClientArray& array);
    // Ends the mapping of AllocateInBuffers; false when GL lost the data.
    bool Unmap();
    // Whether the used arrays are all in buffer objects / all in client memory.
    bool BuffersHold(int used) const;
    bool ArraysHold(int used) const;

    int m_flags = 0;
    unsigned m_colorBuffer = 0;
    unsigned m_positionBuffer = 0;
    unsigned m_normalBuffer = 0;
    unsigned m_textureCoordinateBuffer = 0;
    int m_allocatedTriangles = 0;
    ClientArray m_positions;
    ClientArray m_normals;
    ClientArray m_colors;
    ClientArray m_textureCoordinates;
    int m_triangleCount = 0;
    // Set when the last Upload put the data into buffer objects.
    bool m_uploaded = false;
    // The arrays point into mapped buffer objects.
    bool m_mapped = false;
    int m_uploadedTriangles = 0;
};

} // namespace OpenGL
} // namespace Vreo
