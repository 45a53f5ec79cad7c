// The teeth placed on the arch wires: the gaps from stored distances and
// tooth widths (with the reset factor), the collision spacing in coarse and
// fine steps, on past a wire's end, in the teeth's places on the wires,
// the end of a collision that never ends, a check that throws part way (all put back),
// the brackets-on-wires switch (a failed first check is run again) and the wire angle.
#include "geometry/arches/arch.h"
#include "geometry/arches/archmandible.h"
#include "geometry/brackets/bracket.h"
#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"
#include "geometry/geometryobjecttestsupport.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/setup/setupfixtures.h"
#include "history/historymanager.h"
#include "support/throwingprogress.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <memory>
#include <new>
#include <vector>

using namespace DocumentTest;
using Vreo::Brackets::Bracket;
using Vreo::Geometry::GeometryObject;
using Vreo::History::HistoryManager;
using Vreo::Math::Point;
using Document = Vreo::Geometry::Geometry;

namespace {

const Point kUnplaced(-999.0f, -999.0f, -999.0f);
const double kPi = std::acos(-1.0);

// A box mesh from low to high.
void SetBox(GeometryObject& object, const Point& low, const Point& high)
{
    std::vector<Point> p;
    for (int i = 0; i < 8; ++i)
        p.emplace_back((i & 1) ? high.x : low.x, (i & 2) ? high.y : low.y, (i & 4) ? high.z : low.z);
    ObjectTestSupport::SetMesh(object, p,
                               {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                                {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}});
    object.RefreshMesh();
}

class TeethOnWiresTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetHistory();
        SetStraightUpperWire(document);
    }
    void TearDown() override { ResetHistory(); }

    // A tooth with a used bracket (placed on the wire by the indirect
    // matrix with an identity frame) and, for width > 0, its width measurement.
    Bracket& AddTooth(int32_t tooth, float width, float distance = -1.0f)
    {
        GeometryObject* object = AddObject(document, Document::GetObjectTypeOfTooth(tooth));
        objects[tooth] = object;
        Bracket& b = document.brackets[tooth];
        b.settings.toothIndex = tooth;
        b.settings.bracketNr = tooth;
        b.settings.used = b.settings.fitted = b.settings.placed = true;
        b.settings.libraryId = 12345; // no such library: not lingual
        b.settings.placementPoints[0].point = Point(0, 1, 0);
        b.settings.placementPoints[1].point = Point(0, 1, 0);
        b.settings.placementPoints[2].point = Point(0, -1, 0);
        b.settings.placementPoints[3].point = Point(0, 1, -1);
        b.settings.distanceToPrevious = distance;
        b.settings.wirePoint.point = kUnplaced;
        if (width > 0.0f)
            SetToothWidth(document, tooth, width);
        return b;
    }
    // Teeth 0 and 1 far apart, with their collision check pending.
    void AddTwoTeethToCheck()
    {
        AddTooth(0, 10.0f, 5.0f);
        AddTooth(1, 8.0f, 2.0f);
        for (int32_t tooth : {0, 1})
            SetBox(*objects[tooth], Point(0, 0, 30.0f * tooth), Point(1, 1, 30.0f * tooth + 1));
        document.parameters.collisionCheckPending = true;
    }
    float X(int32_t tooth) { return document.brackets[tooth].settings.wirePoint.point.x; }
    float Distance(int32_t tooth) { return document.brackets[tooth].settings.distanceToPrevious; }

    Document document{nullptr};
    GeometryObject* objects[32] = {};
};

TEST_F(TeethOnWiresTest, GapsComeFromStoredDistancesAndWidths)
{
    AddTooth(0, 10.0f);        // anchor: 0.7 w
    AddTooth(1, 8.0f);         // 0.7 (w + w')
    AddTooth(2, 0.0f, -1.0f);  // unmeasured: 1.4, nothing stored
    AddTooth(3, 6.0f);         // after an unmeasured tooth: 0.7 (2 + w)
    AddTooth(4, 10.0f);        // beyond the wire's start: on its straight extension
    AddTooth(5, 120.0f);       // beyond the extension too: keeps its data
    AddTooth(8, 4.0f);         // second side from the anchor
    AddTooth(9, 5.0f, 3.0f);   // stored distance
    document.brackets[10].settings.used = false; // a record without use or tooth
    document.RefreshTeethCollisions(false, false, nullptr);

    struct Case
    {
        int32_t tooth;
        float x;
        float distance;
    };
    const Case cases[] = {
        {0, -7.0f, 7.0f}, {1, -19.6f, 12.6f}, {2, -21.0f, -1.0f}, {3, -26.6f, 5.6f},
        {4, -37.8f, 11.2f}, {5, kUnplaced.x, -1.0f}, {8, 2.8f, 9.8f}, {9, 5.8f, 3.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.x, X(c.tooth), 1e-4f) << "tooth " << c.tooth;
        EXPECT_NEAR(c.distance, Distance(c.tooth), 1e-4f) << "tooth " << c.tooth;
    }
    // Along +x the wire points 90 degrees off the Y axis, on the X side.
    EXPECT_NEAR(270.0f, document.brackets[1].settings.wireValue, 1e-3f);
    EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount()) << "no check, no undo step";
}

