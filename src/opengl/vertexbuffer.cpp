/*
 * Keeps per-vertex data of a triangle list in one of three places: client arrays, mapped buffer
 * objects, or buffer objects after an upload. Allocate or AllocateInBuffers provides memory to
 * write into, SetTriangleCount says how much of it is used, Upload moves it to GL or ends the
 * mapping, and OGLRender draws from whichever place holds all the attributes it needs. The
 * m_mapped flag decides who owns the array pointers: while it is set they belong to GL and must
 * never reach delete[]. The count has to be set before Upload, because the upload records it as
 * the limit for later draws.
 */
#include "opengl/vertexbuffer.h"

#include "opengl/clientarrays.h"
#include "opengl/glhelper.h"
#include "utils/log.h"

#include <algorithm>
#include <cstdint>
#include <new>

namespace Vreo {
namespace OpenGL {

namespace {

// Fills the array of the given triangle count, or leaves it null when the
// byte size does not fit 32 bits or memory runs out.
float* NewArray(int triangles, int bytesPerTriangle)
{
    // Widened before multiplying, since an int product would overflow: 100,000,000 triangles of 48
    // bytes are 4,800,000,000 bytes, which is over the limit and gives null. The count must not be
    // negative here; Allocate rejects that first.
    const uint64_t bytes = static_cast<uint64_t>(triangles) * static_cast<uint64_t>(bytesPerTriangle);
    if (bytes > UINT32_MAX) {
        return nullptr;
    }
    // The floats are left uninitialised, so the owner must write every triangle it counts.
    return new (std::nothrow) float[bytes / sizeof(float)];
}

} // namespace

VertexBuffer::~VertexBuffer()
{
    // The context may not be current: the names are deleted with the next paint.
    for (unsigned name : {m_positionBuffer, m_normalBuffer, m_colorBuffer, m_textureCoordinateBuffer})
        GLHelper::QueueBufferDeletion(name);
    if (m_mapped) {
        // The context may not be current: the mapping goes with the buffers.
        for (ClientArray* array : {&m_positions, &m_normals, &m_colors, &m_textureCoordinates}) {
            *array = ClientArray();
        }
        // FreeArrays must not run here: it would call GL to unmap, and these pointers did not come
        // from new.
        return;
    }
    FreeArrays();
}

// Lists the four attributes in a fixed order so that the other methods can loop over them. The
// entries point at the members themselves, so a name generated or an array replaced through an
// entry changes this object.
void VertexBuffer::Attributes(Attribute (&attributes)[4])
{
    // The byte sizes are 3 vertices x components x 4 bytes: 3 x 3 x 4 = 36 for positions and
    // normals, 3 x 4 x 4 = 48 for colors, 3 x 2 x 4 = 24 for texture coordinates.
    attributes[0] = {&m_positions, &m_positionBuffer, kPositions, kPositionBytes};
    attributes[1] = {&m_normals, &m_normalBuffer, kNormals, kNormalBytes};
    attributes[2] = {&m_colors, &m_colorBuffer, kColors, kColorBytes};
    attributes[3] = {&m_textureCoordinates, &m_textureCoordinateBuffer, kTextureCoordinates,
                     kTextureCoordinateBytes};
}

// Only for memory from NewArray. Clearing the pointer makes a second call harmless and tells
// Allocate and ArraysHold that the array is gone.
void VertexBuffer::Free(ClientArray& array)
{
    delete[] array.data;
    array.data = nullptr;
    array.triangles = 0;
}

bool VertexBuffer::Allocate(int flags, int triangles)
{
    // Mapped pointers would otherwise be taken for client arrays and given to delete[] below.
    // Unmap nulls them, so new arrays are made.
    if (m_mapped) {
        Unmap();
    }
    m_flags = flags;
    m_allocatedTriangles = triangles;
    // The count can only shrink here: 100 becomes 40 when 40 are allocated, but stays 100 when 150
    // are, until SetTriangleCount raises it.
    m_triangleCount = std::min(m_triangleCount, std::max(triangles, 0));
    // New arrays (or none, for 0) are what the next draw must use, not the
    // data of an earlier upload.
    m_uploaded = false;
    // The client arrays are kept for a later Allocate; the allocated count of 0 already stops
    // Upload and OGLRender.
    if (triangles == 0) {
        return true;
    }
    if (triangles < 0) {
        m_allocatedTriangles = 0;
        m_triangleCount = 0;
        return false;
    }
    GLHelper& gl = GLHelper::Instance();
    Attribute attributes[4];
    Attributes(attributes);
    for (const Attribute& attribute : attributes) {
        if ((flags & attribute.bit) == 0) {
            continue;
        }
        ClientArray& array = *attribute.array;
        // A larger array is reused with its contents: one for 100 triangles serves a request for
        // 60, while a request for 150 replaces it.
        if (array.data != nullptr && array.triangles < triangles) {
            Free(array); // too small: the owner refills it anyway
        }
        if (array.data == nullptr) {
            array.data = NewArray(triangles, attribute.bytes);
            if (array.data == nullptr) {
                // Nothing may be drawn from arrays that do not hold the count.
                m_allocatedTriangles = 0;
                m_triangleCount = 0;
                // Arrays made before the failure stay owned by this object and are freed by
                // FreeArrays or the destructor.
                return false;
            }
            array.triangles = triangles;
        }
        if (*attribute.buffer == 0 && gl.HasVertexBuffers()) {
            gl.GenBuffer(1, attribute.buffer);
        }
    }
    return true;
}

bool VertexBuffer::AllocateInBuffers(int flags, int triangles)
{
    GLHelper& gl = GLHelper::Instance();
    const GLEntryPoints& entry = gl.EntryPoints();
    if (triangles <= 0 || !gl.HasVertexBuffers() || entry.glMapBufferARB == nullptr ||
        entry.glUnmapBufferARB == nullptr) {
        return false;
    }
    if (m_mapped) {
        Unmap();
    }
    Attribute attributes[4];
    Attributes(attributes);
    // Sizes and names are checked for every flagged attribute before the client arrays are
    // dropped, so a false from this loop leaves them, the flags and the counts as they were.
    for (const Attribute& attribute : attributes) {
        if ((flags & attribute.bit) == 0) {
            continue;
        }
        if (static_cast<uint64_t>(triangles) * static_cast<uint64_t>(attribute.bytes) > UINT32_MAX) {
            return false;
        }
        if (*attribute.buffer == 0) {
            gl.GenBuffer(1, attribute.buffer);
            if (*attribute.buffer == 0) {
                return false;
            }
        }
    }
    // The mapping below overwrites the array pointers, so client memory still held by them would
    // leak. This must come before m_mapped is set, or FreeArrays would try to unmap instead.
    FreeArrays();
    m_flags = flags;
    m_allocatedTriangles = triangles;
    m_triangleCount = std::min(m_triangleCount, triangles);
    m_uploaded = false;
    m_mapped = true;
    for (const Attribute& attribute : attributes) {
        if ((flags & attribute.bit) == 0) {
            continue;
        }
        gl.BindBuffer(GL_ARRAY_BUFFER, *attribute.buffer);
        // A null source only reserves storage with undefined contents; the owner fills it through
        // the mapped pointer.
        gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles) * attribute.bytes, nullptr,
                      GL_DYNAMIC_DRAW);
        attribute.array->data = static_cast<float*>(gl.MapBuffer(GL_ARRAY_BUFFER, GL_WRITE_ONLY));
        if (attribute.array->data == nullptr) {
            gl.BindBuffer(GL_ARRAY_BUFFER, 0);
            // Attributes mapped earlier in this loop have to be unmapped again; Unmap skips those
            // whose pointer is still null.
            Unmap();
            m_allocatedTriangles = 0;
            m_triangleCount = 0;
            return false;
        }
        attribute.array->triangles = triangles;
    }
    gl.BindBuffer(GL_ARRAY_BUFFER, 0);
    return true;
}

