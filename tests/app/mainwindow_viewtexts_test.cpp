// The main window's texts go nowhere outside a paint, and the 3D objects
// tab's switch follows the tab shown.

#include "app/mainwindow.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "meshkernels/meshfixtures.h"
#include "sharedmainwindowtest.h"
#include "studies/study.h"
#include "views/glwidget.h"
#include "views/viewlayouts.h"

#include <gtest/gtest.h>

#include <QAction>

#include <algorithm>

using Vreo::Geometry::GeometryObject;
using Vreo::History::HistoryManager;
using Vreo::Studies::Study;

namespace {

// Runs the main window through two checks: text calls made while no view is painting, and a drag
// permission of the model that must change with the tab. Setup and teardown both drop the study
// and clear the history, which is one instance shared by all users, so neither test sees the
// other's state. Each test then calls OpenStudy first, because the model it works on is reached
// through the window's current study.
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
        // std::copy checks no bounds, so both buffers must already have been sized, from the
        // counts of this same mesh.
        std::copy(mesh.vertices.begin(), mesh.vertices.end(), cube->vertices.get());
        std::copy(mesh.faces.begin(), mesh.faces.end(), cube->faces.get());
        cube->AddObserver(&model);
        model.objects.push_back(cube);
        window().OneViewAction->trigger();
        // Runs the event loop for 50 ms, so events queued by the layout switch can be handled
        // before the test goes on.
        QTest::qWait(50);
        return model;
    }

    Vreo::Components::GLWidget* View()
    {
        auto* one = dynamic_cast<Vreo::Components::OneViewWidget*>(window().GetOneViewWidget());
        return one != nullptr ? one->GetFrontView() : nullptr;
    }
};

TEST_F(MainWindowViewTextsTest, TextsOutsideAPaintGoNowhere)
{
    OpenStudy();
    // Between paints there is no painting view: widths are 0 and texts are dropped.
    EXPECT_EQ(window().TextWidth(12345), 0);
    window().DrawTextAt(0.0f, 0.0f, L"nowhere", 0xFFFFFF);
    window().DrawTextAtPixel(10, 10, L"nowhere", 0xFFFFFF);
    window().DrawText3D(0, 0, 0.5, 0.5, {L"nowhere"}, 0xFFFFFF, 10, 0);
    // Checked last, so it also covers the calls above: none may leave a painting view set.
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
    // The objects tab comes up twice with another tab between, so the expected values run on, off,
    // on, off and the third case proves the switch returns after being cleared.
    for (const Case& c : {Case{window().ShowTabObject3DAction, true}, Case{window().ShowTabMeasurementAction, false},
                          Case{window().ShowTabObject3DAction, true}, Case{window().ShowTabNotesAction, false}}) {
        // All four cases share one expectation, so the action's text tells which one failed.
        SCOPED_TRACE(c.action->text().toStdString());
        c.action->trigger();
        EXPECT_EQ(model.drag.manipulationPermissions[0], c.on);
    }
}

} // namespace
