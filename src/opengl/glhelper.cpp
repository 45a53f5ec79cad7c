/*
 * Looks up OpenGL functions beyond version 1.1 for the current context and wraps the buffer and 3D
 * texture calls so that a missing function makes a call do nothing or return null or false. Buffer
 * names circulate: an owner without a context queues its name under a lock, DeleteQueuedBuffers
 * passes it to DeleteBuffer, which empties it and puts it in the recycled queue, and GenBuffer
 * hands it out again. The lookup belongs to one context, so ContextMadeCurrent has to run after a
 * switch to another. The rest scales colours, tracks the GL widgets and reads driver information.
 */
#include "opengl/glhelper.h"

#include "utils/log.h"

#ifdef MIROVA_NO_QT
#include <GL/glx.h>
#else
#include "math/color.h"

#include <QGLWidget>
#include <QOpenGLContext>
#include <QWidget>
#endif

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <vector>

namespace Vreo {
namespace OpenGL {

namespace {

// glGetIntegerv knows these two only where GL_NVX_gpu_memory_info is present, so LogGPUMemory
// tests for the extension first.
constexpr GLenum kGPUMemoryTotalAvailable = 0x9048;
constexpr GLenum kGPUMemoryCurrentAvailable = 0x9049;

#ifdef MIROVA_NO_QT
using Context = const void;

Context* CurrentContext() { return glXGetCurrentContext(); }

template <typename Function>
void Lookup(Context* context, Function& entry, const char* name)
{
    // Without a context the entry is set to null rather than left alone, so a reload keeps no
    // address from an earlier context.
    entry = context != nullptr
        ? reinterpret_cast<Function>(glXGetProcAddressARB(reinterpret_cast<const GLubyte*>(name)))
        : nullptr;
}
#else
using Context = QOpenGLContext;

Context* CurrentContext() { return QOpenGLContext::currentContext(); }

template <typename Function>
void Lookup(QOpenGLContext* context, Function& entry, const char* name)
{
    entry = context != nullptr ? reinterpret_cast<Function>(context->getProcAddress(name)) : nullptr;
}
#endif

// glGetString gives null when no context is current, and a std::string must not be built from
// null.
std::string StringOr(GLenum name, const char* fallback)
{
    const GLubyte* text = glGetString(name);
    return text != nullptr ? std::string(reinterpret_cast<const char*>(text)) : std::string(fallback);
}

} // namespace

GLHelper& GLHelper::Instance()
{
    static GLHelper instance;
    instance.LoadExtensions();
    return instance;
}

void GLHelper::LoadExtensions()
{
    if (m_loaded) {
        return;
    }
    // Set even when no context is current, so later Instance() calls do not repeat the lookup.
    // m_loadedContext is null in that case, which is how ContextMadeCurrent notices that a real
    // lookup is still due.
    m_loaded = true;
    Context* context = CurrentContext();
    m_loadedContext = static_cast<decltype(m_loadedContext)>(context);
#define MIROVA_GL_ENTRY_POINT_LOOKUP(type, name) Lookup(context, m_entryPoints.name, #name);
    // Expands to one Lookup per table row, for example Lookup(context, m_entryPoints.glUseProgram,
    // "glUseProgram"). A new function therefore needs only a new row in MIROVA_GL_ENTRY_POINTS.
    MIROVA_GL_ENTRY_POINTS(MIROVA_GL_ENTRY_POINT_LOOKUP)
#undef MIROVA_GL_ENTRY_POINT_LOOKUP

    m_hasGPUMemoryInfo = ExtensionsHaveGPUMemoryInfo(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)));
}

void GLHelper::ReloadExtensions()
{
    m_loaded = false;
    LoadExtensions();
}

// Compares contexts by address. After a lookup without a context, the first call with context A
// reloads, a second call with A does nothing, and a call with B reloads again. With nothing
// current the table stays as it is.
void GLHelper::ContextMadeCurrent()
{
    const Context* context = CurrentContext();
    if (context == nullptr) {
        return;
    }
    if (!m_loaded || m_loadedContext != context) {
        ReloadExtensions();
    }
}

// The mapping functions are not part of this test, so a caller of MapBuffer must still check for
// null.
bool GLHelper::HasVertexBuffers() const
{
    const GLEntryPoints& e = m_entryPoints;
    return e.glGenBuffersARB != nullptr && e.glBindBufferARB != nullptr && e.glBufferDataARB != nullptr
        && e.glDeleteBuffersARB != nullptr && e.glVertexAttribPointer != nullptr;
}

bool GLHelper::Has3DTextures() const { return m_entryPoints.glTexImage3D != nullptr; }

bool GLHelper::HasActiveTexture() const { return m_entryPoints.glActiveTexture != nullptr; }

// Leaves names untouched when buffers are not available, so callers set them to 0 beforehand and
// test for 0 afterwards, as IndexedVertexBuffer::Upload does. Requests for several names bypass
// the recycled queue.
void GLHelper::GenBuffer(int n, unsigned* names)
{
    if (m_entryPoints.glGenBuffersARB == nullptr) {
        return;
    }
    if (n == 1 && !m_recycledBuffers.empty()) {
        names[0] = m_recycledBuffers.front();
        m_recycledBuffers.pop();
        return;
    }
    m_entryPoints.glGenBuffersARB(n, names);
}

