// The face brush of a model document: which faces a pick marks, the pending
// lists and their records, entering and leaving the selection mode, the
// radius series, inverting and unmarking, and the undo command that flips
// exactly the recorded marks, with the notifications of each.
#include "geometry/objects/selection.h"

#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"
#include "geometry/geometryobjecttestsupport.h"
#include "geometry/history/historycommandselection.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/geometryobjectpoint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

using Vreo::Geometry::GeometryObject;
using Vreo::Geometry::MeshFace;
using Vreo::Geometry::Selection;
using Vreo::History::HistoryManager;
using Vreo::History::HistorySet;
using Vreo::History::Geometry::HistoryCommandSelection;
using Vreo::Math::GeometryObjectPoint;
using Vreo::Math::Point;
using Document = Vreo::Geometry::Geometry;

namespace {

constexpr int32_t kCode = 0x20001;
constexpr int32_t kOtherCode = 0x20002;
constexpr int32_t kBrushMode = 31;

// Six faces around the origin, for a pick at the origin with radius 1.5:
//   0 a big triangle that contains the origin, corners 10 mm and more away;
//   1 and 3 with the corner (1, 0, 0);
//   2 with its nearest corner exactly 1.5 away;
//   4 far away;
//   5 with the corner (0, 0, 1.2) above the origin.
void SetBrushMesh(GeometryObject& object)
{
    ObjectTestSupport::SetMesh(object,
                               {Point(-10, -10, 0), Point(10, -10, 0), Point(0, 10, 0), Point(1, 0, 0), Point(2, 0, 0),
                                Point(1, 1, 0), Point(0, 1.5f, 0), Point(0, 3, 0), Point(-1, 3, 0), Point(2, 1, 0),
                                Point(5, 5, 0), Point(6, 5, 0), Point(5, 6, 0), Point(0, 0, 1.2f), Point(3, 3, 3),
                                Point(4, 3, 3)},
                               {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {3, 4, 9}, {10, 11, 12}, {13, 14, 15}});
}

GeometryObjectPoint PointOn(int32_t code, const Point& p = Point())
{
    GeometryObjectPoint point;
    point.point = p;
    point.objectType = code;
    return point;
}

std::vector<uint32_t> MarkedFaces(const GeometryObject& object)
{
    std::vector<uint32_t> marked;
    for (uint32_t i = 0; i < object.faceCount; ++i) {
        if ((object.faces[i].flags & MeshFace::kMarked) != 0)
            marked.push_back(i);
    }
    return marked;
}

void MarkFaces(GeometryObject& object, const std::vector<uint32_t>& faces)
{
    for (uint32_t face : faces)
        object.faces[face].flags |= MeshFace::kMarked;
}

std::vector<uint32_t> AllFaces(const GeometryObject& object)
{
    std::vector<uint32_t> faces;
    for (uint32_t i = 0; i < object.faceCount; ++i)
        faces.push_back(i);
    return faces;
}

std::vector<uint32_t> Listed(const Vreo::Geometry::SelectionFaceLists& lists, GeometryObject* object)
{
    const auto found = lists.find(object);
    if (found == lists.end())
        return {};
    return std::vector<uint32_t>(found->second.begin(), found->second.end());
}

class BrushSelectionTest : public testing::Test
{
protected:
    void SetUp() override
    {
        DocumentTest::ResetHistory();
        document = std::make_unique<Document>(nullptr);
        document->AddObserver(&observer);
        object = DocumentTest::AddObject(*document, kCode);
        SetBrushMesh(*object);
        other = DocumentTest::AddObject(*document, kOtherCode);
        ObjectTestSupport::SetCube(*other, Point(20, 0, 0));
        selection = document->GetSelection();
    }
    void TearDown() override
    {
        DocumentTest::ResetHistory();
        document.reset();
    }

