// The symmetry axis and the macro programs of a model document: picking with
// the side test, the distances, hit tests and drags, their undo steps, and the
// macro program files.
#include "geometry/geometry.h"

#include "geometry/documentfixtures.h"
#include "geometry/measurements/anglemeasurement.h"
#include "geometry/measurements/macroprograms.h"
#include "geometry/measurements/overbitemeasurement.h"
#include "geometry/measurements/pointtopointmeasurement.h"
#include "geometry/measurements/symetry.h"
#include "geometry/meshobjectfixtures.h"
#include "geometry/notes/regionnote.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using Vreo::History::HistoryManager;
using Vreo::Math::GeometryObjectPoint;
using Vreo::Math::Point;
namespace M = Vreo::Measurements;

namespace {

// Object code for a point that lies on no object. Hiding an object therefore leaves such points
// open to hit tests, while points carrying a code like 0x20001 depend on that object.
constexpr int32_t kSpace = -1;

// Fields other than the position and the object code keep the defaults of GeometryObjectPoint.
GeometryObjectPoint At(float x, float y, float z = 0.0f, int32_t code = kSpace)
{
    GeometryObjectPoint p;
    p.point = Point(x, y, z);
    p.objectType = code;
    return p;
}

// Answers the camera the test sets and records what is asked of the view.
class CameraDocument : public Vreo::Geometry::Geometry
{
public:
    CameraDocument() : Geometry(nullptr) {}
    // AddItem and StoreViewInCurrentItem end up with these values, so a test sets pan, rotation
    // and scale before it calls them.
    void GetViewCamera(Point& centre, Point& angles, float& zoom) override
    {
        centre = pan;
        angles = rotation;
        zoom = scale;
    }
    // Only records the request. The values returned by GetViewCamera stay as the test set them, so
    // selecting an item does not change the view that the next item stores. The history set is
    // ignored, so nothing is added to an undo step here.
    void SetViewCamera(const Point& centre, const Point& angles, float zoom, Vreo::History::HistorySet*) override
    {
        setCameras.push_back({centre, angles, zoom});
    }
    void SetJawsVisibility(bool upper, bool lower, Vreo::History::HistorySet*) override
    {
        setJaws.push_back({upper, lower});
    }
    // The member order matters: SetViewCamera fills this struct by position with centre, angles
    // and zoom.
    struct Camera
    {
        Point pan;
        Point rotation;
        float scale;
    };
    Point pan;
    Point rotation;
    float scale = 1.0f;
    // In call order; an empty list means that the view was never asked to move.
    std::vector<Camera> setCameras;
    std::vector<std::pair<bool, bool>> setJaws;
};

class SymetryMacroTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The history is one instance shared by all tests of the process, so steps left by an
        // earlier test would spoil the counts read through Steps().
        DocumentTest::ResetHistory();
        // The default locale is also shared by the process, and one of the file tests switches it
        // to German; the C locale gives each test the same start.
        QLocale::setDefault(QLocale::c());
        document.AddObserver(&observer);
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale::c());
        // TearDown runs before the fixture's members are destroyed, so the undo steps go while the
        // document they were recorded on still exists.
        DocumentTest::ResetHistory();
    }
    // Tests mostly compare this with a value taken just before an operation, so a step too many
    // shows up as well as a missing one.
    size_t Steps() const { return HistoryManager::Instance().GetUndoCount(); }
    // Dereferences the pointer held by the document, so it must not be called once a test has
    // reset document.symmetry.
    M::Symetry& Symmetry() { return *document.symmetry; }
    M::MacroPrograms& Macros() { return *document.macroPrograms; }
    // The grid axis: y axis, transverse line the x axis.
    void PickAxis()
    {
        // The first three points added to an empty symmetry become the axis, and later ones go to
        // the jaw lists. This leaves three undo steps behind. A failed assertion leaves only this
        // helper; the calling test goes on.
        for (const GeometryObjectPoint& p : {At(0, 0), At(0, 10), At(-10, 0)})
            ASSERT_TRUE(Symmetry().AddPoint(p));
    }

    CameraDocument document;
    DocumentTest::RecordingGeometryObserver observer;
};

// Reduces a point list to its x values, so that one comparison checks the number of points and
// their order.
std::vector<float> Xs(const std::vector<GeometryObjectPoint>& points)
{
    std::vector<float> xs;
    for (const GeometryObjectPoint& p : points)
        xs.push_back(p.point.x);
    return xs;
}

// ---- Symmetry ----

TEST_F(SymetryMacroTest, PairPointsMustAlternateSidesOfTheAxis)
{
    PickAxis();
    EXPECT_EQ(3u, Steps()) << "one step per axis point";
    // The first point of pair 0 lies on whichever side; its pair partners on
    // the other; every later first point on its side.
    struct Pick
    {
        // The side of the axis is the sign of x here, because PickAxis puts the axis on x = 0.
        float x;
        bool accepted;
        int32_t pair;
    };
    // The rows build on each other, as each accepted point stays in the list. The last column is
    // the current pair after the pick: with n points accepted it is (n - 1) / 2 rounded down, so 5
    // and -5 give pair 0, and 4 and -1 give pair 1. A refused pick leaves it alone.
    const Pick picks[] = {
        {5, true, 0},   // starts pair 0
        {6, false, 0},  // same side as the first: refused
        {-5, true, 0},  // completes pair 0
        {-3, false, 0}, // a new pair must start on the first point's side
        {4, true, 1},   // starts pair 1
        {2, false, 1},  // same side as the last
        {-1, true, 1},  // completes pair 1
    };
    for (const Pick& pick : picks) {
        SCOPED_TRACE(pick.x);
        const size_t steps = Steps();
        const size_t count = Symmetry().points[M::Symetry::kUpperPoints].size();
        // Cleared for each row, so that the comparison below sees only the notifications of this
        // pick.
        observer.calls.clear();
        EXPECT_EQ(pick.accepted, Symmetry().AddPoint(At(pick.x, 3)));
        EXPECT_EQ(count + (pick.accepted ? 1 : 0), Symmetry().points[M::Symetry::kUpperPoints].size());
        EXPECT_EQ(steps + (pick.accepted ? 1 : 0), Steps());
        EXPECT_EQ(pick.pair, Symmetry().GetCurrentPair());
        // An accepted point notifies the observer three times in this order; a refused one must
        // stay silent, since nothing changed.
        const DocumentTest::Calls expected =
            pick.accepted ? DocumentTest::Calls{"GeometryModified", "GeometryRepaint", "UpdateComponents"}
                          : DocumentTest::Calls{};
        EXPECT_EQ(expected, observer.calls);
    }
    EXPECT_EQ((std::vector<float>{5, -5, 4, -1}), Xs(Symmetry().GetUpperPoints()));
    EXPECT_TRUE(Symmetry().GetLowerPoints().empty());

    // Undo takes the last pair point out and brings back the pair before.
    HistoryManager::Instance().Undo();
    EXPECT_EQ((std::vector<float>{5, -5, 4}), Xs(Symmetry().GetUpperPoints()));
    EXPECT_EQ(1, Symmetry().GetCurrentPair());
    // This second undo takes out x = 4, which had started pair 1, so the current pair falls back
    // to 0.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(0, Symmetry().GetCurrentPair());
    HistoryManager::Instance().Redo();
    HistoryManager::Instance().Redo();
    EXPECT_EQ((std::vector<float>{5, -5, 4, -1}), Xs(Symmetry().GetUpperPoints()));

    // The lower jaw has its own list; in the tooth-width mode nothing is added.
    Symmetry().SetMaxilla(false);
    // The side rule looks at one jaw at a time: the upper list starts at x = 5, yet -7 may start
    // the lower list.
    EXPECT_TRUE(Symmetry().AddPoint(At(-7, 1)));
    EXPECT_EQ((std::vector<float>{-7}), Xs(Symmetry().GetLowerPoints()));
    Symmetry().SetFreeMode(false);
    const size_t steps = Steps();
    // The pick still reports true in this mode, so the return value alone does not tell whether a
    // point was stored; the list size and the step count do.
    EXPECT_TRUE(Symmetry().AddPoint(At(7, 1)));
    EXPECT_EQ(1u, Symmetry().GetLowerPoints().size());
    EXPECT_EQ(steps, Steps());
}

