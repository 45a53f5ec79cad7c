// The measurements tab offscreen: toolbars, enablings, refreshes in place,
// removal, menus by kind and the display flags by page.
#include "components/measurements/measurementstabwidget.h"

#include "components/measurements/macroprogramitemdialog.h"
#include "components/measurements/planetoplanemeasurementwidget.h"
#include "components/measurements/projectonplanewidget.h"
#include "components/widgets/listwidget.h"
#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"
#include "geometry/geometryobjecttestsupport.h"
#include "geometry/measurements/anglemeasurement.h"
#include "geometry/measurements/customplane.h"
#include "geometry/measurements/guideline.h"
#include "geometry/measurements/macroprograms.h"
#include "geometry/measurements/overbitemeasurement.h"
#include "geometry/measurements/pointlistmeasurement.h"
#include "geometry/measurements/pointtopointmeasurement.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "studies/study.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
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

// Builds a picked point from bare coordinates, with objectType -1; fields not set here keep their
// defaults.
GeometryObjectPoint At(float x, float y, float z)
{
    GeometryObjectPoint point;
    point.point = Point(x, y, z);
    point.objectType = -1;
    return point;
}

// Each test gets its own study, model and tab, but the history is one instance for the whole
// process. It is cleared before a test so that step counts start clean, and after it, while the
// model still exists, so that no step outlives the model it was recorded for.
class MeasurementsTabTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Vreo::History::HistoryManager::Instance().Clear();
        model = study.GetCurrentGeometry();
        ASSERT_NE(model, nullptr);
    }
    void TearDown() override { Vreo::History::HistoryManager::Instance().Clear(); }

    // Adds planes along x, setting mode 12 again before each one. In this mode a plane gets the
    // name "Sagittal plane", which the rename test relies on. Positions start from x = 0 on every
    // call, so two calls with 1 put both planes at the same place.
    void AddPlanes(int count)
    {
        for (int i = 0; i < count; ++i) {
            model->parameters.interactionMode = 12;
            model->AddCustomPlane(At(static_cast<float>(i), 0, 0));
        }
    }

    Vreo::Studies::Study study{true};
    // Borrowed from the study, which owns it.
    Vreo::Geometry::Geometry* model = nullptr;
    // Declared after the study, so it is destroyed first, while the model it shows is still there.
    MeasurementsTabWidget tab{QStringLiteral("Measurements"), nullptr};
};

// Turns an action list into texts that can be compared whole. A null entry stands for a separator
// and becomes "-"; the expected menus below use the same sign.
std::vector<QString> Texts(const QList<QAction*>& actions)
{
    std::vector<QString> texts;
    for (const QAction* action : actions)
        texts.push_back(action != nullptr ? action->text() : QStringLiteral("-"));
    return texts;
}

TEST_F(MeasurementsTabTest, ToolbarsInTheirOrder)
{
    // Whole vectors are compared, so a missing, extra or moved action fails the test, not just a
    // changed text.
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
    // No study has been passed to Update() yet, so the list is still off.
    EXPECT_FALSE(tab.GetMeasurementsList()->isEnabled());
}

