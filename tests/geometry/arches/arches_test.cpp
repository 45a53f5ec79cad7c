// The arch wires and their shapes from the wire library, the teeth laid out
// on a wire, the hit tests, the setters' undo steps, the tooth-space drag,
// the clipping fits, the arch curves and the polyline walks.
#include "geometry/arches/arch.h"
#include "geometry/arches/archcurve.h"
#include "geometry/arches/archmandible.h"
#include "geometry/arches/archmaxilla.h"
#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"
#include "geometry/measurements/pointtopointmeasurement.h"
#include "history/historymanager.h"
#include "history/historyset.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

using namespace DocumentTest;
using Vreo::Arches::Arch;
using Vreo::Arches::ArchCurve;
using Vreo::Arches::ArchMandible;
using Vreo::Arches::ArchMaxilla;
using Vreo::Arches::ArchShape;
using Vreo::History::HistoryManager;
using Vreo::Math::Matrix;
using Vreo::Math::Point;
using Document = Vreo::Geometry::Geometry;

namespace {

// ---- A fake wire library: 2 libraries (ids 7 and 9) of 2 wires each ----
int FakeLibraries()
{
    // An arch asks for ids by index, 0 and 1 here. With two wires in each library, an arch built
    // on kFake ends up with four shapes.
    return 2;
}
int FakeLibraryId(int index)
{
    return index == 0 ? 7 : 9;
}
int FakeWires(int /*library*/)
{
    return 2;
}
int FakeWireId(int library, int index)
{
    // The ids come out as 70, 71, 90 and 91. FakeName and FakePointCount get the index back with
    // wire % 10, so an index has to stay below 10.
    return library * 10 + index;
}
const char* FakeName(int library, int wire)
{
    static const char* const names[] = {"A0", "A1", "B0"};
    // Library 9 starts at slot 2: wire 90 gives 2 and the name B0, wire 91 gives 3, one past the
    // table, and so a null name. The shape test expects that null to become an empty name.
    const int k = (library == 7 ? 0 : 2) + wire % 10;
    return k < 3 ? names[k] : nullptr; // the last wire has no name
}
int FakePointCount(int /*library*/, int wire)
{
    return wire % 10 == 0 ? 3 : 0; // the second wire of each library has no points
}
// Point k is (k, 1, z), so the third point of wire 70 is expected at (2, 1, 0). That zero holds
// only if the caller clears z before the call.
void FakePoints(int /*library*/, int /*wire*/, int k, float* x, float* y, float* z)
{
    *x = static_cast<float>(k);
    *y = 1.0f;
    // z left as given: the caller starts it at 0
    (void)z;
}
// The calls are matched by position alone. FakeLibraryId and FakeWires share a signature, as do
// FakeWireId and FakePointCount, so swapping either pair still compiles and shows up only as wrong
// ids or counts.
const Vreo::Arches::WireLibraryCalls kFake{&FakeLibraries, &FakeLibraryId,  &FakeWires, &FakeWireId,
                                           &FakeName,      &FakePointCount, &FakePoints};

int NoLibraries()
{
    return 0;
}
// With a library count of 0 an arch starts without shapes and with currentShape -1. Tests use it
// when they want to supply the shape themselves or check the empty case.
const Vreo::Arches::WireLibraryCalls kNone{&NoLibraries, &FakeLibraryId,  &FakeWires, &FakeWireId,
                                           &FakeName,    &FakePointCount, &FakePoints};

// A straight wire along X from -50 to 50 as the arch's only shape, at the origin.
void StraightWire(Arch& arch, float half = 50.0f)
{
    // The shapes loaded from the wire library are dropped first, so that index 0 below means this
    // wire.
    arch.shapes.clear();
    ArchShape shape;
    shape.wireId = 42;
    // The middle point sits at the origin, so the wire's midpoint is x = 0 and a distance laid out
    // from it can be read directly as an x coordinate.
    shape.points = {Point(-half, 0, 0), Point(0, 0, 0), Point(half, 0, 0)};
    arch.shapes.push_back(shape);
    arch.currentShape = 0;
    // An upper arch starts at (0, -20, 3). Without this reset the expected coordinates in the
    // tests would all be shifted by that amount. Scale and rotation are left as they are.
    arch.position = Point();
}

// The undo history is one instance for the whole process, so it is emptied on both sides of a test
// and step counts start at 0. TearDown runs before the document member is destroyed, so the steps
// go while the document they were recorded on still exists.
class ArchesTest : public ::testing::Test
{
protected:
    void SetUp() override { ResetHistory(); }
    void TearDown() override { ResetHistory(); }

