// The walk through the points to place, with undo and redo restoring each
// state exactly, on the analysis of a model's X-ray picture in a study.
#include "cephalometry/cephalometry.h"

#include "geometry/geometry.h"
#include "geometry/pictures/geometrypictures.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "images/internalimage.h"
#include "studies/study.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Vreo::Cephalometry::Cephalometry;
using Vreo::Cephalometry::CephalometryPoint;
using Vreo::History::HistoryManager;
using Vreo::History::HistorySet;
using Vreo::Math::Point;

namespace {

// Function of each point: 0 placed by the user, 2 a mid point.
class CephalometryWalk : public ::testing::Test
{
protected:
    // Builds the chain that the walk needs: a study with a model, a picture in it, that picture
    // chosen as the X-ray, and an analysis attached to it.
    void SetUp() override
    {
        // The history is shared by the whole process, so steps left by an earlier test are dropped
        // first.
        HistoryManager::Instance().Clear();
        model = study.GetModels()[0].get();
        auto* picture = new Vreo::Images::InternalImage(-1);
        Vreo::Geometry::AddInternalImage(*model, picture, nullptr, false);
        model->SetXRayIndex(0, false, false, nullptr);
        ASSERT_TRUE(model->AttachCephalometryToXRay(new Cephalometry(model)));
        // The analysis is fetched from the model after attaching, so the tests work on the one
        // that the model itself uses.
        c = model->GetCurrentXRayImage();
        ASSERT_NE(nullptr, c);
        // Clears whatever the preparation has recorded, so that the undo counts in the tests start
        // from zero.
        HistoryManager::Instance().Clear();
    }
    // Runs before the study of the fixture is destroyed, so no recorded step outlives the model
    // that it refers to.
    void TearDown() override { HistoryManager::Instance().Clear(); }

    // Ids are the list positions, and both arguments refer to point 0. The points start out not
    // placed.
    void Define(const std::vector<int32_t>& functions)
    {
        for (size_t i = 0; i < functions.size(); ++i) {
            CephalometryPoint p;
            p.id = static_cast<int32_t>(i);
            p.function = functions[i];
            p.arg1 = 0;
            p.arg2 = 0;
            c->AppendPoint(p);
        }
    }

    // Holds what undo and redo must bring back: the current index, the flags and the stored
    // positions. Visibility and highlight are not part of it, so a comparison of states says
    // nothing about them.
    struct State
    {
        int32_t current;
        std::vector<bool> placed;
        std::vector<Point> positions;
        bool operator==(const State& o) const
        {
            if (current != o.current || placed != o.placed || positions.size() != o.positions.size())
                return false;
            for (size_t i = 0; i < positions.size(); ++i) {
                // The coordinates are compared exactly, without a tolerance, because a restored
                // position must be the old value and not a recomputed one.
                if (positions[i].x != o.positions[i].x || positions[i].y != o.positions[i].y ||
                    positions[i].z != o.positions[i].z)
                    return false;
            }
            return true;
        }
    };
    State Now() const
    {
        State s{c->currentPointIndex, {}, {}};
        for (const CephalometryPoint& p : c->points) {
            s.placed.push_back(p.placed);
            s.positions.push_back(p.position);
        }
        return s;
    }