TEST_F(MeasurementsTabTest, ResetSectionDropsTheSectionSoTheSamePlaneCutsAgain)
{
    // A 2 x 2 x 2 tooth and a horizontal plane through its middle.
    constexpr int32_t kUpperTooth = 11 * 256;
    // The pointer is kept to show later that a reset puts back this very object and not a copy of
    // it.
    Vreo::Geometry::GeometryObject* cube = DocumentTest::AddObject(*model, kUpperTooth);
    ObjectTestSupport::SetCube(*cube, Point(), 2.0f);
    cube->CalculateNormals();
    // All three points have z = 1, half the tooth's height of 2, so the cut leaves a part on each
    // side.
    DocumentTest::AddThreePointPlane(*model, Point(0, 0, 1), Point(0, 1, 1), Point(1, 0, 1), kUpperTooth);
    tab.Update(&study);
    // Choosing the row is what selects the plane in the model, and the section action works on the
    // selected plane.
    tab.GetPlanesList()->setCurrentRow(0);
    ASSERT_EQ(model->parameters.selectedCustomPlane, 0);

    Vreo::History::HistoryManager& history = Vreo::History::HistoryManager::Instance();
    tab.SectionByPlaneAction->trigger();
    ASSERT_TRUE(model->HasSectionedObjects());
    ASSERT_EQ(model->parameters.sectionPlanes.size(), 1u);

    // Inverse: the parts change places and the section turns its side, one step.
    tab.Update(&study);
    size_t steps = history.GetUndoCount();
    tab.InverseSectionAction->trigger();
    EXPECT_EQ(history.GetUndoCount(), steps + 1);
    EXPECT_TRUE(model->parameters.sectionPlanes.back().inverted);

    // Reset: the uncut tooth is back and the section is gone, one step.
    tab.Update(&study);
    steps = history.GetUndoCount();
    tab.ResetSectionAction->trigger();
    // Bringing back the object and dropping the section must share one step; otherwise a single
    // undo would leave a cut without its section, or the reverse.
    EXPECT_EQ(history.GetUndoCount(), steps + 1);
    ASSERT_EQ(model->objects.size(), 1u);
    EXPECT_EQ(model->objects[0], cube);
    EXPECT_TRUE(model->parameters.sectionPlanes.empty());

    // The same plane cuts the tooth again.
    tab.Update(&study);
    tab.SectionByPlaneAction->trigger();
    EXPECT_TRUE(model->HasSectionedObjects());

    // Undoing the cut and the reset brings the turned section back.
    history.Undo();
    history.Undo();
    EXPECT_TRUE(model->HasSectionedObjects());
    ASSERT_EQ(model->parameters.sectionPlanes.size(), 1u);
    EXPECT_TRUE(model->parameters.sectionPlanes.back().inverted);
}

// Measuring to a plane and cutting by one need a single plane, while plane to plane needs two.
TEST_F(MeasurementsTabTest, EnablingsFollowThePlaneCount)
{
    struct Case
    {
        int planes;
        bool toPlane;
        bool planeToPlane;
    };
    const Case cases[] = {{0, false, false}, {1, true, false}, {2, true, true}};
    int have = 0;
    for (const Case& c : cases) {
        // Only the difference is added: 0, then 1, then 1 more, which gives 0, 1 and 2 planes in
        // the model.
        AddPlanes(c.planes - have);
        have = c.planes;
        tab.Update(&study);
        EXPECT_EQ(tab.PointToPlaneMeasurementAction->isEnabled(), c.toPlane) << c.planes;
        EXPECT_EQ(tab.SectionByPlaneAction->isEnabled(), c.toPlane) << c.planes;
        EXPECT_EQ(tab.PlaneToPlaneMeasurementAction->isEnabled(), c.planeToPlane) << c.planes;
        // Planes alone do not enable this action; there is no section here to turn.
        EXPECT_FALSE(tab.InverseSectionAction->isEnabled());
        EXPECT_EQ(tab.GetPlanesList()->count(), c.planes);
    }
    // Without a study the plane list is emptied and switched off along with the plane actions, yet
    // adding a guide stays enabled.
    tab.Update(nullptr);
    EXPECT_FALSE(tab.GetPlanesList()->isEnabled());
    EXPECT_EQ(tab.GetPlanesList()->count(), 0);
    EXPECT_FALSE(tab.HorizontalPlaneAction->isEnabled());
    EXPECT_TRUE(tab.AddGuideAction->isEnabled());
}

TEST_F(MeasurementsTabTest, PickActionsToggleTheModeAndShowIt)
{
    tab.Update(&study);
    // The first trigger enters the angle mode, 10. Triggering the same action again goes back to 0
    // instead of starting the mode anew.
    tab.AngleMeasurementAction->trigger();
    EXPECT_EQ(model->parameters.interactionMode, 10);
    tab.Update(&study);
    // Checked after Update(), so the mark has to agree with the model's mode and not only with the
    // last click.
    EXPECT_TRUE(tab.AngleMeasurementAction->isChecked());
    EXPECT_FALSE(tab.PointToPointMeasurementAction->isChecked());
    tab.AngleMeasurementAction->trigger();
    EXPECT_EQ(model->parameters.interactionMode, 0);
    tab.Update(&study);
    EXPECT_FALSE(tab.AngleMeasurementAction->isChecked());
}