    // A complete width measurement of the tooth.
    void Measure(int32_t tooth, float width)
    {
        // The document's slot holds a raw pointer, so the new measurement lives on after this
        // function and must not be deleted here.
        auto* m = new Vreo::Measurements::PointToPointMeasurement(&document, 0);
        m->data.points[0].point = Point(0, 0, 0);
        // The width is the distance between the two points, laid along Y; where they lie relative
        // to the wire plays no part in the tests.
        m->data.points[1].point = Point(0, width, 0);
        m->data.picked[0] = m->data.picked[1] = true;
        // Measuring a tooth a second time replaces its earlier measurement. Deleting a null slot
        // does nothing, so a first call needs no check.
        delete document.toothMeasurements[tooth];
        document.toothMeasurements[tooth] = m;
    }
    size_t Steps() const { return HistoryManager::Instance().GetUndoCount(); }

    Document document{nullptr};
};

} // namespace

// ---- Wire shapes ----

TEST_F(ArchesTest, WireLengthCountsTheScaleOnly)
{
    ArchMaxilla arch(nullptr, kNone);
    ArchShape shape;
    shape.points = {Point(0, 0, 0), Point(4, 0, 0), Point(10, 0, 0)};
    // The wire lies along X with segments of 4 and 6. Doubling the X scale gives 20, tripling the
    // Y scale leaves 10, and moving or turning the arch changes nothing, since neither alters a
    // distance.
    struct Case
    {
        Point scale;
        Point position;
        Point rotation;
        float length;
    } cases[] = {
        {Point(1, 1, 1), Point(), Point(), 10.0f},
        {Point(2, 1, 1), Point(), Point(), 20.0f},
        {Point(2, 1, 1), Point(5, 6, 7), Point(10, 20, 90), 20.0f},
        {Point(1, 3, 1), Point(), Point(), 10.0f},
    };
    for (const Case& c : cases) {
        arch.scale = c.scale;
        arch.position = c.position;
        arch.rotation = c.rotation;
        EXPECT_FLOAT_EQ(c.length, shape.GetLength(&arch));
    }
    // Without an arch there is no scale to apply, and the answer is 0 rather than the unscaled 10.
    EXPECT_EQ(0.0f, shape.GetLength(nullptr));
    EXPECT_EQ(0.0f, arch.GetWireLength()) << "no current shape";
    EXPECT_EQ(-1, arch.GetCurrentWireId());
    arch.shapes.push_back(shape);
    arch.currentShape = 0;
    // The arch still carries the last case's scale of (1, 3, 1), which leaves a wire along X at
    // its plain length.
    EXPECT_FLOAT_EQ(10.0f, arch.GetWireLength());
}

TEST_F(ArchesTest, ShapesComeFromEveryLibraryInOrder)
{
    ArchMaxilla upper(nullptr, kFake);
    // Wires without points or without a name still become shapes. This has to be an ASSERT because
    // the loop below indexes four entries.
    ASSERT_EQ(4u, upper.shapes.size());
    const int ids[] = {70, 71, 90, 91};
    const wchar_t* names[] = {L"A0", L"A1", L"B0", L""};
    const size_t points[] = {3, 0, 3, 0};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(ids[i], upper.shapes[i].wireId);
        EXPECT_EQ(std::wstring(names[i]), upper.shapes[i].GetName());
        EXPECT_EQ(points[i], upper.shapes[i].points.size());
    }
    EXPECT_EQ(Point(2, 1, 0), upper.shapes[0].points[2]);
    // The first shape becomes the current one when the library supplies any; the empty library
    // further down leaves -1 instead.
    EXPECT_EQ(0, upper.currentShape);
    EXPECT_EQ(70, upper.GetCurrentWireId());
    EXPECT_EQ(3.0f, upper.position.z);
    EXPECT_EQ(-20.0f, upper.position.y);

    ArchMandible lower(nullptr, kNone);
    EXPECT_TRUE(lower.shapes.empty());
    EXPECT_EQ(-1, lower.currentShape);
    EXPECT_EQ(0.0f, lower.position.z);
    // An arch with no wire and no document answers with an empty map, so callers can loop over the
    // result without a check.
    EXPECT_TRUE(lower.GetToothPositions().empty());

    // The program's own wire library gives each jaw its wires.
    ArchMaxilla tarnisUpper(nullptr);
    ArchMandible tarnisLower(nullptr);
    EXPECT_FALSE(tarnisUpper.shapes.empty());
    EXPECT_FALSE(tarnisLower.shapes.empty());
    EXPECT_GT(tarnisUpper.GetWireLength(), 50.0f);
}

