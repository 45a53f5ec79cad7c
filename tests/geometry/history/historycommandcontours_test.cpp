// The undo commands of tooth contours and of the Fiorelli arch's tables: a
// contour goes in and out of the document's map without taking another's
// key, a cleared contour comes back point by point with its state byte, and
// the arch's two tables are exchanged whole and the curves recomputed.
#include "geometry/arches/fiorelliarch.h"
#include "geometry/contours/toothcontour.h"
#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"
#include "geometry/history/historycommandfiorelliarch.h"
#include "geometry/history/historycommandtoothcontour.h"
#include "geometry/history/historycommandtoothcontourpoint.h"
#include "history/historymanager.h"
#include "history/historyset.h"

#include <gtest/gtest.h>

#include <vector>

using namespace DocumentTest;
using Vreo::Contours::ToothContour;
using Vreo::History::HistoryManager;
using Vreo::History::Arches::HistoryCommandFiorelliArch;
using Vreo::History::Contours::HistoryCommandToothContour;
using Vreo::History::Contours::HistoryCommandToothContourPoint;
using Vreo::Math::GeometryObjectPoint;
using Vreo::Math::Point;
using Document = Vreo::Geometry::Geometry;

namespace {

GeometryObjectPoint PointAt(float x)
{
    GeometryObjectPoint point;
    point.point = Point(x, 1.0f, 0.0f);
    return point;
}

class HistoryCommandContoursTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetHistory();
        document.AddObserver(&observer);
    }
    void TearDown() override
    {
        ResetHistory();
        document.RemoveObserver(&observer);
    }

    ToothContour* AddContour(int32_t tooth, int points)
    {
        auto* contour = new ToothContour(&document);
        contour->SetToothIndex(tooth);
        for (int i = 0; i < points; ++i)
            contour->points.push_back(PointAt(static_cast<float>(i)));
        document.toothContours[tooth] = contour;
        return contour;
    }

    Document document{nullptr};
    RecordingGeometryObserver observer;
};

TEST_F(HistoryCommandContoursTest, AContourGoesInAndOutOfTheMapUnderItsKey)
{
    // Added (mode 1, in the map): undo takes it out, redo puts it back.
    ToothContour* contour = AddContour(5, 3);
    HistoryManager::Instance().AddCommand(
        new HistoryCommandToothContour(nullptr, HistoryCommandToothContour::kIn, &document, contour, 5));
    HistoryManager::Instance().Undo();
    EXPECT_EQ(0u, document.toothContours.count(5));
    HistoryManager::Instance().Redo();
    ASSERT_EQ(1u, document.toothContours.count(5));
    EXPECT_EQ(contour, document.toothContours[5]);

    // Removed (mode 0, out of the map): undo puts it back; the step frees it
    // only while it is out (checked under the sanitizers).
    ResetHistory();
    document.toothContours.erase(5);
    HistoryManager::Instance().AddCommand(
        new HistoryCommandToothContour(nullptr, HistoryCommandToothContour::kOut, &document, contour, 5));
    HistoryManager::Instance().Undo();
    EXPECT_EQ(contour, document.toothContours[5]);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(0u, document.toothContours.count(5));

    // Another contour took the key meanwhile: undo leaves it and keeps its own.
    ToothContour* other = AddContour(5, 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(other, document.toothContours[5]);
    ResetHistory(); // frees the contour the command still holds
    EXPECT_EQ(other, document.toothContours[5]);

    // An added contour whose key now holds another is not taken out on undo.
    ToothContour* third = new ToothContour(&document);
    HistoryManager::Instance().AddCommand(
        new HistoryCommandToothContour(nullptr, HistoryCommandToothContour::kIn, &document, third, 5));
    HistoryManager::Instance().Undo();
    EXPECT_EQ(other, document.toothContours[5]);
    ResetHistory();
    delete third; // the command never owned it: it was never in the map
}

TEST_F(HistoryCommandContoursTest, AClearedContourComesBackInOrderWithItsStateByte)
{
    ToothContour* contour = AddContour(20, 5);
    contour->created = true;
    observer.calls.clear();
    contour->ClearPoints(nullptr);
    EXPECT_TRUE(contour->points.empty());
    EXPECT_FALSE(contour->created);
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());

    HistoryManager::Instance().Undo();
    ASSERT_EQ(5u, contour->points.size());
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(static_cast<float>(i), contour->points[i].point.x) << i;
    EXPECT_TRUE(contour->created);
    EXPECT_EQ(0, document.GetUpdateCount());

    HistoryManager::Instance().Redo();
    EXPECT_TRUE(contour->points.empty());
    EXPECT_FALSE(contour->created);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(5u, contour->points.size());

    // Into a given set: nothing is added to the history by the clearing.
    ResetHistory();
    Vreo::History::HistorySet set;
    contour->ClearPoints(&set);
    EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount());
    EXPECT_FALSE(set.IsEmpty());
}

TEST_F(HistoryCommandContoursTest, TheStateModeExchangesTheAcceptedByte)
{
    ToothContour* contour = AddContour(3, 2);
    HistoryManager::Instance().AddCommand(
        new HistoryCommandToothContourPoint(nullptr, &document, 3, HistoryCommandToothContourPoint::kState, 0));
    contour->created = true;
    observer.calls.clear();
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(contour->created);
    EXPECT_EQ((Calls{"UpdateComponents", "GeometryObjectsRepaint"}), observer.calls);
    HistoryManager::Instance().Redo();
    EXPECT_TRUE(contour->created);
    EXPECT_EQ(2u, contour->points.size());
}

TEST_F(HistoryCommandContoursTest, TheFiorelliTablesAreExchangedWholeAndTheCurvesRecomputed)
{
    Vreo::Arches::FiorelliArch& arch = document.fiorelliArch;
    arch.maxillaCurve = {Point(1.0f, 0.0f, 0.0f), Point(2.0f, 0.0f, 0.0f)};
    arch.contactPoints[0] = {Point(1.8f, 1.0f, 0.0f), Point(1.2f, 1.0f, 0.0f)};
    arch.maxillaTable.points[0][3] = Point(3.0f, 0.0f, 0.0f);
    HistoryManager::Instance().AddCommand(new HistoryCommandFiorelliArch(nullptr, 0, &arch, nullptr));
    arch.maxillaTable.points[0][3] = Point(7.0f, 0.0f, 0.0f);
    arch.mandibleTable.points[1][0] = Point(0.0f, 9.0f, 0.0f);
    arch.placedPoints[0].clear();
    HistoryManager::Instance().Undo();
    EXPECT_EQ(3.0f, arch.maxillaTable.points[0][3].x);
    EXPECT_EQ(0.0f, arch.mandibleTable.points[1][0].y);
    ASSERT_EQ(2u, arch.placedPoints[0].size()); // laid out again
    EXPECT_TRUE(arch.placedPoints[0][1].IsNear(Point(1.2f, 0.0f, 0.0f), 1e-5f));
    EXPECT_EQ(16, arch.mandibleTable.start[0]);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(7.0f, arch.maxillaTable.points[0][3].x);
    EXPECT_EQ(9.0f, arch.mandibleTable.points[1][0].y);

    // Another mode does nothing.
    HistoryCommandFiorelliArch other(nullptr, 1, &arch, nullptr);
    arch.maxillaTable.points[0][3] = Point(1.0f, 0.0f, 0.0f);
    other.Swap();
    EXPECT_EQ(1.0f, arch.maxillaTable.points[0][3].x);
}

} // namespace