bool VertexBuffer::Unmap()
{
    GLHelper& gl = GLHelper::Instance();
    Attribute attributes[4];
    Attributes(attributes);
    bool kept = true;
    for (const Attribute& attribute : attributes) {
        if (attribute.array->data == nullptr) {
            continue;
        }
        gl.BindBuffer(GL_ARRAY_BUFFER, *attribute.buffer);
        // UnmapBuffer stands first so that it runs for every mapped buffer; with kept first, one
        // failure would skip the remaining calls and leave those buffers mapped.
        kept = gl.UnmapBuffer(GL_ARRAY_BUFFER) && kept;
        *attribute.array = ClientArray();
    }
    gl.BindBuffer(GL_ARRAY_BUFFER, 0);
    m_mapped = false;
    return kept;
}

void VertexBuffer::SetTriangleCount(int triangles)
{
    // Both allocation methods keep the upper bound at 0 or more, as std::clamp requires. With 200
    // allocated, 250 becomes 200 and -5 becomes 0.
    m_triangleCount = std::clamp(triangles, 0, m_allocatedTriangles);
}

// Each attribute passes if it is not used or has a name. Names exist from allocation on, before
// any data is sent, so m_uploaded must be checked as well.
bool VertexBuffer::BuffersHold(int used) const
{
    if (!m_uploaded || !GLHelper::Instance().HasVertexBuffers()) {
        return false;
    }
    return ((used & kPositions) == 0 || m_positionBuffer != 0) && ((used & kNormals) == 0 || m_normalBuffer != 0)
        && ((used & kColors) == 0 || m_colorBuffer != 0)
        && ((used & kTextureCoordinates) == 0 || m_textureCoordinateBuffer != 0);
}