// ---- Teeth on the wire ----

TEST_F(ArchesTest, TeethStartAtTheWiresMidpointMovedByTheOffset)
{
    // The cast is unchecked and holds only while the document's upper arch really is an
    // ArchMaxilla.
    ArchMaxilla& arch = static_cast<ArchMaxilla&>(*document.upperArch);
    StraightWire(arch);
    Measure(8, 8.0f);  // 21: forward side, towards the wire's last point
    Measure(9, 7.0f);  // 22
    Measure(0, 8.5f);  // 11: backward side
    Measure(2, 6.0f);  // 13: 12 is not measured
    // Tooth 21 starts at offset + space8 and ends 8 mm later; 11 starts at offset - space0 and
    // runs 8.5 mm the other way. In the last row that gives 2 to 10 and -1 to -9.5. The offset
    // moves both sides together, while a space pushes its own side outwards. Unmeasured 12 takes
    // no room, so 13 starts where 11 ends.
    struct Case
    {
        float offset;
        float space8;
        float space0;
        float start21, end21, start22, start11, end11, start13;
    } cases[] = {
        {0.0f, 0.0f, 0.0f, 0.0f, 8.0f, 8.0f, 0.0f, -8.5f, -8.5f},
        {5.0f, 0.0f, 0.0f, 5.0f, 13.0f, 13.0f, 5.0f, -3.5f, -3.5f},
        {0.0f, 2.0f, 1.0f, 2.0f, 10.0f, 10.0f, -1.0f, -9.5f, -9.5f},
    };
    for (const Case& c : cases) {
        arch.middlePointOffset = c.offset;
        arch.StoreToothSpace(8, c.space8);
        arch.StoreToothSpace(0, c.space0);
        const auto map = arch.GetToothPositions();
        ASSERT_EQ(4u, map.size()) << c.offset;
        // The first point of a pair is the one farther along the wire.
        EXPECT_NEAR(c.end21, map.at(8).first.x, 1e-4f);
        // The second point is the end nearer the wire's first point. For 21 that is its start, but
        // for 11, laid out backwards, it is the end, which is why the fields swap roles below.
        EXPECT_NEAR(c.start21, map.at(8).second.x, 1e-4f);
        EXPECT_NEAR(c.start22, map.at(9).second.x, 1e-4f);
        EXPECT_NEAR(c.start11, map.at(0).first.x, 1e-4f);
        EXPECT_NEAR(c.end11, map.at(0).second.x, 1e-4f);
        EXPECT_NEAR(c.start13, map.at(2).first.x, 1e-4f);
        EXPECT_EQ(0u, map.count(1)) << "not measured";
    }
    // A wire too short leaves the rest out.
    StraightWire(arch, 10.0f);
    // The last case left a space of 2, which would put the end of 21 exactly on the wire's end at
    // 10. Cleared, 21 takes 0 to 8 and fits, while 22 would need 8 to 15.
    arch.middlePointOffset = 0.0f;
    arch.StoreToothSpace(8, 0.0f);
    arch.StoreToothSpace(0, 0.0f);
    const auto shortMap = arch.GetToothPositions();
    EXPECT_EQ(1u, shortMap.count(8));
    EXPECT_EQ(0u, shortMap.count(9));
}

TEST_F(ArchesTest, TotalWidthRoundsEachToothFirst)
{
    // Rounded one by one, the two teeth give 7 + 7 = 14. Adding first gives 14.008, which fails
    // the comparison, and rounding that sum to two decimals would give 14.01.
    Measure(0, 7.004f);
    Measure(1, 7.004f);
    Measure(20, 3.0f); // the lower jaw's
    EXPECT_FLOAT_EQ(14.0f, document.upperArch->GetTotalToothWidth());
    EXPECT_FLOAT_EQ(3.0f, document.lowerArch->GetTotalToothWidth());
    // Tooth widths come from the document, so an arch without one has nothing to add up.
    ArchMaxilla alone(nullptr, kNone);
    EXPECT_EQ(0.0f, alone.GetTotalToothWidth());
}