    // The selection mode on without history (the tests of the mode switch
    // itself use EnterSelectionMode).
    void TurnModeOn()
    {
        selection->GetState().selectionMode = true;
        document->parameters.interactionMode = kBrushMode;
    }
    std::size_t Steps() const { return HistoryManager::Instance().GetUndoCount(); }
    std::size_t RedoSteps() const { return HistoryManager::Instance().GetRedoCount(); }
    // How often the observer heard the name since the last call.
    int Heard(const std::string& name)
    {
        const int count = static_cast<int>(std::count(observer.calls.begin(), observer.calls.end(), name));
        return count;
    }

    DocumentTest::RecordingGeometryObserver observer;
    std::unique_ptr<Document> document;
    GeometryObject* object = nullptr;
    GeometryObject* other = nullptr;
    Selection* selection = nullptr;
};

} // namespace

TEST_F(BrushSelectionTest, StartValues)
{
    const Selection fresh(document.get());
    EXPECT_EQ(fresh.GetRadius(), 1.5f);
    EXPECT_FALSE(fresh.IsSelectionMode());
    EXPECT_EQ(fresh.GetOwner(), document.get());
    EXPECT_EQ(fresh.GetLastSerial(), -1);
    EXPECT_TRUE(fresh.GetMarkedFaces().empty());
    EXPECT_TRUE(fresh.GetUnmarkedFaces().empty());

    // The document builds its own.
    ASSERT_NE(selection, nullptr);
    EXPECT_EQ(selection->GetOwner(), document.get());
    EXPECT_EQ(selection->GetRadius(), 1.5f);
    EXPECT_FALSE(selection->IsSelectionMode());
}

