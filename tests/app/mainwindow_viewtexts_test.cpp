// The model's texts reach the view that paints them through the main window,
// and the 3D objects tab's switch follows the tab shown.

#include "app/mainwindow.h"
#include "sharedmainwindowtest.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/meshfixtures.h"
#include "history/historymanager.h"
#include "studies/study.h"
#include "views/glwidget.h"
#include "views/viewlayouts.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>

#include <algorithm>

using Vreo::Geometry::GeometryObject;
using Vreo::History::HistoryManager;
using Vreo::Studies::Study;

namespace {

class MainWindowViewTextsTest : public SharedMainWindowTest
{
protected:
    void SetUp() override
    {
        window().SetStudy(nullptr);
        HistoryManager::Instance().Clear();
    }

    void TearDown() override
    {
        window().SetStudy(nullptr);
        HistoryManager::Instance().Clear();
    }

    // A study with one cube, shown in the one-view layout.
    Vreo::Geometry::Geometry& OpenStudy()
    {
        window().SetStudy(new Study(true));
        Vreo::Geometry::Geometry& model = *window().GetStudy()->GetCurrentGeometry();
        auto* cube = new GeometryObject(&model, false);
        cube->SetTypeCode(0x100);
        const MeshFixtures::Mesh mesh = MeshFixtures::Cube(2);
        EXPECT_TRUE(cube->CreateVertices(mesh.VertexCount()));
        EXPECT_TRUE(cube->CreateFaces(mesh.FaceCount()));
        std::copy(mesh.vertices.begin(), mesh.vertices.end(), cube->vertices.get());
        std::copy(mesh.faces.begin(), mesh.faces.end(), cube->faces.get());
        cube->AddObserver(&model);
        model.objects.push_back(cube);
        window().OneViewAction->trigger();
        QTest::qWait(50);
        return model;
    }

    Vreo::Components::GLWidget* View()
    {
        auto* one = dynamic_cast<Vreo::Components::OneViewWidget*>(window().GetOneViewWidget());
        return one != nullptr ? one->GetFrontView() : nullptr;
    }

    static QImage Grab(Vreo::Components::GLWidget* view)
    {
        view->updateGL();
        view->makeCurrent();
        return view->grabFrameBuffer();
    }

    // Light pixels under the legend's axis at its left end, where only the
    // text "-0,5 mm" is drawn.
    static int LegendTextPixels(const QImage& image)
    {
        const int w = image.width();
        const int h = image.height();
        int light = 0;
        for (int y = h - 16; y < h - 3; ++y) {
            for (int x = w - 264; x < w - 215; ++x) {
                if (x >= w - 252 && x <= w - 248)
                    continue; // the tick at -0.5 mm
                const QRgb p = image.pixel(x, y);
                if (qRed(p) > 180 && qGreen(p) > 180 && qBlue(p) > 180)
                    ++light;
            }
        }
        return light;
    }
};

TEST_F(MainWindowViewTextsTest, TheOcclusionLegendsTextsAreDrawnIntoThePaintingView)
{
    Vreo::Geometry::Geometry& model = OpenStudy();
    Vreo::Components::GLWidget* view = View();
    ASSERT_NE(view, nullptr);
    ASSERT_GT(view->width(), 400);
    ASSERT_GT(view->height(), 400);

    const QImage without = Grab(view);
    model.parameters.occlusionDisplay = true;
    model.parameters.occlusionMode = 1;
    const QImage with = Grab(view);
    model.parameters.occlusionDisplay = false;
    const QByteArray dir = qgetenv("MIROVA_GL_SNAPSHOT_DIR");
    if (!dir.isEmpty())
        with.save(QString::fromLocal8Bit(dir) + QStringLiteral("/viewtexts_legend.png"));

    EXPECT_EQ(LegendTextPixels(without), 0);
    EXPECT_GT(LegendTextPixels(with), 10) << "the legend's text did not reach the view";
}

TEST_F(MainWindowViewTextsTest, TextsOutsideAPaintGoNowhere)
{
    OpenStudy();
    // Between paints there is no painting view: widths are 0 and texts are dropped.
    EXPECT_EQ(window().TextWidth(12345), 0);
    window().DrawTextAt(0.0f, 0.0f, L"nowhere", 0xFFFFFF);
    window().DrawTextAtPixel(10, 10, L"nowhere", 0xFFFFFF);
    window().DrawText3D(0, 0, 0.5, 0.5, {L"nowhere"}, 0xFFFFFF, 10, 0);
    EXPECT_EQ(Vreo::Components::GLWidget::GetPaintingView(), nullptr);
}

TEST_F(MainWindowViewTextsTest, TheObjectsTabsSwitchFollowsTheTabShown)
{
    Vreo::Geometry::Geometry& model = OpenStudy();
    struct Case
    {
        QAction* action;
        bool on;
    };
    for (const Case& c : {Case{window().ShowTabObject3DAction, true}, Case{window().ShowTabMeasurementAction, false},
                          Case{window().ShowTabObject3DAction, true}, Case{window().ShowTabNotesAction, false}}) {
        SCOPED_TRACE(c.action->text().toStdString());
        c.action->trigger();
        EXPECT_EQ(model.drag.manipulationPermissions[0], c.on);
    }
}

} // namespace