TEST_F(ArchesTest, HitTestFindsTheWireThenTheTeethUnlessLocked)
{
    Arch& arch = *document.upperArch;
    StraightWire(arch);
    Measure(8, 8.0f);
    // With an identity view the screen coordinates equal the model's x and y, so the cases below
    // can be read straight off the wire.
    const Matrix view;
    // Tooth 21 covers x 0 to 8. At x = 4 the tooth wins over the wire beneath it while showBolton
    // is set; at x = 20 no tooth is in the way and the wire answers. A point 0.5 off the wire or
    // past its end at 50 misses, and locking turns even a direct hit into -1.
    struct Case
    {
        bool locked;
        bool bolton;
        float x, y;
        int32_t hit;
    } cases[] = {
        {false, false, 20.0f, 0.0f, Arch::kWire}, {false, false, 20.0f, 0.5f, -1},
        {false, false, 60.0f, 0.0f, -1},          {false, true, 4.0f, 0.0f, 8},
        {false, true, 20.0f, 0.0f, Arch::kWire},  {true, false, 20.0f, 0.0f, -1},
        {true, true, 4.0f, 0.0f, -1},
    };
    for (const Case& c : cases) {
        arch.locked = c.locked;
        arch.showBolton = c.bolton;
        EXPECT_EQ(c.hit, arch.HitTest(c.x, c.y, view)) << c.x << " " << c.y << " " << c.locked;
    }
}

TEST_F(ArchesTest, ToothFrameSitsBetweenItsPointsAlongTheWire)
{
    Arch& arch = *document.upperArch;
    StraightWire(arch);
    // The points are passed in the order of a layout pair, the farther one first. The frame's
    // origin is their middle, (10 + 2) / 2 = 6.
    const Matrix frame = arch.GetToothFrame(Point(10, 0, 0), Point(2, 0, 0));
    EXPECT_TRUE(Point(6, 0, 0).IsNear(Point().Transform(frame), 1e-5));
    // The frame's X runs from the first point to the second; its Z is the wire's up.
    const Point x = Point(1, 0, 0).Transform(frame) - Point().Transform(frame);
    // Subtracting the transformed origin removes the translation and leaves the bare axis.
    const Point z = Point(0, 0, 1).Transform(frame) - Point().Transform(frame);
    // One of the frame's three axes has to point from x = 10 down to x = 2; the check accepts
    // whichever axis it is.
    EXPECT_TRUE(Point(-1, 0, 0).IsNear(x, 1e-5) || Point(-1, 0, 0).IsNear(z, 1e-5) ||
                Point(-1, 0, 0).IsNear(Point(0, 1, 0).Transform(frame) - Point().Transform(frame), 1e-5));
    // Unit axes mean that the frame turns and moves a tooth without resizing it.
    EXPECT_NEAR(1.0f, x.Length(), 1e-5f);
    EXPECT_NEAR(1.0f, z.Length(), 1e-5f);
}

// ---- Setters and undo ----

