// The measurements tab offscreen: toolbars, enablings, refreshes in place,
// removal, menus by kind and the display flags by page.
#include "components/measurementstabwidget.h"

#include "components/listwidget.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "measurements/anglemeasurement.h"
#include "measurements/customplane.h"
#include "measurements/guideline.h"
#include "measurements/overbitemeasurement.h"
#include "measurements/pointlistmeasurement.h"
#include "measurements/pointtopointmeasurement.h"
#include "studies/study.h"

#include <QAction>
#include <QListWidget>
#include <QToolBar>
#include <QToolBox>

#include <gtest/gtest.h>

#include <vector>

using Vreo::Components::MeasurementsTabWidget;
using Vreo::Math::GeometryObjectPoint;
using Vreo::Math::Point;
namespace M = Vreo::Measurements;

namespace {

// Only the coordinates differ between the points of these tests; objectType is -1 for all of them,
// so results can depend on position and on the order of the calls alone.
GeometryObjectPoint At(float x, float y, float z)
{
    GeometryObjectPoint point;
    point.point = Point(x, y, z);
    point.objectType = -1;
    return point;
}

class MeasurementsTabTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The history is one instance shared by the whole process, so steps left by another test
        // would shift the undo counts taken here. It is emptied before and after each test.
        Vreo::History::HistoryManager::Instance().Clear();
        model = study.GetCurrentGeometry();
        ASSERT_NE(model, nullptr);
    }
    void TearDown() override { Vreo::History::HistoryManager::Instance().Clear(); }

    // Adds planes at x = 0, 1, 2 and so on, starting again from 0 on each call. The mode is set
    // before every single plane, so a mode changed by one add cannot affect the next. A plane
    // added in mode 12 is named "Sagittal plane", which the rename test relies on.
    void AddPlanes(int count)
    {
        for (int i = 0; i < count; ++i) {
            model->parameters.interactionMode = 12;
            model->AddCustomPlane(At(static_cast<float>(i), 0, 0));
        }
    }

    // Members are built in this order and destroyed in reverse, so the tab goes away before the
    // study it was refreshed from. The model pointer belongs to the study and is filled in SetUp.
    Vreo::Studies::Study study{true};
    Vreo::Geometry::Geometry* model = nullptr;
    MeasurementsTabWidget tab{QStringLiteral("Measurements"), nullptr};
};

// Turns actions into texts so that a whole toolbar or menu is compared at once, order and length
// included. A null entry marks a separator and becomes "-".
std::vector<QString> Texts(const QList<QAction*>& actions)
{
    std::vector<QString> texts;
    for (const QAction* action : actions)
        texts.push_back(action != nullptr ? action->text() : QStringLiteral("-"));
    return texts;
}

TEST_F(MeasurementsTabTest, ToolbarsInTheirOrder)
{
    EXPECT_EQ(Texts(tab.GetPlanesToolBar()->actions()),
              (std::vector<QString>{"Horizontal plane", "Sagittal plane", "Frontal plane", "Section by current plane",
                                    "Inverse section", "Reset section", "Add grid planes", "Show brackets"}));
    EXPECT_EQ(Texts(tab.GetMeasurementsToolBar()->actions()),
              (std::vector<QString>{"Point to point measurement", "Segment measurement", "Point to plane measurement",
                                    "Angle measurement", "Plane to plane measurement", "Overbite", "Overjet"}));
    EXPECT_EQ(Texts(tab.GetGuidesToolBar()->actions()), (std::vector<QString>{"Add guide"}));
    ASSERT_EQ(tab.GetToolBox()->count(), 3);
    EXPECT_EQ(tab.GetToolBox()->itemText(0), "Measurements and planes");
    EXPECT_EQ(tab.GetToolBox()->itemText(1), "Macro");
    EXPECT_EQ(tab.GetToolBox()->itemText(2), "Guides");
    EXPECT_EQ(tab.objectName(), "Measurements");
    // No Update has run yet, so this is the state straight after construction.
    EXPECT_FALSE(tab.GetMeasurementsList()->isEnabled());
}

