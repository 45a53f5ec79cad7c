// The main window's plane tools, volume and collision switches, layout and
// projection commands and its title, driven through their slots.

#include "app/historycommandmainwindow.h"
#include "app/mainwindow.h"
#include "app/tabwidgets.h"
#include "applicationsettings/settings.h"
#include "components/measurements/planetoplanemeasurementwidget.h"
#include "components/measurements/projectonplanewidget.h"
#include "geometry/geometry.h"
#include "geometry/measurements/customplane.h"
#include "geometry/measurements/planemeasurements.h"
#include "geometry/measurements/planetoplanemeasurement.h"
#include "geometry/measurements/pointtopointmeasurement.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "layers/volumerenderflags.h"
#include "meshkernels/meshfixtures.h"
#include "opengl/glhelper.h"
#include "platform/solvend/solvendcalls.h"
#include "sharedmainwindowtest.h"
#include "studies/study.h"
#include "views/custompicturewidget.h"
#include "views/customviewwidget.h"
#include "views/viewrenderflags.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <array>
#include <functional>

using Vreo::App::MainWindow;
using Vreo::ApplicationSettings::Settings;
using Vreo::Geometry::GeometryObject;
using Vreo::History::HistoryManager;
using Vreo::Math::Point;
using Vreo::Measurements::CustomPlane;
using Vreo::Studies::Study;

namespace {

// The codes here hold one number above the low byte and another in it: 11 * 256 is 0xB00, so 11
// and 0, while the 0x601 and 0x700 set further down give 6 and 1, and 7 and 0. The cube and the
// plane points share this code, which is how a point names the object whose matrix places it.
constexpr int32_t kUpperTooth = 11 * 256;

// The window and the history manager live on from one test to the next, so whatever a test leaves
// in them is the next one's starting state. SetUp and TearDown reset the study, the layout and the
// history; a test that depends on a tab or on an action's check sets it itself.
class MainWindowViewCommandsTest : public SharedMainWindowTest
{
protected:
    void SetUp() override
    {
        // The history is cleared last because the switch to the one-view layout can itself record
        // an undo step. With the order reversed, a test that follows a layout change would begin
        // with a count of 1 instead of 0.
        window().SetStudy(nullptr);
        window().OneViewActionTriggered();
        HistoryManager::Instance().Clear();
    }

    void TearDown() override
    {
        window().SetStudy(nullptr);
        HistoryManager::Instance().Clear();
    }

    // Gives the window a fresh study whose model holds a single cube with the upper tooth code.
    // The returned reference belongs to the study the window holds now, so it must not be used
    // after the next SetStudy.
    Vreo::Geometry::Geometry& OpenStudy()
    {
        window().SetStudy(new Study(true));
        Vreo::Geometry::Geometry& model = *window().GetStudy()->GetCurrentGeometry();
        // A default matrix replaces the one the model came with, so the coordinates written in the
        // tests do not depend on it.
        model.parameters.globalMatrix = Vreo::Math::Matrix();
        auto* cube = new GeometryObject(&model, false);
        cube->SetTypeCode(kUpperTooth);
        const MeshFixtures::Mesh mesh = MeshFixtures::Cube(2);
        // The buffers have to exist before the copies below, which write through raw pointers
        // without a bounds check. These are EXPECT checks because an ASSERT returns without a
        // value, which does not compile in a function returning a reference.
        EXPECT_TRUE(cube->CreateVertices(mesh.VertexCount()));
        EXPECT_TRUE(cube->CreateFaces(mesh.FaceCount()));
        std::copy(mesh.vertices.begin(), mesh.vertices.end(), cube->vertices.get());
        std::copy(mesh.faces.begin(), mesh.faces.end(), cube->faces.get());
        cube->AddObserver(&model);
        model.objects.push_back(cube);
        return model;
    }

    // A plane on the cube: kind 0 from its first point, kind 2 from all three.
    static CustomPlane* AddPlane(Vreo::Geometry::Geometry& model, int32_t kind, const std::wstring& name,
                                 const Point (&points)[3])
    {
        auto* plane = new CustomPlane();
        plane->data.kind = kind;
        plane->data.name = name;
        // Only the points the kind uses are filled and marked as set. With the same three points,
        // kind 2 takes all of them and any other kind takes points[0] alone.
        for (int i = 0; i < (kind == 2 ? 3 : 1); ++i) {
            plane->data.points[i].point = points[i];
            plane->data.points[i].objectType = kUpperTooth;
            plane->data.pointSet[i] = true;
        }
        // The position in this list is the plane's index everywhere else: the selected plane, the
        // dialog rows and CreatePlaneToPlaneMeasurement count from it, so the order of the
        // AddPlane calls matters.
        model.customPlanes.push_back(plane);
        return plane;
    }