TEST_F(SymetryMacroTest, AxisFromGridAndNewAxisAreOneStepEach)
{
    // Off the grid and with distinct x values, so that the undo further down can show both the old
    // points and their order.
    for (const GeometryObjectPoint& p : {At(1, 1), At(2, 9), At(3, 3)})
        Symmetry().AddPoint(p);
    // The axis now runs from (1, 1) to (2, 9), and x = 8 and x = -8 lie on opposite sides of it,
    // so both points are accepted as a pair.
    Symmetry().AddPoint(At(8, 0));
    Symmetry().AddPoint(At(-8, 0));
    const size_t steps = Steps();

    Symmetry().AxisFromGrid();
    EXPECT_EQ(steps + 1, Steps());
    ASSERT_EQ(3u, Symmetry().GetAxisPoints().size());
    const Point grid[3] = {Point(0, 0, 0), Point(0, 10, 0), Point(-10, 0, 0)};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Symmetry().GetAxisPoints()[i].point.IsNear(grid[i], 1e-6)) << i;
        // Points made by AxisFromGrid carry object code 0, unlike the -1 that At gives by default.
        EXPECT_EQ(0, Symmetry().GetAxisPoints()[i].objectType);
    }
    EXPECT_EQ(2u, Symmetry().GetUpperPoints().size()) << "the pairs stay";
    HistoryManager::Instance().Undo();
    EXPECT_EQ((std::vector<float>{1, 2, 3}), Xs(Symmetry().GetAxisPoints())) << "previous axis in its order";
    HistoryManager::Instance().Redo();
    EXPECT_EQ((std::vector<float>{0, 0, -10}), Xs(Symmetry().GetAxisPoints()));

    Symmetry().NewAxis();
    EXPECT_EQ(steps + 2, Steps());
    // One call empties the axis and the jaw lists together, and the single undo below must bring
    // back both the axis and the pair.
    for (int list = 0; list < M::Symetry::kListCount; ++list)
        EXPECT_TRUE(Symmetry().points[list].empty()) << list;
    HistoryManager::Instance().Undo();
    EXPECT_EQ((std::vector<float>{0, 0, -10}), Xs(Symmetry().GetAxisPoints()));
    EXPECT_EQ((std::vector<float>{8, -8}), Xs(Symmetry().GetUpperPoints()));
}