// Each wire begins on the patient's right: the lower right teeth (41, 42)
// go towards its begin as the upper right (11, 12) do, the lower left (31,
// 32) towards its end, on the same straight wire in each jaw.
TEST_F(TeethOnWiresTest, TheRightQuadrantOfEachJawGoesTowardsTheWiresBegin)
{
    document.lowerArch = std::make_unique<Vreo::Arches::ArchMandible>(nullptr);
    document.lowerArch->shapes = document.upperArch->shapes;
    document.lowerArch->currentShape = 0;
    document.lowerArch->scale = document.upperArch->scale;
    struct Case
    {
        int32_t tooth;
        const char* name;
        float x;
    };
    // Anchor at 0.7 w from the centre, each neighbour 0.7 (w + w') on.
    const Case cases[] = {{0, "11", -7.0f},  {1, "12", -19.6f},  {8, "21", 7.0f},  {9, "22", 19.6f},
                          {24, "41", -7.0f}, {25, "42", -19.6f}, {16, "31", 7.0f}, {17, "32", 19.6f}};
    for (const Case& c : cases)
        AddTooth(c.tooth, c.tooth % 8 == 0 ? 10.0f : 8.0f);
    document.RefreshTeethCollisions(false, false, nullptr);
    for (const Case& c : cases)
        EXPECT_NEAR(c.x, X(c.tooth), 1e-4f) << "tooth " << c.name << " is not on its side of the wire";
}

TEST_F(TeethOnWiresTest, OffsetMovesTheCentreAndTheLowerJawWithoutShapeIsSkipped)
{
    document.upperArch->middlePointOffset = 1.5f;
    document.lowerArch = std::make_unique<Vreo::Arches::ArchMandible>(nullptr);
    document.lowerArch->shapes.clear();
    document.lowerArch->currentShape = -1;
    AddTooth(0, 10.0f);
    Bracket& lower = AddTooth(16, 10.0f);
    document.RefreshTeethCollisions(false, false, nullptr);
    EXPECT_NEAR(-5.5f, X(0), 1e-4f);
    EXPECT_EQ(kUnplaced.x, lower.settings.wirePoint.point.x);
    EXPECT_EQ(-1.0f, lower.settings.distanceToPrevious);
}

TEST_F(TeethOnWiresTest, ResetScalesTheAutomaticGapsButNotTheAnchor)
{
    // Teeth far apart in their own frames: nothing collides.
    AddTooth(0, 10.0f, 5.0f);
    AddTooth(1, 8.0f, 2.0f);
    AddTooth(8, 4.0f, 1.0f);
    for (int32_t tooth : {0, 1, 8})
        SetBox(*objects[tooth], Point(0, 0, 30.0f * tooth), Point(1, 1, 30.0f * tooth + 1));
    document.RefreshTeethCollisions(true, true, nullptr);
    EXPECT_NEAR(5.0f, Distance(0), 1e-5f) << "the anchor keeps its distance";
    EXPECT_NEAR(-5.0f, X(0), 1e-4f);
    EXPECT_NEAR(12.6f, Distance(1), 1e-4f) << "the automatic gap is stored";
    EXPECT_NEAR(-5.0f - 0.3f * 12.6f, X(1), 1e-4f) << "and used times 0.3";
    EXPECT_NEAR(9.8f, Distance(8), 1e-4f);
    EXPECT_NEAR(-5.0f + 0.3f * 9.8f, X(8), 1e-4f) << "the second side's first tooth is no anchor";

    // One undo step, committed by the job, brings the records back.
    ASSERT_EQ(1u, HistoryManager::Instance().GetUndoCount());
    HistoryManager::Instance().Undo();
    EXPECT_EQ(2.0f, Distance(1));
    EXPECT_EQ(kUnplaced.x, X(1));
}