    // Plane points are stored relative to the object named by their type code, so they are
    // compared after going through that object's matrix. The index must be that of a set point: 0
    // for kind 0, 0 to 2 for kind 2.
    static Point WorldPoint(const Vreo::Geometry::Geometry& model, const CustomPlane& plane, int i)
    {
        const auto& p = plane.data.points[i];
        return p.point.Transform(model.GetGeometryObjectMatrix(p.objectType));
    }
};

// Runs the answer on the plane dialog once it is the modal widget.
void AnswerPlaneDialog(std::function<void(Vreo::Components::PlaneToPlaneMeasurementWidget&)> answer)
{
    // The slot that opens the dialog does not return until the dialog is closed, so the answer is
    // armed beforehand and the timer fires inside the dialog's own event loop. The answer has to
    // close the dialog, or the calling test stays stuck in the slot.
    auto* timer = new QTimer();
    QObject::connect(timer, &QTimer::timeout, [timer, answer]() {
        // The cast gives null both when no modal widget is up and when it is of another type; in
        // either case the timer tries again 10 ms later.
        auto* dialog = qobject_cast<Vreo::Components::PlaneToPlaneMeasurementWidget*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        // Stopped before the answer runs, so that events handled during the answer cannot start it
        // a second time. The timer is deleted later, not at once, because this lambda is running
        // from its signal and would be destroyed along with its captures.
        timer->stop();
        timer->deleteLater();
        answer(*dialog);
    });
    timer->start(10);
}

// ---- Plane to plane ----

TEST_F(MainWindowViewCommandsTest, PlaneToPlaneAddsTheChosenPlanesAsOneUndoStep)
{
    // Without a model no dialog comes up.
    window().PlaneToPlaneMeasurementButtonClickedSlot();
    // No answer is armed for this call, so a dialog that did come up would block here instead of
    // failing the check.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);

    Vreo::Geometry::Geometry& model = OpenStudy();
    const Point points[3] = {Point(0, 0, 1), Point(0, 1, 1), Point(1, 0, 1)};
    CustomPlane* first = AddPlane(model, 2, L"horizontal", points);
    CustomPlane* second = AddPlane(model, 0, L"sagittal", points);
    const size_t before = model.measurements.size();
    model.parameters.selectedMeasurement = 0;

    // The starting values are the opposite of what is expected, so if the answer never ran the
    // checks after the slot would fail rather than pass by accident.
    struct Seen
    {
        QStringList firstItems;
        int firstRow = -1;
        int secondRow = -1;
        bool okAtStart = false;
        bool okWithSamePlane = true;
        Qt::WindowModality modality = Qt::NonModal;
    } seen;
    // Cancelled: nothing is added.
    AnswerPlaneDialog([&seen](Vreo::Components::PlaneToPlaneMeasurementWidget& dialog) {
        for (int i = 0; i < dialog.GetFirstPlaneBox()->count(); ++i)
            seen.firstItems << dialog.GetFirstPlaneBox()->itemText(i);
        seen.firstRow = dialog.GetFirstPlaneIndex();
        seen.secondRow = dialog.GetSecondPlaneIndex();
        seen.okAtStart = dialog.GetOkButton()->isEnabled();
        // Row 0 is already chosen in the first box, so both boxes now name the same plane and OK
        // has to go grey.
        dialog.GetSecondPlaneBox()->setCurrentIndex(0);
        seen.okWithSamePlane = dialog.GetOkButton()->isEnabled();
        seen.modality = dialog.windowModality();
        dialog.reject();
    });
    // The notes tab is brought to the front first so that the switch away from it can be seen. The
    // command changes the tab even though the dialog is then cancelled.
    window().ShowTabNotesAction->trigger();
    QWidget* notes = window().GetTabStack()->currentWidget();
    window().PlaneToPlaneMeasurementButtonClickedSlot();
    EXPECT_NE(window().GetTabStack()->currentWidget(), notes);
    EXPECT_EQ(seen.firstItems, (QStringList{"horizontal", "sagittal"}));
    EXPECT_EQ(seen.firstRow, 0);
    EXPECT_EQ(seen.secondRow, 1);
    EXPECT_TRUE(seen.okAtStart);
    EXPECT_FALSE(seen.okWithSamePlane);
    EXPECT_EQ(seen.modality, Qt::WindowModal);
    EXPECT_EQ(model.measurements.size(), before);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);

    // Accepted with the planes the other way round.
    AnswerPlaneDialog([](Vreo::Components::PlaneToPlaneMeasurementWidget& dialog) {
        // From the opening rows 0 and 1, this passes through 1 and 1, where OK is disabled, and
        // the next line makes it 1 and 0, which enables it again. That matters because click()
        // does nothing on a disabled button.
        dialog.GetFirstPlaneBox()->setCurrentIndex(1);
        dialog.GetSecondPlaneBox()->setCurrentIndex(0);
        dialog.GetOkButton()->click();
    });
    window().PlaneToPlaneMeasurementButtonClickedSlot();
    // An ASSERT, because back() below would otherwise read an unchanged and possibly empty list.
    ASSERT_EQ(model.measurements.size(), before + 1);
    auto* added = dynamic_cast<Vreo::Measurements::PlaneToPlaneMeasurement*>(model.measurements.back());
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->data.name, L"Plane to plane");
    EXPECT_EQ(added->planes[0].Get(), second);
    EXPECT_EQ(added->planes[1].Get(), first);
    // The copy of the horizontal plane: z = 1 with its normal along z.
    EXPECT_NEAR(std::abs(added->planeCopies[1].normal.z), 1.0f, 1e-5);
    // The point (3, 4, 1) is none of the three defining points but has z = 1, so a distance of
    // zero shows that the copy describes the whole plane.
    EXPECT_NEAR(added->planeCopies[1].GetDistance(Point(3, 4, 1)), 0.0, 1e-5);
    EXPECT_EQ(model.parameters.selectedMeasurement, static_cast<int32_t>(before));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);

    // One undo takes it out and restores the selection; redo brings it back.
    window().UndoActionTriggered();
    EXPECT_EQ(model.measurements.size(), before);
    EXPECT_EQ(model.parameters.selectedMeasurement, 0);
    window().RedoActionTriggered();
    ASSERT_EQ(model.measurements.size(), before + 1);
    // The same object comes back, not an equal copy, so an undone measurement has to stay alive in
    // the history until redo.
    EXPECT_EQ(model.measurements.back(), added);

    // Indices outside the list are refused by the model.
    EXPECT_FALSE(Vreo::Geometry::CreatePlaneToPlaneMeasurement(model, 0, 2));
    // With two planes, index 2 is the first one out of range. The model does accept the same plane
    // twice; that choice is blocked by the dialog's OK button.
    EXPECT_TRUE(Vreo::Geometry::CreatePlaneToPlaneMeasurement(model, 1, 1));
}

