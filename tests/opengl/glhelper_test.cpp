// GLHelper with a real context (Mesa under Xvfb).
#include "opengl/glhelper.h"

#include "math/color.h"
#include "gltestsupport.h"

#include <gtest/gtest.h>

#include <QOpenGLFunctions>
#include <QVersionNumber>
#include <QWidget>

#include <memory>
#include <vector>

using Vreo::Math::Color;
using Vreo::OpenGL::GLHelper;

namespace {

// Checks GLHelper against the state of a real context, on the GL widget shared by the whole
// process. Calls go through the helper, and their effect is read back with plain GL queries or
// Qt's own function table, which keeps working when the helper has lost its entry points. The
// helper is a single instance whose entry points, recycled names, colour multipliers and current
// widget outlive a test. SetUp and TearDown therefore empty the queue, and TearDown also reloads
// the entry points and resets the multipliers, while tests clear the current widget themselves.
class GLHelperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure inside the called function only returns from that function. Without this
        // wrapper SetUp would go on with a null widget.
        ASSERT_NO_FATAL_FAILURE(GLTest::MakeSharedContextCurrent(widget));
        functions = QOpenGLContext::currentContext()->functions();
        DrainRecycledNames();
    }

    void TearDown() override
    {
        if (widget == nullptr) {
            return; // SetUp failed: there is no context to clean up
        }
        // Whatever a test did, later tests start from loaded entry points.
        widget->makeCurrent();
        // The entry points come back before the queue is drained, because draining relies on
        // GenBuffer working.
        gl().ContextMadeCurrent();
        DrainRecycledNames();
        gl().SetColorMultipliers(1, 1, 1);
    }

    static GLHelper& gl() { return GLHelper::Instance(); }

    // Takes names one at a time, since a request for several bypasses the queue and the loop would
    // never end. The names are simply dropped, because DeleteBuffer with a single name would queue
    // them again.
    static void DrainRecycledNames()
    {
        while (gl().GetRecycledBufferCount() > 0) {
            unsigned name = 0;
            gl().GenBuffer(1, &name);
        }
    }

    GLint Binding() const
    {
        GLint name = -1;
        glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &name);
        return name;
    }

    // Binds the buffer only for the query and then restores the previous binding, so a test can
    // call it between steps that check the binding. The result stays -1 when the query fails, as
    // it does for name 0.
    GLint BufferSize(unsigned name)
    {
        const GLint previous = Binding();
        functions->glBindBuffer(GL_ARRAY_BUFFER, name);
        GLint size = -1;
        functions->glGetBufferParameteriv(GL_ARRAY_BUFFER, GL_BUFFER_SIZE, &size);
        functions->glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(previous));
        return size;
    }

    QGLWidget* widget = nullptr;
    QOpenGLFunctions* functions = nullptr;
};

TEST_F(GLHelperTest, ContextGivesEveryCapability)
{
    EXPECT_TRUE(gl().Has3DTextures());
    EXPECT_TRUE(gl().HasActiveTexture());
    // An entry point without an operation of its own is usable by callers.
    ASSERT_NE(gl().EntryPoints().glCreateShader, nullptr);
    const GLuint shader = gl().EntryPoints().glCreateShader(GL_VERTEX_SHADER);
    EXPECT_NE(shader, 0u);
    gl().EntryPoints().glDeleteShader(shader);

    // Diagnostics read the driver's own strings.
    EXPECT_EQ(gl().GetRenderer(), reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    EXPECT_EQ(gl().GetVendor(), reinterpret_cast<const char*>(glGetString(GL_VENDOR)));
    EXPECT_NE(gl().GetRenderer(), "Unknown");
    int major = 0;
    int minor = -1;
    gl().GetVersion(major, minor);
    // Qt parses the same driver text independently, which checks the helper's own parser against a
    // second one.
    const QVersionNumber version =
        QVersionNumber::fromString(QString::fromLatin1(reinterpret_cast<const char*>(glGetString(GL_VERSION))));
    EXPECT_EQ(major, version.majorVersion());
    EXPECT_EQ(minor, version.minorVersion());
    EXPECT_GE(major, 2); // buffer objects are core since 1.5
    EXPECT_EQ(gl().HasGPUMemoryInfo(),
              GLHelper::ExtensionsHaveGPUMemoryInfo(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS))));
}