TEST_F(ArchesTest, SettersRecordTheirStepsAndUndoRestoresTheWholeArch)
{
    Arch& arch = *document.upperArch;
    // These three calls pass the values a new arch already has, and the setters must notice that
    // and leave the history alone.
    arch.SetLocked(false); // unchanged: no step
    arch.SetShowBolton(false);
    arch.SetBoltonMode(0);
    EXPECT_EQ(0u, Steps());
    arch.SetPosition(arch.position, true); // recorded even unchanged
    EXPECT_EQ(1u, Steps());
    // With false the value is applied without a step. The change then belongs to no step of its
    // own, which matters for the last undo of this test.
    arch.SetPosition(Point(1, 2, 3), false);
    arch.SetBeginClipping(4.0f, false);
    EXPECT_EQ(1u, Steps());
    const Point before = arch.position;
    arch.SetLocked(true);
    arch.SetBoltonMode(2);
    // The lock and the mode add one step each to the position's single one.
    EXPECT_EQ(3u, Steps());
    const int32_t shapes = static_cast<int32_t>(arch.shapes.size());
    // The shapes come from the program's wire library, and the second one is needed below to have
    // something to switch to.
    ASSERT_GE(shapes, 2);
    const size_t stepsBefore = Steps();
    arch.SelectShapeById(-12345, nullptr); // no such wire
    EXPECT_EQ(stepsBefore, Steps());
    // With no history set passed in, the choice goes into the history as a step of its own, undone
    // separately below.
    arch.SelectShapeById(arch.shapes[1].wireId, nullptr);
    EXPECT_EQ(1, arch.currentShape);
    // Storing a space records no step: the first undo below takes back the scale and the second
    // already the wire choice.
    static_cast<ArchMaxilla&>(arch).StoreToothSpace(3, 2.5f);
    arch.SetScale(Point(2, 1, 1), true);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Point(1, 1, 1), arch.scale);
    // The space was stored before the scale step took its snapshot, so undoing that step leaves it
    // in place.
    EXPECT_EQ(2.5f, arch.GetToothSpace(3));
    HistoryManager::Instance().Undo(); // the wire choice
    EXPECT_EQ(0, arch.currentShape);
    // These two take back the Bolton mode and then the lock. The position stays at (1, 2, 3),
    // because both snapshots were taken after the unrecorded move.
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(arch.locked);
    EXPECT_EQ(0u, arch.boltonMode);
    EXPECT_EQ(before, arch.position);
    HistoryManager::Instance().Undo(); // the first position step restores everything after it
    // A step holds the whole arch as it was. The first one was taken at (0, -20, 3), before the
    // unrecorded position, clipping and tooth space, so those go back too, although they had no
    // steps.
    EXPECT_EQ(Point(0, -20, 3), arch.position);
    EXPECT_EQ(0.0f, arch.beginClipping);
    EXPECT_EQ(0.0f, arch.GetToothSpace(3));
}

TEST_F(ArchesTest, DraggingAToothChangesItsSpaceWithinZeroAndTen)
{
    ArchMaxilla& arch = static_cast<ArchMaxilla&>(*document.upperArch);
    StraightWire(arch);
    Measure(8, 8.0f);
    arch.StoreToothSpace(8, 3.0f);
    // The cases build on each other, starting from a space of 3: 3 - 1 = 2, then 2 - 5 stops at 0,
    // 0 + 4 = 4, 4 - 3 = 1, and 1 + 20 stops at 10. Reordering them changes the expected values.
    struct Case
    {
        Point delta;
        float space;
    } cases[] = {
        {Point(-1, 0, 0), 2.0f},  // towards the layout's start: shrinks
        {Point(-5, 0, 0), 0.0f},  // longer than the space: exactly 0
        {Point(4, 0, 0), 4.0f},   // away: grows by the length
        {Point(0, 0, 3), 1.0f},   // on the plane counts as towards the start
        {Point(20, 0, 0), 10.0f}, // never past 10
    };
    for (const Case& c : cases) {
        arch.Drag(Matrix(), 8, c.delta, true);
        EXPECT_FLOAT_EQ(c.space, arch.GetToothSpace(8)) << c.delta.x << " " << c.delta.z;
    }
    EXPECT_EQ(5u, Steps());
    // One undo takes back one drag, from 10 to the 1 that stood before it, not to the starting 3.
    HistoryManager::Instance().Undo();
    EXPECT_FLOAT_EQ(1.0f, arch.GetToothSpace(8));
    // A tooth the layout never reaches changes nothing but still records.
    arch.Drag(Matrix(), 12, Point(1, 0, 0), true);
    EXPECT_FLOAT_EQ(1.0f, arch.GetToothSpace(8));
    // The whole wire moves and becomes the current arch in the same step.
    document.SetMaxillaArchCurrent(false);
    // Counted after the call above, so that the comparison covers the drag alone, whether or not
    // that call recorded something.
    const size_t steps = Steps();
    arch.Drag(Matrix(), Arch::kWire, Point(1, 2, 0), true);
    EXPECT_EQ(steps + 1, Steps());
    EXPECT_EQ(Point(1, 2, 0), arch.position);
    EXPECT_TRUE(document.IsMaxillaArchCurrent());
    HistoryManager::Instance().Undo();
    // A single undo has to restore both the wire's position and which arch is current; two
    // separate steps would leave one of them changed here.
    EXPECT_EQ(Point(), arch.position);
    EXPECT_FALSE(document.IsMaxillaArchCurrent());
}