    Vreo::Studies::Study study{true};
    Vreo::Geometry::Geometry* model = nullptr;
    Cephalometry* c = nullptr;
};

TEST_F(CephalometryWalk, NextPassesDerivedAndPlacedPoints)
{
    Define({0, 2, 0, 0, 2});
    c->points[2].placed = true;
    // The walk starts before the list, at -1, and stops at point 0, which the user has to place.
    c->GoToNextPoint(nullptr, true);
    EXPECT_EQ(0, c->currentPointIndex);
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
    // Point 1 is derived and gets marked as placed on the way; point 2 is placed already and is
    // passed over; the walk stops at 3.
    c->GoToNextPoint(nullptr, true);
    EXPECT_EQ(3, c->currentPointIndex);
    EXPECT_TRUE(c->points[1].placed);
    // The last argument is false, so this move leaves the undo count at the 2 of the calls before.
    // An index equal to the number of points means that the walk is finished.
    c->GoToNextPoint(nullptr, false);
    EXPECT_EQ(5, c->currentPointIndex) << "past the derived last point";
    EXPECT_TRUE(c->points[4].placed);
    EXPECT_EQ(2u, HistoryManager::Instance().GetUndoCount());
    // A finished walk stays where it is.
    c->GoToNextPoint(nullptr, true);
    EXPECT_EQ(5, c->currentPointIndex);
    c->points[4].placed = false;
    c->currentPointIndex = 4;
    c->GoToNextPoint(nullptr, false);
    EXPECT_EQ(5, c->currentPointIndex) << "from n - 1 straight to n";
    EXPECT_FALSE(c->points[4].placed) << "the last point is not looked at";
}

TEST_F(CephalometryWalk, AllDerivedPointsArePlacedAtOnce)
{
    Define({2, 2, 1});
    // With no point for the user the walk runs through to the end in a single call and marks the
    // derived points as placed.
    c->GoToNextPoint(nullptr, false);
    EXPECT_EQ(3, c->currentPointIndex);
    EXPECT_TRUE(c->AreAllPointsPlaced());
}

TEST_F(CephalometryWalk, PreviousReopensTheLastUserPoint)
{
    Define({0, 0, 2, 0});
    for (CephalometryPoint& p : c->points)
        p.placed = true;
    c->currentPointIndex = 4;
    // Going back also takes the flag from the point it stops at, so that the user can place it
    // again.
    c->GoToPreviousPoint(nullptr, true);
    EXPECT_EQ(3, c->currentPointIndex);
    EXPECT_FALSE(c->points[3].placed);
    // Point 2 is derived: the walk passes it and leaves it placed, and then reopens point 1.
    c->GoToPreviousPoint(nullptr, true);
    EXPECT_EQ(1, c->currentPointIndex) << "past the derived point";
    EXPECT_TRUE(c->points[2].placed);
    EXPECT_FALSE(c->points[1].placed);
    c->currentPointIndex = 0;
    const size_t steps = HistoryManager::Instance().GetUndoCount();
    // At index 0 there is nowhere to go, but the call still adds one step to the history.
    c->GoToPreviousPoint(nullptr, true);
    EXPECT_EQ(0, c->currentPointIndex);
    EXPECT_EQ(steps + 1, HistoryManager::Instance().GetUndoCount());
    // Only derived points below: the walk ends before the list.
    Cephalometry derived(nullptr);
    CephalometryPoint p;
    p.function = 2;
    derived.AppendPoint(p);
    derived.AppendPoint(CephalometryPoint());
    derived.currentPointIndex = 1;
    derived.GoToPreviousPoint(nullptr, true);
    EXPECT_EQ(-1, derived.currentPointIndex);
}

TEST_F(CephalometryWalk, CurrentIndexAndPositionLimits)
{
    Define({0, 0});
    // The index is limited to -1 up to the number of points: 9 becomes 2 and -5 becomes -1. Both
    // limits are valid states, before the list and past its end.
    c->SetCurrentPointIndex(9, nullptr, false);
    EXPECT_EQ(2, c->currentPointIndex);
    c->SetCurrentPointIndex(-5, nullptr, false);
    EXPECT_EQ(-1, c->currentPointIndex);
    c->points[1].placed = true;
    // Making a placed point the current one reopens it.
    c->SetCurrentPointIndex(1, nullptr, false);
    EXPECT_FALSE(c->points[1].placed);
    const State before = Now();
    // An index outside the list changes nothing and records no step, even though recording is
    // asked for.
    c->SetPointPosition(7, 1, 2, 3, nullptr, true);
    EXPECT_TRUE(Now() == before);
    EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount());
    // Index 2 is outside the list, so the swap is ignored. The valid swap below exchanges the ids
    // along with the points.
    c->SwapPoints(0, 2);
    EXPECT_EQ(0, c->points[0].id);
    c->SwapPoints(0, 1);
    EXPECT_EQ(1, c->points[0].id);
}