TEST_F(GLHelperTest, SingleNamesAreRecycledOldestFirst)
{
    // Neither name came from GenBuffer. The queue takes them anyway, and fixed numbers make the
    // order in which they return easy to check.
    unsigned seven = 7;
    unsigned nine = 9;
    gl().DeleteBuffer(1, &seven);
    gl().DeleteBuffer(1, &nine);
    EXPECT_EQ(gl().GetRecycledBufferCount(), 2u);

    // Several names at once bypass the queue both ways.
    unsigned pair[2] = {0, 0};
    gl().GenBuffer(2, pair);
    EXPECT_EQ(gl().GetRecycledBufferCount(), 2u);
    for (unsigned name : pair) {
        EXPECT_NE(name, 0u);
        EXPECT_NE(name, 7u);
        EXPECT_NE(name, 9u);
        functions->glBindBuffer(GL_ARRAY_BUFFER, name); // creates the object
        EXPECT_TRUE(functions->glIsBuffer(name)) << name;
    }
    EXPECT_NE(pair[0], pair[1]);
    functions->glBindBuffer(GL_ARRAY_BUFFER, 0);
    gl().DeleteBuffer(2, pair);
    EXPECT_EQ(gl().GetRecycledBufferCount(), 2u);
    // Deleting two names really deletes them, whereas a single name is kept for reuse.
    EXPECT_FALSE(functions->glIsBuffer(pair[0]));
    EXPECT_FALSE(functions->glIsBuffer(pair[1]));

    unsigned name = 0;
    gl().GenBuffer(1, &name);
    EXPECT_EQ(name, 7u);
    gl().GenBuffer(1, &name);
    EXPECT_EQ(name, 9u);
    EXPECT_EQ(gl().GetRecycledBufferCount(), 0u);
    // The queue is empty now, so this name has to come from the driver.
    gl().GenBuffer(1, &name);
    EXPECT_NE(name, 0u);
    EXPECT_NE(name, 7u);
    EXPECT_NE(name, 9u);

    // Name 0 is no buffer and is never handed out again.
    unsigned zero = 0;
    gl().DeleteBuffer(1, &zero);
    EXPECT_EQ(gl().GetRecycledBufferCount(), 0u);
}