// ---- Project on plane ----

TEST_F(MainWindowViewCommandsTest, ProjectOnPlaneSetsTheMarksInOneStepAndOnlyWhenChanged)
{
    // Runs the dialog with the three rows; -2 keeps a box as it opened. Returns the rows it opened with.
    auto run = [](const std::array<int, 3>& rows) {
        // The timer's lambda writes into this array by reference and into the list by pointer.
        // Both stay valid because the slot below returns only after the lambda has clicked OK.
        std::array<int, 3> opened{-1, -1, -1};
        QStringList* items = new QStringList();
        auto* timer = new QTimer();
        QObject::connect(timer, &QTimer::timeout, [timer, rows, &opened, items]() {
            auto* dialog = qobject_cast<Vreo::Components::ProjectOnPlaneWidget*>(QApplication::activeModalWidget());
            if (dialog == nullptr)
                return;
            timer->stop();
            timer->deleteLater();
            for (int i = 0; i < dialog->GetBox(0)->count(); ++i)
                *items << dialog->GetBox(0)->itemText(i);
            for (int k = 0; k < 3; ++k) {
                // The row is read before it is changed, so the caller gets what the dialog
                // proposed. The keep value is -2 because -1 already has a meaning for a combo box:
                // no selection.
                opened[k] = dialog->GetBox(k)->currentIndex();
                if (rows[k] != -2)
                    dialog->GetBox(k)->setCurrentIndex(rows[k]);
            }
            dialog->GetOkButton()->click();
        });
        timer->start(10);
        window().ProjectOnPlaneActionTriggered();
        const QStringList listed = *items;
        delete items;
        return std::make_pair(opened, listed);
    };

    // A study without a current model: only "none", OK only closes.
    window().SetStudy(new Study(false));
    auto empty = run({-2, -2, -2});
    EXPECT_EQ(empty.second, QStringList{"none"});
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);

    Vreo::Geometry::Geometry& model = OpenStudy();
    const Point points[3] = {Point(0, 0, 1), Point(0, 1, 1), Point(1, 0, 1)};
    CustomPlane* a = AddPlane(model, 2, L"a", points);
    CustomPlane* b = AddPlane(model, 0, L"b", points);
    // A plane carries three marks, one for each box of the dialog, and a 1 at index k makes it the
    // plane of box k. Row 0 is "none", so plane i sits in row i + 1.
    a->data.projection[1] = 1;
    b->data.projection[1] = 1; // the last marked plane is chosen
    // Boxes 0 and 2 are set to row 2, which is b, and box 1 stays on b as it opened. OK then
    // leaves one marked plane per box: a goes from 0,1,0 to 0,0,0 and b from 0,1,0 to 1,1,1.
    auto first = run({2, -2, 2});
    EXPECT_EQ(first.second, (QStringList{"none", "a", "b"}));
    EXPECT_EQ(first.first, (std::array<int, 3>{0, 2, 0}));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(a->data.projection[k], 0) << k;
        EXPECT_EQ(b->data.projection[k], 1) << k;
    }
    // Unchanged: no step.
    run({-2, -2, -2});
    // The boxes opened on row 2 three times, the state just written, so OK finds no difference and
    // records nothing.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
    // "none" everywhere clears every mark in one step.
    run({0, 0, 0});
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2u);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(b->data.projection[k], 0) << k;
    // One undo brings back three marks, which shows that the clearing was recorded as a whole and
    // not box by box.
    window().UndoActionTriggered();
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(b->data.projection[k], 1) << k;
}

// ---- Moving the selected plane ----

TEST_F(MainWindowViewCommandsTest, PlaneMovesShiftTheSelectedPlaneOneUndoStepEach)
{
    using Slot = void (MainWindow::*)();
    struct Case
    {
        Slot slot;
        float distance;
    };
    // Distances are signed amounts along the plane's own direction: anterior is positive,
    // posterior negative, and the small commands move a tenth as far.
    const Case cases[] = {
        {&MainWindow::MovePlaneAnteriorlyActionTriggered, 1.0f},
        {&MainWindow::MovePlaneAnteriorlySmallActionTriggered, 0.1f},
        {&MainWindow::MovePlanePosteriorlyActionTriggered, -1.0f},
        {&MainWindow::MovePlanePosteriorlySmallActionTriggered, -0.1f},
    };
    // Without a model nothing happens.
    for (const Case& c : cases)
        (window().*c.slot)();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);

    Vreo::Geometry::Geometry& model = OpenStudy();
    const Point points[3] = {Point(0, 0, 1), Point(0, 1, 1), Point(1, 0, 1)};
    CustomPlane* horizontal = AddPlane(model, 2, L"horizontal", points);
    CustomPlane* sagittal = AddPlane(model, 0, L"sagittal", points);
    // Kind 2 moves along its normal ((1,0,0) x (0,1,0) = +z); kind 0 against the x axis.
    const struct
    {
        int index;
        CustomPlane* plane;
        // The world shift for a distance of 1. For the horizontal plane it is (p2 - p0) x (p1 -
        // p0); the edges taken the other way round would give -z. For the sagittal plane, a
        // distance of -0.1 gives (-1,0,0) * -0.1, a shift of +0.1 in x.
        Point perUnit;
    } planes[] = {{0, horizontal, Point(0, 0, 1)}, {1, sagittal, Point(-1, 0, 0)}};
    // Counts on across both planes, so the eight moves must leave eight steps. A move recorded
    // twice, or merged with the one before it, shows up at once.
    size_t steps = 0;
    for (const auto& p : planes) {
        model.parameters.selectedCustomPlane = p.index;
        for (const Case& c : cases) {
            const int used = p.plane->data.kind == 2 ? 3 : 1;
            Point before[3];
            for (int i = 0; i < used; ++i)
                before[i] = WorldPoint(model, *p.plane, i);
            (window().*c.slot)();
            EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), ++steps);
            for (int i = 0; i < used; ++i) {
                const Point moved = WorldPoint(model, *p.plane, i) - before[i];
                const Point expected = p.perUnit * c.distance;
                EXPECT_NEAR(moved.x, expected.x, 1e-5) << p.index << " " << c.distance << " " << i;
                EXPECT_NEAR(moved.y, expected.y, 1e-5) << p.index << " " << c.distance << " " << i;
                EXPECT_NEAR(moved.z, expected.z, 1e-5) << p.index << " " << c.distance << " " << i;
            }
        }
    }
    // Undo puts the sagittal plane's point back where the last move took it from.
    const Point last = WorldPoint(model, *sagittal, 0);
    window().UndoActionTriggered();
    // The last move was the small posterior one, which took the point +0.1 along x, so undoing it
    // gives -0.1.
    EXPECT_NEAR(WorldPoint(model, *sagittal, 0).x - last.x, -0.1f, 1e-5);

    // An incomplete plane does not move and records nothing.
    const Point two[3] = {Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0)};
    CustomPlane* open = AddPlane(model, 2, L"open", two);
    // AddPlane has marked all three points of this kind 2 plane as set, and clearing the third
    // makes it incomplete. Its points lie in z = 0 and a move would go along z, so the exact
    // comparison with 0 below shows that nothing moved.
    open->data.pointSet[2] = false;
    model.parameters.selectedCustomPlane = 2;
    const size_t undo = HistoryManager::Instance().GetUndoCount();
    window().MovePlaneAnteriorlyActionTriggered();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undo);
    EXPECT_EQ(open->data.points[0].point.z, 0.0f);
}

