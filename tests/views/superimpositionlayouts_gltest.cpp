// The superimposition and custom layouts on screen: the toolbar table and
// the sections with undo, the common transformation (the partner of a wheel
// zoom gets the same factor and limit), and the custom panels following the
// study's record (views, pictures, notes) with the panel menu's undo.
#include "viewtestsupport.h"

#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "images/internalimage.h"
#include "views/custompicturewidget.h"
#include "views/customviewwidget.h"
#include "views/glwidget.h"
#include "views/superimpositionviewwidget.h"

#include <QAction>
#include <QStackedWidget>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

using namespace Vreo;
using namespace Vreo::Components;

namespace {

// Runs the two layouts in real windows with an OpenGL context and checks the state they reach:
// enabled actions, cut modes, camera scales, stacked pages, object matrices and pixels of shots.
// Both fixtures show the layout before giving it the study, and destroy it before the study it was
// handed as a plain pointer. The undo history is shared by the whole process, so it is reset at
// both ends. Where a test writes straight into the model or the layout record, it calls
// UpdateToolbar or RefreshCustomPanels before it reads the widgets.
void Wheel(GLWidget* view, int delta)
{
    QWheelEvent event(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &event);
}

// The function may share its name with the namespace: a name in front of :: is looked up among
// namespaces and types, so the function does not hide it.
History::HistoryManager& History()
{
    return History::HistoryManager::Instance();
}

class SuperimpositionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DocumentTest::ResetHistory();
        ViewTest::UseTestColours();
        study = ViewTest::MakeStudy();
        layout = std::make_unique<SuperimpositionViewWidget>();
        layout->resize(800, 600);
        ViewTest::ShowAndWait(layout.get());
        // A fatal failure here skips the test body, but TearDown still runs, so the half-built
        // fixture is released as usual.
        ASSERT_TRUE(layout->GetRightView()->isValid()) << "no OpenGL context";
        layout->SetStudy(study.get());
        layout->SetActive(true);
        ViewTest::Settle();
    }

    void TearDown() override
    {
        // The layout goes first, while the study it was given is still alive.
        layout.reset();
        study.reset();
        DocumentTest::ResetHistory();
    }

    // Fills the lists with default points, since the toolbar cases depend on their lengths alone.
    // The write bypasses the layout's pick slots, so the toolbar has to be updated by hand.
    void SetPointCounts(size_t a, size_t b)
    {
        Geometry::Geometry* model = study->GetCurrentGeometry();
        model->parameters.firstSuperimpositionPoints.assign(a, Math::GeometryObjectPoint());
        model->parameters.secondSuperimpositionPoints.assign(b, Math::GeometryObjectPoint());
        layout->UpdateToolbar();
    }

    std::unique_ptr<Studies::Study> study;
    std::unique_ptr<SuperimpositionViewWidget> layout;
};

TEST_F(SuperimpositionTest, TheToolbarFollowsThePointLists)
{
    struct Case
    {
        size_t a, b;
        bool superimpose, clear, clearUp, clearDown, single;
    };
    // Superimposing needs equal lists of enough points: 3 and 3 enables it, while 4 and 3 or 3 and
    // 2 do not. The case of 0 and 1 shows which list each clear button belongs to: up is off for
    // the empty first list, down is on for the second. Single mode needs both lists empty.
    const Case cases[] = {
        {0, 0, false, false, false, false, true}, {3, 2, false, true, true, true, false},
        {3, 3, true, true, true, true, false},    {4, 3, false, true, true, true, false},
        {0, 1, false, true, false, true, false},
    };
    for (const Case& c : cases) {
        SetPointCounts(c.a, c.b);
        SCOPED_TRACE(::testing::Message() << c.a << " and " << c.b);
        EXPECT_EQ(layout->SuperimposeAction->isEnabled(), c.superimpose);
        EXPECT_EQ(layout->ClearPointsAction->isEnabled(), c.clear);
        EXPECT_EQ(layout->ClearLastPointUpAction->isEnabled(), c.clearUp);
        EXPECT_EQ(layout->ClearLastPointDownAction->isEnabled(), c.clearDown);
        EXPECT_EQ(layout->SingleModeAction->isEnabled(), c.single);
        // With a plain study the section button does not depend on the points; a comparison study
        // switches it off in the next test.
        EXPECT_TRUE(layout->ShowVolumeFrontSectionAction->isEnabled());
    }
    // The pick ranges of volume mode.
    EXPECT_EQ(layout->GetPickTypeMin(layout->GetTopLeftView()), 0);
    EXPECT_EQ(layout->GetPickTypeMax(layout->GetTopLeftView()), 0x20000);
    // The bottom view's range starts at the very code where the top view's range ends.
    EXPECT_EQ(layout->GetPickTypeMin(layout->GetBottomLeftView()), 0x20000);
    EXPECT_EQ(layout->GetPickTypeMax(layout->GetRightView()), -2);
    EXPECT_FALSE(layout->IsVolumeShown(layout->GetTopLeftView()));
    EXPECT_TRUE(layout->AreModelsShown(layout->GetTopLeftView()));
}

