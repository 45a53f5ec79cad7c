// The mouse drags of the model document: the axis-bound point drags with the
// condyle clamp and readout, and the object drag with its submodes, its one
// undo step and the occlusion display.
#include "geometry/geometry.h"

#include "applicationsettings/settings.h"
#include "cephalometry/cephalometry.h"
#include "documentfixtures.h"
#include "geometry/arches/arch.h"
#include "geometry/arches/archcurve.h"
#include "geometry/implants/implant.h"
#include "geometry/measurements/anglemeasurement.h"
#include "geometry/measurements/guideline.h"
#include "geometry/measurements/pointlistmeasurement.h"
#include "geometry/measurements/pointtopointmeasurement.h"
#include "geometry/objects/bigimagewithmatrix.h"
#include "geometry/objects/geometryobject.h"
#include "geometryobjecttestsupport.h"
#include "history/historymanager.h"
#include "images/internalimage.h"
#include "math/volumepoint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

using namespace DocumentTest;
using ObjectTestSupport::SetCube;
using Vreo::Geometry::GeometryObject;
using Vreo::History::HistoryManager;
using Vreo::Math::Matrix;
using Vreo::Math::GeometryObjectPoint;
using Vreo::Math::Point;
using Document = Vreo::Geometry::Geometry;

namespace {

// Looks down the z axis: model x, y in [0, 1] land on 100..110.
Matrix TopView()
{
    Matrix view;
    // Each call acts on the model point before the ones above it: the scale first, then the
    // translation. Model x 0.5 gives 0.5 * 10 + 100 = 105; with the two calls swapped it would
    // give 1005. The negative z scale puts higher model points at smaller screen depths, z = 1 at
    // 0.49 and z = 0 at 0.5.
    view.Translate(100.0f, 100.0f, 0.5f);
    view.Scale(10.0f, 10.0f, -0.01f);
    return view;
}

void ExpectNear(const Point& expected, const Point& actual, const char* what)
{
    EXPECT_NEAR(expected.x, actual.x, 1e-4f) << what;
    EXPECT_NEAR(expected.y, actual.y, 1e-4f) << what;
    EXPECT_NEAR(expected.z, actual.z, 1e-4f) << what;
}

class GeometryDragTest : public ::testing::Test
{
protected:
    // Undo counts are asserted as absolute numbers below, so the shared history has to be empty
    // when a test starts and is left empty for the next.
    void SetUp() override { ResetHistory(); }
    void TearDown() override { ResetHistory(); }

    // Puts a cube with edges of 1 into the document, its lowest corner at the origin given.
    // RefreshMesh comes last because the mesh is written after the object was added, and the picks
    // and boxes below work on the refreshed object. The document holds the object; the pointer is
    // only for reading and editing it.
    GeometryObject* AddCube(Document& document, int32_t code, const Point& origin)
    {
        GeometryObject* object = AddObject(document, code);
        SetCube(*object, origin);
        object->RefreshMesh();
        return object;
    }

    // A move from (0, 0, 0) to the point in a view that is the identity.
    static void Move(Document& document, const Point& to, bool first)
    {
        // With the previous mouse point at the origin, the current point and the movement are the
        // same vector, so one argument serves for both. Each call is a whole move of its own: two
        // calls with (1, 2, 3) shift a freely dragged target by (2, 4, 6).
        document.DragStep(Matrix(), Point(), to, to, first);
    }
};

TEST_F(GeometryDragTest, CondylePointsStopAtFiveAndTheReadoutCountsWhatMoved)
{
    struct Case
    {
        int32_t index;
        int32_t axis;
        Point movement;
        float x;        // the point's x afterwards
        float distance; // the readout
    };
    // The first point starts at x = 45 and the second at -45. A move of -50 would take the first
    // to -5, so it stops at 5 and the readout gives the 40 really travelled, not 50. For x and y
    // the readout is the negated movement, for z the movement itself. Axis 1, 2 and 4 are x, y and
    // z.
    const Case cases[] = {
        {0, 1, Point(-10, 0, 0), 35.0f, 10.0f},
        {0, 1, Point(-50, 0, 0), 5.0f, 40.0f},   // clamped
        {0, 1, Point(-40, 0, 0), 5.0f, 40.0f},   // exactly 5.0
        {1, 1, Point(50, 0, 0), -5.0f, -40.0f},
        {0, 4, Point(3, 0, 2), 45.0f, 2.0f},     // z gains
        {0, 2, Point(0, 1.5f, 0), 45.0f, -1.5f}, // y loses
        {0, 3, Point(7, 7, 7), 45.0f, 0.0f},     // no axis: nothing moves
    };
    for (const Case& c : cases) {
        ResetHistory();
        Document document(nullptr);
        document.drag.kind = 2;
        document.drag.index = c.index;
        document.drag.axis = c.axis;
        // One move with the first flag set is enough: a condyle point moves at once, where a
        // dragged object waits for its second move.
        Move(document, c.movement, true);
        const Point& point = c.index == 0 ? document.parameters.firstCondylePoint : document.parameters.secondCondylePoint;
        EXPECT_EQ(c.x, point.x) << c.index << " " << c.axis;
        EXPECT_NEAR(c.distance, document.drag.distance, 1e-5f) << c.index << " " << c.axis;
        EXPECT_TRUE(document.drag.distanceShown);
        // The step is on the history before the drag ends, and also in the axis 3 row, where a
        // valid target was grabbed but no coordinate changed.
        EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
        document.EndDrag();
        EXPECT_FALSE(document.drag.distanceShown);
        EXPECT_EQ(0, document.IsDragging());
    }
}

TEST_F(GeometryDragTest, ObjectDragMovesFromTheSecondMoveAndKeepsItsSubmode)
{
    Document document(nullptr);
    GeometryObject* lower = AddCube(document, 0x10000, Point());
    GeometryObject* upper = AddCube(document, 0x100, Point(0, 0, 3));
    const Matrix lowerStart = lower->GetState().movementMatrix;

    Point lowerAngles;
    Point upperAngles;
    for (GeometryObject* object : {lower, upper}) {
        document.drag.kind = 10;
        document.drag.index = object->GetTypeCode();
        document.drag.shiftHeld = true;
        document.RecordItemsBeforeDrag(-1);
        const Matrix before = object->GetTransform();
        Move(document, Point(6, 0, 0), true);
        EXPECT_TRUE(before == object->GetTransform()) << "nothing moves on the first move";
        EXPECT_EQ(object->GetTypeCode(), document.parameters.selectedObjectId);
        Move(document, Point(6, 0, 0), false);
        // Submode 2 is a rotation and 1 a translation. It is settled by the key held at the first
        // call that moves, and a change of keys does not alter it until EndDrag sets it back to 0.
        EXPECT_EQ(2, document.drag.submode);
        // The key is let go and Control pressed: still a rotation.
        document.drag.shiftHeld = false;
        document.drag.controlHeld = true;
        Move(document, Point(6, 0, 0), false);
        EXPECT_EQ(2, document.drag.submode);
        document.drag.controlHeld = false;
        document.EndDrag();
        EXPECT_EQ(0, document.drag.submode);
        object->GetState().movementMatrix.GetEulerAngles(object == lower ? lowerAngles : upperAngles);
    }
    // A lower-jaw object turns by (-dy, dx, 0), any other by (dy, -dx, 0).
    EXPECT_GT(std::fabs(lowerAngles.y), 1.0f);
    // The mouse went the same way in both drags, so the angles about y have to be equal in size
    // and opposite in sign. The check above rules out that both are simply 0.
    EXPECT_NEAR(lowerAngles.y, -upperAngles.y, 1e-3f);
    EXPECT_EQ(2u, HistoryManager::Instance().GetUndoCount()) << "one step per drag";

    // One undo a drag restores everything.
    HistoryManager::Instance().Undo();
    // Undo goes backwards, so the first call takes back the upper object's turn and this one the
    // lower object's, which is the one compared.
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(lowerStart == lower->GetState().movementMatrix);

    // Control at the first move that moves: translation.
    document.drag.kind = 10;
    document.drag.index = 0x10000;
    Move(document, Point(1, 0, 0), true);
    // Control goes down only after the first call, which shows that the submode is chosen by the
    // keys at the moving call. The result is (1, 2) from that call alone; had the first counted as
    // well, x would be 2.
    document.drag.controlHeld = true;
    Move(document, Point(1, 2, 0), false);
    EXPECT_EQ(1, document.drag.submode);
    EXPECT_NEAR(1.0f, static_cast<float>(lower->GetTransform().m[12]), 1e-5f);
    EXPECT_NEAR(2.0f, static_cast<float>(lower->GetTransform().m[13]), 1e-5f);
    document.EndDrag();
}

TEST_F(GeometryDragTest, PressRecordsJoinTheDragsOneStep)
{
    Document document(nullptr);
    GeometryObject* lower = AddCube(document, 0x10000, Point());
    const Matrix start = lower->GetState().movementMatrix;
    document.parameters.selectedObjectId = 0x100;

    // A press without a move leaves no step.
    document.RecordItemsBeforeDrag(-1);
    // Nothing changed between the records and the commit, so a plain click costs the user no undo
    // step.
    document.CommitPendingHistory();
    EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount());