bool VertexBuffer::ArraysHold(int used) const
{
    return ((used & kPositions) == 0 || m_positions.data != nullptr)
        && ((used & kNormals) == 0 || m_normals.data != nullptr)
        && ((used & kColors) == 0 || m_colors.data != nullptr)
        && ((used & kTextureCoordinates) == 0 || m_textureCoordinates.data != nullptr);
}

void VertexBuffer::Upload()
{
    GLHelper& gl = GLHelper::Instance();
    if (m_mapped) {
        // The owner wrote straight into the buffers, so ending the mapping completes the upload.
        // If GL lost the data, m_uploaded stays false and the pointers are null, so OGLRender
        // finds no source for the attributes.
        m_uploaded = Unmap();
        if (!m_uploaded) {
            Log("VertexBuffer::Upload buffer data lost");
        }
        m_uploadedTriangles = m_triangleCount;
        return;
    }
    if (m_allocatedTriangles == 0 || !gl.HasVertexBuffers()) {
        return; // the client arrays stay for drawing
    }
    // Already uploaded (arrays gone): sending null would wipe the buffers.
    if (!ArraysHold(m_flags)) {
        return;
    }
    Attribute attributes[4];
    Attributes(attributes);
    // Names are missing when the arrays were made before buffer objects
    // were known; without a name for every array the arrays must stay.
    for (const Attribute& attribute : attributes) {
        // All names are secured before the next loop sends and frees anything; stopping halfway
        // would leave some attributes in buffers and others in client memory, which OGLRender
        // cannot draw together.
        if ((m_flags & attribute.bit) != 0 && *attribute.buffer == 0) {
            gl.GenBuffer(1, attribute.buffer);
            if (*attribute.buffer == 0) {
                return;
            }
        }
    }
    for (const Attribute& attribute : attributes) {
        if ((m_flags & attribute.bit) == 0) {
            continue;
        }
        gl.BindBuffer(GL_ARRAY_BUFFER, *attribute.buffer);
        // Only the counted triangles are sent: with 200 allocated and a count of 150, positions
        // take 150 x 36 = 5400 bytes.
        gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_triangleCount) * attribute.bytes,
                      attribute.array->data, GL_DYNAMIC_DRAW);
        Free(*attribute.array);
    }
    m_uploaded = true;
    m_uploadedTriangles = m_triangleCount;
}

