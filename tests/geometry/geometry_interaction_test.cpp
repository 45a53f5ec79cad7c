// The interaction modes of the model document: the mode table, toggles and
// entries with their undo and notifications, the picks on objects with their
// filters, the selection and the movability rules.
#include "geometry/geometry.h"

#include "documentfixtures.h"
#include "geometry/measurements/analyse.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "geometryobjecttestsupport.h"
#include "history/historymanager.h"
#include "history/historyset.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace DocumentTest;
using ObjectTestSupport::SetCube;
using Vreo::Geometry::GeometryObject;
using Vreo::History::HistoryManager;
using Vreo::Math::GeometryObjectPoint;
using Vreo::Math::Matrix;
using Vreo::Math::Point;
using Document = Vreo::Geometry::Geometry;

namespace {

// Looking down the z axis: pixel = 100 + 10 * (x, y); depth 0.5 - 0.01 z.
Matrix TopView()
{
    // The calls multiply from the right, so a point is scaled first and then moved: (0.5, 0.5, 1)
    // becomes pixel 105, 105 at depth 0.5 - 0.01 = 0.49. The negative z scale gives a higher z a
    // smaller depth, which puts it nearer to the eye.
    Matrix view;
    view.Translate(100.0f, 100.0f, 0.5f);
    view.Scale(10.0f, 10.0f, -0.01f);
    return view;
}

// The observer notes the names of the notices in the order they arrive, so tests can compare whole
// sequences. The history is shared by the process and therefore emptied before and after a test.
class GeometryInteractionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetHistory();
        document.AddObserver(&observer);
    }
    void TearDown() override
    {
        // The observer is declared after the document and so is destroyed first; removing it here
        // keeps the document from holding a pointer to an object that is gone.
        document.RemoveObserver(&observer);
        ResetHistory();
    }

    // The origin is the corner with the smallest coordinates: origin z 2 and size 1 fill z 2 to 3.
    // A group of -1 leaves the cube ungrouped.
    GeometryObject* AddCube(int32_t code, const Point& origin, float size = 1.0f, int32_t group = -1)
    {
        GeometryObject* object = AddObject(document, code, group);
        SetCube(*object, origin, size);
        object->RefreshMesh();
        return object;
    }

    Document document{nullptr};
    RecordingGeometryObserver observer;
};

TEST_F(GeometryInteractionTest, ModeTableSaysWhenAPickIsReady)
{
    using Setup = std::function<void(Document&)>;
    // Each setup puts a document into one display or picking state. The table holds pointers to
    // these function objects, so they must stay in scope as long as the cases.
    const Setup none = [](Document&) {};
    const Setup measurements = [](Document& d) { d.display.measurementsShown[0] = true; };
    const Setup secondMeasurements = [](Document& d) { d.display.measurementsShown[1] = true; };
    const Setup analyses = [](Document& d) { d.display.analysesShown = true; };
    // Both parts are needed: the analyses are shown and the one at index 8 is current. The table
    // uses this to separate modes 15 and 16, which swap readiness on it.
    const Setup symmetry = [](Document& d) {
        d.display.analysesShown = true;
        d.parameters.currentAnalysis = d.analyses[8];
    };
    const Setup segmentation = [](Document& d) { d.display.segmentationShown = true; };
    const Setup notes = [](Document& d) { d.display.notesShown = true; };
    const Setup rayPoint = [](Document& d) { d.parameters.pickedPoints.push_back(Point()); };
    const Setup twoPolygonPoints = [](Document& d) { d.parameters.polygonPoints.resize(2); };
    const Setup threePolygonPoints = [](Document& d) { d.parameters.polygonPoints.resize(3); };
    struct Case
    {
        int32_t mode;
        const Setup* setup;
        bool ready;
    };
    // Several modes appear in two rows, once with what they need and once without. Mode 7 is ready
    // with the first measurements display but not with the second, mode 24 the other way round;
    // mode 1 waits for a picked point, and mode 2 needs nothing.
    const Case cases[] = {
        {0, &measurements, false},  {1, &none, false},          {1, &rayPoint, true},
        {2, &none, true},           {3, &none, true},           {4, &none, true},
        {6, &none, true},           {7, &none, false},          {7, &measurements, true},
        {7, &secondMeasurements, false}, {9, &measurements, true}, {12, &measurements, true},
        {14, &measurements, true},  {15, &analyses, true},      {15, &symmetry, false},
        {16, &analyses, false},     {16, &symmetry, true},      {17, &analyses, true},
        {18, &measurements, true},  {18, &none, false},         {19, &segmentation, true},
        {20, &segmentation, false}, {21, &notes, true},         {21, &none, false},
        {22, &secondMeasurements, true}, {23, &segmentation, true}, {24, &secondMeasurements, true},
        {24, &measurements, false}, {25, &measurements, true},  {26, &twoPolygonPoints, true},
        {26, &threePolygonPoints, false}, {27, &measurements, false}, {28, &none, false},
        {30, &none, false},         {31, &none, true},          {32, &none, false},
        {33, &none, false},         {35, &none, false},
    };
    for (const Case& c : cases) {
        Document d(nullptr);
        d.parameters.interactionMode = c.mode;
        (*c.setup)(d);
        EXPECT_EQ(c.ready, d.IsInteractionReady()) << "mode " << c.mode;
    }

    // Mode 26: ready stops and picking starts at the third polygon point.
    Document polygon(nullptr);
    polygon.parameters.interactionMode = 26;
    polygon.parameters.polygonPoints.resize(2);
    // With two points the mode is ready, as the table shows, and picking is off; with three points
    // both answers turn round.
    EXPECT_FALSE(polygon.IsPickingEnabled());
    polygon.parameters.polygonPoints.resize(3);
    EXPECT_TRUE(polygon.IsPickingEnabled());
}