    document.RecordItemsBeforeDrag(-1);
    document.drag.kind = 10;
    document.drag.index = 0x10000;
    document.drag.controlHeld = true;
    // Three calls, of which the first does not move: the cube ends at x = 2. Control is down from
    // the start, so the drag is a translation throughout.
    Move(document, Point(1, 0, 0), true);
    Move(document, Point(1, 0, 0), false);
    Move(document, Point(1, 0, 0), false);
    document.EndDrag();
    document.CommitPendingHistory();
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
    EXPECT_NEAR(2.0f, static_cast<float>(lower->GetTransform().m[12]), 1e-5f);
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(start == lower->GetState().movementMatrix);
}

TEST_F(GeometryDragTest, ObjectDragSwitchesTheOcclusionOffUnlessKept)
{
    for (bool kept : {false, true}) {
        ResetHistory();
        Document document(nullptr);
        AddCube(document, 0x10000, Point());
        AddCube(document, 0x100, Point(0, 0, 0.8f));
        document.parameters.occlusionDisplay = true;
        document.parameters.occlusionMode = 1;
        document.parameters.automaticOcclusionUpdate = kept;
        document.drag.kind = 10;
        document.drag.index = 0x10000;
        // The first call is enough: it settles the display and fills the recompute set, although
        // an object does not move until the second call. The set is filled with the display
        // switched off as well as on.
        Move(document, Point(1, 0, 0), true);
        EXPECT_EQ(kept, document.parameters.occlusionDisplay);
        // The lower cube's box overlaps the upper one: both are recomputed.
        EXPECT_EQ((std::set<int32_t>{0x100, 0x10000}), document.occlusionRecomputeSet);
        document.EndDrag();
    }
}

