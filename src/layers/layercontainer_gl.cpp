// The volume's OpenGL side: the clip plane and the one-time OpenGL report.
#include "layers/layercontainer.h"

#include "layers/volumerenderflags.h"
#include "opengl/glhelper.h"
#include "utils/log.h"

#include <QOpenGLContext>

#include <GL/gl.h>

#ifndef GL_MAX_3D_TEXTURE_SIZE
#define GL_MAX_3D_TEXTURE_SIZE 0x8073
#endif

namespace Vreo {
namespace Layers {

namespace {
// Shared by every volume in the process, so a second volume's OGLInit returns at once.
bool openGLReported = false;
}

// Needs a current OpenGL context, because both branches call OpenGL. Disabling leaves the old
// plane in m_clipPlane; PickTriangle looks at m_clipEnabled first, so the stale values do no harm.
void LayerContainer::SetClipPlane(bool enable, const Math::Point& point, const Math::Point& normal)
{
    m_clipEnabled = enable;
    if (enable) {
        glEnable(GL_CLIP_PLANE0);
        m_clipPlane.Set(point, normal);
        // OpenGL keeps the points where a*x + b*y + c*z + d >= 0 and transforms the equation by
        // the modelview matrix current at this call, so that matrix must already be the volume's.
        const GLdouble equation[4] = {m_clipPlane.a, m_clipPlane.b, m_clipPlane.c, m_clipPlane.d};
        glClipPlane(GL_CLIP_PLANE0, equation);
    } else {
        glDisable(GL_CLIP_PLANE0);
    }
}

void LayerContainer::OGLInit()
{
    // Without a current context the queries answer nothing (GL_VERSION is
    // null): the report waits for the first call that has one.
    if (openGLReported || QOpenGLContext::currentContext() == nullptr)
        return;
    openGLReported = true;
    OpenGL::GLHelper& helper = OpenGL::GLHelper::Instance();
    helper.CheckGLError("LayerContainer::OGLInit After creation of instance");
    helper.ReloadExtensions();
    int major = 0;
    int minor = 0;
    helper.GetVersion(major, minor);
    Log("OpenGL version %d.%d", major, minor);
    Log("OpenGL renderer %s", helper.GetRenderer().c_str());
    Log("OpenGL vendor %s", helper.GetVendor().c_str());
    helper.CheckGLError("LayerContainer::OGLInit After checking extensions");
    helper.LogGPUMemory();
    if (helper.Has3DTextures()) {
        Log("Texture 3D is available on this hardware");
        // Stays 0 in the log if the query fails, since glGetIntegerv then leaves the variable
        // untouched.
        GLint size = 0;
        glGetIntegerv(GL_MAX_3D_TEXTURE_SIZE, &size);
        Log("Max texture 3D size: %dx%dx%d", size, size, size);
    } else {
        Log("Texture 3D is NOT available on this hardware");
    }
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    Log("Max texture size: %dx%d", size, size);
    Log(helper.HasActiveTexture() ? "Multitexturing available" : "Multitexturing NOT available");
    helper.CheckGLError("LayerContainer::OGLInit After checking multitexturing");
    // Runs once, with the report: a value put into this flag earlier is overwritten, a later one
    // stays.
    VolumeRenderFlags::goodQuality = false;
}

} // namespace Layers
} // namespace Vreo