TEST_F(MeasurementsTabTest, ARefreshWithUnchangedCountsKeepsTheRows)
{
    model->AddAngleMeasurement(At(1, 0, 0));
    // This is only the first point of the measurement; the second one follows below and joins the
    // same measurement.
    model->AddPointToPointMeasurement(At(0, 0, 0));
    tab.Update(&study);
    QListWidget* list = tab.GetMeasurementsList();
    ASSERT_EQ(list->count(), 2);
    QListWidgetItem* first = list->item(0);
    // Of the two rows, the one added last is the current one.
    EXPECT_EQ(list->currentRow(), 1);
    // Changes the model behind the tab's back and without an undo step, so the check box can only
    // follow through the next Update().
    model->measurements[0]->SetVisibleNoHistory(false);
    // Completes the measurement begun at the origin, so the count stays 2. The distance is the
    // square root of 3 * 3 + 4 * 4, which is 5, shown as "5.00 mm".
    model->AddPointToPointMeasurement(At(3, 4, 0));
    tab.Update(&study);
    // The same item pointer means that the row was updated in place; a rebuilt list would have new
    // items.
    EXPECT_EQ(list->item(0), first);
    EXPECT_EQ(first->checkState(), Qt::Unchecked);
    EXPECT_EQ(list->item(1)->text(), "5.00 mm. Point to point");
    // An unchecked box hides the measurement, one undo step.
    const size_t steps = Vreo::History::HistoryManager::Instance().GetUndoCount();
    // Here the change goes the other way, from the row to the model, and is recorded, unlike the
    // silent change above.
    list->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(model->measurements[1]->IsVisible());
    EXPECT_EQ(Vreo::History::HistoryManager::Instance().GetUndoCount(), steps + 1);
    // A new measurement rebuilds the list.
    model->AddReferencePointMeasurement(At(0, 0, 0));
    tab.Update(&study);
    EXPECT_EQ(list->count(), 3);
    EXPECT_NE(list->item(0), first);
}

// The selected index is part of the removal step: removing moves it to 0, not to a neighbouring
// row, and undo brings back both the measurement and the selection of row 1.
TEST_F(MeasurementsTabTest, RemovingTheSelectedMeasurementGoesBackToRowZero)
{
    for (float x : {0.0f, 1.0f, 2.0f})
        model->AddReferencePointMeasurement(At(x, 0, 0));
    tab.Update(&study);
    tab.GetMeasurementsList()->setCurrentRow(1);
    EXPECT_EQ(model->parameters.selectedMeasurement, 1);
    tab.RemoveMeasurementAction->trigger();
    tab.Update(&study);
    EXPECT_EQ(tab.GetMeasurementsList()->count(), 2);
    EXPECT_EQ(tab.GetMeasurementsList()->currentRow(), 0);
    Vreo::History::HistoryManager::Instance().Undo();
    tab.Update(&study);
    EXPECT_EQ(tab.GetMeasurementsList()->count(), 3);
    EXPECT_EQ(tab.GetMeasurementsList()->currentRow(), 1);
}