TEST_F(MeasurementsTabTest, EnablingsFollowThePlaneCount)
{
    struct Case
    {
        int planes;
        bool toPlane;
        bool planeToPlane;
    };
    // One plane is enough for measuring a point to a plane and for a section, while plane to plane
    // needs two. The rows must stay in rising order because planes are added and not taken away
    // between them.
    const Case cases[] = {{0, false, false}, {1, true, false}, {2, true, true}};
    int have = 0;
    for (const Case& c : cases) {
        // The model keeps its planes from one case to the next, so only the difference is added:
        // 0, then 1, then 1 more.
        AddPlanes(c.planes - have);
        have = c.planes;
        tab.Update(&study);
        EXPECT_EQ(tab.PointToPlaneMeasurementAction->isEnabled(), c.toPlane) << c.planes;
        EXPECT_EQ(tab.SectionByPlaneAction->isEnabled(), c.toPlane) << c.planes;
        EXPECT_EQ(tab.PlaneToPlaneMeasurementAction->isEnabled(), c.planeToPlane) << c.planes;
        // No section is made in this test, so there is nothing to invert whatever the number of
        // planes.
        EXPECT_FALSE(tab.InverseSectionAction->isEnabled());
        EXPECT_EQ(tab.GetPlanesList()->count(), c.planes);
    }
    // Without a study the rows are dropped and the plane actions go off, yet adding a guide stays
    // enabled.
    tab.Update(nullptr);
    EXPECT_FALSE(tab.GetPlanesList()->isEnabled());
    EXPECT_EQ(tab.GetPlanesList()->count(), 0);
    EXPECT_FALSE(tab.HorizontalPlaneAction->isEnabled());
    EXPECT_TRUE(tab.AddGuideAction->isEnabled());
}

TEST_F(MeasurementsTabTest, PickActionsToggleTheModeAndShowIt)
{
    tab.Update(&study);
    // The same action switches its mode on and off: the first trigger takes the mode from 0 to 10,
    // the second one back to 0.
    tab.AngleMeasurementAction->trigger();
    EXPECT_EQ(model->parameters.interactionMode, 10);
    // The check marks are looked at after a refresh, since they must follow the mode stored in the
    // model and not just the last click.
    tab.Update(&study);
    EXPECT_TRUE(tab.AngleMeasurementAction->isChecked());
    EXPECT_FALSE(tab.PointToPointMeasurementAction->isChecked());
    tab.AngleMeasurementAction->trigger();
    EXPECT_EQ(model->parameters.interactionMode, 0);
    tab.Update(&study);
    EXPECT_FALSE(tab.AngleMeasurementAction->isChecked());
}

TEST_F(MeasurementsTabTest, ARefreshWithUnchangedCountsKeepsTheRows)
{
    // Gives two rows: the angle in row 0 and a point to point measurement with its first point in
    // row 1.
    model->AddAngleMeasurement(At(1, 0, 0));
    model->AddPointToPointMeasurement(At(0, 0, 0));
    tab.Update(&study);
    QListWidget* list = tab.GetMeasurementsList();
    ASSERT_EQ(list->count(), 2);
    // Kept to tell a refresh in place from a rebuild by the identity of the item. After the
    // rebuild at the end the pointer may be stale, so there it is compared and not read.
    QListWidgetItem* first = list->item(0);
    // The measurement added last is the current one.
    EXPECT_EQ(list->currentRow(), 1);
    // Changed in the model behind the list's back and without an undo step, so the unchecked box
    // seen below can come only from the refresh.
    model->measurements[0]->SetVisibleNoHistory(false);
    // The second point completes the measurement begun above instead of starting another, so the
    // count stays 2. From (0, 0, 0) to (3, 4, 0) the length is the root of 9 + 16, shown as 5.00
    // mm.
    model->AddPointToPointMeasurement(At(3, 4, 0));
    tab.Update(&study);
    EXPECT_EQ(list->item(0), first);
    EXPECT_EQ(first->checkState(), Qt::Unchecked);
    EXPECT_EQ(list->item(1)->text(), "5.00 mm. Point to point");
    // An unchecked box hides the measurement, one undo step.
    const size_t steps = Vreo::History::HistoryManager::Instance().GetUndoCount();
    list->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(model->measurements[1]->IsVisible());
    EXPECT_EQ(Vreo::History::HistoryManager::Instance().GetUndoCount(), steps + 1);
    // A new measurement rebuilds the list.
    model->AddReferencePointMeasurement(At(0, 0, 0));
    tab.Update(&study);
    EXPECT_EQ(list->count(), 3);
    EXPECT_NE(list->item(0), first);
}