TEST_F(SymetryMacroTest, CalculateInBothModes)
{
    std::vector<M::SymetryValue> first;
    std::vector<M::SymetryValue> second;
    // Without a complete axis both sides stay empty.
    Symmetry().AddPoint(At(0, 0));
    Symmetry().AddPoint(At(0, 10));
    // Filled beforehand, so that the empty results prove that Calculate clears what the caller
    // passes in.
    first.resize(2);
    Symmetry().Calculate(first, second);
    EXPECT_TRUE(first.empty());
    EXPECT_TRUE(second.empty());
    // The third axis point sets the transverse line: at y = 2 it moves away from the origin, so
    // distances measured from y = 0 would fail below.
    Symmetry().AddPoint(At(-10, 2));

    // Free mode: distances of the feet on z = 0 to x = 0 and to y = 2; an
    // odd list leaves the second side one value short.
    Symmetry().AddPoint(At(5, 3, 7));
    Symmetry().AddPoint(At(-4, -1, 2));
    Symmetry().AddPoint(At(6, 8, -1));
    Symmetry().Calculate(first, second);
    ASSERT_EQ(2u, first.size());
    ASSERT_EQ(1u, second.size());
    // Here z is the distance to the transverse line, not a height: it comes from the y coordinates
    // of the points.
    const struct
    {
        M::SymetryValue value;
        float x, z;
    } free[] = {{first[0], 5, 1}, {second[0], 4, 3}, {first[1], 6, 6}};
    for (const auto& c : free) {
        EXPECT_NEAR(c.x, c.value.x, 1e-5f);
        EXPECT_NEAR(c.z, c.value.z, 1e-5f);
        EXPECT_EQ(0.0f, c.value.angle);
    }

    // From the tooth widths: seven rows a side; tooth 11 parallel to the axis,
    // tooth 21 at 45 degrees, tooth 12 missing, the rest not measured.
    const auto width = [this](int32_t key, const Point& a, const Point& b) {
        auto* m = static_cast<M::PointToPointMeasurement*>(document.GetToothMeasurement(key));
        m->data.points[0] = At(a.x, a.y, a.z);
        m->data.points[1] = At(b.x, b.y, b.z);
        m->data.picked[0] = m->data.picked[1] = true;
        return m;
    };
    // Key 0 feeds the first row of the first side. The middle of the two points is (10, 2), so the
    // distances are 10 and 0, and the line runs along y, which makes the angle 0.
    width(0, Point(10, 0, 5), Point(10, 4, 5));
    // Key 8 feeds the first row of the second side. The middle is (-5, 2), giving 5 and 0, and the
    // direction (-4, 4) stands at 45 degrees to the axis.
    width(8, Point(-3, 0, 0), Point(-7, 4, 0));
    // Both points are picked here, so only the unavailable flag can keep this tooth from counting
    // as measured.
    width(1, Point(1, 1, 0), Point(2, 2, 0))->data.unavailable = true;
    Symmetry().SetFreeMode(false);
    Symmetry().Calculate(first, second);
    // Each side has its seven rows even though only two teeth are measured; the measured flag
    // tells the rows apart.
    ASSERT_EQ(7u, first.size());
    ASSERT_EQ(7u, second.size());
    EXPECT_NEAR(10.0f, first[0].x, 1e-5f);
    EXPECT_NEAR(0.0f, first[0].z, 1e-5f); // the middle (10, 2) lies on y = 2
    EXPECT_NEAR(0.0f, first[0].angle, 1e-3f);
    EXPECT_NEAR(5.0f, second[0].x, 1e-5f);
    EXPECT_NEAR(0.0f, second[0].z, 1e-5f);
    EXPECT_NEAR(std::acos(std::sqrt(0.5)) * 180.0 / 3.1415, second[0].angle, 1e-3);
    // The exact pi would give 45, while 45 * 3.14159 / 3.1415 is about 45.0013. This line pins the
    // constant used by the code.
    EXPECT_GT(second[0].angle, 45.001f) << "degrees with 3.1415 for pi";
    // The flag is needed because 0 is also a real result: the distance z and the angle of this row
    // are both 0.
    EXPECT_TRUE(first[0].measured);
    EXPECT_TRUE(second[0].measured);
    for (int k = 1; k < 7; ++k) {
        EXPECT_EQ(0.0f, first[k].x) << k;
        EXPECT_EQ(0.0f, first[k].angle) << k;
        EXPECT_FALSE(first[k].measured) << k << ": missing or not picked";
    }
    // The lower jaw reads quadrants 4 and 3.
    width(24, Point(3, 5, 0), Point(3, 9, 0));
    Symmetry().SetMaxilla(false);
    Symmetry().Calculate(first, second);
    EXPECT_NEAR(3.0f, first[0].x, 1e-5f);
    EXPECT_NEAR(5.0f, first[0].z, 1e-5f);
    // The upper jaw left 5 in this row, so the 0 shows that the old result does not linger for an
    // unmeasured tooth.
    EXPECT_EQ(0.0f, second[0].x);
}

TEST_F(SymetryMacroTest, HitTestOrderDragAndHiddenObjects)
{
    // Gives the code 0x20001 an object that can be hidden; of the points below only (-5, 5) refers
    // to it.
    Vreo::Geometry::GeometryObject* hidden = DocumentTest::AddObject(document, 0x20001);
    PickAxis();
    Symmetry().AddPoint(At(5, 5));
    Symmetry().AddPoint(At(-5, 5, 0, 0x20001));
    Symmetry().AddPoint(At(4, 4));
    // The default matrix leaves coordinates as they are, so the hit positions in the table are the
    // model x and y of the points.
    const Vreo::Math::Matrix view;
    struct Case
    {
        float x, y;
        bool freeMode;
        bool hide;
        // The expected position in the sequence of axis points followed by jaw points, or -1 for
        // no hit.
        int32_t index;
    };
    // The axis takes indices 0 to 2, so the jaw point at list position 1 has index 3 + 1 = 4.
    // Hiding its object does not move the later ones: (4, 4) stays 5, which keeps an index usable
    // for SetPoint. The last two rows bracket the tolerance: 0.005 beside a point still hits, 0.02
    // misses.
    const Case cases[] = {
        {0, 10, true, false, 1},    // an axis point
        {5, 5, true, false, 3},     // the first jaw point follows the three axis points
        {4, 4, true, false, 5},     {-5, 5, true, false, 4},
        {-5, 5, true, true, -1},    // its object hidden: not tested
        {4, 4, true, true, 5},      // but still counted
        {5, 5, false, false, -1},   // tooth-width mode: axis points only
        {-10, 0, false, false, 2},  {5.005f, 5, true, false, 3}, {5.02f, 5, true, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ',' << c.y << " free " << c.freeMode << " hide " << c.hide);
        // Written directly because SetFreeMode would add an undo step and reset the current pair.
        Symmetry().state.freeMode = c.freeMode;
        hidden->SetVisible(!c.hide, nullptr);
        const size_t steps = Steps();
        // With false as the last argument the test only looks: it returns the index and records
        // nothing.
        EXPECT_EQ(c.index, Symmetry().HitTest(c.x, c.y, view, false));
        EXPECT_EQ(steps, Steps());
    }
    // The table ends in the tooth-width mode, where jaw points are not hit, so the free mode must
    // be back before the drag.
    Symmetry().state.freeMode = true;
    hidden->SetVisible(true, nullptr);

    // A drag: the hit records the point, the moves overwrite it, undo puts it back.
    const size_t steps = Steps();
    // With true as the last argument the hit itself opens the undo step, before any move. The
    // moves add none, so one undo leads from -7 straight to -5 and not to the position -6 in
    // between.
    ASSERT_EQ(4, Symmetry().HitTest(-5, 5, view, true));
    EXPECT_EQ(steps + 1, Steps());
    Symmetry().SetPoint(4, At(-6, 2, 0, 0x20001));
    Symmetry().SetPoint(4, At(-7, 1, 0, 0x20001));
    // Three axis points and three jaw points end at index 5, so 9 addresses nothing and must leave
    // all points alone.
    Symmetry().SetPoint(9, At(1, 1)); // past the sequence: nothing
    EXPECT_EQ((std::vector<float>{5, -7, 4}), Xs(Symmetry().GetUpperPoints()));
    HistoryManager::Instance().Undo();
    EXPECT_EQ((std::vector<float>{5, -5, 4}), Xs(Symmetry().GetUpperPoints()));
    HistoryManager::Instance().Redo();
    EXPECT_EQ((std::vector<float>{5, -7, 4}), Xs(Symmetry().GetUpperPoints()));
}

