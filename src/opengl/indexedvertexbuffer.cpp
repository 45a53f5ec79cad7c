/*
 * Holds a triangle mesh first in client vectors and then, after Upload, in four buffer objects,
 * and draws it from whichever place has the data. The expected order is Allocate, filling the
 * arrays, Upload and OGLRender. m_uploaded records which source is valid: Allocate and Release
 * clear it, and only a completed Upload sets it. Buffer names outlive a new Allocate and are
 * reused by the next Upload, until Release or the destructor gives them up.
 */
#include "opengl/indexedvertexbuffer.h"

#include "opengl/clientarrays.h"
#include "opengl/glhelper.h"

#include <cstdint>
#include <new>

namespace Vreo {
namespace OpenGL {

namespace {

constexpr int kAttributeCount = 3;
constexpr int kIndexBuffer = 3;

// clear() would keep the capacity; the swap hands the memory back.
template <typename T>
void FreeVector(std::vector<T>& v)
{
    std::vector<T>().swap(v);
}

} // namespace

// Names still 0 can be passed as well, since the queue ignores them.
IndexedVertexBuffer::~IndexedVertexBuffer()
{
    for (unsigned name : m_buffers)
        GLHelper::QueueBufferDeletion(name);
}

// The counts are zeroed first and set only at the end, so a failure on the way leaves an object
// that OGLRender skips. The limits allow 268435455 vertices and 357913941 triangles; three indices
// for each of those make 1073741823, which still fits the int count in OGLRender.
bool IndexedVertexBuffer::Allocate(int flags, int vertices, int triangles)
{
    m_flags = flags;
    m_vertexCount = 0;
    m_triangleCount = 0;
    m_uploaded = false;
    m_flatShading = false;
    // Colours are the largest array (16 bytes a vertex); GL sizes must fit 32 bits.
    if (vertices < 0 || triangles < 0 || static_cast<uint64_t>(vertices) * 16 > UINT32_MAX ||
        static_cast<uint64_t>(triangles) * 12 > UINT32_MAX) {
        FreeArrays();
        return false;
    }
    const size_t v = static_cast<size_t>(vertices);
    try {
        m_positions.resize((flags & kPositions) != 0 ? 3 * v : 0);
        m_normals.resize((flags & kNormals) != 0 ? 3 * v : 0);
        m_colors.resize((flags & kColors) != 0 ? 4 * v : 0);
        m_indices.resize(3 * static_cast<size_t>(triangles));
    } catch (const std::bad_alloc&) {
        FreeArrays();
        return false;
    }
    m_vertexCount = vertices;
    m_triangleCount = triangles;
    return true;
}

void IndexedVertexBuffer::Upload()
{
    GLHelper& gl = GLHelper::Instance();
    if (m_triangleCount == 0 || !gl.HasVertexBuffers()) {
        return; // the client arrays stay for drawing
    }
    // The order matches m_buffers: index a selects the array, its flag and its buffer name alike.
    std::vector<float>* arrays[kAttributeCount] = {&m_positions, &m_normals, &m_colors};
    const int bits[kAttributeCount] = {kPositions, kNormals, kColors};
    for (int a = 0; a < kAttributeCount; ++a) {
        if ((m_flags & bits[a]) != 0 && arrays[a]->empty()) {
            return; // already sent: sending nothing would wipe the buffers
        }
    }
    for (unsigned& name : m_buffers) {
        if (name == 0) {
            gl.GenBuffer(1, &name);
            // GenBuffer left the name at 0, so no buffer is to be had. The client arrays are still
            // complete and OGLRender draws from them; names already obtained are kept for the next
            // try.
            if (name == 0) {
                return;
            }
        }
    }
    for (int a = 0; a < kAttributeCount; ++a) {
        if ((m_flags & bits[a]) == 0) {
            continue;
        }
        gl.BindBuffer(GL_ARRAY_BUFFER, m_buffers[a]);
        gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(arrays[a]->size() * sizeof(float)),
                      arrays[a]->data(), GL_DYNAMIC_DRAW);
    }
    gl.BindBuffer(GL_ARRAY_BUFFER, 0);
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_buffers[kIndexBuffer]);
    gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_indices.size() * sizeof(uint32_t)),
                  m_indices.data(), GL_DYNAMIC_DRAW);
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    // Only after every BufferData call, which copies the data into OpenGL's own store.
    FreeArrays();
    m_uploaded = true;
}