TEST_F(MeasurementsTabTest, RemovingTheSelectedMeasurementGoesBackToRowZero)
{
    for (float x : {0.0f, 1.0f, 2.0f})
        model->AddReferencePointMeasurement(At(x, 0, 0));
    tab.Update(&study);
    // Choosing a row writes its index to the model, and the remove action then works on that
    // selection.
    tab.GetMeasurementsList()->setCurrentRow(1);
    EXPECT_EQ(model->parameters.selectedMeasurement, 1);
    tab.RemoveMeasurementAction->trigger();
    tab.Update(&study);
    EXPECT_EQ(tab.GetMeasurementsList()->count(), 2);
    // Row 1 still exists after the removal, so the 0 shows that the selection is reset and does
    // not stay at the same index.
    EXPECT_EQ(tab.GetMeasurementsList()->currentRow(), 0);
    // Undo brings back the selection together with the measurement, hence row 1 again.
    Vreo::History::HistoryManager::Instance().Undo();
    tab.Update(&study);
    EXPECT_EQ(tab.GetMeasurementsList()->count(), 3);
    EXPECT_EQ(tab.GetMeasurementsList()->currentRow(), 1);
}

TEST_F(MeasurementsTabTest, MenusByKind)
{
    tab.Update(&study);
    EXPECT_TRUE(tab.MeasurementsMenuActions().isEmpty());
    EXPECT_TRUE(tab.PlanesMenuActions().isEmpty());
    EXPECT_TRUE(tab.GuidesMenuActions().isEmpty());
    model->AddSegmentMeasurement(At(0, 0, 0));
    model->AddSegmentAreaMeasurement(At(0, 0, 0));
    // The overbite point starts with this pointer empty. The table below needs the overbite as a
    // measurement of its own in row 2.
    model->parameters.threePointMeasurement = nullptr;
    model->AddOverbiteMeasurement(At(0, 0, 0));
    const std::vector<QString> common = {"Change name", "Remove measurement", "-"};
    struct Case
    {
        int row;
        std::vector<QString> tail;
    };
    // The rows follow the order of adding: segment, segment area, overbite. Only the tail differs
    // by kind, as the first three entries are common.
    const Case cases[] = {
        {0, {"Disable adding new points", "-", "Remove all visible measurements"}},
        {1, {"-", "Remove all visible measurements"}},
        {2, {"-", "Show section", "-", "Remove all visible measurements"}},
    };
    for (const Case& c : cases) {
        // Set in the model with no Update after it, so the menu has to be put together from the
        // model at the moment it is asked for.
        model->parameters.selectedMeasurement = c.row;
        std::vector<QString> expected = common;
        expected.insert(expected.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(Texts(tab.MeasurementsMenuActions()), expected) << c.row;
    }
    model->parameters.selectedMeasurement = 0;
    // Finishing flips the wording of the entry at index 3, the first one after the three common
    // entries at 0 to 2.
    tab.FinishSelectionAction->trigger();
    EXPECT_EQ(Texts(tab.MeasurementsMenuActions())[3], "Enable adding new points");
    AddPlanes(1);
    EXPECT_EQ(Texts(tab.PlanesMenuActions()),
              (std::vector<QString>{"Change name", "Remove plane", "-", "Remove all visible planes"}));
}

TEST_F(MeasurementsTabTest, RenamesGoThroughTheNameDialog)
{
    model->AddAngleMeasurement(At(0, 0, 0));
    AddPlanes(1);
    tab.Update(&study);
    QString offered;
    bool accept = true;
    // Takes the place of the modal name dialog, which would block the test. It records the name
    // offered, always enters "Mine" and returns whether the entry was accepted.
    tab.SetNameInput([&](QWidget*, const QString& current, QString& entered) {
        offered = current;
        entered = QStringLiteral("Mine");
        return accept;
    });
    tab.ChangeMeasurementNameAction->trigger();
    EXPECT_EQ(offered, "Angle");
    EXPECT_EQ(model->measurements[0]->GetName(), L"Mine");
    // From here the input still fills in "Mine" but reports a cancel, so the plane must keep its
    // old name.
    accept = false;
    tab.ChangePlaneNameAction->trigger();
    EXPECT_EQ(offered, "Sagittal plane");
    EXPECT_EQ(model->customPlanes[0]->GetName(), L"Sagittal plane");
}

TEST_F(MeasurementsTabTest, DisplayFlagsByPage)
{
    tab.Update(&study);
    struct Case
    {
        const char* what;
        std::function<void()> step;
        bool measurements;
        bool macro;
    };
    // The steps run in order on one tab and each starts from the state left by the one before. The
    // guides page has no flag of its own, so it is visited twice: after the macro page it must
    // leave false and true, after page 0 true and false.
    const Case cases[] = {
        {"shown on page 0", [&] { tab.visibilityChangedSlot(true); }, true, false},
        {"macro page", [&] { tab.GetToolBox()->setCurrentIndex(1); }, false, true},
        {"guides page keeps the macro flag", [&] { tab.GetToolBox()->setCurrentIndex(2); }, false, true},
        {"back to page 0", [&] { tab.GetToolBox()->setCurrentIndex(0); }, true, false},
        {"guides page keeps the measurements", [&] { tab.GetToolBox()->setCurrentIndex(2); }, true, false},
        {"hidden", [&] { tab.visibilityChangedSlot(false); }, false, false},
    };
    for (const Case& c : cases) {
        c.step();
        EXPECT_EQ(model->IsMeasurementsShown(0), c.measurements) << c.what;
        EXPECT_EQ(model->IsMeasurementsShown(1), c.macro) << c.what;
    }
}

TEST_F(MeasurementsTabTest, GridPlanesAndGuides)
{
    tab.Update(&study);
    tab.GridPlaneAction->trigger();
    // The second trigger must add nothing: three planes are expected below, not six.
    tab.GridPlaneAction->trigger();
    tab.Update(&study);
    ASSERT_EQ(tab.GetPlanesList()->count(), 3);
    EXPECT_EQ(tab.GetPlanesList()->item(0)->text(), "XZ");
    EXPECT_EQ(tab.GetPlanesList()->item(2)->text(), "YZ");
    // Two points make one guide, so a single row is expected.
    model->AddGuideLinePoint(At(0, 0, 0));
    model->AddGuideLinePoint(At(1, 0, 0));
    tab.Update(&study);
    ASSERT_EQ(tab.GetGuidesList()->count(), 1);
    // Only the start of the name is fixed here; what follows "Guide" is left open.
    EXPECT_EQ(tab.GetGuidesList()->item(0)->text().left(5), "Guide");
    tab.GetGuidesList()->setCurrentRow(0);
    EXPECT_EQ(Texts(tab.GuidesMenuActions()),
              (std::vector<QString>{"Change guide name", "Remove guide", "-", "Remove all visible guides"}));
    tab.RemoveGuideAction->trigger();
    // Read from the model right after the trigger, with no refresh between.
    EXPECT_TRUE(model->guideLines.empty());
}

} // namespace
