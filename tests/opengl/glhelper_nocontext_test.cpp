// GLHelper in a process that never has a current OpenGL context, as at
// start-up before the first view exists; and its pure text rules.
#include "opengl/glhelper.h"

#include "gltestsupport.h"

#include <gtest/gtest.h>

#include <QOpenGLContext>
#include <QWidget>

using Vreo::OpenGL::GLHelper;

namespace {

// Checks GLHelper while no OpenGL context is current. The version and extension tests run tables
// of texts through static functions and need no helper object. The other tests share the single
// GLHelper instance, so a setting changed in one is still there for the next. They expect null
// entry points, buffer calls without effect, fallback diagnostics and widget calls that leave the
// context alone.
struct VersionCase
{
    const char* text;
    int major;
    int minor;
};

TEST(GLHelperVersion, ParsesMajorAndMinorFromTheVersionText)
{
    // The first dot separates the two numbers, and each is read from its leading digits: "4.6.0
    // NVIDIA 531.41" gives 4 and 6, and "2..1" gives 2 and 0. Without a dot the result is 1.0,
    // even for "4". The long row has 31 digits, which makes its dot character 32.
    const VersionCase cases[] = {
        {nullptr, 1, 0},
        {"", 1, 0},
        {"2.1", 2, 1},
        {"4.6.0 NVIDIA 531.41", 4, 6},
        {"3.1 Mesa 22.3.6", 3, 1},
        {"4.5 (Compatibility Profile) Mesa 22.3.6", 4, 5},
        {"10.12", 10, 12},
        {"4", 1, 0},            // no dot: major stays 1
        {"OpenGL", 1, 0},       // no dot at all
        {"OpenGL ES 3.2", 0, 2}, // the part before the dot has no leading digits
        {".5", 0, 5},
        {"3.", 3, 0},
        {"2..1", 2, 0},
        // Only the first 31 characters count: this dot lies beyond them.
        {"0123456789012345678901234567890.7", 1, 0},
        {"4.1 ATI-4.0.27 followed by a long vendor text", 4, 1},
    };
    for (const VersionCase& c : cases) {
        // Starting from -1 exposes an output that ParseVersion leaves unset, since no row expects
        // that value.
        int major = -1;
        int minor = -1;
        GLHelper::ParseVersion(c.text, major, minor);
        // A null char pointer must not be streamed, so the null row prints a word instead.
        EXPECT_EQ(major, c.major) << (c.text ? c.text : "null");
        EXPECT_EQ(minor, c.minor) << (c.text ? c.text : "null");
    }
}

struct ExtensionCase
{
    const char* text;
    bool expected;
};

TEST(GLHelperExtensions, GPUMemoryInfoIsAPlainSubstringSearch)
{
    // The text searched for has 22 characters and must match in case. It counts wherever it
    // stands, even inside a longer word.
    const ExtensionCase cases[] = {
        {nullptr, false},
        {"", false},
        {"Unknown", false},
        {"GL_NVX_gpu_memory_info", true},
        {"GL_ARB_vertex_buffer_object GL_NVX_gpu_memory_info GL_EXT_texture3D", true},
        {"GL_ARB_multitexture GL_NVX_gpu_memory_info", true},
        {"XGL_NVX_gpu_memory_infoX", true}, // no word boundaries
        {"GL_NVX_gpu_memory_inf", false},   // 21 characters
        {"GL_NVX_gpu_memory_INFO", false},
        {"GL_ARB_vertex_buffer_object GL_EXT_texture3D", false},
    };
    for (const ExtensionCase& c : cases) {
        EXPECT_EQ(GLHelper::ExtensionsHaveGPUMemoryInfo(c.text), c.expected) << (c.text ? c.text : "null");
    }
}

TEST(GLHelperNoContext, FirstLookupWithoutContextLeavesEveryEntryPointNull)
{
    // With a context current, the entry points could be found and the expectations below would no
    // longer hold.
    ASSERT_EQ(QOpenGLContext::currentContext(), nullptr);
    GLHelper& gl = GLHelper::Instance();
    EXPECT_FALSE(gl.HasVertexBuffers());
    EXPECT_FALSE(gl.Has3DTextures());
    EXPECT_FALSE(gl.HasActiveTexture());
    EXPECT_EQ(gl.EntryPoints().glCreateShader, nullptr);
    EXPECT_EQ(gl.EntryPoints().glClearBufferfv, nullptr);
    EXPECT_FALSE(gl.HasGPUMemoryInfo());

    // Still no context: nothing to mend.
    gl.ContextMadeCurrent();
    gl.ReloadExtensions();
    EXPECT_FALSE(gl.HasVertexBuffers());

    // GenBuffer leaves the array as it was when it cannot create names, so 11 and 22 must survive.
    // A caller that wants to notice this has to initialise its names first.
    unsigned names[2] = {11, 22};
    gl.GenBuffer(1, names);
    gl.GenBuffer(2, names);
    EXPECT_EQ(names[0], 11u);
    EXPECT_EQ(names[1], 22u);
    gl.DeleteBuffer(1, names);
    gl.DeleteBuffer(2, names);
    // With entry points, a single deleted name would join the recycling queue. Here nothing may be
    // queued, or a later GenBuffer could hand out a name that no context knows.
    EXPECT_EQ(gl.GetRecycledBufferCount(), 0u);
    // These calls have no result to compare. The test passes when they return instead of calling
    // through a null entry point.
    gl.BindBuffer(GL_ARRAY_BUFFER, 5);
    gl.BufferData(GL_ARRAY_BUFFER, 16, names, GL_DYNAMIC_DRAW);
    gl.TexImage3D(GL_TEXTURE_3D, 0, GL_RGBA, 1, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, names);
    gl.TexSubImage3D(GL_TEXTURE_3D, 0, 0, 0, 0, 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, names);
}

TEST(GLHelperNoContext, DiagnosticsFallBackAndLogNothing)
{
    GLTest::LogCapture log;
    GLHelper& gl = GLHelper::Instance();
    EXPECT_EQ(gl.GetRenderer(), "Unknown");
    EXPECT_EQ(gl.GetVendor(), "Unknown");
    int major = -1;
    int minor = -1;
    gl.GetVersion(major, minor);
    // 1.0 is also what ParseVersion gives for a null text.
    EXPECT_EQ(major, 1);
    EXPECT_EQ(minor, 0);
    gl.LogGPUMemory();
    gl.CheckGLError("LayerContainer::OGLInit After checking extensions");
    EXPECT_TRUE(log.Messages().isEmpty()) << log.Messages().join('\n').toStdString();
}

TEST(GLHelperNoContext, WidgetOperationsWithoutCurrentWidget)
{
    GLHelper& gl = GLHelper::Instance();
    static QWidget* const view = new QWidget; // registered for the life of the process
    gl.RegisterWidget(view);
    EXPECT_EQ(gl.GetCurrentWidget(), nullptr);
    EXPECT_TRUE(gl.GetUpdatesEnabled());
    // The helper remembers the flag, but without a current widget it does not pass it on to the
    // registered view.
    gl.SetUpdatesEnabled(false);
    EXPECT_FALSE(gl.GetUpdatesEnabled());
    EXPECT_TRUE(view->updatesEnabled());
    gl.MakeCurrent();
    gl.DoneCurrent();
    EXPECT_EQ(QOpenGLContext::currentContext(), nullptr);
    // The instance outlives this test, so the flag is put back for whatever runs next.
    gl.SetUpdatesEnabled(true);
    EXPECT_TRUE(gl.GetUpdatesEnabled());
}

} // namespace