TEST_F(SymetryMacroTest, SettersRecordOnlyChanges)
{
    // Set directly and to a value other than 0, so that setting 2 again is a true repeat and the
    // later reset to 0 is visible.
    Symmetry().state.currentPair = 2;
    struct Case
    {
        const char* what;
        std::function<void()> set;
        bool recorded;
    };
    // The cases share one document and run in order, each on the state that the redo of the case
    // before has left. The pair is set to 4 before the jaw changes, so that the reset has
    // something to clear.
    const Case cases[] = {
        {"same mode", [this] { Symmetry().SetFreeMode(true); }, false},
        {"same jaw", [this] { Symmetry().SetMaxilla(true); }, false},
        {"same pair", [this] { Symmetry().SetCurrentPair(2); }, false},
        {"show all", [this] { Symmetry().SetShowAll(true); }, true},
        {"pair", [this] { Symmetry().SetCurrentPair(4); }, true},
        {"lower jaw", [this] { Symmetry().SetMaxilla(false); }, true},
        {"tooth widths", [this] { Symmetry().SetFreeMode(false); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A copy, since the setter is about to change the state it is compared with.
        const M::SymetryState before = Symmetry().GetState();
        const size_t steps = Steps();
        c.set();
        EXPECT_EQ(steps + (c.recorded ? 1 : 0), Steps());
        if (!c.recorded)
            continue;
        const M::SymetryState after = Symmetry().GetState();
        HistoryManager::Instance().Undo();
        // All four fields are compared for each setter because one call can change several: the
        // change to the lower jaw also resets the pair from 4 to 0, and one undo must return both.
        EXPECT_EQ(before.currentPair, Symmetry().GetCurrentPair());
        EXPECT_EQ(before.mandible, Symmetry().GetState().mandible);
        EXPECT_EQ(before.freeMode, Symmetry().IsFreeMode());
        EXPECT_EQ(before.showAll, Symmetry().IsShowAll());
        HistoryManager::Instance().Redo();
        EXPECT_EQ(after.currentPair, Symmetry().GetCurrentPair());
    }
    EXPECT_TRUE(Symmetry().IsMandible());
    EXPECT_EQ(0, Symmetry().GetCurrentPair()) << "jaw and mode reset the pair";
    EXPECT_EQ(16, document.parameters.interactionMode) << "the symmetry picking restarts";
}

TEST_F(SymetryMacroTest, PickModesSixteenAndTwentyFour)
{
    document.parameters.interactionMode = 16;
    // The return value tells whether a handler took the pick. In mode 16 the point goes to the
    // symmetry and becomes its first axis point.
    EXPECT_TRUE(document.DispatchPickedPoint(At(1, 2)));
    EXPECT_EQ(1u, Symmetry().GetAxisPoints().size());
    document.parameters.interactionMode = 24;
    EXPECT_FALSE(document.DispatchPickedPoint(At(1, 2))) << "no macro item";
    Macros().CreateProgram(L"P");
    Macros().AddItem(L"distance", M::kMacroPointToPoint);
    EXPECT_EQ(24, document.parameters.interactionMode);
    EXPECT_TRUE(document.DispatchPickedPoint(At(1, 2)));
    EXPECT_TRUE(document.DispatchPickedPoint(At(4, 6)));
    ASSERT_NE(nullptr, Macros().GetCurrentItemMeasurement());
    EXPECT_TRUE(Macros().GetCurrentItemMeasurement()->IsComplete());
    // From (1, 2) to (4, 6) the steps are 3 and 4, so the distance is 5.
    EXPECT_NEAR(5.0f, Macros().GetCurrentItemMeasurement()->GetValue(), 1e-5f);
    // From here on Symmetry() has nothing to refer to; the test only uses the document.
    document.symmetry.reset();
    document.parameters.interactionMode = 16;
    EXPECT_FALSE(document.DispatchPickedPoint(At(1, 2))) << "no symmetry";
}

// ---- The other pick handlers ----

TEST_F(SymetryMacroTest, ArticulatorAxisPointsAlternate)
{
    // Mode 3 takes point A and mode 4 takes point B, and each accepted pick switches to the other
    // mode.
    document.parameters.interactionMode = 3;
    // Both occlusion settings start switched on, so that the pick has something to clear.
    document.parameters.occlusionDisplay = true;
    document.parameters.occlusionMode = 2;
    Vreo::Geometry::GeometryObject* upper = DocumentTest::AddObject(document, 0x20001);
    Vreo::Math::Matrix moved;
    // The object is shifted by 5 in z, so the pick at (2, 0, 0) on it must be stored as (2, 0, 5).
    // A point in space is stored unchanged.
    moved.Translate(0, 0, 5);
    upper->SetMatrix(moved);
    EXPECT_TRUE(document.PickPointInSpace(Point(1, 0, 0)));
    EXPECT_EQ(4, document.parameters.interactionMode);
    EXPECT_FALSE(document.parameters.occlusionDisplay);
    EXPECT_EQ(0, document.parameters.occlusionMode);
    EXPECT_TRUE(document.DispatchPickedPoint(At(2, 0, 0, 0x20001))) << "on a surface: its model position";
    EXPECT_TRUE(document.parameters.articulatorAxisB.IsNear(Point(2, 0, 5), 1e-5));
    EXPECT_EQ(3, document.parameters.interactionMode);
    // The third pick overwrites A, which was (1, 0, 0), and leaves B alone.
    EXPECT_TRUE(document.PickPointInSpace(Point(3, 0, 0)));
    EXPECT_TRUE(document.parameters.articulatorAxisA.IsNear(Point(3, 0, 0), 1e-6));
    EXPECT_EQ(3u, Steps());
    EXPECT_TRUE(document.interaction.articulatorDisplay);
    // The refused pick adds no step: the undo below takes back the third accepted pick and returns
    // A to (1, 0, 0).
    EXPECT_FALSE(document.DispatchPickedPoint(At(2, 0, 0, 0x7777))) << "its object is gone";

    HistoryManager::Instance().Undo();
    EXPECT_EQ(3, document.parameters.interactionMode);
    EXPECT_TRUE(document.parameters.articulatorAxisA.IsNear(Point(1, 0, 0), 1e-6));
    EXPECT_TRUE(document.parameters.articulatorAxisB.IsNear(Point(2, 0, 5), 1e-5));
    EXPECT_TRUE(document.interaction.articulatorDisplay) << "outside the parameter record";
    // Mode 7 is neither of the two axis modes, so the point is refused.
    document.parameters.interactionMode = 7;
    EXPECT_FALSE(document.AddArticulatorAxisPoint(Point()));
}

TEST_F(SymetryMacroTest, RegionPaintingStrokeIsOneStep)
{
    Vreo::Geometry::GeometryObject* object = DocumentTest::AddObject(document, 0x20001);
    MeshFixtures::FillObject(*object, MeshFixtures::Cube(10.0f));
    document.parameters.interactionMode = 21;
    document.parameters.currentRegionKey = 3;
    Vreo::Notes::RegionNote note(&document);
    note.shown = true;
    document.regions[3] = note;
    // Lists the faces of region 3. A face counts only if its region flag is set as well, so the
    // region number alone does not make it painted.
    const auto painted = [object] {
        std::vector<uint32_t> faces;
        for (uint32_t f = 0; f < object->faceCount; ++f) {
            if ((object->faces[f].flags & Vreo::Geometry::MeshFace::kRegion) != 0 && object->faces[f].region == 3)
                faces.push_back(f);
        }
        return faces;
    };
    ASSERT_TRUE(painted().empty());
    // A corner of the cube: only the faces using a vertex within 1.5 mm.
    const Point corner = object->vertices[0].position;
    // The pick lies 1 mm beside the corner, so the corner vertex is within the 1.5 mm reach
    // without being hit exactly.
    EXPECT_TRUE(document.DispatchPickedPoint(At(corner.x + 1.0f, corner.y, corner.z, 0x20001)));
    const std::vector<uint32_t> first = painted();
    ASSERT_FALSE(first.empty());
    EXPECT_LT(first.size(), object->faceCount);
    for (uint32_t f : first) {
        bool near = false;
        for (uint32_t v : object->faces[f].vertices)
            near = near || (object->vertices[v].position - corner).Length() < 1.5f;
        EXPECT_TRUE(near) << f;
    }
    // The same stroke goes on; its release makes it one step.
    const Point other = object->vertices[object->vertexCount - 1].position;
    EXPECT_TRUE(document.PaintRegion(At(other.x, other.y, other.z, 0x20001)));
    EXPECT_GT(painted().size(), first.size());
    // Both dabs have changed faces by now, but the stroke is still open, so there is no undo step
    // yet. Code that ends a painting drag has to call EndEditablePointDrag to make it undoable.
    EXPECT_EQ(0u, Steps());
    document.EndEditablePointDrag();
    EXPECT_EQ(1u, Steps());
    HistoryManager::Instance().Undo();
    // One undo clears both dabs, which shows that they share a single step.
    EXPECT_TRUE(painted().empty());
    HistoryManager::Instance().Redo();
    EXPECT_GT(painted().size(), first.size());

    // A hidden region or a point on no object paints nothing.
    document.regions[3].shown = false;
    EXPECT_FALSE(document.PaintRegion(At(corner.x, corner.y, corner.z, 0x20001)));
    document.regions[3].shown = true;
    // The region is shown again before this call, so the unknown object code 0x5555 is the only
    // reason left for refusing.
    EXPECT_FALSE(document.PaintRegion(At(corner.x, corner.y, corner.z, 0x5555)));
}

// Painting through the face box tree of a pick paints the faces the plain
// pass over every vertex paints, step by step.
TEST(RegionPaintingTest, TheFaceBoxTreeOfAPickPaintsTheSameFacesAsThePlainPass)
{
    // This test does not use the fixture, so it clears the shared history itself, here and at the
    // end.
    HistoryManager::Instance().Clear();
    const MeshFixtures::Mesh sphere = MeshFixtures::UvSphere(80, 80, 10.0f, Point());
    // Each run has its own document and object with the same mesh; the pick made on one of them is
    // meant to be the only difference.
    struct Painted
    {
        Vreo::Geometry::Geometry document{nullptr};
        Vreo::Geometry::GeometryObject* object = nullptr;
    };
    Painted plain;
    Painted picked;
    // No region note is added to these documents, and PaintRegion still accepts the strokes; in
    // the test above it refused for a note that was present but hidden.
    for (Painted* p : {&plain, &picked}) {
        p->object = DocumentTest::AddObject(p->document, 0x20001);
        MeshFixtures::FillObject(*p->object, sphere);
        p->document.parameters.interactionMode = 21;
    }
    // Starts far away, so that the first surface found counts as nearer.
    float depth = 1e30f;
    GeometryObjectPoint hit;
    ASSERT_TRUE(picked.object->Pick(0.0f, 0.0f, Vreo::Math::Matrix(), depth, hit,
                                    [](uint32_t, const Point&) { return true; }));
    // The pick builds the tree and painting alone does not need one. Without these two checks both
    // objects could take the same path and the comparison would prove nothing.
    ASSERT_NE(nullptr, picked.object->GetPickTree());
    ASSERT_EQ(nullptr, plain.object->GetPickTree());
    const auto faces = [](const Painted& p, uint8_t key) {
        std::vector<uint32_t> out;
        for (uint32_t f = 0; f < p.object->faceCount; ++f) {
            if ((p.object->faces[f].flags & Vreo::Geometry::MeshFace::kRegion) != 0 && p.object->faces[f].region == key)
                out.push_back(f);
        }
        return out;
    };
    // Points on, inside and off the surface, on vertices and between them;
    // two keys so that a later stroke repaints faces of the first.
    const struct
    {
        Point at;
        uint8_t key;
    } steps[] = {{Point(0, 0, 10), 1},           {Point(10, 0, 0), 1},       {Point(7.07f, 7.07f, 0.3f), 1},
                 {Point(0.4f, 0.2f, 9.9f), 2},   {Point(0, 0, -10.5f), 2},   {Point(0, -9.0f, 0), 2},
                 {Point(9.8f, 0.7f, 0.1f), 2},   {Point(30, 0, 0), 1}};
    size_t total = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.at.x);
        for (Painted* p : {&plain, &picked}) {
            p->document.parameters.currentRegionKey = step.key;
            EXPECT_TRUE(p->document.PaintRegion(At(step.at.x, step.at.y, step.at.z, 0x20001)));
        }
        // Both keys are compared after each stroke, since painting with one key can take faces
        // away from the other.
        for (uint8_t key : {uint8_t(1), uint8_t(2)})
            EXPECT_EQ(faces(plain, key), faces(picked, key)) << int(key);
        total = faces(picked, 1).size() + faces(picked, 2).size();
    }
    // Two empty results would also be equal, so this makes sure that something was painted.
    EXPECT_GT(total, 20u);
    picked.document.EndEditablePointDrag();
    plain.document.EndEditablePointDrag();
    // The history is emptied while both documents still exist.
    HistoryManager::Instance().Clear();
}