// Tooth 1 overlaps tooth 0 along the wire until their centres are more than
// 1.96 apart (both 1.96 wide along the wire; tooth 1 is narrower across it
// and higher, so their faces cross rather than touch).
class CollisionSpacingTest : public TeethOnWiresTest
{
protected:
    void SetUp() override
    {
        TeethOnWiresTest::SetUp();
        document.parameters.bracketsOnWires = true;
        AddTooth(0, 1.0f);
        AddTooth(1, 1.0f);
        SetBox(*objects[0], Point(-0.98f, -0.98f, -0.98f), Point(0.98f, 0.98f, 0.98f));
        SetBox(*objects[1], Point(-0.5f, -0.98f, -0.5f), Point(0.5f, 0.98f, 1.5f));
    }
};

TEST_F(CollisionSpacingTest, CoarseStepsThenFineStepsFromTheLastCollidingGap)
{
    struct Case
    {
        bool reset;
        // Coarse 0.2 from the first gap until free, back one step, then 0.025.
        float gap;
    };
    const Case cases[] = {
        {false, 1.975f}, // 1.4 .. 1.8 collide, 2.0 free; 1.825 .. 1.95 collide, 1.975 free
        {true, 1.97f},   // 0.42 .. 1.82 collide, 2.02 free; 1.845 .. 1.945 collide, 1.97 free
    };
    for (const Case& c : cases) {
        document.brackets[1].settings.distanceToPrevious = -1.0f;
        document.RefreshTeethCollisions(true, c.reset, nullptr);
        EXPECT_NEAR(c.gap, Distance(1), 1e-3f) << "reset " << c.reset;
        EXPECT_NEAR(c.gap, X(0) - X(1), 1e-3f) << "reset " << c.reset;
        EXPECT_FALSE(document.IsObjectsColliding(objects[0], objects[1]));
    }
    // Without check the stored final gap is kept.
    document.RefreshTeethCollisions(false, false, nullptr);
    EXPECT_NEAR(1.97f, X(0) - X(1), 1e-3f);
}

TEST_F(CollisionSpacingTest, ASpacingPastTheWiresEndGoesOnStraightAndOneThatNeverFreesStops)
{
    // A wire that ends 1.7 mm past the anchor: tooth 1 is spaced on its
    // straight extension as on the wire.
    document.upperArch->shapes[0].points = {Point(-1.2f, 0, 0), Point(1.2f, 0, 0)};
    document.RefreshTeethCollisions(true, false, nullptr);
    EXPECT_NEAR(-0.7f, X(0), 1e-4f);
    EXPECT_NEAR(1.975f, Distance(1), 1e-3f);
    EXPECT_NEAR(-0.7f - 1.975f, X(1), 1e-3f);
    EXPECT_NEAR(270.0f, document.brackets[1].settings.wireValue, 1e-3f) << "the end's direction";

    // The teeth are tested where the wires put them, shown there or not.
    document.upperArch->shapes[0].points = {Point(-15, 0, 0), Point(15, 0, 0)};
    document.parameters.bracketsOnWires = false;
    document.brackets[1].settings.distanceToPrevious = -1.0f;
    document.RefreshTeethCollisions(true, false, nullptr);
    EXPECT_NEAR(1.975f, Distance(1), 1e-3f);
    EXPECT_FALSE(document.parameters.bracketsOnWires) << "the job left the teeth shown on the wires";

    // Teeth whose brackets are not placed stay where they are, so the gap never frees them.
    document.brackets[0].settings.placed = false;
    document.brackets[1].settings.placed = false;
    document.brackets[1].settings.distanceToPrevious = -1.0f;
    LogCapture log;
    document.RefreshTeethCollisions(true, false, nullptr);
    EXPECT_TRUE(log.Last().contains("still collides")) << log.Last().toStdString();
    EXPECT_GT(Distance(1), 1.4f + 10.0f);
    EXPECT_LT(Distance(1), 1.4f + 10.5f);
}