TEST_F(GeometryDragTest, EachPointDragKindMovesItsTargetInOneUndoStep)
{
    using SetUp = std::function<void(Document&)>;
    using Read = std::function<Point(Document&)>;
    const SetUp planePoints = [](Document& d) {
        d.parameters.pickedPoints = {Point(1, 1, 1), Point(2, 2, 2), Point(3, 3, 3)};
    };
    const SetUp notes = [](Document& d) {
        // Keys 4 and 9 leave gaps, so the position in key order and the key itself cannot be mixed
        // up: drag index 1 means the note with key 9.
        d.regions[4].position = Point(0.1f, 0.1f, 0.0f);
        d.regions[9].position = Point(0.5f, 0.25f, 0.0f);
    };
    const SetUp axisTooth = [](Document& d) {
        d.parameters.axisTooth = 3;
        // Writing through brackets[3] creates the entry. The row without a bracket leaves this out
        // and reads with count, which creates nothing, so it also shows that the drag adds no
        // bracket.
        d.brackets[3].settings.axisPoints[1].point = Point(4, 5, 6);
    };
    // Tooth 21 (index 8) selected while the segmentation is shown.
    const auto derived = [this](bool ready) {
        return [this, ready](Document& d) {
            AddCube(d, 0x1500, Point());
            d.display.segmentationShown = true;
            d.parameters.selectedObjectId = 0x1500;
            d.brackets[8].settings.axisReady = ready;
            d.brackets[8].settings.derivedPoints[0].point = Point(1, 0, 0);
            d.brackets[8].settings.derivedPoints[1].point = Point(2, 3, 4);
        };
    };
    // The wires and curves: Arch::kWire picks the whole wire.
    const SetUp jawsShown = [](Document& d) { d.SetRenderOptions(true, true); };
    const SetUp upperHidden = [](Document& d) { d.SetRenderOptions(false, true); };
    // The lower jaw's movement comes from the mouse points through G (scaled by 2 here).
    const SetUp lowerScaled = [](Document& d) { d.parameters.globalMatrix.Scale(2.0f, 2.0f, 2.0f); };
    const auto curves = [](bool distances, bool shift) {
        return [distances, shift](Document& d) {
            // Both curves are symmetric about x = 0, so entries 1 and 3 are partners. With Shift,
            // entry 1 goes from (-3, 0, 0) to (-1, 4, 6) and entry 3 has to follow to (1, 4, 6),
            // with x mirrored and y and z the same.
            for (Vreo::Arches::ArchCurve* curve : {d.upperArchCurve.get(), d.lowerArchCurve.get()})
                curve->controlPoints = {Point(-4, 0, 0), Point(-3, 0, 0), Point(0, 5, 0), Point(3, 0, 0),
                                        Point(4, 0, 0)};
            // The segmentation tab's 3D arch curves, shown in every tab.
            d.parameters.showCurves = distances;
            d.parameters.showCurvesInGlobalScope = distances;
            d.drag.shiftHeld = shift;
        };
    };
    // A used bracket on tooth 21 (index 8), handle centre at the origin, the
    // cross arrow along x, the long arrow along y.
    const auto bracket = [this](int32_t handle, bool accepted, bool shift) {
        // The bracket is used, has its references set and a handle picked; handle 4 is the long
        // arrow and 1 the cross arrow. param3 at 9 and param2 at 0.5 are the values that must
        // stay.
        return [this, handle, accepted, shift](Document& d) {
            AddCube(d, 0x1500, Point());
            d.parameters.currentToothObject = 8;
            Vreo::Brackets::Bracket& b = d.brackets[8];
            b.settings.used = true;
            b.settings.accepted = accepted;
            for (bool& set : b.settings.referenceSet)
                set = true;
            b.settings.handlePoints[1] = Point(1, 0, 0);
            b.settings.handlePoints[2] = Point(0, 1, 0);
            b.settings.param2 = 0.5f;
            b.settings.param3 = 9.0f;
            b.profileLength = 8.0f;
            b.pickedHandle = handle;
            d.drag.shiftHeld = shift;
        };
    };
    // Mode 35 picks the current cephalometric point, a point on the model,
    // on the cube under (1, 2): the polygon point follows the hit.
    const SetUp modelPick = [this](Document& d) {
        // The cube covers x 0.5 to 1.5 and y 1.5 to 2.5, so the mouse point (1, 2) lies over its
        // middle and the hit is on the top face at z = 1.
        AddCube(d, 0x100, Point(0.5f, 1.5f, 0.0f));
        d.parameters.polygonPoints = {Point(), Point(7, 7, 7), Point()};
        d.parameters.interactionMode = 35;
        auto* picture = new Vreo::Images::InternalImage(-1);
        picture->cephalometry = std::make_unique<Vreo::Cephalometry::Cephalometry>(&d);
        picture->cephalometry->points.resize(1);
        picture->cephalometry->points[0].toothPoint = true;
        picture->cephalometry->currentPointIndex = 0;
        d.pictures.push_back(picture);
        d.parameters.sideXRayIndex = 0;
    };
    const Read upperWire = [](Document& d) { return d.upperArch->position; };
    // Turns a yes or no into a point so that it fits the common read function: x = 1 when the
    // upper arch is current. The comparison after Undo then also covers the change of the current
    // arch.
    const Read upperIsCurrent = [](Document& d) {
        return Point(d.parameters.currentArch == d.upperArch.get() ? 1.0f : 0.0f, 0, 0);
    };
    const Read lowerWire = [](Document& d) { return d.lowerArch->position; };
    const Read upperCurvePoint = [](Document& d) { return d.upperArchCurve->controlPoints[1]; };
    const Read upperPartner = [](Document& d) { return d.upperArchCurve->controlPoints[3]; };
    const Read lowerCurvePoint = [](Document& d) { return d.lowerArchCurve->controlPoints[2]; };
    // The profile distance (value 3) and the mesio-distal position (value 1).
    const Read bracketValues = [](Document& d) {
        return Point(d.brackets[8].settings.param3, d.brackets[8].settings.param2, 0);
    };
    const Read polygonPoint = [](Document& d) { return d.parameters.polygonPoints[1]; };
    const SetUp nothing = [](Document&) {};
    const Read planeOffset = [](Document& d) {
        // Elements 12 to 14 hold the translation of the matrix. The index is fixed at plane 2, so
        // the row that drags plane 4 shows that this one stays put.
        const Matrix& m = d.picturePlanes[2]->placement;
        return Point(static_cast<float>(m.m[12]), static_cast<float>(m.m[13]), static_cast<float>(m.m[14]));
    };
    // One implant; Control and Shift held as given; the implants lock in force when locked.
    const auto implant = [](bool control, bool shift, bool locked) {
        return [control, shift, locked](Document& d) {
            d.implants.push_back(new Vreo::Implants::Implant(&d));
            d.drag.controlHeld = control;
            d.drag.shiftHeld = shift;
            if (locked) {
                // UnlockImplants gets a string that is neither of the two set before, so the lock
                // remains and the drag must leave the implant alone.
                d.SetImplantsLock("p", "c");
                d.UnlockImplants("q");
            }
        };
    };
    const Read implantOffset = [](Document& d) {
        const Matrix m = d.implants[0]->GetTransform();
        return Point(static_cast<float>(m.m[12]), static_cast<float>(m.m[13]), static_cast<float>(m.m[14]));
    };
    const Read planePoint = [](Document& d) { return d.parameters.pickedPoints[1]; };
    const Read note = [](Document& d) { return d.regions[9].position; };
    const Read axisPoint = [](Document& d) { return d.brackets[3].settings.axisPoints[1].point; };
    const Read derivedPoint = [](Document& d) { return d.brackets[8].settings.derivedPoints[1].point; };

    struct Case
    {
        const char* name;
        int32_t kind, index, axis;
        SetUp setUp;
        Read read;
        Point moved; // after two moves by (1, 2, 3)
        size_t steps;
    };
    // Freely dragged points end at the start plus twice the movement, axis-bound ones take only
    // their axis: the plane point along z goes from 2 to 2 + 3 + 3 = 8. The axis 3 row moves
    // nothing yet records a step, since its target exists, while the index past the list records
    // none. The lower wire moves half as far, because the global matrix scales by 2: (0, -20, 0)
    // becomes (1, -18, 3).
    const Case cases[] = {
        {"plane point along z", 1, 1, 4, planePoints, planePoint, Point(2, 2, 8), 1},
        {"plane point, no axis", 1, 1, 3, planePoints, planePoint, Point(2, 2, 2), 1},
        {"plane point past the list", 1, 5, 4, planePoints, planePoint, Point(2, 2, 2), 0},
        // The second note in key order; the label stays in the view plane.
        {"region note label", 3, 1, 0, notes, note, Point(2.5f, 4.25f, 0), 1},
        {"region note past the map", 3, 2, 0, notes, note, Point(0.5f, 0.25f, 0), 0},
        {"tooth-axis point along x", 6, 1, 1, axisTooth, axisPoint, Point(6, 5, 6), 1},
        {"tooth-axis point without a bracket", 6, 1, 1, [](Document& d) { d.parameters.axisTooth = 3; },
         [](Document& d) { return d.brackets.count(3) != 0 ? Point(-1, -1, -1) : Point(); }, Point(), 0},
        {"derived point along y", 14, 1, 2, derived(true), derivedPoint, Point(2, 7, 4), 1},
        {"derived point, axis not ready", 14, 1, 2, derived(false), derivedPoint, Point(2, 3, 4), 0},
        {"kind 12 moves nothing", 12, 1, 4, planePoints, planePoint, Point(2, 2, 2), 0},
        // The upper wire starts 3 above the lower one.
        {"upper wire", 4, Vreo::Arches::Arch::kWire, 0, jawsShown, upperWire, Point(2, -16, 9), 1},
        {"the dragged wire becomes the current arch", 4, Vreo::Arches::Arch::kWire, 0, jawsShown, upperIsCurrent,
         Point(1, 0, 0), 1},
        {"upper wire, upper jaw not shown", 4, Vreo::Arches::Arch::kWire, 0, upperHidden, upperWire, Point(0, -20, 3),
         0},
        {"lower wire moves by the mouse through G", 5, Vreo::Arches::Arch::kWire, 0, lowerScaled, lowerWire,
         Point(1, -18, 3), 1},
        {"upper curve point", 15, 1, 0, curves(true, false), upperCurvePoint, Point(-1, 4, 6), 1},
        {"upper curve point, distances off", 15, 1, 0, curves(false, false), upperCurvePoint, Point(-3, 0, 0), 0},
        {"upper curve point with Shift moves its partner mirrored", 15, 1, 0, curves(true, true), upperPartner,
         Point(1, 4, 6), 1},
        {"lower curve point past the list", 16, 5, 0, curves(true, false), lowerCurvePoint, Point(0, 5, 0), 0},
        {"lower curve point", 16, 2, 0, curves(true, false), lowerCurvePoint, Point(2, 9, 6), 1},
        // The arrows move the bracket's centre along the surface profile,
        // which this bracket has none of: nothing to follow, no step.
        {"bracket long arrow without a profile", 7, 0, 0, bracket(4, false, false), bracketValues, Point(9, 0.5f, 0),
         0},
        {"bracket cross arrow without a profile", 7, 0, 0, bracket(1, false, true), bracketValues, Point(9, 0.5f, 0),
         0},
        {"accepted bracket", 7, 0, 0, bracket(4, true, false), bracketValues, Point(9, 0.5f, 0), 0},
        {"polygon point to the model pick", 8, 1, 0, modelPick, polygonPoint, Point(1, 2, 1), 1},
        {"polygon point, no pick outside mode 35", 8, 1, 0,
         [&modelPick](Document& d) {
             modelPick(d);
             d.parameters.interactionMode = 0;
         },
         polygonPoint, Point(7, 7, 7), 0},
        {"picture plane along y", 17, 2, 2, nothing, planeOffset, Point(0, 4, 0), 1},
        {"picture plane past the four", 17, 4, 2, nothing, planeOffset, Point(), 0},
        // An implant moves from the first move on, unlike an object.
        {"implant with Control", 13, 0, 0, implant(true, false, false), implantOffset, Point(2, 4, 6), 1},
        {"implant with neither key", 13, 0, 0, implant(false, false, false), implantOffset, Point(), 0},
        {"implant past the list", 13, 1, 0, implant(true, false, false), implantOffset, Point(), 0},
        {"implant while the implants are locked", 13, 0, 0, implant(true, false, true), implantOffset, Point(), 0},
    };
    for (const Case& c : cases) {
        ResetHistory();
        Document document(nullptr);
        c.setUp(document);
        const Point start = c.read(document);
        document.drag.kind = c.kind;
        document.drag.index = c.index;
        document.drag.axis = c.axis;
        Move(document, Point(1, 2, 3), true);
        Move(document, Point(1, 2, 3), false);
        document.EndDrag();
        document.CommitPendingHistory();
        ExpectNear(c.moved, c.read(document), c.name);
        EXPECT_EQ(c.steps, HistoryManager::Instance().GetUndoCount()) << c.name;
        EXPECT_EQ(0, document.IsDragging()) << c.name;
        // Called in the rows without a step too. The history is empty there, and Undo has to leave
        // the document as it is.
        HistoryManager::Instance().Undo();
        ExpectNear(start, c.read(document), c.name);
    }
}