// The methods share one pattern: entering clears the picked lists and sets the first polygon value
// to 10, a second call goes back to mode 0, and each call leaves a step.
// SetSegmentAreaMeasurementMode and SetGuideLineMode toggle as well, despite their names.
TEST_F(GeometryInteractionTest, ToggleTwiceLeavesModeZeroAndTwoUndoSteps)
{
    using Toggle = void (Document::*)();
    struct Case
    {
        Toggle toggle;
        int32_t mode;
        Calls notices;
    };
    const Calls measurement = {"GeometryObjectsRepaint", "UpdateComponents"};
    const Calls plane = {"GeometryRepaint", "GeometryObjectsRepaint", "UpdateComponents"};
    const Case cases[] = {
        {&Document::TogglePointToPointTool, 7, measurement},
        {&Document::ToggleSegmentTool, 8, measurement},
        {&Document::SetSegmentAreaMeasurementMode, 9, measurement},
        {&Document::ToggleAngleTool, 10, measurement},
        {&Document::TogglePointToPlaneTool, 11, measurement},
        {&Document::ToggleSagittalPlaneTool, 12, plane},
        {&Document::ToggleFrontalPlaneTool, 13, plane},
        {&Document::ToggleHorizontalPlaneTool, 14, plane},
        {&Document::SetGuideLineMode, 22, measurement},
        {&Document::ToggleReferencePointTool, 25, measurement},
        {&Document::ToggleOverbiteTool, 17,
         {"SetViewCamera", "SetJawsVisibility", "GeometryObjectsRepaint", "UpdateComponents"}},
        {&Document::ToggleOverjetTool, 18,
         {"SetViewCamera", "SetJawsVisibility", "GeometryObjectsRepaint", "UpdateComponents"}},
    };
    for (const Case& c : cases) {
        ResetHistory();
        document.parameters.interactionMode = 0;
        // The lists are filled and the polygon value moved off 10 so that clearing and resetting
        // can be seen. The single picked point is what the last undo has to bring back.
        document.parameters.pickedPoints = {Point(1, 2, 3)};
        document.parameters.objectPoints.resize(2);
        document.parameters.polygonPoints.resize(2);
        document.parameters.polygonValues[0] = 4.0f;
        observer.calls.clear();
        (document.*c.toggle)();
        EXPECT_EQ(c.mode, document.parameters.interactionMode);
        EXPECT_EQ(c.notices, observer.calls) << c.mode;
        EXPECT_TRUE(document.parameters.pickedPoints.empty());
        EXPECT_TRUE(document.parameters.objectPoints.empty());
        EXPECT_TRUE(document.parameters.polygonPoints.empty());
        EXPECT_EQ(10.0f, document.parameters.polygonValues[0]);
        (document.*c.toggle)();
        EXPECT_EQ(0, document.parameters.interactionMode);
        EXPECT_EQ(2u, HistoryManager::Instance().GetUndoCount()) << c.mode;
        // The newest step is the one that left the mode, so this undo returns to the mode and the
        // next one goes back to before it was entered.
        HistoryManager::Instance().Undo();
        EXPECT_EQ(c.mode, document.parameters.interactionMode);
        HistoryManager::Instance().Undo();
        EXPECT_EQ(0, document.parameters.interactionMode);
        EXPECT_EQ(1u, document.parameters.pickedPoints.size()) << "the first undo restores the lists";
    }
}