// ---- Volume quality and collision detection ----

TEST_F(MainWindowViewCommandsTest, VolumeQualityTogglesSetTheRendererSwitchesWithoutUndo)
{
    OpenStudy();
    const struct
    {
        QAction* action;
        void (MainWindow::*slot)();
        // The switches are static members shared by the whole program, not part of the model. The
        // loop below ends on false, which leaves them off for later tests.
        bool* flag;
    } cases[] = {
        {window().ShowGoodVolumeQualityAction, &MainWindow::ShowGoodVolumeQualityActionTriggered,
         &Vreo::Layers::VolumeRenderFlags::goodQuality},
        {window().ShowMIPVolumeQualityAction, &MainWindow::ShowMIPVolumeQualityActionTriggered,
         &Vreo::Layers::VolumeRenderFlags::mip},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.action, nullptr);
        for (bool on : {true, false}) {
            // setChecked does not emit triggered, so the slot is called by hand afterwards. It
            // takes the new state from the action, which is why the check has to be set first.
            c.action->setChecked(on);
            (window().*c.slot)();
            EXPECT_EQ(*c.flag, on);
        }
    }
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);
}

TEST_F(MainWindowViewCommandsTest, DetectCollisionsSwitchesTheModelOptionWithUndo)
{
    QAction* action = window().DetectCollisionsAction;
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(action->isCheckable());
    Vreo::Geometry::Geometry& model = OpenStudy();
    // The action keeps its check between tests, so it is set to a known state. Each trigger flips
    // the check before the slot runs: the first press asks for true, the second for false.
    action->setChecked(false);
    action->trigger();
    EXPECT_TRUE(model.GetCollisionHighlight());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
    action->trigger();
    EXPECT_FALSE(model.GetCollisionHighlight());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2u);
    window().UndoActionTriggered();
    EXPECT_TRUE(model.GetCollisionHighlight());
}

// ---- Layouts ----

TEST_F(MainWindowViewCommandsTest, LayoutCommandsRecordOneStepAndUndoReturns)
{
    using Slot = void (MainWindow::*)();
    const struct
    {
        Slot slot;
        Vreo::App::ViewLayout* (MainWindow::*layout)();
    } cases[] = {
        {&MainWindow::FourViewActionTriggered, &MainWindow::GetFourViewWidget},
        {&MainWindow::DoubleViewActionTriggered, &MainWindow::GetDoubleViewWidget},
        {&MainWindow::SixViewActionTriggered, &MainWindow::GetSixViewWidget},
        {&MainWindow::CustomViewActionTriggered, &MainWindow::GetCustomViewWidget},
        {&MainWindow::SuperimpositionViewActionTriggered, &MainWindow::GetSuperimpositionViewWidget},
    };
    Vreo::App::ViewLayout* one = window().GetOneViewWidget();
    ASSERT_EQ(window().GetActiveViewWidget(), one);
    for (const auto& c : cases) {
        Vreo::App::ViewLayout* target = (window().*c.layout)();
        // Cleared for each layout, so the count below covers this switch alone. The undo at the
        // end of the pass returns to the one-view layout, where the next case has to start.
        HistoryManager::Instance().Clear();
        (window().*c.slot)();
        EXPECT_EQ(window().GetActiveViewWidget(), target);
        EXPECT_EQ(window().GetCentralStack()->currentWidget(), target);
        // The same layout again adds nothing.
        (window().*c.slot)();
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
        window().UndoActionTriggered();
        EXPECT_EQ(window().GetActiveViewWidget(), one);
        EXPECT_EQ(window().GetCentralStack()->currentWidget(), one);
    }
}