TEST_F(GeometryDragTest, PointDragsOnSurfacesFollowTheHitAndAreOneUndoStep)
{
    Document document(nullptr);
    AddCube(document, 0x100, Point());
    document.display.measurementsShown[0] = true;
    auto* line = new Vreo::Measurements::GuideLine();
    line->data.points.resize(2);
    line->data.points[1].point = Point(7, 7, 7);
    document.guideLines.push_back(line);
    document.measurements.push_back(new Vreo::Measurements::PointToPointMeasurement(&document, 0));
    document.parameters.interactionMode = 26; // polygon tool
    document.parameters.polygonPoints = {Point(), Point(), Point(9, 9, 9)};

    struct Case
    {
        const char* name;
        int32_t target;
        std::function<Point(Document&)> read;
        Point before;
    };
    const Case cases[] = {
        {"guide line point", 5, [](Document& d) { return d.guideLines[0]->data.points[1].point; }, Point(7, 7, 7)},
        {"polygon point", 9, [](Document& d) { return d.parameters.polygonPoints[2]; }, Point(9, 9, 9)},
        {"measurement point", 1, [](Document& d) { return d.GetMeasurementPoint(0, 1)->point; }, Point()},
    };
    // All rows share one document. That works because each ends with an Undo that restores its
    // target, so the next row starts from the same state.
    for (const Case& c : cases) {
        ResetHistory();
        document.drag.pointTarget = c.target;
        document.drag.pointList = 0;
        document.drag.pointIndex = c.target == 9 ? 2 : 1;
        // A miss leaves the point where it was.
        EXPECT_FALSE(document.MoveGeometryObjectPoint(500.0f, 500.0f, TopView(), 0, 0xFFFFFFFFu)) << c.name;
        ExpectNear(c.before, c.read(document), c.name);
        // Two moves over the top face of the cube (z = 1).
        EXPECT_TRUE(document.MoveGeometryObjectPoint(102.0f, 103.0f, TopView(), 0, 0xFFFFFFFFu)) << c.name;
        // The point goes to the hit itself and does not add up movements: (105, 106) on the screen
        // is (0.5, 0.6) on the model, with z = 1 from the top face, whatever the call before it
        // did.
        EXPECT_TRUE(document.MoveGeometryObjectPoint(105.0f, 106.0f, TopView(), 0, 0xFFFFFFFFu)) << c.name;
        ExpectNear(Point(0.5f, 0.6f, 1.0f), c.read(document), c.name);
        if (c.target == 5) {
            EXPECT_EQ(0x100, document.guideLines[0]->data.points[1].objectType) << "the point keeps its object";
        }
        if (c.target == 1) {
            EXPECT_EQ(0x100, document.GetMeasurementPoint(0, 1)->objectType) << "the point keeps its object";
        }
        // The commit also ends the drag by setting pointTarget back to 0, which is why every row
        // sets the target anew.
        document.CommitPendingHistory();
        EXPECT_EQ(0, document.drag.pointTarget);
        EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount()) << c.name;
        HistoryManager::Instance().Undo();
        ExpectNear(c.before, c.read(document), c.name);
    }

    // The object points: the grabbed entry follows the hit; the answer stays false.
    document.parameters.objectPoints.resize(2);
    // The object points have their own switch and index and do not use pointTarget. The move
    // happens although the call answers false, so the return value does not tell whether the point
    // moved.
    document.drag.objectPointDrag = true;
    document.drag.objectPointIndex = 1;
    EXPECT_FALSE(document.MoveObjectPoint(105.0f, 105.0f, TopView(), 0, 0xFFFFFFFFu));
    ExpectNear(Point(0.5f, 0.5f, 1.0f), document.parameters.objectPoints[1].point, "object point");

    // Contour modes of the segmentation take the drag without a hit.
    document.display.segmentationShown = true;
    document.parameters.interactionMode = 19;
    EXPECT_TRUE(document.MoveGeometryObjectPoint(500.0f, 500.0f, TopView(), 0, 0xFFFFFFFFu));
}

