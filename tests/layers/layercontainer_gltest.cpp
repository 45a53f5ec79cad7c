// The one-time OpenGL report, which needs a current context.
#include "layers/layercontainer.h"
#include "support/logcapture.h"

#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace Vreo {
namespace Layers {
namespace {

TEST(LayerContainerOpenGLTest, ReportIsWrittenOnceAtTheFirstCallWithAContext)
{
    TestSupport::LogCapture log;
    {
        LayerContainer withoutContext; // no context yet: nothing to ask, nothing logged
        EXPECT_EQ(0, log.Count("OpenGL version"));
    }
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    ASSERT_TRUE(context.create());
    ASSERT_TRUE(context.makeCurrent(&surface));
    LayerContainer::SetGoodVolumeQuality(true);
    LayerContainer first;
    LayerContainer second;
    LayerContainer::OGLInit();
    EXPECT_EQ(1, log.Count("OpenGL version"));
    EXPECT_EQ(1, log.Count("OpenGL renderer"));
    EXPECT_EQ(1, log.Count("Max texture size: "));
    EXPECT_FALSE(LayerContainer::IsGoodVolumeQuality()) << "the report clears the good-quality flag";
    context.doneCurrent();
}

// A rectangle crossing the volume box's +x face, drawn through an orthographic
// view of the box: the outline stops at the face (x negated), the shared
// diagonal stays undrawn.
TEST(LayerContainerOpenGLTest, ClippedOutlineIsDrawnInsideTheBox)
{
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    ASSERT_TRUE(context.create());
    ASSERT_TRUE(context.makeCurrent(&surface));
    {
        QOpenGLFramebufferObject fbo(200, 200, QOpenGLFramebufferObject::CombinedDepthStencil);
        ASSERT_TRUE(fbo.bind());
        glViewport(0, 0, 200, 200);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-1, 1, -1, 1, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();

        LayerContainer volume; // x, y and z from -0.5 to 0.5
        for (int i = 0; i < 10; ++i)
            ASSERT_TRUE(volume.AddLayer()->Resize(10, 10, 16));
        volume.SetVoxelSize(0.1f, 0.1f, 0.1f);
        OutlineTriangle first;
        OutlineTriangle second;
        const Math::Point corners[4] = {Math::Point(-0.3f, -0.3f, 0), Math::Point(0.9f, -0.3f, 0),
                                        Math::Point(0.9f, 0.3f, 0), Math::Point(-0.3f, 0.3f, 0)};
        const int ids[2][3] = {{0, 1, 2}, {2, 3, 0}};
        for (int i = 0; i < 3; ++i) {
            first.corners[i] = corners[ids[0][i]];
            first.ids[i] = ids[0][i];
            second.corners[i] = corners[ids[1][i]];
            second.ids[i] = ids[1][i];
        }
        glColor4f(1, 1, 0, 1);
        volume.DrawClippedOutline({first, second});
        const QImage image = fbo.toImage();
        fbo.release();

        const auto yellow = [&image](int x, int y) {
            const QRgb c = image.pixel(x, 199 - y);
            return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) < 50;
        };
        int left = 200;
        int right = -1;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x)
                if (yellow(x, y)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        // Negated x: the rectangle runs from -0.9 to 0.3, clipped at -0.5.
        EXPECT_NEAR(50, left, 2);
        EXPECT_NEAR(130, right, 2);
        EXPECT_TRUE(yellow(90, 70)); // the bottom side, y = -0.3
        EXPECT_FALSE(yellow(90, 90)) << "the diagonal through (-0.1, -0.1) is drawn";
        EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));
        EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
    }
    context.doneCurrent();
}

// Seen down the z axis with no depth test, the plane turned to face the viewer
// covers the point beside the centre in its colour; the other two are edge-on.
TEST(LayerContainerOpenGLTest, AxisPlanesAreDrawnInTheirColours)
{
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    ASSERT_TRUE(context.create());
    ASSERT_TRUE(context.makeCurrent(&surface));
    struct Case {
        Math::Point angles;
        QRgb colour;
    };
    const Case cases[] = {{Math::Point(0, 0, 0), qRgb(0, 0, 255)},
                          {Math::Point(0, 90, 0), qRgb(255, 0, 0)},
                          {Math::Point(90, 0, 0), qRgb(255, 255, 0)}};
    for (const Case& c : cases) {
        QOpenGLFramebufferObject fbo(200, 200, QOpenGLFramebufferObject::CombinedDepthStencil);
        ASSERT_TRUE(fbo.bind());
        glViewport(0, 0, 200, 200);
        glDisable(GL_DEPTH_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-1, 1, -1, 1, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();

        LayerContainer volume; // each half extent 0.5
        for (int i = 0; i < 10; ++i)
            ASSERT_TRUE(volume.AddLayer()->Resize(10, 10, 16));
        volume.SetVoxelSize(0.01f, 0.01f, 0.01f);
        volume.parameters.slicePlanes[2].angles = c.angles;
        volume.DrawAxisPlanes(false);
        const QImage image = fbo.toImage();
        fbo.release();
        EXPECT_EQ(c.colour, image.pixel(125, 80) | 0xFF000000u) << c.angles.x << " " << c.angles.y;
        EXPECT_EQ(qRgb(0, 0, 0), image.pixel(170, 30) | 0xFF000000u) << "outside the planes";
    }
    context.doneCurrent();
}

} // namespace
} // namespace Layers
} // namespace Vreo