TEST_F(CephalometryWalk, AClicksPlaceAndNextIsOneStep)
{
    Define({0, 2, 0});
    c->GoToNextPoint(nullptr, false);
    const State start = Now();
    // Both calls add their changes to this set, which enters the history once; one undo therefore
    // takes back the position and the move together.
    auto set = std::make_unique<HistorySet>();
    c->SetPointPosition(c->currentPointIndex, 0, 4, 5, set.get(), true);
    c->GoToNextPoint(set.get(), true);
    // The set is released because ownership goes to the history with this call.
    HistoryManager::Instance().AddSet(set.release());
    const State placed = Now();
    EXPECT_EQ(2, placed.current);
    EXPECT_TRUE(placed.placed[0]);
    EXPECT_TRUE(placed.placed[1]);
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(Now() == start) << "index " << c->currentPointIndex;
    HistoryManager::Instance().Redo();
    EXPECT_TRUE(Now() == placed);
}

TEST_F(CephalometryWalk, ResetAndItsUndo)
{
    Define({0, 2, 0});
    for (size_t i = 0; i < c->points.size(); ++i) {
        c->points[i].placed = true;
        // Each point gets a different x, so an undo that restored positions to the wrong points
        // would be noticed.
        c->points[i].position = Point(1.0f + i, 2, 3);
        c->points[i].showIt = false;
    }
    c->lines.emplace_back();
    c->lines[0].showIt = false;
    c->currentPointIndex = 3;
    c->highlightKind = 4;
    c->highlightRow = 2;
    const State before = Now();
    auto set = std::make_unique<HistorySet>();
    // Resetting clears the flags and positions, shows the hidden points and lines again, and
    // leaves the walk at the first point for the user.
    c->ResetPoints(set.get());
    HistoryManager::Instance().AddSet(set.release());
    EXPECT_EQ(0, c->currentPointIndex);
    for (const CephalometryPoint& p : c->points) {
        EXPECT_FALSE(p.placed);
        EXPECT_TRUE(p.showIt);
        EXPECT_TRUE(p.position == Point());
    }
    EXPECT_TRUE(c->lines[0].showIt);
    EXPECT_EQ(-1, c->highlightKind);
    // The reset clears the highlight kind but keeps the row, so the two fields can disagree
    // afterwards.
    EXPECT_EQ(2, c->highlightRow);
    const State reset = Now();
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(Now() == before);
    HistoryManager::Instance().Redo();
    EXPECT_TRUE(Now() == reset);
}

TEST_F(CephalometryWalk, RestartMakesAnAnalysisForAPictureWithout)
{
    auto* second = new Vreo::Images::InternalImage(-1);
    Vreo::Geometry::AddInternalImage(*model, second, nullptr, false);
    // The second picture has no analysis of its own, so choosing it leaves the model without a
    // current one.
    model->SetXRayIndex(1, false, false, nullptr);
    EXPECT_EQ(nullptr, model->GetCurrentXRayImage());
    // Drops the steps of adding and choosing the picture, so that the count of 1 below belongs to
    // the restart.
    HistoryManager::Instance().Clear();
    Vreo::Geometry::RestartCephalometry(*model, L"unused.xml");
    ASSERT_NE(nullptr, model->GetCurrentXRayImage());
    EXPECT_TRUE(model->IsCephalometryShown());
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
    EXPECT_EQ(model, model->GetCurrentXRayImage()->owner);
}

TEST_F(CephalometryWalk, TheStudyRestartsTheWalksWhenShown)
{
    Define({2, 0, 0});
    c->points[1].placed = true;
    c->currentPointIndex = 3;
    // Showing the analysis begins the walk anew although it stood at the end: it passes the
    // derived point 0 and the placed point 1 and stops at 2. This is no editing step, so the
    // history stays empty.
    study.SetCephalometryVisible(true);
    EXPECT_EQ(2, c->currentPointIndex);
    EXPECT_TRUE(model->IsCephalometryShown());
    EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount());
    study.SetCephalometryVisible(false);
    EXPECT_FALSE(model->IsCephalometryShown());
}

} // namespace