// The caller must forget a single name after this call: it stays valid in OpenGL and the next
// GenBuffer may give it to another owner.
void GLHelper::DeleteBuffer(int n, unsigned* names)
{
    if (m_entryPoints.glDeleteBuffersARB == nullptr) {
        return;
    }
    if (n != 1) {
        m_entryPoints.glDeleteBuffersARB(n, names);
        return;
    }
    if (names[0] == 0) {
        return; // 0 is no buffer: handing it out again would break its next owner
    }
    // The name is kept for reuse, but its data store goes now: a mesh's
    // buffer would otherwise hold GPU memory until the name comes out again.
    if (m_entryPoints.glBindBufferARB != nullptr && m_entryPoints.glBufferDataARB != nullptr) {
        // Emptying the store means binding the name, so the caller's binding is read first and put
        // back afterwards.
        GLint previous = 0;
        glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &previous);
        m_entryPoints.glBindBufferARB(GL_ARRAY_BUFFER, names[0]);
        m_entryPoints.glBufferDataARB(GL_ARRAY_BUFFER, 0, nullptr, GL_DYNAMIC_DRAW);
        // A binding of the queued name itself is dropped, not restored.
        const GLuint restore = static_cast<GLuint>(previous) == names[0] ? 0 : static_cast<GLuint>(previous);
        m_entryPoints.glBindBufferARB(GL_ARRAY_BUFFER, restore);
    }
    m_recycledBuffers.push(names[0]);
}

namespace {

// Names arrive here from any thread, hence a mutex of its own; the recycled queue in GLHelper has
// none and is touched only with the context held.
struct QueuedDeletions
{
    std::mutex mutex;
    std::vector<unsigned> names;
};

// Never destroyed: buffers may go after the other statics at exit. Kept in static
// storage, so that a library that is unloaded takes it along (see ReleaseQueuedBuffers).
QueuedDeletions& Deletions()
{
    alignas(QueuedDeletions) static unsigned char storage[sizeof(QueuedDeletions)];
    static QueuedDeletions* deletions = new (storage) QueuedDeletions();
    return *deletions;
}

} // namespace

// Makes no OpenGL call, which is why destructors can use it without a context. Owners may pass
// names they never generated, as 0 is dropped here.
void GLHelper::QueueBufferDeletion(unsigned name)
{
    if (name == 0)
        return;
    QueuedDeletions& deletions = Deletions();
    std::lock_guard<std::mutex> lock(deletions.mutex);
    deletions.names.push_back(name);
}

void GLHelper::DeleteQueuedBuffers()
{
    // The names are swapped out under the lock and deleted after it is released, so threads
    // queueing names do not wait for the driver. A name queued meanwhile stays for the next call.
    std::vector<unsigned> names;
    {
        QueuedDeletions& deletions = Deletions();
        std::lock_guard<std::mutex> lock(deletions.mutex);
        if (deletions.names.empty())
            return;
        names.swap(deletions.names);
    }
    for (unsigned& name : names)
        DeleteBuffer(1, &name);
}

void GLHelper::ReleaseQueuedBuffers()
{
    QueuedDeletions& deletions = Deletions();
    std::lock_guard<std::mutex> lock(deletions.mutex);
    // Swapping with an empty vector frees the capacity, which clear() would keep; the queue object
    // is never destroyed, so nothing else would free it.
    std::vector<unsigned>().swap(deletions.names);
}

std::size_t GLHelper::GetQueuedDeletionCount()
{
    QueuedDeletions& deletions = Deletions();
    std::lock_guard<std::mutex> lock(deletions.mutex);
    return deletions.names.size();
}

void GLHelper::BindBuffer(GLenum target, unsigned buffer)
{
    if (m_entryPoints.glBindBufferARB != nullptr) {
        m_entryPoints.glBindBufferARB(target, buffer);
    }
}

void GLHelper::BufferData(GLenum target, GLsizeiptr size, const void* data, GLenum usage)
{
    if (m_entryPoints.glBufferDataARB != nullptr) {
        m_entryPoints.glBufferDataARB(target, size, data, usage);
    }
}

void* GLHelper::MapBuffer(GLenum target, GLenum access)
{
    return m_entryPoints.glMapBufferARB != nullptr ? m_entryPoints.glMapBufferARB(target, access) : nullptr;
}

// False also when OpenGL reports that the contents were lost while mapped; the data must then be
// written again.
bool GLHelper::UnmapBuffer(GLenum target)
{
    return m_entryPoints.glUnmapBufferARB != nullptr && m_entryPoints.glUnmapBufferARB(target) == GL_TRUE;
}

void GLHelper::TexImage3D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height,
                          GLsizei depth, GLint border, GLenum format, GLenum type, const void* pixels)
{
    if (m_entryPoints.glTexImage3D != nullptr) {
        m_entryPoints.glTexImage3D(target, level, internalFormat, width, height, depth, border, format, type,
                                   pixels);
    }
}