TEST_F(SuperimpositionTest, ComparisonModeDisablesSectionsAndSingleMode)
{
    auto first = ViewTest::MakeStudy();
    auto second = ViewTest::MakeStudy();
    // Declared after the two studies it is built from, so it is destroyed before them.
    auto comparison = std::make_unique<Studies::Study>(false);
    ASSERT_TRUE(comparison->BuildSuperimposition(first.get(), second.get()));
    layout->SetStudy(comparison.get());
    layout->UpdateToolbar();
    EXPECT_TRUE(layout->IsComparisonMode());
    for (QAction* action : {layout->ShowVolumeLeftSectionAction, layout->ShowVolumeFrontSectionAction,
                            layout->ShowVolumeRightSectionAction, layout->SingleModeAction})
        EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
    // The two ranges are adjacent and do not overlap: 0x20001 to 0x20200 for the top view and
    // 0x20201 to 0x20400 for the bottom one, 0x200 codes each. A picked code therefore tells which
    // of the two compared models it belongs to.
    EXPECT_EQ(layout->GetPickTypeMin(layout->GetTopLeftView()), 0x20001);
    EXPECT_EQ(layout->GetPickTypeMax(layout->GetTopLeftView()), 0x20200);
    EXPECT_EQ(layout->GetPickTypeMin(layout->GetBottomLeftView()), 0x20201);
    EXPECT_EQ(layout->GetPickTypeMax(layout->GetBottomLeftView()), 0x20400);
    // The layout lives until TearDown but the comparison study ends with this function, so the
    // layout is given the fixture's study again first.
    layout->SetStudy(study.get());
}

TEST_F(SuperimpositionTest, SectionsToggleBothViewsAsOneUndoStep)
{
    layout->ShowVolumeFrontSectionActionTriggered();
    EXPECT_EQ(layout->GetBottomLeftView()->GetVolumeCutMode(), 3);
    EXPECT_EQ(layout->GetRightView()->GetVolumeCutMode(), 3);
    // The checked state belongs to the toolbar, so it is read after an update, unlike the cut
    // modes, which the trigger sets at once.
    layout->UpdateToolbar();
    EXPECT_TRUE(layout->ShowVolumeFrontSectionAction->isChecked());
    layout->ShowVolumeFrontSectionActionTriggered();
    EXPECT_EQ(layout->GetBottomLeftView()->GetVolumeCutMode(), 0);
    EXPECT_EQ(layout->GetRightView()->GetVolumeCutMode(), 0);
    // The two triggers took the mode from 0 to 3 and back to 0, so the undos pass through 3 and
    // end at 0. A step that held one view only would leave the other behind.
    History().Undo();
    EXPECT_EQ(layout->GetBottomLeftView()->GetVolumeCutMode(), 3);
    History().Undo();
    EXPECT_EQ(layout->GetBottomLeftView()->GetVolumeCutMode(), 0);
    EXPECT_EQ(layout->GetRightView()->GetVolumeCutMode(), 0);
}