TEST_F(MeasurementsTabTest, MenusByKind)
{
    tab.Update(&study);
    // With nothing to act on, each menu is empty, even without its "Remove all" entry.
    EXPECT_TRUE(tab.MeasurementsMenuActions().isEmpty());
    EXPECT_TRUE(tab.PlanesMenuActions().isEmpty());
    EXPECT_TRUE(tab.GuidesMenuActions().isEmpty());
    model->AddSegmentMeasurement(At(0, 0, 0));
    model->AddSegmentAreaMeasurement(At(0, 0, 0));
    model->parameters.threePointMeasurement = nullptr;
    model->AddOverbiteMeasurement(At(0, 0, 0));
    const std::vector<QString> common = {"Change name", "Remove measurement", "-"};
    struct Case
    {
        int row;
        std::vector<QString> tail;
    };
    // The rows follow the order of adding: segment, segment area, overbite. Only the segment has
    // the switch for new points and only the overbite has the section entry.
    const Case cases[] = {
        {0, {"Disable adding new points", "-", "Remove all visible measurements"}},
        {1, {"-", "Remove all visible measurements"}},
        {2, {"-", "Show section", "-", "Remove all visible measurements"}},
    };
    for (const Case& c : cases) {
        // The index is set in the model without an Update(), so the menu has to be built from the
        // model at the moment it is asked for.
        model->parameters.selectedMeasurement = c.row;
        std::vector<QString> expected = common;
        expected.insert(expected.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(Texts(tab.MeasurementsMenuActions()), expected) << c.row;
    }
    model->parameters.selectedMeasurement = 0;
    tab.FinishSelectionAction->trigger();
    // Entries 0 to 2 are the common ones ("Change name", "Remove measurement", separator), so
    // index 3 is the switch, whose text must now offer the opposite.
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
    // Replaces the name dialog, so nothing waits for a user. The lambda holds accept by reference,
    // so changing the variable later changes the next answer. It enters "Mine" even when it
    // refuses, which shows that a cancelled dialog's text is dropped.
    tab.SetNameInput([&](QWidget*, const QString& current, QString& entered) {
        offered = current;
        entered = QStringLiteral("Mine");
        return accept;
    });
    tab.ChangeMeasurementNameAction->trigger();
    EXPECT_EQ(offered, "Angle");
    EXPECT_EQ(model->measurements[0]->GetName(), L"Mine");
    accept = false;
    tab.ChangePlaneNameAction->trigger();
    // The dialog was asked again with the plane's own name, so the unchanged name below comes from
    // the refusal and not from an action that did nothing.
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
    // The cases run in this order and each starts from the state the last one left. The guides
    // page changes neither flag, so it is visited twice: after the macro page it keeps (false,
    // true), after page 0 it keeps (true, false).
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
        // Index 0 asks for the flag of the ordinary measurements and index 1 for that of the macro
        // measurements.
        EXPECT_EQ(model->IsMeasurementsShown(0), c.measurements) << c.what;
        EXPECT_EQ(model->IsMeasurementsShown(1), c.macro) << c.what;
    }
}

TEST_F(MeasurementsTabTest, GridPlanesAndGuides)
{
    tab.Update(&study);
    tab.GridPlaneAction->trigger();
    // A second trigger must not add a second set: the list below holds 3 planes, not 6.
    tab.GridPlaneAction->trigger();
    tab.Update(&study);
    ASSERT_EQ(tab.GetPlanesList()->count(), 3);
    EXPECT_EQ(tab.GetPlanesList()->item(0)->text(), "XZ");
    EXPECT_EQ(tab.GetPlanesList()->item(2)->text(), "YZ");
    model->AddGuideLinePoint(At(0, 0, 0));
    // The second point continues the guide begun by the first, so the list gets one row.
    model->AddGuideLinePoint(At(1, 0, 0));
    tab.Update(&study);
    ASSERT_EQ(tab.GetGuidesList()->count(), 1);
    // Only the first five letters are compared, which leaves the rest of the row's text open.
    EXPECT_EQ(tab.GetGuidesList()->item(0)->text().left(5), "Guide");
    // The guide menu and the removal below work on the selected guide.
    tab.GetGuidesList()->setCurrentRow(0);
    EXPECT_EQ(Texts(tab.GuidesMenuActions()),
              (std::vector<QString>{"Change guide name", "Remove guide", "-", "Remove all visible guides"}));
    tab.RemoveGuideAction->trigger();
    EXPECT_TRUE(model->guideLines.empty());
}

// ---- The macro page ----