TEST_F(ArchesTest, MaxillaArchCurrentIsOneStepAndNoneWhenCurrent)
{
    EXPECT_FALSE(document.IsMaxillaArchCurrent());
    // Setting the value it already has must not leave an empty step for the user to undo.
    document.SetMaxillaArchCurrent(false);
    EXPECT_EQ(0u, Steps());
    document.SetMaxillaArchCurrent(true);
    EXPECT_TRUE(document.IsMaxillaArchCurrent());
    EXPECT_EQ(1u, Steps());
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(document.IsMaxillaArchCurrent());
}

TEST_F(ArchesTest, ClippingFitsMeasureAlongTheWireToThePointsFoot)
{
    Arch& arch = *document.upperArch;
    StraightWire(arch);
    // The wire runs from -50 to 50, so the foot of x = -40 is 10 from the start and that of x = 30
    // is 20 from the end; the offsets in y and z do not count. The points at -60 and 70 have no
    // foot on the wire and keep the 50 and 20 of earlier cases, so the order matters.
    struct Case
    {
        Point p;
        bool begin;
        float clipping;
    } cases[] = {
        {Point(-40, 3, 0), true, 10.0f}, {Point(0, 0, 0), true, 50.0f}, // an inner point: the earlier segment
        {Point(30, -2, 1), false, 20.0f}, {Point(-60, 0, 0), true, 50.0f}, // beyond the ends: unchanged
        {Point(70, 0, 0), false, 20.0f},
    };
    for (const Case& c : cases) {
        if (c.begin)
            arch.FitBeginToPoint(c.p, c.p);
        else
            arch.FitEndToPoint(c.p, c.p);
        EXPECT_NEAR(c.clipping, c.begin ? arch.beginClipping : arch.endClipping, 1e-4f) << c.p.x;
    }
    EXPECT_EQ(0u, Steps()) << "fits record nothing";
}

// ---- Polyline walks ----

TEST(PolylineWalkTest, AdvanceKeepsItsCarryAndStopsAtTheEnd)
{
    const std::vector<Point> line = {Point(0, 0, 0), Point(10, 0, 0), Point(10, 10, 0)};
    // The cursor is a point of the line plus the distance already covered beyond it, and the walks
    // update it in place.
    Vreo::Arches::PolylineCursor cursor{line.data(), 0.0f};
    const Point* end = line.data() + line.size();
    // After 4 and 3 the cursor is still at point 0 with 7 covered. A further 5 uses the remaining
    // 3 up to the corner and goes 2 into the second segment. Then 8 are left, so 20 runs out: the
    // answer is a default point and the cursor stands at the end, index 3.
    struct Step
    {
        float distance;
        Point answer;
        size_t at;
    } steps[] = {
        {4.0f, Point(4, 0, 0), 0},
        {3.0f, Point(7, 0, 0), 0},
        {5.0f, Point(10, 2, 0), 1},
        {20.0f, Point(), 3},
    };
    for (const Step& s : steps) {
        const Point p = Vreo::Arches::AdvanceAlongPolyline(cursor, end, s.distance);
        EXPECT_TRUE(s.answer.IsNear(p, 1e-5)) << s.distance;
        EXPECT_EQ(s.at, static_cast<size_t>(cursor.point - line.data()));
    }
    // A backward walk starts one past the last point, just as a forward walk ends there.
    Vreo::Arches::PolylineCursor back{end, 0.0f};
    EXPECT_TRUE(Point(10, 6, 0).IsNear(Vreo::Arches::AdvanceAlongPolylineBackward(back, line.data(), 4.0f), 1e-5));
    // This goes on from the cursor left at (10, 6, 0): 6 down to the corner, then 3 back along the
    // first segment to x = 7. The two checks cannot be swapped.
    EXPECT_TRUE(Point(7, 0, 0).IsNear(Vreo::Arches::AdvanceAlongPolylineBackward(back, line.data(), 9.0f), 1e-5));
}

// ---- Arch curves ----

