#pragma once

#ifndef MIROVA_NO_QT
#include <QtGui/qopengl.h> // first: it brings gl.h together with Qt's own copy of glext.h
// Without Qt (the set libraries' build), setlibraries/noqt.h brings the GL headers.
#include <QVector>
#endif
#include <cstddef>
#include <queue>
#include <string>

class QGLWidget;
class QOpenGLContext;
class QWidget;

namespace Vreo {
namespace Math {
struct Color;
}

namespace OpenGL {

// Entry points beyond OpenGL 1.1, in lookup order: (type, name).
#define MIROVA_GL_ENTRY_POINTS(X)                                   \
    X(PFNGLGENBUFFERSARBPROC, glGenBuffersARB)                      \
    X(PFNGLBINDBUFFERARBPROC, glBindBufferARB)                      \
    X(PFNGLBUFFERDATAARBPROC, glBufferDataARB)                      \
    X(PFNGLDELETEBUFFERSARBPROC, glDeleteBuffersARB)                \
    X(PFNGLMAPBUFFERARBPROC, glMapBufferARB)                        \
    X(PFNGLUNMAPBUFFERARBPROC, glUnmapBufferARB)                    \
    X(PFNGLTEXIMAGE3DPROC, glTexImage3D)                            \
    X(PFNGLTEXSUBIMAGE3DPROC, glTexSubImage3D)                      \
    X(PFNGLCREATESHADERPROC, glCreateShader)                        \
    X(PFNGLSHADERSOURCEPROC, glShaderSource)                        \
    X(PFNGLCOMPILESHADERPROC, glCompileShader)                      \
    X(PFNGLDELETESHADERPROC, glDeleteShader)                        \
    X(PFNGLCREATEPROGRAMPROC, glCreateProgram)                      \
    X(PFNGLATTACHSHADERPROC, glAttachShader)                        \
    X(PFNGLDETACHSHADERPROC, glDetachShader)                        \
    X(PFNGLDELETEPROGRAMPROC, glDeleteProgram)                      \
    X(PFNGLLINKPROGRAMPROC, glLinkProgram)                          \
    X(PFNGLUSEPROGRAMPROC, glUseProgram)                            \
    X(PFNGLGETUNIFORMLOCATIONPROC, glGetUniformLocation)            \
    X(PFNGLUNIFORM1FPROC, glUniform1f)                              \
    X(PFNGLUNIFORM3FPROC, glUniform3f)                              \
    X(PFNGLUNIFORM4FPROC, glUniform4f)                              \
    X(PFNGLUNIFORM1IPROC, glUniform1i)                              \
    X(PFNGLACTIVETEXTUREPROC, glActiveTexture)                      \
    X(PFNGLUNIFORMMATRIX4FVPROC, glUniformMatrix4fv)                \
    X(PFNGLGETSHADERIVPROC, glGetShaderiv)                          \
    X(PFNGLGETSHADERINFOLOGPROC, glGetShaderInfoLog)                \
    X(PFNGLGETPROGRAMIVPROC, glGetProgramiv)                        \
    X(PFNGLGETPROGRAMINFOLOGPROC, glGetProgramInfoLog)              \
    X(PFNGLBLENDEQUATIONPROC, glBlendEquation)                      \
    X(PFNGLVERTEXATTRIBPOINTERPROC, glVertexAttribPointer)          \
    X(PFNGLVERTEXATTRIBIPOINTERPROC, glVertexAttribIPointer)        \
    X(PFNGLGETATTRIBLOCATIONPROC, glGetAttribLocation)              \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, glEnableVertexAttribArray)  \
    X(PFNGLDISABLEVERTEXATTRIBARRAYPROC, glDisableVertexAttribArray) \
    X(PFNGLGENVERTEXARRAYSPROC, glGenVertexArrays)                  \
    X(PFNGLBINDVERTEXARRAYPROC, glBindVertexArray)                  \
    X(PFNGLGENFRAMEBUFFERSPROC, glGenFramebuffers)                  \
    X(PFNGLDELETEFRAMEBUFFERSPROC, glDeleteFramebuffers)            \
    X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, glCheckFramebufferStatus)    \
    X(PFNGLBINDFRAMEBUFFERPROC, glBindFramebuffer)                  \
    X(PFNGLFRAMEBUFFERTEXTURE2DPROC, glFramebufferTexture2D)        \
    X(PFNGLDRAWBUFFERSPROC, glDrawBuffers)                          \
    X(PFNGLCLEARBUFFERFVPROC, glClearBufferfv)

// The looked-up entry points; null means "not available".
struct GLEntryPoints
{
#define MIROVA_GL_ENTRY_POINT_FIELD(type, name) type name = nullptr;
    MIROVA_GL_ENTRY_POINTS(MIROVA_GL_ENTRY_POINT_FIELD)
#undef MIROVA_GL_ENTRY_POINT_FIELD
};