// ---- Macro programs ----

TEST_F(SymetryMacroTest, MacroOperationsWithUndoAndRedo)
{
    // Without a current program the call is ignored and leaves no step.
    Macros().AddItem(L"nothing", M::kMacroAngle);
    EXPECT_EQ(0u, Steps()) << "no program selected";

    Macros().CreateProgram(L"First");
    Macros().CreateProgram(L"Second");
    // Each new program becomes the current one; the index counts from 0.
    EXPECT_EQ(1, Macros().currentProgram);
    // The view is set up before the items are added because AddItem copies it into the item.
    // Render option 1 switched off arrives there as mandible false.
    document.pan = Point(1, 2, 3);
    document.rotation = Point(10, 20, 30);
    document.scale = 2.5f;
    document.display.renderOptions[1] = false;
    Macros().AddItem(L"a", M::kMacroPointToPoint);
    Macros().AddItem(L"b", M::kMacroAngle);
    // The address is kept to show below that redo puts back this very item and does not build a
    // new one.
    const M::MacroProgramItem* b = Macros().GetCurrentItem();
    ASSERT_NE(nullptr, b);
    EXPECT_EQ(1, Macros().currentItem);
    EXPECT_TRUE(b->data.rotation.IsNear(Point(10, 20, 30), 1e-6));
    EXPECT_EQ(2.5f, b->data.scale);
    EXPECT_TRUE(b->data.maxilla);
    EXPECT_FALSE(b->data.mandible);
    EXPECT_EQ(M::kMacroAngle, Macros().GetCurrentItemType());
    auto* p2p = dynamic_cast<M::PointToPointMeasurement*>(Macros().GetCurrentProgram()->items[0]->GetMeasurement());
    ASSERT_NE(nullptr, p2p);
    EXPECT_EQ(1, p2p->GetProjectionMode());

    // Undo of an item: gone, selection back; redo: at the same index.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(1u, Macros().GetCurrentProgram()->items.size());
    EXPECT_EQ(0, Macros().currentItem);
    HistoryManager::Instance().Redo();
    ASSERT_EQ(2u, Macros().GetCurrentProgram()->items.size());
    EXPECT_EQ(b, Macros().GetCurrentProgram()->items[1].get());
    EXPECT_EQ(1, Macros().currentItem);

    // Selecting a program without items changes the selection only; with
    // items the view takes the first item's camera and jaws.
    Macros().SelectProgram(0);
    // Program 0 has no items, so there is no view to apply and the camera is not touched.
    EXPECT_TRUE(document.setCameras.empty());
    EXPECT_EQ(0, Macros().currentProgram);
    Macros().SelectProgram(1);
    ASSERT_EQ(1u, document.setCameras.size());
    EXPECT_EQ(2.5f, document.setCameras[0].scale);
    EXPECT_EQ((std::pair<bool, bool>(true, false)), document.setJaws.back());
    // The index is out of range with two programs, so the selection stays at 1.
    Macros().SelectProgram(7); // outside: nothing
    EXPECT_EQ(1, Macros().currentProgram);

    // A new type replaces the measurement (points lost); undo brings the old
    // one back with its points; a new name alone keeps the measurement.
    Macros().SelectItem(0);
    // The points are 3 and 4 apart in x and y, so the distance is 5; that value shows later that
    // the old measurement came back with its points.
    Macros().AddPickedPoint(At(0, 0));
    Macros().AddPickedPoint(At(3, 4));
    // The pointer stays usable after the replacement, because the history keeps the old
    // measurement and undo puts the same object back.
    M::Measurement* old = Macros().GetCurrentItemMeasurement();
    Macros().UpdateCurrentItem(L"renamed", M::kMacroPointToPoint);
    EXPECT_EQ(old, Macros().GetCurrentItemMeasurement());
    EXPECT_EQ(std::wstring(L"renamed"), old->GetName());
    EXPECT_TRUE(old->IsComplete());
    Macros().UpdateCurrentItem(L"overbite", M::kMacroOverbite);
    M::Measurement* replaced = Macros().GetCurrentItemMeasurement();
    EXPECT_NE(old, replaced);
    EXPECT_EQ(M::kMacroOverbite, Macros().GetCurrentItemType());
    EXPECT_EQ(0, replaced->GetPointCount() == 0 ? 0 : static_cast<int>(replaced->IsComplete()));
    HistoryManager::Instance().Undo();
    EXPECT_EQ(old, Macros().GetCurrentItemMeasurement());
    EXPECT_NEAR(5.0f, old->GetValue(), 1e-5f);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(replaced, Macros().GetCurrentItemMeasurement());

    // The stored view follows the camera; undo restores it.
    document.scale = 4.0f;
    Macros().StoreViewInCurrentItem();
    EXPECT_EQ(4.0f, Macros().GetCurrentItem()->data.scale);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(2.5f, Macros().GetCurrentItem()->data.scale);

    // Removals select 0 (and 0); undo puts them back.
    Macros().SelectItem(1);
    Macros().RemoveCurrentItem();
    EXPECT_EQ(0, Macros().currentItem);
    EXPECT_EQ(1u, Macros().GetCurrentProgram()->items.size());
    Macros().RenameCurrentProgram(L"Renamed");
    EXPECT_EQ(std::wstring(L"Renamed"), Macros().GetCurrentProgram()->name);
    // The history now ends with three steps: item removed, program renamed, program removed. The
    // undos below walk them backwards: the first returns the program under its new name, the
    // second gives it the name Second again, the third returns the item and its selection.
    Macros().RemoveCurrentProgram();
    EXPECT_EQ(1u, Macros().programs.size());
    EXPECT_EQ(0, Macros().currentProgram);
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    ASSERT_EQ(2u, Macros().programs.size());
    EXPECT_EQ(std::wstring(L"Second"), Macros().programs[1]->name);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(2u, Macros().programs[1]->items.size());
    EXPECT_EQ(1, Macros().currentItem);

    // Two items exist, so 9 selects none, and the pick is refused without touching either.
    Macros().currentItem = 9;
    EXPECT_FALSE(Macros().AddPickedPoint(At(1, 1))) << "no current item";
}