TEST_F(BrushSelectionTest, SelectAroundPointMarksTheFacesWithACornerWithinTheRadius)
{
    const struct Case {
        const char* what;
        float radius;
        Point point;
        std::vector<uint32_t> marked; // newest first
    } cases[] = {
        {"radius 1.5 at the origin", 1.5f, Point(), {5, 3, 1}},
        {"a corner exactly at the radius is not within it", 1.5f, Point(), {5, 3, 1}},
        {"a little more reaches it", 1.51f, Point(), {5, 3, 2, 1}},
        {"a small radius", 1.1f, Point(), {3, 1}},
        {"inside the big face, far from its corners", 1.5f, Point(0, -5, 0), {}},
        {"the corners of the big face", 0.5f, Point(10, -10, 0.2f), {0}},
        {"a radius of zero", 0.0f, Point(1, 0, 0), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (uint32_t i = 0; i < object->faceCount; ++i)
            object->faces[i].flags = MeshFace::kSmooth;
        selection->Clear();
        selection->GetState().radius = c.radius;
        TurnModeOn();

        EXPECT_TRUE(selection->SelectAroundPoint(PointOn(kCode, c.point), false));
        std::vector<uint32_t> expected = c.marked;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(MarkedFaces(*object), expected);
        EXPECT_EQ(Listed(selection->GetMarkedFaces(), object), c.marked);
        EXPECT_TRUE(selection->GetUnmarkedFaces().empty());
        // The other flag bits stay.
        for (uint32_t i = 0; i < object->faceCount; ++i)
            EXPECT_TRUE((object->faces[i].flags & MeshFace::kSmooth) != 0);
        EXPECT_TRUE(MarkedFaces(*other).empty());
    }
    // Nothing is recorded by a pick.
    EXPECT_EQ(Steps(), 0u);
}

TEST_F(BrushSelectionTest, SelectAroundPointWorksInTheObjectsOwnCoordinates)
{
    TurnModeOn();
    Vreo::Math::Matrix moved;
    moved.Translate(100, 0, 0);
    object->SetMatrix(moved);
    EXPECT_TRUE(selection->SelectAroundPoint(PointOn(kCode), false));
    EXPECT_EQ(MarkedFaces(*object), (std::vector<uint32_t>{1, 3, 5}));
}

TEST_F(BrushSelectionTest, SelectAroundPointRefusesWithoutModeOrObject)
{
    EXPECT_FALSE(selection->SelectAroundPoint(PointOn(kCode), false));
    EXPECT_TRUE(MarkedFaces(*object).empty());
    EXPECT_TRUE(selection->GetMarkedFaces().empty());

    TurnModeOn();
    EXPECT_FALSE(selection->SelectAroundPoint(PointOn(0x20099), false));
    EXPECT_TRUE(MarkedFaces(*object).empty());

    Selection unowned(nullptr);
    unowned.GetState().selectionMode = true;
    EXPECT_FALSE(unowned.SelectAroundPoint(PointOn(kCode), false));
}

TEST_F(BrushSelectionTest, MarkingRecoloursOnlyWhenSomethingWasMarked)
{
    TurnModeOn();
    for (const bool plainColors : {false, true}) {
        SCOPED_TRACE(plainColors);
        for (uint32_t i = 0; i < object->faceCount; ++i)
            object->faces[i].flags = 0;
        object->SetRegionColoring(plainColors, !plainColors);
        EXPECT_TRUE(selection->SelectAroundPoint(PointOn(kCode), plainColors));
        EXPECT_EQ(object->UsesRegionColors(), !plainColors);
        EXPECT_EQ(other->UsesRegionColors(), !plainColors);
        EXPECT_EQ(object->UsesPlainColors(), plainColors);

        // The same spot again: nothing new, and the colouring is left alone.
        const std::vector<uint32_t> listed = Listed(selection->GetMarkedFaces(), object);
        object->SetRegionColoring(plainColors, !plainColors);
        EXPECT_TRUE(selection->SelectAroundPoint(PointOn(kCode), plainColors));
        EXPECT_EQ(object->UsesRegionColors(), plainColors);
        EXPECT_EQ(Listed(selection->GetMarkedFaces(), object), listed);
        selection->Clear();
    }
}

TEST_F(BrushSelectionTest, FacesNamingAMissingVertexAreSkipped)
{
    TurnModeOn();
    selection->GetState().radius = 1.1f;
    object->faces[1].vertices[0] = 999; // its near corner is gone; face 3 still has one
    object->faces[5].vertices[0] = 999;
    EXPECT_TRUE(selection->SelectAroundPoint(PointOn(kCode), false));
    EXPECT_EQ(MarkedFaces(*object), (std::vector<uint32_t>{3}));
}

TEST_F(BrushSelectionTest, ClearForgetsThePendingListsAndKeepsTheMarks)
{
    TurnModeOn();
    selection->SelectAroundPoint(PointOn(kCode), true);
    observer.calls.clear();
    selection->Clear();
    EXPECT_TRUE(selection->GetMarkedFaces().empty());
    EXPECT_EQ(MarkedFaces(*object), (std::vector<uint32_t>{1, 3, 5}));
    EXPECT_TRUE(object->UsesRegionColors());
    EXPECT_EQ(observer.calls, (DocumentTest::Calls{"GeometryObjectsRepaint", "UpdateComponents"}));
    EXPECT_EQ(Steps(), 0u);
}

TEST_F(BrushSelectionTest, ClearSelectionBrushMakesTheStrokeOneUndoStep)
{
    // Outside the brush mode the document does nothing.
    selection->GetState().selectionMode = true;
    selection->SelectAroundPoint(PointOn(kCode), false);
    document->parameters.interactionMode = 0;
    document->ClearSelectionBrush();
    EXPECT_EQ(Steps(), 0u);
    EXPECT_FALSE(selection->GetMarkedFaces().empty());

    document->parameters.interactionMode = kBrushMode;
    selection->SelectAroundPoint(PointOn(kCode, Point(5, 5, 0)), false);
    const std::vector<uint32_t> stroke{1, 3, 4, 5};
    EXPECT_EQ(MarkedFaces(*object), stroke);
    observer.calls.clear();
    document->ClearSelectionBrush();
    ASSERT_EQ(Steps(), 1u);
    EXPECT_TRUE(selection->GetMarkedFaces().empty());
    EXPECT_EQ(MarkedFaces(*object), stroke);
    EXPECT_EQ(Heard("GeometryObjectsRepaint"), 1);

    // Undo, redo, undo: the command flips exactly its faces each time.
    MarkFaces(*other, {2});
    observer.calls.clear();
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(MarkedFaces(*object).empty());
    EXPECT_EQ(MarkedFaces(*other), (std::vector<uint32_t>{2}));
    EXPECT_EQ(observer.calls, (DocumentTest::Calls{"UpdateComponents", "GeometryObjectsRepaint"}));
    EXPECT_TRUE(object->UsesRegionColors());
    HistoryManager::Instance().Redo();
    EXPECT_EQ(MarkedFaces(*object), stroke);
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(MarkedFaces(*object).empty());
    EXPECT_EQ(MarkedFaces(*other), (std::vector<uint32_t>{2}));
    // The pending lists are not touched by undo and redo.
    EXPECT_TRUE(selection->GetMarkedFaces().empty());

    // Clearing with nothing pending records nothing.
    HistoryManager::Instance().Redo();
    document->ClearSelectionBrush();
    EXPECT_EQ(Steps(), 1u);
}

TEST_F(BrushSelectionTest, EnterAndLeaveTheSelectionModeWithUndo)
{
    observer.calls.clear();
    selection->EnterSelectionMode();
    EXPECT_EQ(Steps(), 1u);
    EXPECT_TRUE(selection->IsSelectionMode());
    EXPECT_EQ(document->parameters.interactionMode, kBrushMode);
    EXPECT_EQ(observer.calls, (DocumentTest::Calls{"GeometryObjectsRepaint", "UpdateComponents"}));

    selection->SelectAroundPoint(PointOn(kCode), false);
    document->ClearSelectionBrush();
    selection->SelectAroundPoint(PointOn(kCode, Point(5, 5, 0)), false); // pending at the leave
    const std::vector<uint32_t> marked{1, 3, 4, 5};
    ASSERT_EQ(MarkedFaces(*object), marked);
    MarkFaces(*other, {0, 7});
    const std::size_t before = Steps();

    selection->LeaveSelectionMode();
    EXPECT_FALSE(selection->IsSelectionMode());
    EXPECT_EQ(document->parameters.interactionMode, 0);
    EXPECT_TRUE(MarkedFaces(*object).empty());
    EXPECT_TRUE(MarkedFaces(*other).empty());
    EXPECT_TRUE(selection->GetMarkedFaces().empty());
    EXPECT_TRUE(selection->GetUnmarkedFaces().empty());
    // The pending stroke is a step of its own, then the leave.
    EXPECT_EQ(Steps(), before + 2);

    // One undo brings every mark and the mode back.
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(selection->IsSelectionMode());
    EXPECT_EQ(document->parameters.interactionMode, kBrushMode);
    EXPECT_EQ(MarkedFaces(*object), marked);
    EXPECT_EQ(MarkedFaces(*other), (std::vector<uint32_t>{0, 7}));
    // The next one takes the stroke back.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(MarkedFaces(*object), (std::vector<uint32_t>{1, 3, 5}));
    EXPECT_TRUE(selection->IsSelectionMode());

    HistoryManager::Instance().Redo();
    HistoryManager::Instance().Redo();
    EXPECT_FALSE(selection->IsSelectionMode());
    EXPECT_EQ(document->parameters.interactionMode, 0);
    EXPECT_TRUE(MarkedFaces(*object).empty());

    // Back to before entering: mode and interaction mode off.
    while (Steps() > 0)
        HistoryManager::Instance().Undo();
    EXPECT_FALSE(selection->IsSelectionMode());
    EXPECT_EQ(document->parameters.interactionMode, 0);
    EXPECT_EQ(MarkedFaces(*other), (std::vector<uint32_t>{0, 7}));
    EXPECT_TRUE(MarkedFaces(*object).empty());
}

TEST_F(BrushSelectionTest, ARunOfRadiusChangesIsOneUndoStep)
{
    selection->SetRadius(2.0f);
    const int32_t serial = selection->GetLastSerial();
    EXPECT_EQ(serial, HistoryManager::Instance().GetLastCommandSerial());
    selection->SetRadius(3.0f);
    selection->SetRadius(4.0f);
    EXPECT_EQ(Steps(), 1u);
    EXPECT_EQ(selection->GetRadius(), 4.0f);
    EXPECT_EQ(selection->GetLastSerial(), serial);

    // An equal radius is no change at all.
    selection->SetRadius(4.0f);
    EXPECT_EQ(Steps(), 1u);

    HistoryManager::Instance().Undo();
    EXPECT_EQ(selection->GetRadius(), 1.5f);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(selection->GetRadius(), 4.0f);

    // Another step ends the run.
    document->SetPickSide(1);
    ASSERT_EQ(Steps(), 2u);
    selection->SetRadius(5.0f);
    selection->SetRadius(6.0f);
    EXPECT_EQ(Steps(), 3u);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(selection->GetRadius(), 4.0f);

    // So does an undo: the next change starts a new step.
    selection->SetRadius(7.0f);
    EXPECT_EQ(Steps(), 3u);
    EXPECT_EQ(RedoSteps(), 0u);
    selection->SetRadius(8.0f);
    EXPECT_EQ(Steps(), 3u);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(selection->GetRadius(), 4.0f);
}

TEST_F(BrushSelectionTest, AStrokeBetweenRadiusChangesIsAStepOfItsOwn)
{
    TurnModeOn();
    selection->SetRadius(1.1f);
    selection->SelectAroundPoint(PointOn(kCode), false);
    EXPECT_EQ(MarkedFaces(*object), (std::vector<uint32_t>{1, 3}));
    selection->SetRadius(3.0f);
    EXPECT_EQ(Steps(), 3u); // radius, stroke, radius

    HistoryManager::Instance().Undo();
    EXPECT_EQ(selection->GetRadius(), 1.1f);
    EXPECT_EQ(MarkedFaces(*object), (std::vector<uint32_t>{1, 3}));
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(MarkedFaces(*object).empty());
    EXPECT_EQ(selection->GetRadius(), 1.1f);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(selection->GetRadius(), 1.5f);
}

TEST_F(BrushSelectionTest, InvertFacesIsOneUndoStep)
{
    MarkFaces(*object, {0, 2});
    MarkFaces(*other, AllFaces(*other));
    observer.calls.clear();
    selection->InvertFaces();
    EXPECT_EQ(Steps(), 1u);
    EXPECT_EQ(MarkedFaces(*object), (std::vector<uint32_t>{1, 3, 4, 5}));
    EXPECT_TRUE(MarkedFaces(*other).empty());
    EXPECT_TRUE(selection->GetMarkedFaces().empty());
    EXPECT_EQ(observer.calls, (DocumentTest::Calls{"GeometryObjectsRepaint", "UpdateComponents"}));

    HistoryManager::Instance().Undo();
    EXPECT_EQ(MarkedFaces(*object), (std::vector<uint32_t>{0, 2}));
    EXPECT_EQ(MarkedFaces(*other), AllFaces(*other));
    HistoryManager::Instance().Redo();
    EXPECT_EQ(MarkedFaces(*object), (std::vector<uint32_t>{1, 3, 4, 5}));
    EXPECT_TRUE(MarkedFaces(*other).empty());
}

TEST_F(BrushSelectionTest, UnmarkAllFacesRecordsIntoTheGivenSet)
{
    MarkFaces(*object, {1, 4});
    auto set = std::make_unique<HistorySet>();
    selection->UnmarkAllFaces(set.get());
    EXPECT_EQ(Steps(), 0u);
    ASSERT_EQ(set->GetCount(), 1u);
    EXPECT_TRUE(MarkedFaces(*object).empty());
    HistoryManager::Instance().AddSet(set.release());
    HistoryManager::Instance().Undo();
    EXPECT_EQ(MarkedFaces(*object), (std::vector<uint32_t>{1, 4}));

    // Without a set it is a step of its own.
    selection->UnmarkAllFaces(nullptr);
    EXPECT_EQ(Steps(), 1u);
    EXPECT_TRUE(MarkedFaces(*object).empty());
}

TEST_F(BrushSelectionTest, TheCommandCapturesTheStateAndFlipsOnlyObjectsStillInTheDocument)
{
    TurnModeOn();
    selection->GetState().radius = 1.1f;
    selection->SelectAroundPoint(PointOn(kCode), false);
    selection->GetState().radius = 1.5f;
    selection->SelectAroundPoint(PointOn(kCode), false);
    HistoryCommandSelection command(nullptr, selection);
    EXPECT_EQ(command.GetSelection(), selection);
    EXPECT_EQ(command.GetCapturedState().radius, 1.5f);
    EXPECT_TRUE(command.GetCapturedState().selectionMode);
    EXPECT_EQ(Listed(command.GetCapturedState().markedFaces, object), (std::vector<uint32_t>{5, 3, 1}));
    EXPECT_FALSE(command.WasExecutedOnce());

    // The radius and mode are exchanged with the live ones.
    selection->GetState().radius = 2.0f;
    selection->GetState().selectionMode = false;
    // An object that left the document keeps its marks.
    document->objects.erase(std::find(document->objects.begin(), document->objects.end(), object));
    command.Swap();
    EXPECT_TRUE(command.WasExecutedOnce());
    EXPECT_EQ(selection->GetRadius(), 1.5f);
    EXPECT_TRUE(selection->IsSelectionMode());
    EXPECT_EQ(command.GetCapturedState().radius, 2.0f);
    EXPECT_EQ(MarkedFaces(*object), (std::vector<uint32_t>{1, 3, 5}));
    document->objects.push_back(object);

    // Back in the list and executed again (a redo): marks again, which they are.
    command.Swap();
    EXPECT_EQ(MarkedFaces(*object), (std::vector<uint32_t>{1, 3, 5}));
    // A third execution is an undo again.
    command.Swap();
    EXPECT_TRUE(MarkedFaces(*object).empty());

    // A face index past the end of a shrunk mesh is skipped.
    ObjectTestSupport::SetTetrahedron(*object); // faces 0 to 3
    command.Swap();
    EXPECT_EQ(MarkedFaces(*object), (std::vector<uint32_t>{1, 3}));

    // A command without a selection changes nothing.
    HistoryCommandSelection empty(nullptr, nullptr);
    empty.Swap();
    EXPECT_FALSE(empty.WasExecutedOnce());
}

TEST_F(BrushSelectionTest, AStrokeLeftPendingAcrossAnUndoIsRecordedLater)
{
    // A recorded stroke, then an unrecorded one, then an undo of the first.
    TurnModeOn();
    selection->SelectAroundPoint(PointOn(kCode, Point(5, 5, 0)), false);
    document->ClearSelectionBrush();
    selection->SelectAroundPoint(PointOn(kCode), false);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(MarkedFaces(*object), (std::vector<uint32_t>{1, 3, 5}));

    // The pending stroke is still known and becomes the next step, alone.
    document->ClearSelectionBrush();
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(MarkedFaces(*object).empty());
    HistoryManager::Instance().Redo();
    EXPECT_EQ(MarkedFaces(*object), (std::vector<uint32_t>{1, 3, 5}));
}