TEST_F(SuperimpositionTest, CommonTransformationWheelKeepsBothLeftViewsAlike)
{
    GLWidget* top = layout->GetTopLeftView();
    GLWidget* bottom = layout->GetBottomLeftView();
    GLWidget* right = layout->GetRightView();
    // Both start at 4.8: an added step would stop the partner at 5 while the wheel goes on to 15.
    top->CameraState().scale = 4.8f;
    bottom->CameraState().scale = 4.8f;
    layout->SetCommonTransformationAction->setChecked(true);
    const size_t steps = History().GetUndoCount();
    // Twelve notches at a factor of exp(0.05) each take 4.8 to about 8.7, well past the 5 where an
    // added step would have held the partner.
    for (int i = 0; i < 12; ++i)
        Wheel(top, 120);
    EXPECT_GT(top->GetScale(), 5.5f);
    EXPECT_FLOAT_EQ(bottom->GetScale(), top->GetScale());
    // The twelve events merge into one step, and the partner's change adds none of its own.
    EXPECT_EQ(History().GetUndoCount(), steps + 1);
    // Forty more notches would reach about 65, so both views must stop at the wheel's upper limit.
    // This time the bottom view leads, which shows that the coupling works both ways.
    for (int i = 0; i < 40; ++i)
        Wheel(bottom, 120);
    EXPECT_FLOAT_EQ(bottom->GetScale(), 15.0f);
    EXPECT_FLOAT_EQ(top->GetScale(), 15.0f);
    // The right view zooms alone.
    const float rightBefore = right->GetScale();
    Wheel(right, -120);
    EXPECT_LT(right->GetScale(), rightBefore);
    EXPECT_FLOAT_EQ(top->GetScale(), 15.0f);
    // One undo step takes both left views back together.
    History().Undo();
    // Two calls are needed because the right view's own zoom was recorded last and lies on top of
    // the pair's.
    History().Undo();
    EXPECT_FLOAT_EQ(bottom->GetScale(), top->GetScale());
    // Unchecked, the left views zoom alone.
    layout->SetCommonTransformationAction->setChecked(false);
    const float bottomScale = bottom->GetScale();
    Wheel(top, -120);
    EXPECT_FLOAT_EQ(bottom->GetScale(), bottomScale);
}