// A layout chosen from the menu and undone from the menu: the previous layout
// is shown and active again and the menus follow (its entry checked, Redo on).
TEST_F(MainWindowViewCommandsTest, LayoutSwitchUndoneFromTheMenuActivatesAndRefreshes)
{
    OpenStudy();
    window().OneViewActionTriggered();
    Vreo::App::ViewLayout* one = window().GetOneViewWidget();
    Vreo::App::ViewLayout* four = window().GetFourViewWidget();
    HistoryManager::Instance().Clear();
    window().FourViewAction->trigger();
    ASSERT_EQ(window().GetActiveViewWidget(), four);
    // No UpdateComponents is called here, so the layout, undo and redo commands must refresh the
    // menus themselves. The history held nothing but this switch, which is why Undo is greyed
    // again once it is undone.
    EXPECT_TRUE(window().UndoAction->isEnabled());
    window().UndoAction->trigger();
    EXPECT_EQ(window().GetActiveViewWidget(), one);
    EXPECT_EQ(window().GetCentralStack()->currentWidget(), one);
    EXPECT_TRUE(window().OneViewAction->isChecked());
    EXPECT_TRUE(window().RedoAction->isEnabled());
    EXPECT_FALSE(window().UndoAction->isEnabled());
    window().RedoAction->trigger();
    EXPECT_EQ(window().GetCentralStack()->currentWidget(), four);
    EXPECT_TRUE(window().FourViewAction->isChecked());
}

// The record is exchanged whole: layout and byte together. Mode 0 leaves the
// shown layout alone; mode 1 activates what it restores.
TEST_F(MainWindowViewCommandsTest, ActiveViewRecordIsExchangedWholeByMode)
{
    using Vreo::App::ActiveViewRecord;
    using Vreo::App::HistoryCommandMainWindow;
    OpenStudy();
    window().OneViewActionTriggered();
    Vreo::App::ViewLayout* one = window().GetOneViewWidget();
    Vreo::App::ViewLayout* six = window().GetSixViewWidget();
    const struct
    {
        int mode;
        bool shownFollows;
    } cases[] = {{HistoryCommandMainWindow::kExchange, false}, {HistoryCommandMainWindow::kActivate, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        HistoryManager::Instance().Clear();
        ASSERT_EQ(window().GetActiveViewWidget(), one);
        // The 7 is there to differ from the 0 in the window's own record; if only the layout were
        // exchanged, the byte would stay 0.
        const ActiveViewRecord kept{six, 7};
        // The command is added with the state that undo should bring back, and the window is not
        // changed yet. Undo swaps the two records, so the window holds {six, 7} and the command
        // {one, 0}; redo is the same swap again and puts {one, 0} back.
        HistoryManager::Instance().AddCommand(new HistoryCommandMainWindow(nullptr, c.mode, &window(), &kept));
        window().UndoAction->trigger();
        EXPECT_EQ(window().GetActiveViewRecord().layout, six);
        EXPECT_EQ(window().GetActiveViewRecord().flag, 7);
        EXPECT_EQ(window().GetCentralStack()->currentWidget(), c.shownFollows ? six : one);
        EXPECT_TRUE(window().RedoAction->isEnabled()) << "the menus are refreshed";
        window().RedoAction->trigger();
        EXPECT_EQ(window().GetActiveViewRecord().layout, one);
        EXPECT_EQ(window().GetActiveViewRecord().flag, 0);
        EXPECT_EQ(window().GetCentralStack()->currentWidget(), one);
        EXPECT_TRUE(window().UndoAction->isEnabled());
        // In the exchange mode the record went back and forth without a layout being activated, so
        // the one-view layout is activated the regular way before the next case.
        if (!c.shownFollows)
            window().SetActiveViewWidget(one);
    }
    HistoryManager::Instance().Clear();
}

TEST_F(MainWindowViewCommandsTest, DoubleClickedViewOpensInTheOneViewLayoutAsOneStep)
{
    OpenStudy();
    window().FourViewActionTriggered();
    Vreo::App::ViewLayout* four = window().GetFourViewWidget();
    ASSERT_EQ(window().GetActiveViewWidget(), four);
    HistoryManager::Instance().Clear();
    window().ViewDoubleClickSlot(nullptr);
    EXPECT_EQ(window().GetActiveViewWidget(), four);
    // The first call, with a null view, was ignored. This one passes a real view of the active
    // four-view layout and so switches.
    window().ViewDoubleClickSlot(four->GetViews().front());
    EXPECT_EQ(window().GetActiveViewWidget(), window().GetOneViewWidget());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
    // Already in the one-view layout: nothing more.
    window().ViewDoubleClickSlot(four->GetViews().front());
    // The same view from the four-view layout was passed again, so it is the active layout, not
    // the view's own, that decides whether anything happens.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
    window().UndoActionTriggered();
    EXPECT_EQ(window().GetActiveViewWidget(), four);
}

TEST_F(MainWindowViewCommandsTest, LeavingTheCustomLayoutEmptiesItsPanels)
{
    auto* custom = qobject_cast<Vreo::Components::CustomViewWidget*>(window().GetCustomViewWidget());
    ASSERT_NE(custom, nullptr);
    EXPECT_EQ(window().SetActiveViewWidget(custom), custom->GetFocusedView());
    // The custom layout has to be active before the picture is set, since the panels are emptied
    // on leaving it. A picture number of -1 stands for an empty panel.
    custom->GetPanelPicture(0)->SetPictureNumber(3);
    Vreo::App::ViewLayout* one = window().GetOneViewWidget();
    EXPECT_EQ(window().SetActiveViewWidget(one), one->GetFocusedView());
    EXPECT_EQ(custom->GetPanelPicture(0)->GetPictureNumber(), -1);
}

TEST_F(MainWindowViewCommandsTest, OcclusionLayoutComputesTheOcclusionInTheSameStep)
{
    Vreo::Geometry::Geometry& model = OpenStudy();
    // Switched off beforehand so that the true seen below can only come from the command. The
    // layout and the occlusion display share one step, so a single undo has to return both.
    model.parameters.occlusionDisplay = false;
    Vreo::App::ViewLayout* before = window().GetActiveViewWidget();
    ASSERT_NE(before, window().GetOcclusionViewWidget());
    HistoryManager::Instance().Clear();
    window().OcclusionViewActionTriggered();
    EXPECT_EQ(window().GetActiveViewWidget(), window().GetOcclusionViewWidget());
    EXPECT_TRUE(model.parameters.occlusionDisplay);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
    window().UndoActionTriggered();
    EXPECT_EQ(window().GetActiveViewWidget(), before);
    EXPECT_FALSE(model.parameters.occlusionDisplay);
}

TEST_F(MainWindowViewCommandsTest, ProjectionTwiceReturnsEveryLayoutAndStereoSetsTheMultipliers)
{
    window().GetFourViewWidget(); // layouts are made on first use
    std::vector<Vreo::App::ViewLayout*> layouts;
    // The stack may also hold pages that are not layouts, and the cast leaves those out. The list
    // is a snapshot: layouts made later have to be added to it by hand.
    for (int i = 0; i < window().GetCentralStack()->count(); ++i)
        if (auto* layout = qobject_cast<Vreo::App::ViewLayout*>(window().GetCentralStack()->widget(i)))
            layouts.push_back(layout);
    ASSERT_GE(layouts.size(), 2u);
    // The projection is compared with its starting value because the shared window may come here
    // in either one.
    const bool first = window().GetActiveViewWidget()->IsPerspective();
    window().PerspectiveOrIsometricViewActionTriggered();
    for (Vreo::App::ViewLayout* layout : layouts)
        EXPECT_EQ(layout->IsPerspective(), !first);
    // A layout made afterwards takes the common projection.
    if (std::find(layouts.begin(), layouts.end(), window().GetDoubleViewWidget()) == layouts.end()) {
        // A layout missing from the snapshot was made by the call in the condition, after the
        // projection had changed. Whether this branch runs depends on which layouts were made
        // earlier.
        EXPECT_EQ(window().GetDoubleViewWidget()->IsPerspective(), !first);
        layouts.push_back(window().GetDoubleViewWidget());
    }
    window().PerspectiveOrIsometricViewActionTriggered();
    for (Vreo::App::ViewLayout* layout : layouts)
        EXPECT_EQ(layout->IsPerspective(), first);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2u);

    Settings* settings = Settings::GetInstance();
    // The multipliers are these values divided by 255: 200 / 255 = 0.784 for red and 100 / 255 =
    // 0.392 for cyan, which sets green and blue alike. Leaving stereo puts all three back to
    // exactly 1.
    settings->MaximumRedColorInStereoMode = 200;
    settings->MaximumCyanColorInStereoMode = 100;
    Vreo::OpenGL::GLHelper& helper = Vreo::OpenGL::GLHelper::Instance();
    ASSERT_FALSE(window().GetActiveViewWidget()->IsStereo());
    window().StereoViewActionTriggered();
    EXPECT_NEAR(helper.GetColorMultiplierRed(), 0.784f, 1e-3);
    EXPECT_NEAR(helper.GetColorMultiplierGreen(), 0.392f, 1e-3);
    EXPECT_NEAR(helper.GetColorMultiplierBlue(), 0.392f, 1e-3);
    for (Vreo::App::ViewLayout* layout : layouts)
        EXPECT_TRUE(layout->IsStereo());
    // And the stereo mode.
    if (std::find(layouts.begin(), layouts.end(), window().GetSixViewWidget()) == layouts.end()) {
        EXPECT_TRUE(window().GetSixViewWidget()->IsStereo());
        layouts.push_back(window().GetSixViewWidget());
    }
    window().StereoViewActionTriggered();
    EXPECT_EQ(helper.GetColorMultiplierRed(), 1.0f);
    EXPECT_EQ(helper.GetColorMultiplierGreen(), 1.0f);
    EXPECT_EQ(helper.GetColorMultiplierBlue(), 1.0f);
    EXPECT_FALSE(window().GetActiveViewWidget()->IsStereo());
    // Two projection switches and two stereo switches, with a step for each.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 4u);
}