class MacroFileTest : public SymetryMacroTest
{
protected:
    void SetUp() override
    {
        SymetryMacroTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test works on an
        // invalid folder.
        ASSERT_TRUE(folder.isValid());
    }
    std::wstring Path(const char* name) const { return QDir(folder.path()).filePath(name).toStdWString(); }
    void Write(const char* name, const QByteArray& text) const
    {
        // The bytes go out unchanged, which allows files that are not XML. The file object closes
        // on leaving the function, so the content is complete on disk before an import reads it.
        QFile file(QString::fromStdWString(Path(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // Each test gets a new folder, and it is deleted together with the fixture.
    QTemporaryDir folder;
};

TEST_F(MacroFileTest, ExportPassesXmllintAndReadsBack)
{
    QLocale::setDefault(QLocale(QLocale::German)); // a decimal comma locale: the file keeps points
    Macros().CreateProgram(L"Ortho \u00e9");
    // Some values have more than three decimals on purpose: the file keeps three, so 1.23456 reads
    // back as 1.235 and 12.3456 as 12.346.
    document.pan = Point(1.23456f, -2.5f, 0.0f);
    document.rotation = Point(-90.0f, 12.3456f, 0.5f);
    document.scale = 1.75f;
    const int32_t types[] = {M::kMacroPointToPoint, M::kMacroAngle, M::kMacroOverjet, M::kMacroOverbite};
    for (int32_t type : types)
        Macros().AddItem(L"step " + std::to_wstring(type), type);
    // Only the item at index 2 has the upper jaw switched off, so a flag attached to the wrong
    // item would show in the loop below.
    Macros().GetCurrentProgram()->items[2]->data.maxilla = false;
    Macros().ExportXml(Path("out.xml"));

    QFile file(QString::fromStdWString(Path("out.xml")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Macro "));
    EXPECT_TRUE(text.contains("Scale=\"1.750\"")) << text.constData();
    EXPECT_TRUE(text.contains("Application=\"Vreo\""));
    QProcess lint;
    lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QString::fromStdWString(Path("out.xml"))});
    // This needs xmllint on the machine: if it cannot be started, the wait returns false and the
    // test fails.
    ASSERT_TRUE(lint.waitForFinished());
    EXPECT_EQ(0, lint.exitCode()) << lint.readAllStandardError().constData();

    Macros().ImportXml(Path("out.xml"));
    ASSERT_EQ(2u, Macros().programs.size());
    // The import appends to the programs already there and selects what it read: the new program
    // at index 1 and its last item at index 3.
    EXPECT_EQ(1, Macros().currentProgram);
    EXPECT_EQ(3, Macros().currentItem);
    const M::MacroProgram& back = *Macros().programs[1];
    EXPECT_EQ(std::wstring(L"Ortho \u00e9"), back.name);
    ASSERT_EQ(4u, back.items.size());
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const M::MacroProgramItem& item = *back.items[i];
        EXPECT_EQ(types[i], M::MacroPrograms::GetMeasurementType(item.GetMeasurement()));
        EXPECT_EQ(L"step " + std::to_wstring(types[i]), item.GetMeasurement()->GetName());
        // The measured points are not part of the file; what comes back is the type, the name, the
        // view and the jaws.
        EXPECT_FALSE(item.GetMeasurement()->IsComplete());
        EXPECT_TRUE(item.data.translation.IsNear(Point(1.235f, -2.5f, 0.0f), 1e-5));
        EXPECT_TRUE(item.data.rotation.IsNear(Point(-90.0f, 12.346f, 0.5f), 1e-5));
        EXPECT_EQ(1.75f, item.data.scale);
        EXPECT_EQ(i != 2, item.data.maxilla);
        EXPECT_TRUE(item.data.mandible);
    }

    // Twice the same file: appended twice. An empty program: no current item.
    Macros().ImportXml(Path("out.xml"));
    EXPECT_EQ(3u, Macros().programs.size());
    Macros().CreateProgram(L"Empty");
    // Only the current program is written: four programs exist now, and reading the file back adds
    // just one, which makes five.
    Macros().ExportXml(Path("empty.xml"));
    Macros().ImportXml(Path("empty.xml"));
    ASSERT_EQ(5u, Macros().programs.size());
    EXPECT_TRUE(Macros().programs[4]->items.empty());
    EXPECT_EQ(nullptr, Macros().GetCurrentItem());
    // The whole import is one step.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(4u, Macros().programs.size());
    EXPECT_EQ(3, Macros().currentProgram);
}

TEST_F(MacroFileTest, ImportOfEachFormAndOfBadFiles)
{
    // The attributes shared by the rows. Maxilla, Type, Name and Scale are left out, so that each
    // row can set or omit them.
    const QByteArray item =
        "RotateX='1' RotateY='2' RotateZ='3' TranslationX='4' TranslationY='5' TranslationZ='6' Mandible='Y' ";
    struct Case
    {
        const char* what;
        QByteArray text;
        size_t programs; // appended
        size_t items;    // of the last one
        int32_t type;    // of its first item
        float scale;
        bool maxilla;
    };
    // An unknown type falls back to point to point, and a scale that is missing, unreadable, zero
    // or negative becomes 1. In the row with the skipped item the missing Maxilla is what counts,
    // since a missing scale alone is accepted; the program without a name is dropped there too.
    // The older form is looser: its empty item is kept, and its numbers are thousandths, so 2000
    // means 2.
    const Case cases[] = {
        {"type 7 is point to point", "<Macro><MacroProgram Name='p'><MacroProgramItem " + item +
                                         "Maxilla='Y' Type='7' Name='n' Scale='2.000'/></MacroProgram></Macro>",
         1, 1, M::kMacroPointToPoint, 2.0f, true},
        {"lower-case y is not shown", "<Macro><MacroProgram Name='p'><MacroProgramItem " + item +
                                          "Maxilla='y' Type='1' Name='n' Scale='2'/></MacroProgram></Macro>",
         1, 1, M::kMacroAngle, 2.0f, false},
        {"an item missing an attribute is skipped",
         "<Macro><MacroProgram Name='p'><MacroProgramItem " + item +
             "Type='3' Name='n'/><MacroProgramItem " + item +
             "Maxilla='Y' Type='3' Name='m' Scale='1'/></MacroProgram><MacroProgram/></Macro>",
         1, 1, M::kMacroOverbite, 1.0f, true},
        {"two programs", "<Macro><MacroProgram Name='a'/><MacroProgram Name='b'><MacroProgramItem " + item +
                             "Maxilla='N' Type='2' Name='n' Scale='3'/></MacroProgram></Macro>",
         2, 1, M::kMacroOverjet, 3.0f, false},
        {"a decimal comma reads as meant", "<Macro><MacroProgram Name='p'><MacroProgramItem " + item +
                                               "Maxilla='Y' Type='0' Name='n' Scale='1,5'/></MacroProgram></Macro>",
         1, 1, M::kMacroPointToPoint, 1.5f, true},
        {"a scale of 0 is 1", "<Macro><MacroProgram Name='p'><MacroProgramItem " + item +
                                  "Maxilla='Y' Type='0' Name='n' Scale='0'/></MacroProgram></Macro>",
         1, 1, M::kMacroPointToPoint, 1.0f, true},
        {"a negative scale is 1", "<Macro><MacroProgram Name='p'><MacroProgramItem " + item +
                                      "Maxilla='Y' Type='0' Name='n' Scale='-2'/></MacroProgram></Macro>",
         1, 1, M::kMacroPointToPoint, 1.0f, true},
        {"no number is 1", "<Macro><MacroProgram Name='p'><MacroProgramItem " + item +
                               "Maxilla='Y' Type='0' Name='n' Scale='big'/></MacroProgram></Macro>",
         1, 1, M::kMacroPointToPoint, 1.0f, true},
        {"a missing scale is 1", "<Macro><MacroProgram Name='p'><MacroProgramItem " + item +
                                     "Maxilla='Y' Type='0' Name='n'/></MacroProgram></Macro>",
         1, 1, M::kMacroPointToPoint, 1.0f, true},
        {"older form", "<MeasurementsPrograms><Program Name='old'><Item Name='i' Maxilla='true' Mandible='false'>"
                       "<Translate X='1500' Y='-250' Z='0'/><Scale X='2000'/></Item><Item/></Program>"
                       "</MeasurementsPrograms>",
         1, 2, M::kMacroPointToPoint, 2.0f, true},
        {"a document type is refused", "<?xml version='1.0'?><!DOCTYPE Macro [<!ENTITY a 'x'>]><Macro>"
                                       "<MacroProgram Name='&a;'/></Macro>",
         0, 0, 0, 0, false},
        {"a foreign root", "<Other><MacroProgram Name='p'/></Other>", 0, 0, 0, 0, false},
        {"not XML", "\x01\x02 no", 0, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Resetting the history for each row lets the step count be compared with 1. It comes
        // before the list is emptied directly, so that no step refers to programs removed behind
        // its back.
        DocumentTest::ResetHistory();
        Macros().programs.clear();
        Write("in.xml", c.text);
        observer.calls.clear();
        Macros().ImportXml(Path("in.xml"));
        EXPECT_EQ(1u, Steps()) << "one step, also for nothing read";
        // The same three notifications are sent even if the file gave nothing, in step with the
        // undo step that is recorded either way.
        EXPECT_EQ((DocumentTest::Calls{"GeometryModified", "UpdateComponents", "GeometryObjectsRepaint"}),
                  observer.calls);
        ASSERT_EQ(c.programs, Macros().programs.size());
        // The rows that read nothing must stop here, as there is no last program to look at.
        if (c.programs == 0)
            continue;
        const M::MacroProgram& program = *Macros().programs.back();
        ASSERT_EQ(c.items, program.items.size());
        const M::MacroProgramItem& first = *program.items[0];
        EXPECT_EQ(c.type, M::MacroPrograms::GetMeasurementType(first.GetMeasurement()));
        EXPECT_EQ(c.scale, first.data.scale);
        EXPECT_EQ(c.maxilla, first.data.maxilla);
    }

    // The older form's numbers: thousandths; the rotation through RotateZ(-90);
    // a matrix missing m15 keeps (0, 0, 0).
    QByteArray matrix = "<RMatrix ";
    for (int k = 0; k < 16; ++k)
        matrix += QByteArray("m") + QByteArray::number(k).rightJustified(2, '0') + "='" +
                  QByteArray(k % 5 == 0 ? "1000" : "0") + "' ";
    const QByteArray full = matrix + "/>";
    QByteArray partial = matrix;
    partial.replace("m15='1000' ", "");
    partial += "/>";
    Macros().programs.clear();
    Write("old.xml", "<MeasurementsPrograms><Program Name='o'><Item Name='a'>" + full +
                         "<Translate X='1500' Y='-250' Z='0'/></Item><Item Name='b'>" + partial +
                         "</Item></Program></MeasurementsPrograms>");
    Macros().ImportXml(Path("old.xml"));
    ASSERT_EQ(1u, Macros().programs.size());
    const M::MacroProgram& old = *Macros().programs[0];
    ASSERT_EQ(2u, old.items.size());
    // The matrix is the identity, so the -90 about z comes entirely from the conversion of the
    // older form.
    EXPECT_TRUE(old.items[0]->data.rotation.IsNear(Point(0, 0, -90), 1e-4)) << old.items[0]->data.rotation.z;
    EXPECT_TRUE(old.items[0]->data.translation.IsNear(Point(1.5f, -0.25f, 0), 1e-6));
    // The incomplete matrix is dropped as a whole: the result is 0 and not the -90 that the
    // conversion alone would give.
    EXPECT_TRUE(old.items[1]->data.rotation.IsNear(Point(0, 0, 0), 1e-6));
    // In the older form an item without a Maxilla attribute is kept, with the upper jaw off.
    EXPECT_FALSE(old.items[1]->data.maxilla);

    // Larger than 16 MB: nothing appended; a missing file the same.
    Macros().programs.clear();
    // The text is well-formed and holds one program; the spaces only push it over the limit, so
    // its size is the only reason to refuse it.
    QByteArray big = "<Macro><MacroProgram Name='p'/>";
    big += QByteArray(16 * 1024 * 1024, ' ');
    big += "</Macro>";
    Write("big.xml", big);
    Macros().ImportXml(Path("big.xml"));
    Macros().ImportXml(Path("missing.xml"));
    EXPECT_TRUE(Macros().programs.empty());

    // Export without a current program or to an unwritable path writes nothing.
    Macros().ExportXml(Path("none.xml"));
    EXPECT_FALSE(QFile::exists(QString::fromStdWString(Path("none.xml"))));
    Macros().CreateProgram(L"p");
    // A program is current now, so the missing folder alone stops the export; the folder is not
    // created on the way.
    Macros().ExportXml(Path("no/such/folder/x.xml"));
    EXPECT_FALSE(QFile::exists(QString::fromStdWString(Path("no/such/folder/x.xml"))));
}

} // namespace