// The flag set by StartCondylePicking survives the change to mode 35 and is dropped on the change
// to mode 28. These three changes are a step each.
TEST_F(GeometryInteractionTest, SetPickingModeKeepsTheArticulatorFlagOnlyForPointSelect)
{
    document.StartCondylePicking();
    EXPECT_EQ(3, document.parameters.interactionMode);
    EXPECT_TRUE(document.interaction.articulatorDisplay);
    EXPECT_TRUE(document.HasHoverTargets());
    document.SetPickingMode(35, nullptr);
    EXPECT_TRUE(document.interaction.articulatorDisplay);
    observer.calls.clear();
    document.SetPickingMode(28, nullptr);
    EXPECT_FALSE(document.interaction.articulatorDisplay);
    EXPECT_EQ((Calls{"GeometryRepaint", "GeometryObjectsRepaint", "UpdateComponents"}), observer.calls);
    EXPECT_EQ(3u, HistoryManager::Instance().GetUndoCount());

    // Into a given set: no step of its own.
    auto* set = new Vreo::History::HistorySet();
    // When a set is passed the change is collected in it and the undo count stays at 3; the caller
    // has to add the set to the history for the change to become undoable.
    document.SetPickingMode(0, set);
    EXPECT_EQ(3u, HistoryManager::Instance().GetUndoCount());
    HistoryManager::Instance().AddSet(set);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(28, document.parameters.interactionMode);
}

TEST_F(GeometryInteractionTest, NerveEntryTakesTheSelectedObject)
{
    AddCube(0x20005, Point());
    document.SetCurrentObjectId(0x20005, true, nullptr);
    document.StartNerveObjectPoints();
    EXPECT_EQ(27, document.parameters.interactionMode);
    EXPECT_EQ(0x20005, document.parameters.nerveObjectCode);
    // With a group selected there is no object to take, so the nerve code becomes -1 instead of
    // keeping 0x20005 from the first entry.
    document.SetCurrentObjectId(4, false, nullptr);
    document.StartNerveObjectPoints();
    EXPECT_EQ(-1, document.parameters.nerveObjectCode);
    document.interaction.articulatorDisplay = true;
    observer.calls.clear();
    document.StartIntraoralPoints();
    EXPECT_FALSE(document.interaction.articulatorDisplay);
    EXPECT_EQ((Calls{"GeometryModified", "GeometryObjectsRepaint", "UpdateComponents"}), observer.calls);
}

TEST_F(GeometryInteractionTest, PickOnObjectsTakesTheNearestInTheUnsignedTypeRange)
{
    // Upper cube z 0..1 (code 0x100), lower cube z 2..3 nearer the eye (0x10100),
    // a secondary cube z 4..5 (0x20005); all over x, y in [0, 1].
    AddCube(0x100, Point(0, 0, 0));
    AddCube(0x10100, Point(0, 0, 2));
    AddCube(0x20005, Point(0, 0, 4));
    struct Case
    {
        uint32_t first, last;
        bool hit;
        int32_t code;
        float z;
    };
    // Pixel 105, 105 is x = y = 0.5, through the middle of the three cubes. Narrowing the range
    // removes the nearest cube and the hit moves to the next: a limit of 0x1FFFF drops 0x20005,
    // and 0xFFFF drops 0x10100 as well. The expected z is the top face of the cube that is hit.
    const Case cases[] = {
        {0, 999999, true, 0x20005, 5.0f},
        {0, 0x1FFFF, true, 0x10100, 3.0f},
        {0, 0xFFFF, true, 0x100, 1.0f},
        {0x30000, 999999, false, 0, 0},
        // -1 as unsigned is the top of the range: everything.
        {0, 0xFFFFFFFFu, true, 0x20005, 5.0f},
    };
    for (const Case& c : cases) {
        GeometryObjectPoint point;
        EXPECT_EQ(c.hit, document.PickOnObjects(105.0f, 105.0f, TopView(), point, c.first, c.last)) << c.last;
        if (c.hit) {
            EXPECT_EQ(c.code, point.objectType);
            EXPECT_NEAR(c.z, point.point.z, 1e-4f);
        }
    }

    // Their own picks own the click while motion, brackets or arches are shown.
    const std::function<void(Document&, bool)> shows[] = {
        [](Document& d, bool on) { d.display.motionShown = on; },
        [](Document& d, bool on) { d.display.bracketsShown = on ? 1 : 0; },
        [](Document& d, bool on) { d.display.archesShown = on; },
    };
    // Each display is switched off again before the next one is tried, so a refusal comes from
    // that display alone. The range passed would otherwise give a hit on 0x20005.
    for (const auto& show : shows) {
        show(document, true);
        GeometryObjectPoint point;
        EXPECT_FALSE(document.PickOnObjects(105.0f, 105.0f, TopView(), point, 0, 999999));
        show(document, false);
    }
}