TEST_F(MainWindowViewCommandsTest, ResetViewShowsTheObjectsButPartKindSixInOneStep)
{
    Vreo::Geometry::Geometry& model = OpenStudy();
    GeometryObject* cube = model.objects.front();
    auto* part = new GeometryObject(&model, false);
    part->SetTypeCode(0x601);
    model.objects.push_back(part);
    // Both objects are hidden directly in their state. After the reset the cube is visible again
    // while the part with code 0x601, which has 6 above the low byte, stays as it was.
    cube->GetMoveableState().visible = false;
    part->GetMoveableState().visible = false;
    HistoryManager::Instance().Clear();
    window().ResetViewActionTriggered();
    EXPECT_TRUE(cube->GetMoveableState().visible);
    EXPECT_FALSE(part->GetMoveableState().visible);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
}

TEST_F(MainWindowViewCommandsTest, RotateKeepsTheMouseModeWhileTheCephalometryTabIsInFront)
{
    OpenStudy();
    window().OneViewActionTriggered();
    for (bool cephalometry : {false, true}) {
        if (cephalometry)
            window().ShowTabCefalometryActionTriggered();
        else
            window().ShowTabNotesActionTriggered();
        ASSERT_EQ(window().IsCephalometryTabActive(), cephalometry);
        Vreo::App::ViewLayout* layout = window().GetActiveViewWidget();
        ASSERT_NE(layout, nullptr);
        // Translating first sets mode 2, so the effect of the rotate command can be told apart:
        // mode 1 with the notes tab in front, still 2 with the cephalometry tab.
        window().TranslateViewActionTriggered();
        ASSERT_EQ(layout->GetViewMouseMode(), 2);
        window().RotateViewActionTriggered();
        EXPECT_EQ(layout->GetViewMouseMode(), cephalometry ? 2 : 1) << cephalometry;
        // Left and right turn the focused view as one camera step either way.
        const size_t steps = HistoryManager::Instance().GetUndoCount();
        // The history is not cleared inside the loop, so the two camera steps are counted from
        // where it stood just before.
        window().LeftViewActionTriggered();
        window().RightViewActionTriggered();
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps + 2) << cephalometry;
    }
    // The shared window would otherwise keep the cephalometry tab in front, and there the rotate
    // command leaves the mouse mode alone.
    window().ShowTabNotesActionTriggered();
}