// Arrays that are in the mask but were not allocated are ignored: mask 7 with flags 3 draws
// positions and normals without colours.
void IndexedVertexBuffer::OGLRender(int mask)
{
    if (m_triangleCount == 0) {
        return;
    }
    GLHelper& gl = GLHelper::Instance();
    const int used = mask & m_flags;
    const bool positions = (used & kPositions) != 0;
    const bool normals = (used & kNormals) != 0;
    const bool colors = (used & kColors) != 0;
    const bool fromBuffers = m_uploaded && gl.HasVertexBuffers();
    if (!fromBuffers && (m_indices.empty() || (positions && m_positions.empty()) ||
                         (normals && m_normals.empty()) || (colors && m_colors.empty()))) {
        return; // neither buffers nor arrays hold the data
    }

    ClientArrays arrays;
    arrays.positions = positions;
    arrays.normals = normals;
    arrays.colors = colors;
    arrays.Enable();
    // Read and restored only for flat shading; otherwise the caller's shade model applies
    // untouched.
    GLint shadeModel = GL_SMOOTH;
    if (m_flatShading) {
        glGetIntegerv(GL_SHADE_MODEL, &shadeModel);
        glShadeModel(GL_FLAT);
    }
    const GLsizei count = static_cast<GLsizei>(3 * m_triangleCount);
    if (fromBuffers) {
        if (positions) {
            // A gl...Pointer call takes the buffer bound at that moment as its source, so each
            // bind must come directly before its pointer call. The null pointer then means offset
            // 0 in that buffer.
            gl.BindBuffer(GL_ARRAY_BUFFER, m_buffers[0]);
            glVertexPointer(3, GL_FLOAT, 0, nullptr);
        }
        if (normals) {
            gl.BindBuffer(GL_ARRAY_BUFFER, m_buffers[1]);
            glNormalPointer(GL_FLOAT, 0, nullptr);
        }
        if (colors) {
            gl.BindBuffer(GL_ARRAY_BUFFER, m_buffers[2]);
            glColorPointer(4, GL_FLOAT, 0, nullptr);
        }
        gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_buffers[kIndexBuffer]);
        // With an index buffer bound, the last argument is an offset into it, so null starts at
        // the first index.
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
        gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        gl.BindBuffer(GL_ARRAY_BUFFER, 0);
        arrays.ClearBufferPointers();
    } else {
        // Client arrays: no buffer may be bound, or the addresses would be
        // read as offsets into it.
        gl.BindBuffer(GL_ARRAY_BUFFER, 0);
        gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        if (positions) {
            glVertexPointer(3, GL_FLOAT, 0, m_positions.data());
        }
        if (normals) {
            glNormalPointer(GL_FLOAT, 0, m_normals.data());
        }
        if (colors) {
            glColorPointer(4, GL_FLOAT, 0, m_colors.data());
        }
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, m_indices.data());
    }
    if (m_flatShading)
        glShadeModel(static_cast<GLenum>(shadeModel));
    arrays.Disable();
}

// Leaves the counts and m_uploaded alone, so a mesh that has been uploaded can still be drawn.
void IndexedVertexBuffer::FreeArrays()
{
    FreeVector(m_positions);
    FreeVector(m_normals);
    FreeVector(m_colors);
    FreeVector(m_indices);
}

// Needs the context current, unlike the destructor. The counts stay, but OGLRender then finds
// neither uploaded buffers nor indices and draws nothing.
void IndexedVertexBuffer::Release()
{
    FreeArrays();
    m_uploaded = false;
    GLHelper& gl = GLHelper::Instance();
    if (!gl.HasVertexBuffers()) {
        return;
    }
    for (unsigned& name : m_buffers) {
        if (name != 0) {
            // With the name bound, DeleteBuffer sees it as the previous binding and leaves no
            // array buffer bound.
            gl.BindBuffer(GL_ARRAY_BUFFER, name);
            gl.DeleteBuffer(1, &name);
            // The name may soon belong to another owner, so it is forgotten here; otherwise the
            // destructor would queue it a second time.
            name = 0;
        }
    }
}

} // namespace OpenGL
} // namespace Vreo