TEST_F(GeometryInteractionTest, PickOnObjectsSkipsHiddenGroupsAndDisabledAttachmentKinds)
{
    AddCube(0x100, Point(0, 0, 0));
    Vreo::Geometry::GeometryGroup* group = AddGroup(document, 3);
    AddCube(0x10100, Point(0, 0, 2), 1.0f, 3);
    GeometryObject* tooth = AddCube(0x1500, Point(0, 0, -4));
    GeometryObject* copy = AddCube(0x20007, Point(0, 0, 4));
    copy->SetReferenceObject(0x20007, tooth);
    // Kinds count from 1 and the disabled flags from 0, so kind 2 is switched off by entry 1
    // below.
    copy->GetState().attachmentKind = 2;
    copy->GetState().attachmentRecord.independent = true; // placed where its mesh is

    GeometryObjectPoint point;
    // Four cubes lie on one ray. The copy, with its top at z 5, wins first; disabling its kind
    // uncovers the cube in group 3, and hiding that group uncovers 0x100. The reference tooth lies
    // behind them at z -4 to -3.
    ASSERT_TRUE(document.PickOnObjects(105.0f, 105.0f, TopView(), point, 0, 999999));
    EXPECT_EQ(0x20007, point.objectType);
    document.parameters.attachmentKindDisabled[1] = true;
    ASSERT_TRUE(document.PickOnObjects(105.0f, 105.0f, TopView(), point, 0, 999999));
    EXPECT_EQ(0x10100, point.objectType);
    group->SetVisible(false, nullptr);
    ASSERT_TRUE(document.PickOnObjects(105.0f, 105.0f, TopView(), point, 0, 999999));
    EXPECT_EQ(0x100, point.objectType);
}

TEST_F(GeometryInteractionTest, SideAndSlabFiltersRejectHits)
{
    // A wide slab x -2..2 at z 0..1 and a narrow cube above it at z 3..4.
    AddCube(0x100, Point(-2, -2, 0), 4.0f);
    struct Case
    {
        int32_t side;
        float x;
        bool hit;
    };
    // The cube spans x from -2 to 2, so both positions meet it and the side alone decides. Side 0
    // takes either, side 1 takes positive x and side 2 negative x; x = -1 is pixel 90.
    const Case cases[] = {{0, -1.0f, true}, {1, -1.0f, false}, {1, 1.0f, true}, {2, 1.0f, false}, {2, -1.0f, true}};
    for (const Case& c : cases) {
        document.parameters.pickSide = c.side;
        GeometryObjectPoint point;
        EXPECT_EQ(c.hit, document.PickOnObjects(100.0f + 10.0f * c.x, 100.0f, TopView(), point, 0, 999999))
            << c.side << " " << c.x;
    }
    document.parameters.pickSide = 0;

    // The region as a pick filter: none to ask without a side or the slab,
    // else the region test on the hit.
    EXPECT_FALSE(document.PickRegionFilter(TopView())) << "every hit is inside";
    const Point left(-1.0f, 0.0f, 1.0f);
    const Point right(1.0f, 0.0f, 1.0f);
    // Here hit states whether the left point is kept, and the right point must give the opposite;
    // the x in these two rows is not used.
    for (const Case& c : {Case{1, 0.0f, false}, Case{2, 0.0f, true}}) {
        document.parameters.pickSide = c.side;
        const auto filter = document.PickRegionFilter(TopView());
        ASSERT_TRUE(filter) << c.side;
        EXPECT_EQ(filter(0, right.Transform(TopView())), !c.hit) << c.side;
        EXPECT_EQ(filter(0, left.Transform(TopView())), c.hit) << c.side;
    }
    document.parameters.pickSide = 0;
    document.parameters.occlusalSlabFilter = true;
    EXPECT_TRUE(document.PickRegionFilter(TopView())) << "the slab";
    document.parameters.occlusalSlabFilter = false;

    // The slab keeps points between 0.3 h above the bottom and 0.3 h below
    // the top: the cube's top (z 4) and bottom are outside, its sides inside.
    document.parameters.occlusalSlabFilter = true;
    // The cube is 4 high, so 0.3 h is 1.2 and the slab keeps z 1.2 to 2.8. The ray through pixel
    // 100, 100 meets the cube at z 4 and z 0, both outside, so there is no hit; z 2 is inside and
    // z 3 outside.
    GeometryObjectPoint point;
    EXPECT_FALSE(document.PickOnObjects(100.0f, 100.0f, TopView(), point, 0, 999999));
    Point inside(0.0f, 0.0f, 2.0f);
    EXPECT_TRUE(document.IsInsidePickRegion(inside.Transform(TopView()), TopView()));
    Point above(0.0f, 0.0f, 3.0f);
    EXPECT_FALSE(document.IsInsidePickRegion(above.Transform(TopView()), TopView()));
}

