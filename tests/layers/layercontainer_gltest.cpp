// The one-time OpenGL report, which needs a current context.
#include "layers/layercontainer.h"
#include "support/logcapture.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>

#include <gtest/gtest.h>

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

} // namespace
} // namespace Layers
} // namespace Vreo