TEST_F(SuperimpositionTest, ThreePairsSuperimposeTheComparisonModels)
{
    // The second study is the first turned 15 degrees about z and moved.
    auto first = ViewTest::MakeStudy();
    auto second = ViewTest::MakeStudy();
    Math::Matrix offset;
    offset.Translate(6.0f, -4.0f, 2.5f);
    offset.RotateZ(15.0f);
    for (Geometry::GeometryObject* object : second->GetCurrentGeometry()->objects) {
        // The offset goes into the vertices themselves and not into an object matrix, so the
        // superimposition has to find it from the picked points.
        for (uint32_t i = 0; i < object->vertexCount; ++i)
            object->vertices[i].position = object->vertices[i].position.Transform(offset);
        object->RefreshMesh();
    }
    auto comparison = std::make_unique<Studies::Study>(false);
    ASSERT_TRUE(comparison->BuildSuperimposition(first.get(), second.get()));
    layout->SetStudy(comparison.get());
    Geometry::Geometry* model = comparison->GetCurrentGeometry();
    const int32_t firstUpper = 0x20001;
    const int32_t secondUpper = 0x20201;
    Geometry::GeometryObject* a = model->GetGeometryObjectOfType(firstUpper);
    Geometry::GeometryObject* b = model->GetGeometryObjectOfType(secondUpper);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // With equal counts, one index names the same corner in both meshes. The pairs below and the
    // final comparison rest on that.
    ASSERT_EQ(a->vertexCount, b->vertexCount);

    // Three pairs picked in the two left views, each pair's partners alike.
    const size_t steps = History().GetUndoCount();
    // Three pairs are the smallest number the toolbar cases show as enough. The points are given
    // in the object's own coordinates, before its matrix is applied.
    for (uint32_t vertex : {0u, 6u, 13u}) {
        Math::GeometryObjectPoint onFirst;
        onFirst.objectType = firstUpper;
        onFirst.point = a->vertices[vertex].position;
        Math::GeometryObjectPoint onSecond;
        onSecond.objectType = secondUpper;
        onSecond.point = b->vertices[vertex].position;
        layout->GeometryObjectPointPickedSlot(layout->GetTopLeftView(), onFirst);
        // Finishing after each pick closes it as an undo step of its own, so three pairs give six
        // steps.
        layout->FinishGeometryObjectPointPickedSlot(layout->GetTopLeftView());
        layout->GeometryObjectPointPickedSlot(layout->GetBottomLeftView(), onSecond);
        layout->FinishGeometryObjectPointPickedSlot(layout->GetBottomLeftView());
    }
    EXPECT_EQ(History().GetUndoCount(), steps + 6);
    layout->UpdateToolbar();
    ASSERT_TRUE(layout->SuperimposeAction->isEnabled());
    // Positions with the object matrix applied, because the superimposition may move the model by
    // its matrix; raw vertices would not show whether the undo worked.
    std::vector<Math::Point> before;
    for (uint32_t i = 0; i < a->vertexCount; ++i)
        before.push_back(a->vertices[i].position.Transform(model->GetGeometryObjectMatrix(firstUpper)));
    layout->SuperimposeActionTriggered();
    EXPECT_EQ(History().GetUndoCount(), steps + 7);
    layout->UpdateToolbar();
    // The superimposition also empties the point lists, which takes the button back to its
    // disabled state. It is part of the same seventh step, since one undo below returns the
    // points.
    EXPECT_FALSE(layout->SuperimposeAction->isEnabled());

    // The first model, both jaws, now lies on the second within 1e-3.
    for (const auto& pair : {std::make_pair(firstUpper, secondUpper), std::make_pair(0x20101, 0x20301)}) {
        const Geometry::GeometryObject* moved = model->GetGeometryObjectOfType(pair.first);
        const Geometry::GeometryObject* target = model->GetGeometryObjectOfType(pair.second);
        ASSERT_NE(moved, nullptr);
        ASSERT_NE(target, nullptr);
        ASSERT_EQ(moved->vertexCount, target->vertexCount);
        const Math::Matrix mm = model->GetGeometryObjectMatrix(pair.first);
        const Math::Matrix tm = model->GetGeometryObjectMatrix(pair.second);
        float worst = 0.0f;
        for (uint32_t i = 0; i < moved->vertexCount; ++i) {
            const Math::Point p = moved->vertices[i].position.Transform(mm);
            const Math::Point q = target->vertices[i].position.Transform(tm);
            // The largest difference along any one axis over the whole mesh, so a single stray
            // vertex is enough to fail.
            worst = std::max({worst, std::fabs(p.x - q.x), std::fabs(p.y - q.y), std::fabs(p.z - q.z)});
        }
        EXPECT_LT(worst, 1e-3f) << std::hex << pair.first;
    }
    QImage* shot = layout->ScreenShot(800, 600);
    ASSERT_NE(shot, nullptr);
    ViewTest::Snapshot(*shot, QStringLiteral("superimposition_three_pairs"));
    // ScreenShot hands over a plain pointer, which the caller has to delete.
    delete shot;

    // One undo puts the first model and the six points back.
    History().Undo();
    EXPECT_EQ(model->parameters.firstSuperimpositionPoints.size(), 3u);
    EXPECT_EQ(model->parameters.secondSuperimpositionPoints.size(), 3u);
    for (uint32_t i = 0; i < a->vertexCount; ++i) {
        const Math::Point p = a->vertices[i].position.Transform(model->GetGeometryObjectMatrix(firstUpper));
        EXPECT_NEAR(p.x, before[i].x, 1e-4f) << i;
        EXPECT_NEAR(p.y, before[i].y, 1e-4f) << i;
    }
    // Put back before the comparison study goes out of scope, as the layout outlives it.
    layout->SetStudy(study.get());
}

// ---- The custom layout ----

class CustomLayoutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DocumentTest::ResetHistory();
        ViewTest::UseTestColours();
        study = ViewTest::MakeStudy();
        layout = std::make_unique<CustomViewWidget>();
        layout->resize(900, 600);
        ViewTest::ShowAndWait(layout.get());
        // Panel 0 answers for the context of the layout before a study is set.
        ASSERT_TRUE(layout->GetPanelView(0)->isValid()) << "no OpenGL context";
        layout->SetStudy(study.get());
        layout->SetActive(true);
        ViewTest::Settle();
    }

    void TearDown() override
    {
        layout.reset();
        study.reset();
        DocumentTest::ResetHistory();
    }

    // The page tells what the panel shows: 0 its model view, 1 a picture, 2 a note.
    int Page(int panel) { return layout->GetPanelStack(panel)->currentIndex(); }

    std::unique_ptr<Studies::Study> study;
    std::unique_ptr<CustomViewWidget> layout;
};