TEST_F(MeasurementsTabTest, MacroPageToolbarsListsAndMenus)
{
    EXPECT_EQ(Texts(tab.GetMacroProgramsToolBar()->actions()), (std::vector<QString>{"Add macro", "Import macro"}));
    EXPECT_EQ(Texts(tab.GetMacroItemsToolBar()->actions()), (std::vector<QString>{"Add macro measurement"}));
    tab.Update(nullptr);
    EXPECT_FALSE(tab.AddMacroProgramAction->isEnabled());
    EXPECT_FALSE(tab.GetMacroProgramsList()->isEnabled());

    // No program: adding a step is off, the items list empty, no programs menu.
    tab.Update(&study);
    EXPECT_TRUE(tab.AddMacroProgramAction->isEnabled());
    EXPECT_TRUE(tab.ImportMacroProgramAction->isEnabled());
    EXPECT_FALSE(tab.AddMacroProgramItemAction->isEnabled());
    EXPECT_EQ(tab.GetMacroItemsList()->count(), 0);
    EXPECT_TRUE(tab.MacroProgramsMenuActions().isEmpty());

    // The add dialog: its title, label and default text; cancelled adds nothing.
    QString asked;
    bool accept = false;
    // Stands in for the text dialog and records what it was asked. As accept is false at first,
    // the entered "Molars" must not become a program until the second trigger.
    tab.SetTextInput([&](QWidget*, const QString& title, const QString& label, const QString& text, QString& entered) {
        asked = title + "|" + label + "|" + text;
        entered = QStringLiteral("Molars");
        return accept;
    });
    tab.AddMacroProgramAction->trigger();
    EXPECT_EQ(asked, "Add new macro|Macro name:|Macro program");
    EXPECT_TRUE(model->macroPrograms->programs.empty());
    accept = true;
    tab.AddMacroProgramAction->trigger();
    tab.Update(&study);
    ASSERT_EQ(tab.GetMacroProgramsList()->count(), 1);
    EXPECT_EQ(tab.GetMacroProgramsList()->item(0)->text(), "Molars");
    EXPECT_TRUE(tab.AddMacroProgramItemAction->isEnabled());
    EXPECT_EQ(Texts(tab.MacroProgramsMenuActions()),
              (std::vector<QString>{"Change name", "Remove macro", "-", "Export macro"}));
    // The new program has no steps yet, so there is nothing for an items menu to act on.
    EXPECT_TRUE(tab.MacroItemsMenuActions().isEmpty());

    // Steps through the item dialog: types by radio button, cancel adds nothing.
    int run = 0;
    // Called once for each trigger below: run 1 cancels, run 2 makes an angle named "Incisors",
    // run 3 accepts the defaults. Three triggers therefore give two steps.
    tab.SetItemDialogRun([&](Vreo::Components::MacroProgramItemDialog& dialog) {
        ++run;
        if (run == 1)
            return false;
        if (run == 2) {
            dialog.SetAngle();
            dialog.SetName(QStringLiteral("Incisors"));
        }
        return true; // run 3: unchanged
    });
    for (int i = 0; i < 3; ++i)
        tab.AddMacroProgramItemAction->trigger();
    tab.Update(&study);
    const M::MacroProgram* program = model->macroPrograms->GetCurrentProgram();
    ASSERT_EQ(program->items.size(), 2u);
    EXPECT_EQ(M::MacroPrograms::GetMeasurementType(program->items[0]->GetMeasurement()), M::kMacroAngle);
    EXPECT_EQ(program->items[1]->GetMeasurement()->GetName(), std::wstring(L"Macro measurement"));
    // Untouched, the dialog yields a point to point step with the default name.
    EXPECT_EQ(M::MacroPrograms::GetMeasurementType(program->items[1]->GetMeasurement()), M::kMacroPointToPoint);
    ASSERT_EQ(tab.GetMacroItemsList()->count(), 2);
    // The step added last becomes the current one, here row 1 of 2.
    EXPECT_EQ(tab.GetMacroItemsList()->currentRow(), 1);
    EXPECT_EQ(tab.GetMacroItemsList()->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(Texts(tab.MacroItemsMenuActions()),
              (std::vector<QString>{"Do macro measurement", "Change name and type",
                                    "Update macro measurement position", "Clear macro measurement points", "-",
                                    "Remove macro measurement"}));

    // Change name and type: the dialog comes pre-filled with the step.
    tab.GetMacroItemsList()->setCurrentRow(0);
    // The row must reach the model, since the action below edits the model's current step and not
    // the row in the list.
    ASSERT_EQ(model->macroPrograms->currentItem, 0);
    // Starts as false, so the check below also fails if the dialog is never run.
    bool prefilled = false;
    tab.SetItemDialogRun([&](Vreo::Components::MacroProgramItemDialog& dialog) {
        prefilled = dialog.IsAngle() && dialog.GetName() == "Incisors";
        dialog.SetOverbite();
        return true;
    });
    tab.UpdateMacroProgramItemNameAndTypeAction->trigger();
    EXPECT_TRUE(prefilled);
    EXPECT_EQ(model->macroPrograms->GetCurrentItemType(), M::kMacroOverbite);

    // The check box shows or hides the step's measurement.
    tab.Update(&study);
    tab.GetMacroItemsList()->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(model->macroPrograms->GetCurrentItemMeasurement()->IsVisible());
}

TEST_F(MeasurementsTabTest, MacroRowsSelectAndRefreshesChangeNothing)
{
    M::MacroPrograms& macros = *model->macroPrograms;
    // A new program becomes the current one and new steps go into it, so A holds a1 and B holds b1
    // and b2. The last program and its last step end up current, which is why both lists show row
    // 1.
    macros.CreateProgram(L"A");
    macros.AddItem(L"a1", M::kMacroPointToPoint);
    macros.CreateProgram(L"B");
    macros.AddItem(L"b1", M::kMacroPointToPoint);
    macros.AddItem(L"b2", M::kMacroAngle);
    auto& history = Vreo::History::HistoryManager::Instance();

    // Refreshes (rebuilt, then in place) record nothing.
    const size_t steps = history.GetUndoCount();
    // Filling the lists changes their current rows, and that must not come back to the model as a
    // selection, which would record steps.
    tab.Update(&study);
    tab.Update(&study);
    EXPECT_EQ(history.GetUndoCount(), steps);
    EXPECT_EQ(tab.GetMacroProgramsList()->currentRow(), 1);
    EXPECT_EQ(tab.GetMacroItemsList()->currentRow(), 1);

    // Clicking another program selects it twice (row change and click).
    QListWidget* programs = tab.GetMacroProgramsList();
    programs->setCurrentRow(0);
    // setCurrentRow() reports a row change only, so the click is emitted by hand. Each of the two
    // selects the program and records a step, giving steps + 2.
    emit programs->itemClicked(programs->item(0));
    EXPECT_EQ(history.GetUndoCount(), steps + 2);
    EXPECT_EQ(macros.currentProgram, 0);
    // Clicking the current one again re-applies it; the same row by keyboard does not.
    emit programs->itemClicked(programs->item(0));
    EXPECT_EQ(history.GetUndoCount(), steps + 3);
    // Row 0 is already current, so Qt emits no row change and the count stays at steps + 3.
    programs->setCurrentRow(0);
    EXPECT_EQ(history.GetUndoCount(), steps + 3);

    // "Do macro measurement" re-applies the current step.
    tab.DoMacroProgramItemAction->trigger();
    EXPECT_EQ(history.GetUndoCount(), steps + 4);

    // Removing the current program selects program 0 and item 0.
    tab.Update(&study);
    // Back to B, so that the program removed is both the current one and the last in the list.
    programs->setCurrentRow(1);
    tab.RemoveMacroProgramAction->trigger();
    tab.Update(&study);
    EXPECT_EQ(programs->count(), 1);
    EXPECT_EQ(programs->currentRow(), 0);
    EXPECT_EQ(tab.GetMacroItemsList()->currentRow(), 0);
    // Program A is left, and the items list has to follow it to a1 instead of keeping the steps of
    // B.
    EXPECT_TRUE(tab.GetMacroItemsList()->item(0)->text().contains("a1")) << tab.GetMacroItemsList()->item(0)->text().toStdString();

    // A model without a macro record leaves the page as it was.
    model->macroPrograms.reset();
    tab.Update(&study);
    EXPECT_EQ(programs->count(), 1);
}

TEST_F(MeasurementsTabTest, MacroItemDialogDefaults)
{
    Vreo::Components::MacroProgramItemDialog dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Macro program measurement");
    EXPECT_EQ(dialog.GetName(), "Macro measurement");
    // Point to point has no check of its own here; it is the type left when the other three are
    // off.
    EXPECT_FALSE(dialog.IsAngle() || dialog.IsOverjet() || dialog.IsOverbite());
    EXPECT_EQ(dialog.GetOkButton()->text(), " Ok ");
    EXPECT_EQ(dialog.GetCancelButton()->text(), " Cancel ");
    EXPECT_EQ(dialog.minimumSize(), QSize(300, 300));
    dialog.SetOverjet();
    EXPECT_TRUE(dialog.IsOverjet());
    dialog.SetAngle();
    EXPECT_FALSE(dialog.IsOverjet()) << "one type at a time";
    dialog.GetNameEdit()->clear();
    // The dialog itself accepts an empty name and passes it on.
    dialog.GetOkButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.GetName().isEmpty());
}