TEST_F(GeometryDragTest, PointHandleArrowsAndDialAnswerByScreenPosition)
{
    Document document(nullptr);
    struct ArrowCase
    {
        const char* name;
        Point screen;
        int answer;
    };
    // Sizes are for scale 1, with the centre at the origin. The arrows run toward -x and -y and
    // are about 1 long: 0.02 beside the line still hits, 0.05 does not, and -1.2 lies past the
    // tip. The depth of 7 in the first row plays no part.
    const ArrowCase flat[] = {
        {"on the X arrow", Point(-0.5f, 0.02f, 7), 1},
        {"beside the X arrow", Point(-0.5f, 0.05f, 0), 0},
        {"past the X arrow's tip", Point(-1.2f, 0.0f, 0), 0},
        {"behind the centre", Point(0.2f, 0.0f, 0), 0},
        {"on the Y arrow", Point(0.01f, -0.9f, 0), 2},
    };
    for (const ArrowCase& c : flat)
        EXPECT_EQ(c.answer, document.HitTestAxisArrows(Point(), Matrix(), c.screen, 1.0f)) << c.name;
    // Seen from the side the Z arrow shows; the Y arrow is end-on and never hit.
    Matrix side;
    side.RotateX(90.0f);
    // The point halfway up the Z arrow is carried through the same matrix, so it lies where the
    // arrow is seen. The answers 1, 2 and 4 are the axis numbers that the point drags use.
    Point onZ = Point(0, 0, 0.5f).Transform(side);
    EXPECT_EQ(4, document.HitTestAxisArrows(Point(), side, onZ, 1.0f));
    EXPECT_EQ(0, document.HitTestAxisArrows(Point(), side, Point(0, 0, 0), 1.0f));

    struct DialCase
    {
        int32_t mask;
        Point screen;
        float degrees;
    };
    // The constant matters within the tolerance of 1e-3: the factor is about 1.0000295, so a
    // quarter turn reads 90.0027 and not 90, and a half turn 180.0053.
    const float scale = 3.14159265f / 3.1415f; // the dial divides by 3.1415
    // Angles count from +y toward +x: (3, 0) is a quarter turn, (0, -1) a half, and (-1, 0) three
    // quarters, formed as 360 minus a quarter. The distance from the centre does not matter.
    // Without a picked ring the answer is 0.
    const DialCase dials[] = {
        {32, Point(0, 2, 0), 0.0f},
        {32, Point(3, 0, 0), 90.0f * scale},
        {32, Point(0, -1, 0), 180.0f * scale},
        {32, Point(-1, 0, 0), 360.0f - 90.0f * scale},
        {0, Point(1, 0, 0), 0.0f},
        {8 | 32, Point(1, 0, 0), 0.0f}, // the X ring comes first; the view's rays run along it
    };
    for (const DialCase& c : dials) {
        document.interaction.pickedHandleMask = c.mask;
        EXPECT_NEAR(c.degrees, document.GetDialAngle(Matrix(), c.screen, Point()), 1e-3f) << c.mask;
    }
}

TEST_F(GeometryDragTest, VisibleBoundBoxesTakeShownObjectsOfTheRange)
{
    Document document(nullptr);
    AddCube(document, 0x100, Point(0, 0, 0));
    AddCube(document, 0x200, Point(5, 0, 0))->SetVisible(false, nullptr);
    AddCube(document, 0x10100, Point(0, 0, -3));
    Vreo::Geometry::GeometryGroup* group = AddGroup(document, 4);
    GeometryObject* grouped = AddObject(document, 0x300, 4);
    SetCube(*grouped, Point(0, 9, 0));
    grouped->RefreshMesh();
    // The matrix is applied to the objects before the box is formed. It only translates, so boxes
    // built from corners and from vertices come out the same; a turn could make the corner box
    // larger.
    Matrix shift;
    shift.Translate(10.0f, 0.0f, 0.0f);

    struct Case
    {
        uint32_t first, last;
        bool groupShown;
        int count;
        Point min, max;
    };
    // The first row joins the cube at the origin with the grouped one at y 9 to 10, which gives a
    // height of 10 and count 2. Hiding the group leaves one object. The full range adds the cube
    // with code 0x10100 and so reaches down to z = -3. In the last row nothing lies in the range.
    const Case cases[] = {
        {0, 0xFF00, true, 2, Point(10, 0, 0), Point(11, 10, 1)},
        {0, 0xFF00, false, 1, Point(10, 0, 0), Point(11, 1, 1)},
        {0, 0xFFFFFFFFu, false, 2, Point(10, 0, -3), Point(11, 1, 1)},
        {0x400, 0x500, true, 0, Point(), Point()},
    };
    for (const Case& c : cases) {
        group->SetVisible(c.groupShown, nullptr);
        for (bool corners : {false, true}) {
            // Box and count start with values no row expects, so the empty row proves that both
            // are written, to a zero box and 0, and not left as they came.
            Vreo::Math::Box box(Point(7, 7, 7), Point(8, 8, 8), 0);
            int count = -1;
            if (corners)
                document.GetVisibleBoundBox(box, c.first, c.last, count, shift);
            else
                document.GetVisibleVertexBoundBox(box, c.first, c.last, count, shift);
            EXPECT_EQ(c.count, count) << c.last;
            ExpectNear(c.min, box.min, "min");
            ExpectNear(c.max, box.max, "max");
        }
    }
}