TEST_F(GeometryInteractionTest, SelectionByIdAndByClick)
{
    AddGroup(document, 3);
    AddGroup(document, 4, 3);
    AddCube(0x10100, Point(), 1.0f, 4);
    AddCube(0x10000, Point());

    // The same selection again records nothing; the other kind with the same number selects.
    EXPECT_EQ(1, document.SetCurrentObjectId(0x10000, true, nullptr));
    // The result tells whether the selection changed: 1 for a change, 0 for the same again, which
    // adds no step.
    EXPECT_EQ(0, document.SetCurrentObjectId(0x10000, true, nullptr));
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
    EXPECT_EQ(1, document.SetCurrentObjectId(0x10000, false, nullptr));
    EXPECT_EQ(9999, document.parameters.selectedObjectId);
    EXPECT_TRUE(document.parameters.manipulationModes[0]);

    // A click on an object in a group inside another group selects the outermost group.
    ResetHistory();
    // A tooth is set beforehand to show that the click resets it. The click climbs from the object
    // through group 4 to group 3 and leaves a single step.
    document.parameters.currentToothObject = 5;
    document.SelectItemById(0x10100);
    EXPECT_FALSE(document.parameters.objectSelectionMode);
    EXPECT_EQ(3, document.parameters.selectedGroupId);
    EXPECT_EQ(nullptr, document.GetSelectedGeometryObject());
    EXPECT_EQ(Document::kNoTooth, document.parameters.currentToothObject);
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
    // Clicking the selected group by its id records nothing.
    document.SelectItemById(3);
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
    // Another group id without an object is selected directly, one step.
    document.SelectItemById(7);
    // No object and no group carries the number 7 here; it is taken as a group id as it stands.
    EXPECT_EQ(7, document.parameters.selectedGroupId);
    EXPECT_EQ(2u, HistoryManager::Instance().GetUndoCount());
    HistoryManager::Instance().Undo();
    EXPECT_EQ(3, document.parameters.selectedGroupId);
}

TEST_F(GeometryInteractionTest, ClickOnAKindTwoCopyFadesItsReference)
{
    GeometryObject* tooth = AddCube(0x2300, Point());
    GeometryObject* copy = AddCube(0x20007, Point(0, 0, 2));
    copy->SetReferenceObject(0x20007, tooth);
    copy->GetState().attachmentKind = 2;
    AddCube(0x10000, Point(0, 0, 4));
    // Selecting the copy turns its reference tooth to alpha 0.4, and selecting something else
    // turns it back to 1. The fade belongs to the selection step, since one undo brings back both.
    document.SelectItemById(0x20007);
    EXPECT_NEAR(0.4f, tooth->GetState().color.a, 1e-6f);
    document.SelectItemById(0x10000);
    EXPECT_NEAR(1.0f, tooth->GetState().color.a, 1e-6f);
    HistoryManager::Instance().Undo();
    EXPECT_NEAR(0.4f, tooth->GetState().color.a, 1e-6f);
    EXPECT_EQ(0x20007, document.parameters.selectedObjectId);
}