// ---- The plane dialogs ----

TEST_F(MeasurementsTabTest, PlaneToPlaneDialogEnablesOkForTwoPlanes)
{
    AddPlanes(2);
    Vreo::Components::PlaneToPlaneMeasurementWidget dialog(nullptr);
    dialog.SetGeometry(model);
    EXPECT_EQ(dialog.windowTitle(), "Plane to plane measurement");
    // The boxes start on two different planes, 0 and 1, so OK is enabled without any choice by the
    // user.
    EXPECT_EQ(dialog.GetFirstPlaneIndex(), 0);
    EXPECT_EQ(dialog.GetSecondPlaneIndex(), 1);
    EXPECT_TRUE(dialog.GetOkButton()->isEnabled());
    // Both boxes now show plane 0, which switches OK off. Moving the first box to plane 1 gives
    // the pair 1 and 0, and that reversed order is as good as the first.
    dialog.GetSecondPlaneBox()->setCurrentIndex(0);
    EXPECT_FALSE(dialog.GetOkButton()->isEnabled());
    dialog.GetFirstPlaneBox()->setCurrentIndex(1);
    EXPECT_TRUE(dialog.GetOkButton()->isEnabled());
    dialog.SetGeometry(nullptr);
    EXPECT_EQ(dialog.GetFirstPlaneBox()->count(), 0);
}