TEST_F(MainWindowViewCommandsTest, UndoMakesTheGingivaOpaqueAgain)
{
    Vreo::Geometry::Geometry& model = OpenStudy();
    auto* gingiva = new GeometryObject(&model, false);
    gingiva->SetTypeCode(0x700);
    gingiva->AddObserver(&model);
    model.objects.push_back(gingiva);
    gingiva->SetColorSilent(Vreo::Math::Color{1.0f, 1.0f, 1.0f, 0.4f});
    // This only supplies a step to undo. A layout switch has nothing to do with the colour, so the
    // opacity must come from the undo and redo commands themselves.
    window().FourViewActionTriggered();
    for (void (MainWindow::*slot)() : {&MainWindow::UndoActionTriggered, &MainWindow::RedoActionTriggered}) {
        // Made translucent again for each command, or redo would pass on the alpha that undo had
        // already restored. Undo has to come first, as redo needs something undone.
        gingiva->SetColorSilent(Vreo::Math::Color{1.0f, 1.0f, 1.0f, 0.4f});
        (window().*slot)();
        EXPECT_EQ(gingiva->GetState().color.a, 1.0f);
    }
}

TEST_F(MainWindowViewCommandsTest, ActiveViewImageIsSavedWithoutTheWhiteBackground)
{
    OpenStudy();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("view.png"));
    // The flag is shared by the whole program. Saving turns it off and does not put it back, which
    // is what the check after the save relies on.
    Vreo::Components::ViewRenderFlags::Instance().whiteBackground = true;
    EXPECT_TRUE(window().SaveActiveViewImage(64, 48, 90, file));
    EXPECT_FALSE(Vreo::Components::ViewRenderFlags::Instance().whiteBackground);
    const QImage image(file);
    // An image that could not be loaded has size 0 x 0, so this also shows that the file was
    // written and can be read.
    EXPECT_EQ(image.size(), QSize(64, 48));
}

TEST_F(MainWindowViewCommandsTest, MouseModesAndTheTitle)
{
    Vreo::Geometry::Geometry& model = OpenStudy();
    Vreo::App::ViewLayout* layout = window().GetActiveViewWidget();
    window().RotateViewActionTriggered();
    window().TranslateViewActionTriggered();
    // The rotate command before it makes translating a real change of mode. The single-view
    // variant is then compared with this value, since both must end in the same mode.
    const int translate = layout->GetViewMouseMode();
    window().RotateViewActionTriggered();
    window().TranslateSingleViewActionTriggered();
    EXPECT_EQ(layout->GetViewMouseMode(), translate);
    EXPECT_EQ(translate, 2);
    // Cleared first, so that the command has to set it.
    model.parameters.manipulationModes[0] = false;
    window().RotateObjectActionTriggered();
    EXPECT_TRUE(model.parameters.manipulationModes[0]);

    window().UpdateWindowTitle();
    const QString title = window().windowTitle();
    // The prefix ends with a space and whatever follows the version is left open.
    EXPECT_TRUE(title.startsWith(QStringLiteral("Mirova version 1.0.10_2020 "))) << title.toStdString();
}

} // namespace

TEST_F(MainWindowViewCommandsTest, SetupStepShowsTheChosenPositionsAsOneUndoStep)
{
    Vreo::Geometry::Geometry& model = OpenStudy();
    // Stage and step start at 0. The 5 in the third place is a marker: the command may change the
    // first two values but must carry this one through. ApplyStepRecord then passes the record on
    // to the progress values that the checks below read.
    model.setup.stepRecord = {0, 0, 5};
    model.setup.ApplyStepRecord();
    model.parameters.automaticOcclusionUpdate = true;
    HistoryManager::Instance().Clear();
    struct Case
    {
        bool checked;
        int32_t shown;
        int32_t before;
    };
    // Unchecked shows the planned positions, checked the initial ones.
    const Case cases[] = {{false, 1000, 0}, {true, 0, 1000}};
    // The first case goes 0 to 1000, undo gives 0 and redo 1000, which is where the second case
    // starts before going to 0. As every undo is followed by a redo, the count is 1 after the
    // first case and 2 after the second.
    size_t steps = 0;
    for (const Case& c : cases) {
        window().SetupStepAction->setChecked(c.checked);
        window().SetupStepActionTriggered();
        EXPECT_EQ(model.GetSetupStage(), c.shown) << c.checked;
        EXPECT_EQ(model.GetSetupStep(), c.shown) << c.checked;
        // What the tooth transforms read follows.
        EXPECT_EQ(model.setup.setupProgress, c.shown);
        EXPECT_EQ(model.setup.secondProgress, c.shown);
        EXPECT_EQ(model.setup.stepRecord.third, 5);
        EXPECT_FALSE(model.parameters.automaticOcclusionUpdate);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), ++steps);

        HistoryManager::Instance().Undo();
        EXPECT_EQ(model.GetSetupStage(), c.before);
        EXPECT_EQ(model.GetSetupStep(), c.before);
        EXPECT_EQ(model.setup.setupProgress, c.before);
        EXPECT_EQ(model.setup.secondProgress, c.before);
        HistoryManager::Instance().Redo();
        EXPECT_EQ(model.GetSetupStage(), c.shown);
        EXPECT_EQ(model.setup.secondProgress, c.shown);
    }

    // Without a study nothing is recorded.
    window().SetStudy(nullptr);
    // The steps of the loop are still in the history and would hide whether the next call adds
    // one.
    HistoryManager::Instance().Clear();
    window().SetupStepActionTriggered();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);
}