TEST_F(CustomLayoutTest, AFreshStudyShowsSixViewsOfItsPresetTypes)
{
    const int types[6] = {3, 0, 2, 4, 1, 5};
    for (int panel = 0; panel < 6; ++panel) {
        EXPECT_EQ(Page(panel), 0) << panel;
        GLWidget* view = layout->GetPanelView(panel);
        const Math::Matrix shown = view->GetRotation();
        // The rotation found in the panel is compared with what ResetToViewType gives for the
        // expected type, so the test needs no angles of its own. A difference means the panel had
        // started with another type.
        view->ResetToViewType(types[panel]);
        EXPECT_TRUE(view->GetRotation() == shown) << panel;
    }
    QImage* shot = layout->ScreenShot(900, 400);
    ASSERT_NE(shot, nullptr);
    ViewTest::Snapshot(*shot, QStringLiteral("custom_layout_six_views"));
    const ViewTest::ImageCensus census = ViewTest::Census(*shot);
    EXPECT_GT(census.upper + census.lower, 1000);
    delete shot;
}

TEST_F(CustomLayoutTest, PanelsFollowTheRecordWithUndo)
{
    Geometry::Geometry* model = study->GetCurrentGeometry();
    // A note with text, and a picture.
    Notes::RegionNote note;
    note.text = L"Crossbite on the left";
    model->regions[3] = note;
    auto* picture = new Images::InternalImage(41);
    QImage image(64, 32, QImage::Format_RGB32);
    image.fill(Qt::green);
    ASSERT_TRUE(picture->LoadFromImage(std::make_unique<QImage>(image), L"Smile", L"", false, false));
    // Set after the load, so the number is 41 whatever the load does with it. It is the number the
    // record names below.
    picture->SetNumber(41);
    // The list holds a plain pointer. This test takes the picture out again and deletes it itself.
    model->pictures.push_back(picture);

    CustomViewLayout& record = study->GetCustomViewLayout();
    record.SetNote(2, 3, 0);
    record.SetPicture(4, 41);
    record.SetNote(5, 9, 0); // no such note: the view stays
    // The record was written directly, so the panels are told to read it before their pages are
    // checked.
    layout->RefreshCustomPanels();
    EXPECT_EQ(Page(2), 2);
    EXPECT_EQ(Page(4), 1);
    EXPECT_EQ(Page(5), 0);
    EXPECT_EQ(layout->GetPanelPicture(4)->GetText().toStdString(), "Smile");

    QImage* shot = layout->ScreenShot(900, 400);
    ASSERT_NE(shot, nullptr);
    ViewTest::Snapshot(*shot, QStringLiteral("custom_layout_picture_and_note"));
    // The picture fills the middle of panel 4 (bottom middle).
    const QRgb centre = shot->pixel(450, 300);
    EXPECT_GT(qGreen(centre), 200);
    EXPECT_LT(qRed(centre), 60);
    delete shot;

    // The panel menu's model choice: one undo step, undone whole.
    const size_t steps = History().GetUndoCount();
    QAction top(nullptr);
    // The slot takes the view type from the action's data, so an action made here serves as well
    // as the menu's own.
    top.setData(5);
    layout->GetPanelPicture(4)->SetModelActionTriggered(&top);
    EXPECT_EQ(History().GetUndoCount(), steps + 1);
    EXPECT_EQ(record.GetKind(4), CustomViewLayout::kModelPanel);
    EXPECT_EQ(record.GetViewType(4), 5);
    // The record changes at once, but the page follows at the next refresh.
    layout->RefreshCustomPanels();
    EXPECT_EQ(Page(4), 0);
    History().Undo();
    // The model choice replaced both the kind and the picture number, so both are checked after
    // the undo.
    EXPECT_EQ(record.GetKind(4), CustomViewLayout::kPicturePanel);
    EXPECT_EQ(record.GetPicture(4), 41);
    layout->RefreshCustomPanels();
    EXPECT_EQ(Page(4), 1);

    // A picture deleted later: the panel shows its view again.
    model->pictures.pop_back();
    // Deleted after it has left the list and before the refresh, so the panels meet neither a
    // stale pointer nor the picture. The test leaves the record alone, and the panel falls back to
    // its view as panel 5 did for a missing note.
    delete picture;
    layout->RefreshCustomPanels();
    EXPECT_EQ(Page(4), 0);
}

} // namespace