TEST_F(GLHelperTest, QueuedNameGivesUpItsDataStore)
{
    unsigned name = 0;
    gl().GenBuffer(1, &name);
    ASSERT_NE(name, 0u);
    std::vector<float> data(256, 0.5f);
    gl().BindBuffer(GL_ARRAY_BUFFER, name);
    // 256 floats of 4 bytes each make the 1024 bytes.
    gl().BufferData(GL_ARRAY_BUFFER, 1024, data.data(), GL_DYNAMIC_DRAW);
    EXPECT_EQ(BufferSize(name), 1024);

    // Another buffer is bound while the name goes back: that binding survives.
    unsigned other = 0;
    gl().GenBuffer(1, &other);
    gl().BindBuffer(GL_ARRAY_BUFFER, other);
    gl().DeleteBuffer(1, &name);
    EXPECT_EQ(Binding(), static_cast<GLint>(other));
    // The name is still reserved for reuse, but its storage is gone, so queued names hold no
    // buffer memory. BufferSize restores the binding and does not disturb the check above.
    EXPECT_EQ(BufferSize(name), 0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    unsigned again = 0;
    gl().GenBuffer(1, &again);
    EXPECT_EQ(again, name);
    // A binding of the queued name itself does not survive.
    gl().BindBuffer(GL_ARRAY_BUFFER, other);
    gl().DeleteBuffer(1, &other);
    // The binding falls back to 0, as it does when GL deletes a bound buffer. Otherwise later
    // uploads could land in a buffer that already counts as free.
    EXPECT_EQ(Binding(), 0);
    // The queue holds just this one name, so the same name comes back. Both can then be deleted
    // for real as a pair, which leaves nothing queued.
    gl().GenBuffer(1, &other);
    gl().BindBuffer(GL_ARRAY_BUFFER, 0);
    unsigned both[2] = {name, other};
    gl().DeleteBuffer(2, both);
}

TEST_F(GLHelperTest, WithoutEntryPointsBufferOperationsDoNothing)
{
    // The name is created while the entry points still work, so the calls below do nothing because
    // of the missing entry points and not because of a bad name.
    unsigned real = 0;
    gl().GenBuffer(1, &real);
    ASSERT_NE(real, 0u);

    GLTest::LoseEntryPoints(widget);
    // This is the state under test: a context is current, yet the helper's entry points are null.
    ASSERT_NE(QOpenGLContext::currentContext(), nullptr);
    EXPECT_FALSE(gl().HasVertexBuffers());
    EXPECT_FALSE(gl().Has3DTextures());
    EXPECT_FALSE(gl().HasActiveTexture());

    unsigned names[2] = {12345, 54321};
    gl().GenBuffer(1, names);
    gl().GenBuffer(2, names);
    EXPECT_EQ(names[0], 12345u);
    EXPECT_EQ(names[1], 54321u);
    // A copy is passed because the real name is needed until the end of the test.
    unsigned single = real;
    gl().DeleteBuffer(1, &single);
    EXPECT_EQ(gl().GetRecycledBufferCount(), 0u);
    gl().BindBuffer(GL_ARRAY_BUFFER, real);
    // LoseEntryPoints left nothing bound, so 0 shows that the helper's BindBuffer had no effect.
    EXPECT_EQ(Binding(), 0);
    std::vector<float> data(16, 1.0f);
    // The buffer is bound through Qt's functions, because the helper cannot do it now. BufferData
    // then has a valid target, and a size of 0 instead of 64 proves that the helper uploaded
    // nothing.
    functions->glBindBuffer(GL_ARRAY_BUFFER, real);
    gl().BufferData(GL_ARRAY_BUFFER, 64, data.data(), GL_DYNAMIC_DRAW);
    EXPECT_EQ(BufferSize(real), 0);
    functions->glBindBuffer(GL_ARRAY_BUFFER, 0);

    // Without a current context the entry points cannot be mended ...
    widget->doneCurrent();
    gl().ContextMadeCurrent();
    EXPECT_FALSE(gl().HasVertexBuffers());
    // ... with one they are looked up again.
    widget->makeCurrent();
    gl().ContextMadeCurrent();
    EXPECT_TRUE(gl().HasVertexBuffers());
    EXPECT_TRUE(gl().Has3DTextures());
    // This puts the name in the queue, and TearDown drains it.
    gl().DeleteBuffer(1, &real);
}

TEST_F(GLHelperTest, MakeCurrentMendsEntryPointsOfAnEarlyFirstLookup)
{
    GLTest::LoseEntryPoints(widget);
    ASSERT_FALSE(gl().HasVertexBuffers());
    // DoneCurrent and MakeCurrent act on the widget set here, and without one they leave the
    // context alone.
    gl().SetCurrentWidget(widget);
    gl().DoneCurrent();
    EXPECT_EQ(QOpenGLContext::currentContext(), nullptr);
    // MakeCurrent has to reload the entry points itself, as the test makes no ContextMadeCurrent
    // call of its own before checking them.
    gl().MakeCurrent();
    EXPECT_EQ(QOpenGLContext::currentContext(), widget->context()->contextHandle());
    EXPECT_TRUE(gl().HasVertexBuffers());
    // The helper keeps this pointer between tests, so it is cleared before the next one starts.
    gl().SetCurrentWidget(nullptr);
}

struct ColorCase
{
    float multipliers[3];
    float color[4];
    float expected[4];
};

TEST_F(GLHelperTest, SetColorTintsRedGreenBlueButNeverAlpha)
{
    // Each colour channel is multiplied by its own factor and alpha passes through. In the third
    // row green is 0.5 * 0.25 = 0.125, while alpha stays 0.5.
    const ColorCase cases[] = {
        {{0.5f, 1, 1}, {1, 1, 1, 0.6f}, {0.5f, 1, 1, 0.6f}},
        {{1, 1, 1}, {0.25f, 0.5f, 0.75f, 1}, {0.25f, 0.5f, 0.75f, 1}},
        {{0.75f, 0.25f, 0.25f}, {1, 0.5f, 1, 0.5f}, {0.75f, 0.125f, 0.25f, 0.5f}},
        {{0, 0, 0}, {1, 1, 1, 0.25f}, {0, 0, 0, 0.25f}},
    };
    for (const ColorCase& c : cases) {
        gl().SetColorMultipliers(c.multipliers[0], c.multipliers[1], c.multipliers[2]);
        EXPECT_EQ(gl().GetColorMultiplierRed(), c.multipliers[0]);
        EXPECT_EQ(gl().GetColorMultiplierGreen(), c.multipliers[1]);
        EXPECT_EQ(gl().GetColorMultiplierBlue(), c.multipliers[2]);
        for (int form = 0; form < 2; ++form) {
            // A different colour is set first. Otherwise the second form could do nothing and
            // still pass on the result of the first.
            glColor4f(0.1f, 0.2f, 0.3f, 0.4f);
            if (form == 0) {
                gl().SetColor(c.color[0], c.color[1], c.color[2], c.color[3]);
            } else {
                gl().SetColor(Color(c.color[0], c.color[1], c.color[2], c.color[3]));
            }
            float current[4] = {-1, -1, -1, -1};
            glGetFloatv(GL_CURRENT_COLOR, current);
            for (int i = 0; i < 4; ++i) {
                EXPECT_FLOAT_EQ(current[i], c.expected[i]) << "form " << form << " channel " << i;
            }
        }
    }

    // A colour sets itself with its own red, green and blue and the alpha given.
    gl().SetColorMultipliers(0.5f, 1, 0.25f);
    // The alpha argument replaces the colour's own 0.9, while the multipliers still apply: red 1 *
    // 0.5, green 0.5 * 1, blue 1 * 0.25.
    Color(1, 0.5f, 1, 0.9f).SetGLColorFiltered(gl(), 0.3f);
    float current[4] = {};
    glGetFloatv(GL_CURRENT_COLOR, current);
    EXPECT_FLOAT_EQ(current[0], 0.5f);
    EXPECT_FLOAT_EQ(current[1], 0.5f);
    EXPECT_FLOAT_EQ(current[2], 0.25f);
    EXPECT_FLOAT_EQ(current[3], 0.3f);
}

TEST_F(GLHelperTest, UpdatesAreSwitchedOnlyOnceAViewHasPainted)
{
    // Registered for the life of the process, as the view layouts do.
    static QWidget* const first = new QWidget;
    static QWidget* const second = new QWidget;
    // The statics survive when the test is repeated in one process, and this flag keeps the
    // widgets from being registered twice.
    static bool registered = false;
    if (!registered) {
        gl().RegisterWidget(first);
        gl().RegisterWidget(second);
        registered = true;
    }

    gl().SetCurrentWidget(nullptr);
    gl().SetUpdatesEnabled(false);
    EXPECT_FALSE(gl().GetUpdatesEnabled());
    // With no current widget the helper only stores the flag, and the registered widgets stay
    // enabled.
    EXPECT_TRUE(first->updatesEnabled());
    EXPECT_TRUE(second->updatesEnabled());
    gl().SetUpdatesEnabled(true);
    EXPECT_TRUE(gl().GetUpdatesEnabled());

    // Without a current widget MakeCurrent and DoneCurrent leave the context alone.
    gl().DoneCurrent();
    EXPECT_EQ(QOpenGLContext::currentContext(), widget->context()->contextHandle());
    // The context is released through the widget itself, so a MakeCurrent that wrongly took effect
    // would be visible.
    widget->doneCurrent();
    gl().MakeCurrent();
    EXPECT_EQ(QOpenGLContext::currentContext(), nullptr);
    widget->makeCurrent();

    gl().SetCurrentWidget(widget);
    EXPECT_EQ(gl().GetCurrentWidget(), widget);
    // Now that a current widget is set, the flag reaches the registered widgets. The current
    // widget is not among them and stays enabled.
    gl().SetUpdatesEnabled(false);
    EXPECT_FALSE(gl().GetUpdatesEnabled());
    EXPECT_FALSE(first->updatesEnabled());
    EXPECT_FALSE(second->updatesEnabled());
    EXPECT_TRUE(widget->updatesEnabled()); // not registered
    // Both widgets live on in the process, so they must not be left disabled.
    gl().SetUpdatesEnabled(true);
    EXPECT_TRUE(first->updatesEnabled());
    EXPECT_TRUE(second->updatesEnabled());
    gl().SetCurrentWidget(nullptr);
}

TEST_F(GLHelperTest, CheckGLErrorLogsPendingErrorOnly)
{
    GLTest::LogCapture log;
    // SetUp cleared any pending errors, so a message here could only come from the check itself.
    gl().CheckGLError("LayerContainer::OGLInit After checking extensions");
    EXPECT_TRUE(log.Messages().isEmpty());

    glEnable(0xFFFF); // not a capability: GL_INVALID_ENUM
    gl().CheckGLError("LayerContainer::OGLInit After checking extensions");
    EXPECT_EQ(log.Messages(), QStringList{"LayerContainer::OGLInit After checking extensions : 0x500"});
    // The error was taken.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    glMatrixMode(GL_MODELVIEW);
    // The modelview stack starts with a single matrix, which cannot be popped. GL reports this as
    // GL_STACK_UNDERFLOW, 0x504.
    glPopMatrix(); // stack underflow
    gl().CheckGLError("pop");
    // The log keeps growing, so the second message is at index 1. If it is missing, value gives an
    // empty string and the comparison fails without an out-of-range access.
    EXPECT_EQ(log.Messages().value(1), "pop : 0x504");
}

TEST_F(GLHelperTest, GPUMemoryIsLoggedOnlyWhenTheDriverReportsIt)
{
    GLTest::LogCapture log;
    gl().LogGPUMemory();
    const QStringList messages = log.Messages();
    // Which branch runs depends on the driver. The size is asserted first because reading
    // messages[0] needs an entry to be there.
    if (gl().HasGPUMemoryInfo()) {
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].startsWith("GPU memory ")) << messages[0].toStdString();
    } else {
        EXPECT_TRUE(messages.isEmpty());
    }
}

} // namespace