void GLHelper::TexSubImage3D(GLenum target, GLint level, GLint xoffset, GLint yoffset, GLint zoffset,
                             GLsizei width, GLsizei height, GLsizei depth, GLenum format, GLenum type,
                             const void* pixels)
{
    if (m_entryPoints.glTexSubImage3D != nullptr) {
        m_entryPoints.glTexSubImage3D(target, level, xoffset, yoffset, zoffset, width, height, depth, format,
                                      type, pixels);
    }
}

void GLHelper::SetColorMultipliers(float red, float green, float blue)
{
    m_red = red;
    m_green = green;
    m_blue = blue;
}

// With multipliers 1, 0.5 and 0, the colour (0.8, 0.8, 0.8, 1) reaches OpenGL as (0.8, 0.4, 0, 1).
void GLHelper::SetColor(float r, float g, float b, float a)
{
    glColor4f(r * m_red, g * m_green, b * m_blue, a);
}

#ifndef MIROVA_NO_QT
void GLHelper::SetColor(const Math::Color& color) { SetColor(color.r, color.g, color.b, color.a); }

void GLHelper::RegisterWidget(QWidget* widget) { m_widgets.append(widget); }

// RegisterWidget does not look for duplicates, so every entry of the widget is removed. The
// current widget is a plain pointer that MakeCurrent would otherwise follow after the widget is
// gone.
void GLHelper::UnregisterWidget(QWidget* widget)
{
    m_widgets.removeAll(widget);
    if (static_cast<QWidget*>(m_currentWidget) == widget) {
        m_currentWidget = nullptr;
    }
}

void GLHelper::SetCurrentWidget(QGLWidget* widget) { m_currentWidget = widget; }

void GLHelper::MakeCurrent()
{
    if (m_currentWidget == nullptr) {
        return;
    }
    m_currentWidget->makeCurrent();
    // Must follow makeCurrent, since it compares the context that is current now with the one of
    // the last lookup.
    ContextMadeCurrent();
}

void GLHelper::DoneCurrent()
{
    if (m_currentWidget != nullptr) {
        m_currentWidget->doneCurrent();
    }
}

void GLHelper::SetUpdatesEnabled(bool enabled)
{
    m_updatesEnabled = enabled;
    if (m_currentWidget == nullptr) {
        return;
    }
    // qAsConst keeps the loop from detaching, and so copying, a shared QVector.
    for (QWidget* widget : qAsConst(m_widgets)) {
        widget->setUpdatesEnabled(enabled);
    }
}
#endif

std::string GLHelper::GetRenderer() const { return StringOr(GL_RENDERER, "Unknown"); }

std::string GLHelper::GetVendor() const { return StringOr(GL_VENDOR, "Unknown"); }

void GLHelper::GetVersion(int& major, int& minor) const
{
    ParseVersion(reinterpret_cast<const char*>(glGetString(GL_VERSION)), major, minor);
}

// "4.6.0 Vendor" is cut at its first two dots into "4" and "6", giving 4 and 6. In "3.0 Mesa 20.1"
// the second dot comes later and the rest is "0 Mesa 20", but atoi stops at the space and still
// gives 0.
void GLHelper::ParseVersion(const char* text, int& major, int& minor)
{
    major = 1;
    minor = 0;
    if (text == nullptr) {
        return;
    }
    // Zero-filled and copied one character short, so the text is terminated even when strncpy cuts
    // it.
    char buffer[32] = {};
    std::strncpy(buffer, text, sizeof(buffer) - 1);
    char* dot = std::strchr(buffer, '.');
    if (dot == nullptr) {
        return;
    }
    *dot = '\0';
    major = std::atoi(buffer);
    char* rest = dot + 1;
    if (char* next = std::strchr(rest, '.')) {
        *next = '\0';
    }
    minor = std::atoi(rest);
}

// A null text, as glGetString gives without a context, counts as not having the extension.
bool GLHelper::ExtensionsHaveGPUMemoryInfo(const char* extensions)
{
    return extensions != nullptr && std::strstr(extensions, "GL_NVX_gpu_memory_info") != nullptr;
}

void GLHelper::LogGPUMemory() const
{
    if (!m_hasGPUMemoryInfo) {
        return;
    }
    GLint total = 0;
    GLint current = 0;
    glGetIntegerv(kGPUMemoryTotalAvailable, &total);
    glGetIntegerv(kGPUMemoryCurrentAvailable, &current);
    Log("GPU memory %d from %d", current, total);
}

// glGetError also clears the error it returns, so a later check does not report it again.
void GLHelper::CheckGLError(const char* text) const
{
    const GLenum error = glGetError();
    if (error != GL_NO_ERROR) {
        Log("%s : 0x%x", text, error);
    }
}

} // namespace OpenGL

#ifndef MIROVA_NO_QT
namespace Math {

// Uses the given alpha in place of the colour's own, while red, green and blue still pass through
// the helper's multipliers.
void Color::SetGLColorFiltered(OpenGL::GLHelper& helper, float alpha) const
{
    helper.SetColor(r, g, b, alpha);
}

} // namespace Math
#endif
} // namespace Vreo