TEST_F(GeometryDragTest, SameJawRuleChangeIsOneUndoStep)
{
    Document document(nullptr);
    // Setting the value it already has records nothing, at the start as well as after the change.
    // So three calls give one step.
    document.SetSuperimpositionJawRule(false);
    EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount());
    document.SetSuperimpositionJawRule(true);
    document.SetSuperimpositionJawRule(true);
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
    EXPECT_TRUE(document.parameters.superimpositionOption);
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(document.parameters.superimpositionOption);
}

TEST_F(GeometryDragTest, SuperimpositionPointDragsFollowTheHitUnderTheSameJawRule)
{
    Document document(nullptr);
    AddCube(document, 0x100, Point(0, 0, 0));   // screen x 100..110
    AddCube(document, 0x10100, Point(2, 0, 0)); // 120..130
    AddCube(document, 0x200, Point(4, 0, 0));   // 140..150
    GeometryObjectPoint grabbed;
    grabbed.objectType = 0x100;
    grabbed.point = Point(0.5f, 0.5f, 1.0f);
    GeometryObjectPoint partner;
    partner.point = Point(9, 9, 9);

    struct Case
    {
        const char* name;
        bool sameJaw;
        bool volume;
        uint32_t last; // of the type range
        float x;       // where the mouse goes
        int32_t objectType;
        Point partner;
        size_t steps;
    };
    // Screen x turns into model x by (x - 100) / 10: 125 is 2.5 on cube 0x10100, 145 is 4.5 on
    // 0x200, and 300 is 20, past them all. Codes 0x100 and 0x200 belong to one jaw and 0x10100 to
    // the other. In the volume row the grabbed point keeps its object and its partner takes the
    // hit; with the range ending at 0x1FFFF the grabbed point follows again.
    const Case cases[] = {
        {"onto the other jaw", false, false, 0xFFFFFFFFu, 125, 0x10100, Point(9, 9, 9), 1},
        {"same-jaw rule: not onto the other jaw", true, false, 0xFFFFFFFFu, 125, 0x100, Point(9, 9, 9), 0},
        {"same-jaw rule: onto the same jaw", true, false, 0xFFFFFFFFu, 145, 0x200, Point(9, 9, 9), 1},
        {"a miss", false, false, 0xFFFFFFFFu, 300, 0x100, Point(9, 9, 9), 0},
        {"on a volume: the partner takes the model point", false, true, 0xFFFFFFFFu, 125, 0x100,
         Point(2.5f, 0.5f, 1.0f), 1},
        {"on a volume, range short of the secondary codes", false, true, 0x1FFFFu, 125, 0x10100, Point(9, 9, 9), 1},
    };
    for (const Case& c : cases) {
        ResetHistory();
        document.parameters.firstSuperimpositionPoints = {grabbed};
        document.parameters.secondSuperimpositionPoints = {partner};
        document.parameters.superimpositionOption = c.sameJaw;
        document.dragTargets.volumeSuperimposition = c.volume;
        document.dragTargets.pairPointDrag = true;
        document.dragTargets.pairPointIndex = 0;
        // Two calls to the same place, so a drag of several moves is checked to give one step. The
        // answer is false in every row, also where the point moved.
        for (int move = 0; move < 2; ++move)
            EXPECT_FALSE(document.MoveSuperimpositionPoint(c.x, 105.0f, TopView(), 0, c.last)) << c.name;
        document.CommitPendingHistory();
        EXPECT_EQ(c.objectType, document.parameters.firstSuperimpositionPoints[0].objectType) << c.name;
        ExpectNear(c.partner, document.parameters.secondSuperimpositionPoints[0].point, c.name);
        EXPECT_EQ(c.steps, HistoryManager::Instance().GetUndoCount()) << c.name;
        HistoryManager::Instance().Undo();
        EXPECT_EQ(0x100, document.parameters.firstSuperimpositionPoints[0].objectType) << c.name;
        ExpectNear(Point(9, 9, 9), document.parameters.secondSuperimpositionPoints[0].point, c.name);
    }

    // The volume point of the grabbed pair, only while that drag is on.
    Vreo::Math::VolumePoint volumePoint;
    volumePoint.point = Point(3, 4, 5);
    // The first pass runs with the drag off and must change nothing, the second with it on. Two
    // points are passed, and the second one, (6, 7, 8), is what stays, in one step.
    for (bool dragging : {false, true}) {
        ResetHistory();
        document.dragTargets.volumePointDrag = dragging;
        EXPECT_FALSE(document.MoveSuperimpositionVolumePoint(TopView(), volumePoint));
        volumePoint.point = Point(6, 7, 8);
        document.MoveSuperimpositionVolumePoint(TopView(), volumePoint);
        document.CommitPendingHistory();
        ExpectNear(dragging ? Point(6, 7, 8) : Point(9, 9, 9), document.parameters.secondSuperimpositionPoints[0].point,
                   "volume point");
        EXPECT_EQ(dragging ? 1u : 0u, HistoryManager::Instance().GetUndoCount());
        HistoryManager::Instance().Undo();
        ExpectNear(Point(9, 9, 9), document.parameters.secondSuperimpositionPoints[0].point, "volume point undone");
        volumePoint.point = Point(3, 4, 5);
    }
}