TEST_F(ArchesTest, CurveSamplesAndItsShiftMirror)
{
    ArchCurve& curve = *document.upperArchCurve;
    curve.controlPoints = {Point(0, 0, 0), Point(100, 0, 0)};
    std::vector<Point> samples;
    curve.SampleForward([&samples](const Point& sample, const Point& previous) {
        // The callback receives a sample together with the one before it. Keeping the first call's
        // previous point adds the curve's start, so 19 calls give the 20 points expected.
        if (samples.empty())
            samples.push_back(previous);
        samples.push_back(sample);
        return true;
    });
    ASSERT_EQ(20u, samples.size());
    EXPECT_TRUE(Point(100, 0, 0).IsNear(samples.back(), 1e-4));
    EXPECT_NEAR(100.0f, curve.GetLength(), 1e-3f);
    int calls = 0;
    // The callback returns true twice and false on its third call, and sampling has to end right
    // there.
    curve.SampleBackward([&calls](const Point&, const Point&) { return ++calls < 3; });
    EXPECT_EQ(3, calls) << "false stops the sampling";

    // The five points are symmetric about x = 0, with partners 0 and 4, 1 and 3; the middle one
    // stands alone.
    curve.controlPoints = {Point(-20, 0, 0), Point(-10, 10, 0), Point(0, 15, 0), Point(10, 10, 0), Point(20, 0, 0)};
    document.drag.shiftHeld = true;
    // The partner takes the same move with x reversed: point 1 goes by (2, 1) to (-8, 11) and
    // point 3 by (-2, 1) to (8, 11).
    curve.MoveControlPoint(Matrix(), 1, Point(2, 1, 0), true);
    EXPECT_EQ(Point(-8, 11, 0), curve.controlPoints[1]);
    EXPECT_EQ(Point(8, 11, 0), curve.controlPoints[3]);
    curve.MoveControlPoint(Matrix(), 2, Point(1, 1, 0), true);
    EXPECT_EQ(Point(8, 11, 0), curve.controlPoints[3]) << "point 2 has no partner";
    document.drag.shiftHeld = false;
    // The first undo returns the middle point, the second points 1 and 3 together, because a
    // mirrored move is one step.
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Point(-10, 10, 0), curve.controlPoints[1]);
    EXPECT_EQ(Point(10, 10, 0), curve.controlPoints[3]);
    // A miss by 0.005 still picks the point while 0.5 does not, so the pick radius lies between
    // the two.
    EXPECT_EQ(1, curve.HitTestControlPoint(-10.0f, 10.005f, Matrix()));
    EXPECT_EQ(-1, curve.HitTestControlPoint(-10.0f, 10.5f, Matrix()));
}

TEST_F(ArchesTest, CurveTeethUseStrippingsAndSpaces)
{
    ArchCurve& curve = *document.upperArchCurve;
    curve.controlPoints = {Point(-50, 0, 0), Point(50, 0, 0)};
    Measure(8, 9.0f);
    Measure(9, 7.0f);
    Measure(0, 8.0f);
    // AdjustTooth and GetToothStripping take the tooth's object type, whereas SetToothSpace takes
    // its index; mixing the two up compiles, as both are integers.
    const int32_t code21 = Document::GetObjectTypeOfTooth(8);
    curve.AdjustTooth(code21, 1, -0.5f, nullptr);
    curve.SetToothSpace(9, 1.0f, nullptr);
    EXPECT_EQ(-0.5f, curve.GetToothStripping(code21, 1));
    const auto map = curve.PlaceTeeth();
    ASSERT_EQ(3u, map.size());
    // The control points make a straight line with its middle at x = 0. Tooth 21 runs from 0 to 9
    // - 0.5 = 8.5, the space of 1 puts the start of 22 at 9.5, and 11 runs the other way from 0 to
    // -8.
    EXPECT_NEAR(0.0f, map.at(8).second.x, 1e-3f);
    EXPECT_NEAR(8.5f, map.at(8).first.x, 1e-3f); // 9 mm less 0.5 stripping
    EXPECT_NEAR(9.5f, map.at(9).second.x, 1e-3f);
    EXPECT_NEAR(0.0f, map.at(0).first.x, 1e-3f);
    EXPECT_NEAR(-8.0f, map.at(0).second.x, 1e-3f);

    // Selector 3 records its snapshot and changes nothing.
    Vreo::History::HistorySet* set = new Vreo::History::HistorySet();
    curve.AdjustTooth(code21, 3, 4.0f, set);
    EXPECT_FALSE(set->IsEmpty());
    // The history takes the set over, so it is neither deleted nor used after this call.
    HistoryManager::Instance().AddSet(set);
    EXPECT_EQ(-0.5f, curve.GetToothStripping(code21, 1));
    // Reading selector 3 gives 0, not the 4 passed in above.
    EXPECT_EQ(0.0f, curve.GetToothStripping(code21, 3));
}