TEST_F(MainWindowViewCommandsTest, SetupStepAloneMovesOnlyThePreviewedToothWithUndo)
{
    Vreo::Geometry::Geometry& model = OpenStudy();
    // Setting the stage takes the step along, so both are at 1000 here, and false as the second
    // argument keeps it out of the history. Setting the step below changes the step alone.
    model.SetSetupStage(1000, false);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);
    model.parameters.occlusionDisplay = true;
    model.parameters.occlusionMode = 2;
    model.SetSetupStep(300, true);
    EXPECT_EQ(model.GetSetupStage(), 1000);
    EXPECT_EQ(model.GetSetupStep(), 300);
    EXPECT_EQ(model.setup.setupProgress, 1000);
    EXPECT_EQ(model.setup.secondProgress, 300);
    // A recorded change ends the occlusion display.
    EXPECT_FALSE(model.parameters.occlusionDisplay);
    // The step and the end of the occlusion display are recorded together, so one undo returns
    // 1000 and switches the display on again.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(model.GetSetupStep(), 1000);
    EXPECT_EQ(model.setup.secondProgress, 1000);
    EXPECT_TRUE(model.parameters.occlusionDisplay);
}

TEST_F(MainWindowViewCommandsTest, ResetViewHidesTheMeasurementsAndShowsTheBasesAgain)
{
    Vreo::Geometry::Geometry& model = OpenStudy();
    auto* measurement = new Vreo::Measurements::PlaneToPlaneMeasurement(&model);
    model.measurements.push_back(measurement);
    window().HideBasesAction->setChecked(true);
    window().HideBasesActionTriggered();
    EXPECT_TRUE(model.AreBasesHidden());
    EXPECT_TRUE(window().HideBasesAction->isChecked());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);

    window().ResetViewActionTriggered();
    EXPECT_FALSE(measurement->IsVisible());
    EXPECT_FALSE(model.AreBasesHidden());
    EXPECT_FALSE(window().HideBasesAction->isChecked()); // the refresh reads the model
    // The reset and the bases each make a step; the bases come back with undo.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 3u);
    // Three steps are recorded: hiding the bases, the reset, and showing the bases. The last one
    // is undone first, so the bases are hidden again while the reset stays in place.
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(model.AreBasesHidden());
    // With the bases shown already only the reset makes a step.
    HistoryManager::Instance().Clear();
    // The undo above left the bases hidden, so this first reset makes two steps, its own and the
    // one for the bases. The second finds them shown and makes one, which gives 3.
    window().ResetViewActionTriggered();
    window().ResetViewActionTriggered();
    EXPECT_FALSE(model.AreBasesHidden());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 3u);
}

TEST_F(MainWindowViewCommandsTest, HideSideCommandsSwitchTheModelsSideOneUndoStepEach)
{
    Vreo::Geometry::Geometry& model = OpenStudy();
    window().UpdateComponents();
    // The sides can be hidden only along a complete Fiorelli arch.
    EXPECT_FALSE(window().HideLeftAction->isVisible());
    // One point in each list is enough for the arch to count as complete. The lists are changed
    // directly, so the actions follow only after UpdateComponents is called again.
    for (auto& list : model.fiorelliArch.contactPoints)
        list.push_back(Point(1, 2, 3));
    window().UpdateComponents();
    // An ASSERT, because trigger() on a disabled action does nothing and the presses below would
    // all fail for that reason.
    ASSERT_TRUE(window().HideLeftAction->isEnabled());
    ASSERT_TRUE(window().HideRightAction->isEnabled());
    EXPECT_TRUE(window().HideLeftAction->isVisible());
    EXPECT_TRUE(window().HideRightAction->isVisible());

    // Each press: the side the model hides afterwards, and the actions' checks.
    struct Press
    {
        bool left;
        int32_t side;
    };
    // The side is 0 for none, 1 for left and 2 for right. Pressing the hidden side shows it again,
    // as in the second press (1 to 0), while pressing the other one switches straight over without
    // passing 0, as in the fourth (2 to 1).
    const Press presses[] = {{true, 1}, {true, 0}, {false, 2}, {true, 1}, {false, 2}, {false, 0}};
    for (const Press& press : presses) {
        (press.left ? window().HideLeftAction : window().HideRightAction)->trigger();
        // A press flips the check of its own action only. The refresh sets both from the model, so
        // the other side's check goes out when the sides change over.
        window().UpdateComponents();
        EXPECT_EQ(model.GetHiddenSide(), press.side);
        EXPECT_EQ(window().HideLeftAction->isChecked(), press.side == 1);
        EXPECT_EQ(window().HideRightAction->isChecked(), press.side == 2);
    }
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 6u);
    // Undo walks the sides back.
    for (const int32_t side : {2, 1, 2, 0, 1, 0}) {
        // The sides after the presses were 1, 0, 2, 1, 2, 0. Undo leaves the last of them and
        // walks back through the rest, ending at the 0 from before the first press.
        HistoryManager::Instance().Undo();
        EXPECT_EQ(model.GetHiddenSide(), side);
    }
}