// The segmentation tab shown at the state.
void SegmentationAt(Document& d, int32_t state)
{
    d.display.segmentationShown = true;
    d.parameters.segmentationState = state;
}

TEST_F(GeometryInteractionTest, MovabilityRules)
{
    struct Case
    {
        int32_t code;
        bool grouped;
        std::function<void(Document&)> setup;
        bool movable;
    };
    const auto none = [](Document&) {};
    // Neighbouring rows isolate single conditions: step 3 holds a lone tooth but not a grouped
    // one, while stage 3 holds both. The upper jaw model stays fixed even inside a group.
    // Segmentation states 2 and 3 hold the lower jaw, and state 5 does not.
    const Case cases[] = {
        {0x0, false, none, false}, // upper jaw model
        {0x700, false, none, false}, // upper gingiva
        {0x10000, false, none, true}, // lower jaw model
        {0x10700, false, none, true}, // lower gingiva
        {0x20005, false, none, true}, // secondary
        {0x1500, false, none, true}, // tooth
        {0x1500, false, [](Document& d) { d.parameters.bracketsOnWires = true; }, false},
        {0x1500, false, [](Document& d) { d.setup.stepRecord.stage = 3; }, false},
        {0x1500, false, [](Document& d) { d.setup.stepRecord.step = 3; }, false},
        {0x1500, true, [](Document& d) { d.setup.stepRecord.step = 3; }, true}, // a group ignores the current step
        {0x1500, true, [](Document& d) { d.setup.stepRecord.stage = 3; }, false},
        {0x0, true, none, false},
        {0x10000, true, none, true},
        // The jaw the contours lie on stays put while they are picked or checked.
        {0x10000, false, [](Document& d) { SegmentationAt(d, 2); }, false},
        {0x10000, false, [](Document& d) { SegmentationAt(d, 3); }, false},
        {0x10700, false, [](Document& d) { SegmentationAt(d, 3); }, false},
        {0x10000, true, [](Document& d) { SegmentationAt(d, 2); }, false},
        {0x10000, false, [](Document& d) { SegmentationAt(d, 5); }, true},
    };
    for (const Case& c : cases) {
        Document d(nullptr);
        AddGroup(d, 5);
        // With an ungrouped object at the head of the list, a rule that looked at the first object
        // instead of the selected one would give wrong answers in some rows.
        AddCube(0x3F00, Point()); // another object first, in no group
        GeometryObject* object = AddObject(d, c.code, c.grouped ? 5 : -1);
        SetCube(*object);
        c.setup(d);
        d.SetCurrentObjectId(c.grouped ? 5 : c.code, !c.grouped, nullptr);
        EXPECT_EQ(c.movable, d.IsSelectionMovable()) << std::hex << c.code << " grouped " << c.grouped;
    }
    Document empty(nullptr);
    // Group 5 does not exist in this document, so the selection leads to no object and cannot be
    // moved.
    empty.SetCurrentObjectId(5, false, nullptr);
    EXPECT_FALSE(empty.IsSelectionMovable());
}

TEST_F(GeometryInteractionTest, TopLevelItemsAndPlanePicking)
{
    AddGroup(document, 3);
    AddGroup(document, 4, 3);
    AddCube(0x10100, Point(), 1.0f, 4);
    AddCube(0x10000, Point());
    // A group id of -6 counts as no group, just as -1 does.
    AddCube(0x10200, Point(), 1.0f, -6);
    // 0x10100 is not counted by itself: it sits in group 4, which sits in group 3, so the three of
    // them count once.
    EXPECT_EQ(3, document.CountVisibleTopLevelItems()); // 0x10000, 0x10200 and group 3
    EXPECT_TRUE(document.IsPlaneIncomplete());
    // The plane is incomplete while planePicking is on and no points are picked; switching the
    // flag off ends that without a point.
    document.interaction.planePicking = false;
    EXPECT_FALSE(document.IsPlaneIncomplete());
    document.parameters.pickedPoints.resize(3);
    EXPECT_FALSE(document.IsPlaneIncomplete());
    EXPECT_TRUE(document.HasHoverTargets());
}

} // namespace