TEST_F(GeometryDragTest, ImplantDragTurnsWithShiftRecordsTheStepThatMovesAndEndsAtTheRelease)
{
    Document document(nullptr);
    auto* implant = new Vreo::Implants::Implant(&document);
    document.implants.push_back(implant);
    document.parameters.selectedImplant = 0;
    Matrix placed;
    placed.Translate(0.0f, 0.0f, 4.0f);
    // The height of 4 makes the start visible later: it is what startTranslation takes up at the
    // first call, and what must survive a turn about the view axis.
    implant->SetMatrix(placed);
    const Matrix start = implant->GetTransform();
    document.drag.kind = 13;
    document.drag.index = 0;

    // No key at the first move: nothing moves, nothing is recorded, but the start values are taken.
    document.DragStep(Matrix(), Point(1, 0, 0), Point(1, 0, 0), Point(), true);
    EXPECT_TRUE(start == implant->GetTransform());
    EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount());
    EXPECT_NEAR(4.0f, implant->drag.startTranslation.z, 1e-5f);
    // Shift pressed later: the turn starts here and this step records.
    document.drag.shiftHeld = true;
    // The mouse has not moved between the two points, yet the call settles the submode and records
    // the step, because the key is down.
    document.DragStep(Matrix(), Point(1, 0, 0), Point(1, 0, 0), Point(), false);
    EXPECT_EQ(2, document.drag.submode);
    EXPECT_TRUE(implant->drag.rotating);
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
    // Shift let go, Control pressed: still a turn about the view axis through the centre.
    document.drag.shiftHeld = false;
    document.drag.controlHeld = true;
    // The mouse goes from (1, 0) to (0, 1), a quarter of the way round the centre. The fourth
    // argument, the movement, is empty, so the turn comes from the two mouse points.
    document.DragStep(Matrix(), Point(1, 0, 0), Point(0, 1, 0), Point(), false);
    EXPECT_EQ(2, document.drag.submode);
    const Matrix turned = implant->GetTransform();
    EXPECT_FALSE(start == turned);
    EXPECT_NEAR(4.0f, static_cast<float>(turned.m[14]), 1e-4f) << "the centre's offset along the view axis stays";
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount()) << "one drag, one step";

    // The release through the selection ends the selected implant's drag; EndDrag clears its start values.
    EXPECT_TRUE(document.EndSelectionDrag());
    EXPECT_FALSE(implant->drag.rotating);
    document.EndDrag();
    EXPECT_EQ(0, document.IsDragging());
    EXPECT_NEAR(0.0f, implant->drag.startTranslation.z, 1e-6f);

    HistoryManager::Instance().Undo();
    EXPECT_TRUE(start == implant->GetTransform());
    // Redo has to give the turned matrix, so the one step holds the end of the drag and not the
    // state at the call that recorded it.
    HistoryManager::Instance().Redo();
    EXPECT_TRUE(turned == implant->GetTransform());
}

TEST_F(GeometryDragTest, MeasurementPointsMoveIntoSpaceAsOneUndoStep)
{
    using Vreo::Measurements::AngleMeasurement;
    using Vreo::Measurements::PointToPointMeasurement;
    using Vreo::Measurements::SegmentMeasurement;
    GeometryObjectPoint first;
    first.point = Point(1, 1, 1);
    first.objectType = 0x100;
    struct Case
    {
        const char* name;
        bool shown;
        int32_t target, list, index;
        bool moves;
    };
    // Target 1 means a measurement point, list the measurement and index its point. Index 2 is the
    // third point of the angle but one past the two of the point-to-point distance; list 3 is one
    // past the three measurements.
    const Case cases[] = {
        {"point-to-point, second point", true, 1, 0, 1, true},
        {"angle, third point", true, 1, 1, 2, true},
        {"segment, first point", true, 1, 2, 0, true},
        {"measurements hidden", false, 1, 0, 1, false},
        {"a plane point target", true, 2, 0, 1, false},
        {"point past the record", true, 1, 0, 2, false},
        {"measurement past the list", true, 1, 3, 0, false},
    };
    for (const Case& c : cases) {
        ResetHistory();
        Document document(nullptr);
        document.measurements.push_back(new PointToPointMeasurement(&document, L"a", first, 0));
        document.measurements.push_back(new AngleMeasurement(&document, L"b", first));
        document.measurements.push_back(new SegmentMeasurement(&document, L"c", first, 0));
        const auto read = [&document, &c]() {
            const GeometryObjectPoint* point = document.GetMeasurementPoint(c.list, c.index);
            return point != nullptr ? *point : GeometryObjectPoint();
        };
        const GeometryObjectPoint before = read();
        document.display.measurementsShown[0] = c.shown;
        document.drag.pointTarget = c.target;
        document.drag.pointList = c.list;
        document.drag.pointIndex = c.index;
        EXPECT_EQ(c.moves, document.MovePointInSpace(Point(4, 5, 6))) << c.name;
        EXPECT_EQ(c.moves, document.MovePointInSpace(Point(7, 8, 9))) << c.name;
        document.CommitPendingHistory();
        EXPECT_EQ(c.moves ? 1u : 0u, HistoryManager::Instance().GetUndoCount()) << c.name;
        if (!c.moves)
            continue;
        ExpectNear(Point(7, 8, 9), read().point, c.name);
        EXPECT_EQ(-1, read().objectType) << c.name << ": on no object";
        HistoryManager::Instance().Undo();
        ExpectNear(before.point, read().point, c.name);
        // A point in space belongs to no object, so moving changes objectType to -1. Undo has to
        // restore that together with the position, or the point would be back in its old place
        // without its object.
        EXPECT_EQ(before.objectType, read().objectType) << c.name;
        HistoryManager::Instance().Redo();
        ExpectNear(Point(7, 8, 9), read().point, c.name);
    }
}