void VertexBuffer::OGLRender(int mask)
{
    if (m_allocatedTriangles == 0) {
        return;
    }
    GLHelper& gl = GLHelper::Instance();
    // A mask of 7 (positions, normals, colors) with flags of 11 (positions, normals, texture
    // coordinates) leaves 3, positions and normals.
    const int used = mask & m_flags;
    const bool fromBuffers = BuffersHold(used);
    if (!fromBuffers && !ArraysHold(used)) {
        return; // neither buffers nor arrays hold the data: drawing would read freed memory
    }
    const bool positions = (used & kPositions) != 0;
    const bool normals = (used & kNormals) != 0;
    const bool colors = (used & kColors) != 0;
    const bool textureCoordinates = (used & kTextureCoordinates) != 0;

    if (positions) {
        // Reading the error also clears it, so one left by earlier GL calls is logged as error 1
        // and not blamed on the enable below.
        GLenum error = glGetError();
        if (error != GL_NO_ERROR) {
            Log("VertexBuffer::OGLRender enable client state error 1 %d", static_cast<int>(error));
        }
        glEnableClientState(GL_VERTEX_ARRAY);
        error = glGetError();
        if (error != GL_NO_ERROR) {
            Log("VertexBuffer::OGLRender enable client state error 2 %d", static_cast<int>(error));
        }
    }
    ClientArrays others;
    others.normals = normals;
    others.colors = colors;
    others.textureCoordinates = textureCoordinates;
    others.Enable();
    // Positions were enabled by hand above, so they are left out of others; this copy adds them so
    // that the cleanup at the end covers every array in use.
    ClientArrays arrays = others;
    arrays.positions = positions;

    if (fromBuffers) {
        // Buffers hold what the last upload sent, which may be fewer
        // triangles than the count set since.
        const int triangles = std::min(m_triangleCount, m_uploadedTriangles);
        if (positions) {
            gl.BindBuffer(GL_ARRAY_BUFFER, m_positionBuffer);
            if (glGetError() != GL_NO_ERROR) {
                Log("VertexBuffer::OGLRender bind buffer error");
            }
            // With a buffer bound, the null pointer means offset 0 in it. GL records the binding
            // at the pointer call, so each bind must come directly before its own pointer.
            glVertexPointer(3, GL_FLOAT, 0, nullptr);
            if (glGetError() != GL_NO_ERROR) {
                Log("VertexBuffer::OGLRender vertex pointer error");
            }
        }
        if (normals) {
            gl.BindBuffer(GL_ARRAY_BUFFER, m_normalBuffer);
            glNormalPointer(GL_FLOAT, 0, nullptr);
        }
        if (colors) {
            gl.BindBuffer(GL_ARRAY_BUFFER, m_colorBuffer);
            glColorPointer(4, GL_FLOAT, 0, nullptr);
        }
        if (textureCoordinates) {
            gl.BindBuffer(GL_ARRAY_BUFFER, m_textureCoordinateBuffer);
            glTexCoordPointer(2, GL_FLOAT, 0, nullptr);
        }
        // The count is in vertices: 150 uploaded triangles and a count since raised to 200 draw 3
        // x 150 = 450.
        glDrawArrays(GL_TRIANGLES, 0, 3 * triangles);
        if (positions || normals || colors || textureCoordinates) {
            gl.BindBuffer(GL_ARRAY_BUFFER, 0);
        }
        arrays.ClearBufferPointers();
    } else {
        // Client arrays: no buffer may be bound, or the addresses would be
        // read as offsets into it.
        gl.BindBuffer(GL_ARRAY_BUFFER, 0);
        if (positions) {
            glVertexPointer(3, GL_FLOAT, 0, m_positions.data);
        }
        if (normals) {
            glNormalPointer(GL_FLOAT, 0, m_normals.data);
        }
        if (colors) {
            glColorPointer(4, GL_FLOAT, 0, m_colors.data);
        }
        if (textureCoordinates) {
            glTexCoordPointer(2, GL_FLOAT, 0, m_textureCoordinates.data);
        }
        glDrawArrays(GL_TRIANGLES, 0, 3 * m_triangleCount);
    }

    arrays.Disable();
}

void VertexBuffer::FreeArrays()
{
    // Unmapping needs a current context, unlike freeing client memory. Its result is ignored
    // because the data is being dropped.
    if (m_mapped) {
        Unmap();
        return;
    }
    Free(m_positions);
    Free(m_normals);
    Free(m_colors);
    Free(m_textureCoordinates);
}

void VertexBuffer::Release()
{
    // Comes before the names are deleted, because Unmap still has to bind the buffers by name.
    FreeArrays();
    GLHelper& gl = GLHelper::Instance();
    if (!gl.HasVertexBuffers()) {
        return;
    }
    for (unsigned* name : {&m_positionBuffer, &m_normalBuffer, &m_colorBuffer, &m_textureCoordinateBuffer}) {
        if (*name != 0) {
            gl.BindBuffer(GL_ARRAY_BUFFER, *name);
            gl.DeleteBuffer(1, name);
            *name = 0; // queued once only: a second owner of the name would share its data
        }
    }
    m_uploaded = false;
}

} // namespace OpenGL
} // namespace Vreo
