#pragma once

// Helpers of the OpenGL tests: one shown GL widget for the whole process
// (registered widgets are never unregistered, so tests cannot make their
// own), a framebuffer object to render into, exact pixel reads, and the log
// file read back.

#include "opengl/glhelper.h"
#include "support/logcapture.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QGLWidget>
#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QThread>
#include <QString>
#include <QStringList>

#include <dlfcn.h>
#include <link.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <ostream>

namespace GLTest {

constexpr int kSize = 64; // framebuffer width and height in pixels

// Keeps the loaded DRI driver mapped until the process ends. The GL library
// unloads it at exit, before LeakSanitizer looks, and with it the only
// pointers to the driver's screen caches, which would then count as leaks.
inline void PinGLDriver()
{
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            const char* name = info->dlpi_name;
            const size_t length = name != nullptr ? std::strlen(name) : 0;
            if (length > 7 && std::strcmp(name + length - 7, "_dri.so") == 0) {
                dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
}

inline QGLWidget*& SharedWidgetPointer()
{
    static QGLWidget* widget = nullptr;
    return widget;
}

// The process-wide GL widget, or null when this process has no OpenGL. It
// goes with the application object, after every test (the GL helper may
// hold it until then), so that the driver's rendering threads of its context
// have ended before the leak check at exit. Under a loaded X server the
// first context of a process now and then comes up invalid: a few more tries
// before the process counts as having no OpenGL.
inline QGLWidget* SharedWidget()
{
    QGLWidget*& widget = SharedWidgetPointer();
    if (widget == nullptr) {
        for (int attempt = 0; attempt < 4; ++attempt) {
            if (widget != nullptr) {
                delete widget;
                QThread::msleep(250);
            }
            widget = new QGLWidget;
            widget->resize(kSize, kSize);
            widget->show();
            QCoreApplication::processEvents();
            if (widget->isValid())
                break;
        }
        PinGLDriver();
        qAddPostRoutine([] {
            Vreo::OpenGL::GLHelper::Instance().SetCurrentWidget(nullptr);
            delete SharedWidgetPointer();
            SharedWidgetPointer() = nullptr;
        });
    }
    return widget->isValid() ? widget : nullptr;
}

// Start of a test that draws: the shared widget's context current, the entry
// points looked up with buffer objects among them, and no GL error pending.
// Fatal failures leave widget null when the process has no OpenGL; call it
// inside ASSERT_NO_FATAL_FAILURE.
inline void MakeSharedContextCurrent(QGLWidget*& widget)
{
    widget = SharedWidget();
    ASSERT_NE(widget, nullptr) << "no OpenGL context in this process";
    widget->makeCurrent();
    Vreo::OpenGL::GLHelper& gl = Vreo::OpenGL::GLHelper::Instance();
    gl.ContextMadeCurrent();
    ASSERT_TRUE(gl.HasVertexBuffers());
    while (glGetError() != GL_NO_ERROR) {
    }
}

using Pixel = std::array<uint8_t, 4>; // r, g, b, a

inline std::ostream& operator<<(std::ostream& out, const Pixel& p)
{
    return out << '(' << int(p[0]) << ", " << int(p[1]) << ", " << int(p[2]) << ", " << int(p[3]) << ')';
}

constexpr Pixel kBlack{0, 0, 0, 255};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kWhite{255, 255, 255, 255};
constexpr Pixel kYellow{255, 255, 0, 255};

// Pixel (x, y) of the bound framebuffer, y counted from the bottom row.
inline Pixel ReadPixel(int x, int y)
{
    Pixel p{};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
    return p;
}

// Centres of the four quadrants: bottom left, bottom right, top left, top right.
constexpr int kQuadrantCentres[4][2] = {{16, 16}, {48, 16}, {16, 48}, {48, 48}};

// A bound kSize x kSize RGBA8 framebuffer with identity matrices, no
// lighting, texturing, depth test or culling, cleared to opaque black.
class Framebuffer
{
public:
    Framebuffer() : m_fbo(kSize, kSize)
    {
        m_fbo.bind();
        glViewport(0, 0, kSize, kSize);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_LIGHTING);
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        glColor4f(1, 1, 1, 1);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    ~Framebuffer() { m_fbo.release(); }

    bool IsValid() const { return m_fbo.isValid(); }
    // Writes the image to $MIROVA_GL_SNAPSHOT_DIR/<name>.png when that is set.
    void Snapshot(const char* name)
    {
        const QByteArray dir = qgetenv("MIROVA_GL_SNAPSHOT_DIR");
        if (!dir.isEmpty()) {
            m_fbo.toImage().save(QString::fromLocal8Bit(dir) + '/' + name + ".png");
        }
    }

private:
    QOpenGLFramebufferObject m_fbo;
};

using TestSupport::LogCapture;

// Drops the entry points as a first lookup without a current context does,
// then makes the widget's context current again behind the helper's back.
// A driver without buffer objects has none bound, so none may stay bound.
inline void LoseEntryPoints(QGLWidget* widget)
{
    QOpenGLContext::currentContext()->functions()->glBindBuffer(GL_ARRAY_BUFFER, 0);
    widget->doneCurrent();
    Vreo::OpenGL::GLHelper::Instance().ReloadExtensions();
    widget->makeCurrent();
}

} // namespace GLTest