TEST_F(MeasurementsTabTest, ProjectOnPlaneDialogSetsTheMarksInOneStep)
{
    AddPlanes(2);
    auto& history = Vreo::History::HistoryManager::Instance();
    Vreo::Components::ProjectOnPlaneWidget dialog(nullptr);
    // Reads the three projection marks of one plane, in the order first, second, third. They are
    // independent flags, so a plane can hold several at once.
    const auto marks = [this](int plane) {
        const M::CustomPlane* p = model->customPlanes[static_cast<size_t>(plane)];
        return std::vector<bool>{p->IsFirstProjectionPlane(), p->IsSecondProjectionPlane(),
                                 p->IsThirdProjectionPlane()};
    };
    QList<QComboBox*> boxes = dialog.findChildren<QComboBox*>();
    ASSERT_EQ(boxes.size(), 3);
    QPushButton* ok = dialog.findChild<QPushButton*>();
    ASSERT_NE(ok, nullptr);

    // The same plane in all three boxes gives it all three marks.
    dialog.SetGeometry(model);
    for (QComboBox* box : boxes) {
        // "none" and two planes make 3 entries. "none" shifts the planes by one, so box index 2 is
        // plane 1.
        ASSERT_EQ(box->count(), 3);
        EXPECT_EQ(box->itemText(0), "none");
        box->setCurrentIndex(2);
    }
    size_t steps = history.GetUndoCount();
    ok->click();
    // Three marks are set, but one press of OK must be one undo step.
    EXPECT_EQ(history.GetUndoCount(), steps + 1);
    EXPECT_EQ(marks(1), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(marks(0), (std::vector<bool>{false, false, false}));

    // Reopened: the boxes show the marks; OK unchanged records nothing.
    dialog.SetGeometry(model);
    for (QComboBox* box : boxes)
        EXPECT_EQ(box->currentIndex(), 2);
    steps = history.GetUndoCount();
    ok->click();
    // OK compares with the marks already there and records a step only for a real change.
    EXPECT_EQ(history.GetUndoCount(), steps);

    // "none" everywhere clears every mark in one step.
    for (QComboBox* box : boxes)
        box->setCurrentIndex(0);
    ok->click();
    // The OK without changes added nothing, so steps is still the count from before it and the
    // clearing is the one step on top.
    EXPECT_EQ(history.GetUndoCount(), steps + 1);
    EXPECT_EQ(marks(1), (std::vector<bool>{false, false, false}));

    // Without a model only "none"; OK just closes.
    dialog.SetGeometry(nullptr);
    for (QComboBox* box : boxes)
        EXPECT_EQ(box->count(), 1);
    ok->click();
    // Still the same count: without a model OK has nothing to write and nothing to record.
    EXPECT_EQ(history.GetUndoCount(), steps + 1);
}

} // namespace