// The one process-wide access object to OpenGL beyond 1.1 and to the GL state
// shared by all views: entry points, recycled buffer names, colour
// multipliers, the current GL widget and the registered GL widgets.
// No lock: used on the GUI thread, or on the one worker that holds the
// context while the GUI thread waits (see WorkerThreadProgress).
class GLHelper
{
public:
    // Looks the entry points up on the first call (they stay null when no
    // context is current then; ContextMadeCurrent mends that later).
    static GLHelper& Instance();

    void LoadExtensions();
    void ReloadExtensions();
    // Views call this once a context of theirs is current for the first time
    // (MakeCurrent calls it too): looks the entry points up again when the last
    // lookup ran without a current context or with another context.
    void ContextMadeCurrent();

    bool HasVertexBuffers() const;
    bool Has3DTextures() const;
    bool HasActiveTexture() const;
    const GLEntryPoints& EntryPoints() const { return m_entryPoints; }

    // A single name comes from the recycled names, oldest first, when there are any.
    void GenBuffer(int n, unsigned* names);
    // A single name releases its data store and is queued for reuse; several
    // names are deleted in OpenGL. The GL_ARRAY_BUFFER binding is kept,
    // unless it was the queued name: then nothing is bound.
    void DeleteBuffer(int n, unsigned* names);
    void BindBuffer(GLenum target, unsigned buffer);
    void BufferData(GLenum target, GLsizeiptr size, const void* data, GLenum usage);
    // Null / false when mapping is not available or fails.
    void* MapBuffer(GLenum target, GLenum access);
    bool UnmapBuffer(GLenum target);
    void TexImage3D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height,
                    GLsizei depth, GLint border, GLenum format, GLenum type, const void* pixels);
    void TexSubImage3D(GLenum target, GLint level, GLint xoffset, GLint yoffset, GLint zoffset,
                       GLsizei width, GLsizei height, GLsizei depth, GLenum format, GLenum type,
                       const void* pixels);
    std::size_t GetRecycledBufferCount() const { return m_recycledBuffers.size(); }
    // The buffer name of an owner that went (on any thread, with or without a
    // context current) waits here; DeleteQueuedBuffers, called with the shared
    // context current, frees its data store and queues the name for reuse.
    static void QueueBufferDeletion(unsigned name);
    void DeleteQueuedBuffers();
    // For a library that is unloaded: the queue's names forgotten (their data goes with
    // their context; at exit this helper itself may be gone) and its memory freed.
    static void ReleaseQueuedBuffers();
    static std::size_t GetQueuedDeletionCount();

    void SetColorMultipliers(float red, float green, float blue);
    float GetColorMultiplierRed() const { return m_red; }
    float GetColorMultiplierGreen() const { return m_green; }
    float GetColorMultiplierBlue() const { return m_blue; }
    // glColor4f with red, green and blue times their multipliers; alpha as given.
    void SetColor(float r, float g, float b, float a);
    void SetColor(const Math::Color& color);

    void RegisterWidget(QWidget* widget);
    // A widget that goes away leaves the list (and stops being the current widget).
    void UnregisterWidget(QWidget* widget);
    void SetCurrentWidget(QGLWidget* widget);
    QGLWidget* GetCurrentWidget() const { return m_currentWidget; }
    void MakeCurrent();
    void DoneCurrent();
    // Switches repainting of every registered widget, but only once a current
    // widget exists; the flag itself is always stored.
    void SetUpdatesEnabled(bool enabled);
    bool GetUpdatesEnabled() const { return m_updatesEnabled; }

    std::string GetRenderer() const;
    std::string GetVendor() const;
    void GetVersion(int& major, int& minor) const;
    void LogGPUMemory() const;
    void CheckGLError(const char* text) const;
    bool HasGPUMemoryInfo() const { return m_hasGPUMemoryInfo; }

    // The version rule on a GL_VERSION text (null allowed): 1.0 unless a '.'
    // is found within the first 31 characters.
    static void ParseVersion(const char* text, int& major, int& minor);
    // Whether the extension text (null allowed) names GL_NVX_gpu_memory_info.
    static bool ExtensionsHaveGPUMemoryInfo(const char* extensions);

    GLHelper(const GLHelper&) = delete;
    GLHelper& operator=(const GLHelper&) = delete;

private:
    GLHelper() = default;
    ~GLHelper() = default;

    std::queue<unsigned> m_recycledBuffers;
    GLEntryPoints m_entryPoints;
    bool m_loaded = false;
    bool m_hasGPUMemoryInfo = false;
    bool m_updatesEnabled = true;
    float m_red = 1.0f;
    float m_green = 1.0f;
    float m_blue = 1.0f;
    QGLWidget* m_currentWidget = nullptr;
    QVector<QWidget*> m_widgets;
    // Context that was current at the last lookup; only compared, never used.
    const QOpenGLContext* m_loadedContext = nullptr;
};

} // namespace OpenGL
} // namespace Vreo
