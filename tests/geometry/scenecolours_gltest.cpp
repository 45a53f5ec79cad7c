// The colour reset of a painted frame: with the segmentation tab hidden, a
// tooth painted red and a group off its base colour are back to white and
// to the base after the frame, without an undo step, without marking the
// model modified and without asking the views for a repaint from inside
// their painting.
#include "documentfixtures.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "opengl/gltestsupport.h"

#include <QOpenGLFramebufferObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using Vreo::Math::Color;
using Document = Vreo::Geometry::Geometry;

TEST(SceneColoursTest, AHiddenSegmentationTabResetsTheColoursSilentlyDuringTheFrame)
{
    DocumentTest::ResetHistory();
    QGLWidget* widget = GLTest::SharedWidget();
    if (widget == nullptr)
        FAIL() << "no OpenGL context in this process";
    widget->makeCurrent();
    QOpenGLFramebufferObject framebuffer(64, 64, QOpenGLFramebufferObject::Depth);
    ASSERT_TRUE(framebuffer.isValid());
    framebuffer.bind();
    glViewport(0, 0, 64, 64);

    Document document(nullptr);
    DocumentTest::RecordingGeometryObserver observer;
    document.AddObserver(&observer);
    Vreo::Geometry::GeometryObject* tooth = DocumentTest::AddObject(document, Document::GetObjectTypeOfTooth(0), 7);
    Vreo::Geometry::GeometryGroup* group = DocumentTest::AddGroup(document, 7, Vreo::Geometry::MoveableState::kNoGroup);
    tooth->SetColorSilent(Color(1, 0, 0, 1));
    group->GetState().baseColor = Color(0, 0, 1, 1);
    group->SetColorSilent(Color(0, 1, 0, 1));
    document.SetSegmentationTabShown(false);
    observer.calls.clear();

    document.PaintScene(0, 0xffffffffu);
    glFinish();
    framebuffer.release();

    const Color& c = tooth->GetState().color;
    EXPECT_EQ(c.ToRGB(), Color(1, 1, 1, 1).ToRGB());
    EXPECT_EQ(group->GetState().color.ToRGB(), Color(0, 0, 1, 1).ToRGB());
    for (const char* call : {"GeometryObjectsRepaint", "GeometryRepaint", "GeometryModified", "UpdateComponents"})
        EXPECT_EQ(std::count(observer.calls.begin(), observer.calls.end(), call), 0) << call;
    EXPECT_EQ(Vreo::History::HistoryManager::Instance().GetUndoCount(), 0u);
    document.RemoveObserver(&observer);
    DocumentTest::ResetHistory();
}