TEST_F(CollisionSpacingTest, AWalkThatThrowsPartWayLeavesEveryToothAndRecordAsItWas)
{
    // The progress report throws after the given tooth of the walk has been placed and spaced.
    AddTooth(8, 1.0f, 3.0f);
    SetBox(*objects[8], Point(0, 0, 60.0f), Point(1, 1, 61.0f));
    const int32_t teeth[] = {0, 1, 8};
    for (const bool reset : {false, true}) {
        for (const int at : {1, 2, 3}) {
            SCOPED_TRACE(::testing::Message() << "reset " << reset << ", throw after tooth " << at);
            std::vector<Vreo::Brackets::BracketSettings> before;
            std::vector<Vreo::Math::Matrix> placed;
            for (int32_t tooth : teeth) {
                before.push_back(document.brackets[tooth].settings);
                placed.push_back(objects[tooth]->GetRenderMatrix());
            }
            const size_t undoSteps = HistoryManager::Instance().GetUndoCount();
            TestSupport::ThrowingProgress progress(at);
            bool movedWhenThrown = false;
            progress.onThrow = [&] {
                // The records place the teeth on the wire, as drawn.
                for (size_t i = 0; i < std::size(teeth); ++i)
                    movedWhenThrown = movedWhenThrown || !(objects[teeth[i]]->GetRenderMatrix() == placed[i]);
            };
            document.SetProgress(&progress);
            EXPECT_THROW(document.RefreshTeethCollisions(true, reset, nullptr), std::bad_alloc);
            document.SetProgress(nullptr);
            ASSERT_TRUE(progress.thrown);
            EXPECT_TRUE(movedWhenThrown) << "the walk had moved no tooth yet: the case shows nothing";
            for (size_t i = 0; i < std::size(teeth); ++i) {
                const Vreo::Brackets::BracketSettings& now = document.brackets[teeth[i]].settings;
                EXPECT_EQ(before[i].wirePoint.point.x, now.wirePoint.point.x) << "tooth " << teeth[i];
                EXPECT_EQ(before[i].wireValue, now.wireValue) << "tooth " << teeth[i];
                EXPECT_EQ(before[i].distanceToPrevious, now.distanceToPrevious) << "tooth " << teeth[i];
                EXPECT_TRUE(objects[teeth[i]]->GetRenderMatrix() == placed[i])
                    << "tooth " << teeth[i] << " was left moved";
            }
            EXPECT_EQ(undoSteps, HistoryManager::Instance().GetUndoCount()) << "a failed check left an undo step";
            EXPECT_TRUE(document.parameters.bracketsOnWires);
        }
    }
    // The same check without the throw spaces the teeth and is one undo step.
    document.RefreshTeethCollisions(true, false, nullptr);
    EXPECT_NEAR(1.975f, Distance(1), 1e-3f);
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
}

TEST_F(TeethOnWiresTest, ShowBracketsOnWiresFirstChecksAndResetsThenOnlyPlaces)
{
    AddTwoTeethToCheck();

    EXPECT_EQ(0, document.ShowBracketsOnWires(false, nullptr));
    EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount()) << "unchanged records nothing";

    EXPECT_EQ(1, document.ShowBracketsOnWires(true, nullptr));
    EXPECT_TRUE(document.parameters.bracketsOnWires);
    EXPECT_FALSE(document.parameters.collisionCheckPending);
    EXPECT_NEAR(12.6f, Distance(1), 1e-4f) << "reset on the first switch";
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
    EXPECT_EQ(0, document.ShowBracketsOnWires(true, nullptr));

    // Off and on again: placed with the stored gaps, no reset.
    EXPECT_EQ(1, document.ShowBracketsOnWires(false, nullptr));
    document.brackets[1].settings.distanceToPrevious = 3.0f;
    EXPECT_EQ(1, document.ShowBracketsOnWires(true, nullptr));
    EXPECT_NEAR(3.0f, Distance(1), 1e-5f);
    EXPECT_NEAR(-8.0f, X(1), 1e-4f);

    // Undo of the first switch brings the flags and the records back.
    for (int i = 0; i < 3; ++i)
        HistoryManager::Instance().Undo();
    EXPECT_FALSE(document.parameters.bracketsOnWires);
    EXPECT_TRUE(document.parameters.collisionCheckPending);
    EXPECT_EQ(2.0f, Distance(1));
}