TEST_F(GeometryDragTest, APressOnAnArrowOfTheSelectedImplantStartsItsDrag)
{
    // A view turned about two axes, so that no arrow is seen end on.
    Matrix view;
    view.RotateX(30.0f);
    view.RotateY(-40.0f);
    Matrix global;
    global.Translate(3.0f, -2.0f, 1.0f);
    // A point of the selected implant's arrow (its centre at the origin, the
    // arrows 20 mm along -X, -Y and +Z), in the view's co-ordinates.
    const auto onArrow = [&](const Point& model) {
        // Joins the view with the global matrix that each row also gives its document, so the pick
        // lands on the arrow as the document sees it and not on its untransformed place.
        Matrix screen = view;
        screen.Multiply(global);
        return model.Transform(screen);
    };
    struct Case
    {
        const char* name;
        Point model;
        bool setting;
        bool manipulation;
        bool visible;
        int32_t selected;
        int expected;
    };
    // With arrows 20 long, 12 lies on the shaft and 26 past the end, and (8, 8, 0) is off all
    // three. The rows after that use the sagittal point, known to hit, and switch off one
    // condition each. Selection 2 is past the two implants, so it selects none.
    const Case cases[] = {
        {"sagittal arrow", Point(-12, 0, 0), true, true, true, 1, 1},
        {"coronal arrow", Point(0, -12, 0), true, true, true, 1, 2},
        {"axial arrow", Point(0, 0, 12), true, true, true, 1, 4},
        {"beside the arrows", Point(8, 8, 0), true, true, true, 1, 0},
        {"past the arrow's end", Point(-26, 0, 0), true, true, true, 1, 0},
        {"setting off", Point(-12, 0, 0), false, true, true, 1, 0},
        {"no manipulation mode", Point(-12, 0, 0), true, false, true, 1, 0},
        {"hidden implant", Point(-12, 0, 0), true, true, false, 1, 0},
        {"no implant selected", Point(-12, 0, 0), true, true, true, 2, 0},
    };
    // The settings are a single shared object, so the value is set for each row and put back to
    // false at the end of the test.
    auto& settings = *Vreo::ApplicationSettings::Settings::GetInstance();
    for (const Case& c : cases) {
        settings.MoveAndRotateImplantsIn3DView = c.setting;
        Document document(nullptr);
        document.parameters.globalMatrix = global;
        document.parameters.manipulationModes[1] = c.manipulation;
        // The first implant lies elsewhere; the second is selected.
        auto* other = new Vreo::Implants::Implant(&document);
        Matrix away;
        away.Translate(40.0f, 40.0f, 0.0f);
        // Moved out of the way, so a hit can come only from the selected implant. Being first in
        // the list it also makes the expected drag index 1 and not 0.
        other->Transform(away, false);
        document.implants.push_back(other);
        auto* implant = new Vreo::Implants::Implant(&document);
        implant->GetMoveableState().visible = c.visible;
        document.implants.push_back(implant);
        document.parameters.selectedImplant = c.selected;
        // A leftover rotation submode, to show that a hit resets it to 0 and the new drag can
        // choose its own.
        document.drag.submode = 2;

        const Point pick = onArrow(c.model);
        EXPECT_EQ(c.expected, document.HitImplantHandles(view, pick.x, pick.y, true)) << c.name;
        if (c.expected != 0) {
            EXPECT_EQ(13, document.IsDragging()) << c.name;
            EXPECT_EQ(1, document.drag.index) << c.name;
            EXPECT_EQ(0, document.drag.submode) << c.name;
        } else {
            EXPECT_EQ(0, document.IsDragging()) << c.name;
        }
    }
    settings.MoveAndRotateImplantsIn3DView = false;
}

} // namespace

// The ray points of mode 1 sit in space; their handle is hit where the cursor
// covers them, answers 8, 16 or 32 by the point, and a drag keeps the point's
// depth, in one undo step.
TEST_F(GeometryDragTest, RayPointHandleFollowsTheCursorAtItsDepthInOneUndoStep)
{
    Document document(nullptr);
    document.parameters.interactionMode = 1;
    const Point first(0.2f, 0.2f, 3.0f);
    const Point second(0.5f, 0.5f, -2.0f);
    const Point third(0.8f, 0.1f, 1.0f);
    document.parameters.pickedPoints = {first, second, third};
    const Matrix view = TopView();
    // Invert works in place and reports success, so it runs on a copy and the view stays usable.
    // An ASSERT, because the rays below mean nothing without it.
    Matrix inverse = view;
    ASSERT_TRUE(inverse.Invert());
    // The start of the pick ray under the cursor, as the views make it.
    const auto rayAt = [&inverse](float x, float y) { return Point(x, y, -0.75f).Transform(inverse); };
    const Point down(0, 0, 1);

    struct HoverCase
    {
        const char* name;
        float x, y;
        bool hit;
        int32_t mask;
    };
    // The second row is 0.005 off in x and y, so the handle has some width and need not be met
    // exactly. Between the points nothing is hit and the mask stays 0.
    const HoverCase hovers[] = {
        {"on the first point", 102.0f, 102.0f, true, 8},
        {"on the second point", 105.005f, 104.995f, true, 16},
        {"on the third point", 108.0f, 101.0f, true, 32},
        {"between the points", 103.5f, 103.5f, false, 0},
    };
    for (const HoverCase& c : hovers) {
        // Cleared for each row, so a mask left by the row before cannot stand in for a hit. The
        // last argument false makes it a hover, which sets the mask without grabbing.
        document.interaction.pickedHandleMask = 0;
        EXPECT_EQ(c.hit, document.HitRayPoint(view, rayAt(c.x, c.y), down, false)) << c.name;
        EXPECT_EQ(c.mask, document.GetPickedHandleMask()) << c.name;
        EXPECT_FALSE(document.IsRayHandleGrabbed()) << c.name;
    }

    // A release without a grab ends nothing; a grab without a move records nothing.
    EXPECT_FALSE(document.EndRayPointDrag());
    ASSERT_TRUE(document.HitRayPoint(view, rayAt(105.0f, 105.0f), down, true));
    EXPECT_TRUE(document.IsRayHandleGrabbed());
    EXPECT_TRUE(document.EndRayPointDrag());
    EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount());
    EXPECT_FALSE(document.DragRayPoint(view, rayAt(107.0f, 107.0f), down)) << "nothing grabbed";

    ASSERT_TRUE(document.HitRayPoint(view, rayAt(105.0f, 105.0f), down, true));
    // Every move puts the point under the cursor: (107, 104) gives x 0.7 and y 0.4, and z stays at
    // -2. Nothing of the move before it adds up.
    EXPECT_TRUE(document.DragRayPoint(view, rayAt(106.0f, 103.0f), down));
    EXPECT_TRUE(document.DragRayPoint(view, rayAt(107.0f, 104.0f), down));
    EXPECT_TRUE(document.EndRayPointDrag());
    EXPECT_FALSE(document.IsRayHandleGrabbed());
    ExpectNear(Point(0.7f, 0.4f, -2.0f), document.parameters.pickedPoints[1], "moved at its depth");
    ExpectNear(first, document.parameters.pickedPoints[0], "first kept");
    ExpectNear(third, document.parameters.pickedPoints[2], "third kept");
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount()) << "one drag, one step";
    HistoryManager::Instance().Undo();
    ExpectNear(second, document.parameters.pickedPoints[1], "undone");
}