TEST_F(TeethOnWiresTest, AFirstCheckThatFailsIsRunAgainByTheNextSwitch)
{
    AddTwoTeethToCheck();
    TestSupport::WorkerThrowingProgress progress(1);
    document.SetProgress(&progress);

    EXPECT_EQ(1, document.ShowBracketsOnWires(true, nullptr));
    ASSERT_TRUE(progress.thrown);
    EXPECT_EQ(1, progress.runs);
    EXPECT_TRUE(document.parameters.bracketsOnWires);
    EXPECT_TRUE(document.parameters.collisionCheckPending) << "a failed check was taken as done";
    EXPECT_EQ(2.0f, Distance(1)) << "the failed check left its reset";

    // The next switch checks again, and that check gets through.
    EXPECT_EQ(1, document.ShowBracketsOnWires(false, nullptr));
    EXPECT_EQ(2, progress.runs) << "the check was not run again";
    EXPECT_FALSE(document.parameters.collisionCheckPending);
    EXPECT_NEAR(12.6f, Distance(1), 1e-4f) << "the check did not reset the gaps";

    // Done once, the switch after only places.
    document.brackets[1].settings.distanceToPrevious = 3.0f;
    EXPECT_EQ(1, document.ShowBracketsOnWires(true, nullptr));
    EXPECT_EQ(2, progress.runs);
    EXPECT_NEAR(3.0f, Distance(1), 1e-5f);
    document.SetProgress(nullptr);
}

TEST_F(TeethOnWiresTest, AFirstCheckThatThrowsInlineLeavesTheSwitchUnmade)
{
    AddTwoTeethToCheck();
    TestSupport::ThrowingProgress progress(1);
    document.SetProgress(&progress);
    EXPECT_THROW(document.ShowBracketsOnWires(true, nullptr), std::bad_alloc);
    document.SetProgress(nullptr);
    ASSERT_TRUE(progress.thrown);
    EXPECT_FALSE(document.parameters.bracketsOnWires) << "the switch was made";
    EXPECT_TRUE(document.parameters.collisionCheckPending);
    EXPECT_EQ(2.0f, Distance(1));
    EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount()) << "the failed switch left an undo step";

    EXPECT_EQ(1, document.ShowBracketsOnWires(true, nullptr));
    EXPECT_FALSE(document.parameters.collisionCheckPending);
    EXPECT_NEAR(12.6f, Distance(1), 1e-4f);
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
}

TEST_F(TeethOnWiresTest, WithoutAPlacedFrontBracketTheFirstSwitchOnlyPlaces)
{
    AddTooth(0, 10.0f, 5.0f).settings.placed = false;
    AddTooth(1, 8.0f, 2.0f).settings.placed = false;
    document.parameters.collisionCheckPending = true;
    EXPECT_EQ(1, document.ShowBracketsOnWires(true, nullptr));
    EXPECT_TRUE(document.parameters.collisionCheckPending);
    EXPECT_EQ(2.0f, Distance(1));
    EXPECT_NEAR(-7.0f, X(1), 1e-4f);
}

TEST(WireAngle, DirectionFromTheUpAxisSmoothedIntoTheNeighbours)
{
    const Point up(0, 1, 0);
    struct Case
    {
        Point previous, start, end, next;
        float fraction;
        float angle;
    };
    const Case cases[] = {
        {Point(-1, 0, 0), Point(0, 0, 0), Point(10, 0, 0), Point(11, 0, 0), 0.5f, 270.0f},
        {Point(11, 0, 0), Point(10, 0, 0), Point(0, 0, 0), Point(-1, 0, 0), 0.5f, 90.0f},
        {Point(0, -1, 0), Point(0, 0, 0), Point(0, 10, 0), Point(0, 11, 0), 0.5f, 360.0f},
        {Point(0, 11, 0), Point(0, 10, 0), Point(0, 0, 0), Point(0, -1, 0), 0.5f, 180.0f},
        // At the corner into +y: C + 30 N + 30 C = (31, 30, 0).
        {Point(-1, 0, 0), Point(0, 0, 0), Point(10, 0, 0), Point(10, 10, 0), 1.0f,
         static_cast<float>(360.0 - std::acos(30.0 / std::sqrt(31.0 * 31.0 + 30.0 * 30.0)) * 180.0 / kPi)},
        // 0.52 mm before the corner: 10 samples of C, 20 of N.
        {Point(-1, 0, 0), Point(0, 0, 0), Point(10, 0, 0), Point(10, 10, 0), 0.948f,
         static_cast<float>(360.0 - std::acos(20.0 / std::sqrt(41.0 * 41.0 + 20.0 * 20.0)) * 180.0 / kPi)},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.angle, Document::GetWireAngle(c.previous, c.start, c.end, c.next, c.fraction, up), 0.05f)
            << c.fraction << " " << c.angle;
}

} // namespace
