// The small edits of a mesh object and their undo: the rotation-centre drag,
// the movement reset, the face flip, the surface-point swap and the
// collision-distance removal.
#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"
#include "geometry/geometryobjecttestsupport.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "support/matrices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using ObjectTestSupport::MeshesEqual;
using ObjectTestSupport::MeshSnapshot;
using ObjectTestSupport::ObjectObserverLog;
using ObjectTestSupport::PointsNear;
using ObjectTestSupport::SetCube;
using ObjectTestSupport::StatesEqual;
using Vreo::Geometry::GeometryObject;
using Vreo::Geometry::GeometryObjectState;
using Vreo::History::HistoryManager;
using Vreo::Math::GeometryObjectPoint;
using Vreo::Math::Matrix;
using Vreo::Math::Point;
using Vreo::Math::Vector;
using Document = Vreo::Geometry::Geometry;
using Events = std::vector<std::string>;

namespace {

// The tooth number sits above the low eight bits: 11 << 8 is 0xB00, and 0x10000 + (41 << 8) is
// 0x12900, so a lower tooth carries the 0x10000 bit of the lower jaw model as well.
constexpr int32_t kUpperTooth11 = 11 << 8;
constexpr int32_t kLowerJawModel = 0x10000;
constexpr int32_t kLowerTooth41 = 0x10000 + (41 << 8);

// Model millimetres / 40, seen from above: x and y arrows lie in the picture.
Matrix TopView()
{
    // An axis end at 20 lands at 0.5 in the picture, so a pick at 0.25 stands for model coordinate
    // 10, halfway along.
    Matrix m;
    m.Scale(0.025f, 0.025f, 0.025f);
    return m;
}

// The same from the front: model z runs up the picture.
Matrix FrontView()
{
    // The turn sends model (0, 0, 10) to (0, 0.25, 0), the pick of the z case. Seen from above,
    // the z axis points along the view and shrinks to a single point that no pick could follow.
    Matrix m = TopView();
    m.RotateX(-90.0f);
    return m;
}

using TestSupport::Translation;

// The undo counts in these tests are absolute numbers, but the history is one shared instance.
// Clearing it on both sides of a test keeps steps from leaking into the next count.
class GeometryObjectEditsTest : public testing::Test
{
protected:
    void SetUp() override { DocumentTest::ResetHistory(); }
    void TearDown() override { DocumentTest::ResetHistory(); }

    // Gives the new object a cube and one axis of length 20 along x, y and z. The picks of the
    // drag tests are chosen to fit this length. Callers use the pointer while the document member
    // lives and do not delete it.
    GeometryObject* AddObject(int32_t code)
    {
        GeometryObject* object = DocumentTest::AddObject(document, code);
        SetCube(*object);
        object->axes.sagittal = Point(20, 0, 0);
        object->axes.coronal = Point(0, 20, 0);
        object->axes.axial = Point(0, 0, 20);
        return object;
    }

    Document document{nullptr};
};

// Each case makes two steps with the same d: the first call, with true, picks the arrow and starts
// the drag, the second continues it. Both centres must shift by the same amount, and one undo must
// take back both steps.
TEST_F(GeometryObjectEditsTest, DragRotationCentresAlongEachArrow)
{
    document.parameters.manipulationModes[0] = true;
    const struct
    {
        const char* name;
        Matrix screen;
        Point pick;
        Vector d;
        // One bit for each arrow: 1 for x, 2 for y, 4 for z, and 0 when the pick meets none.
        uint32_t handle;
        float startDistance;
        // Not the total way of the centres: along x and y it is 0 again after the second step
        // although the centres have moved, while along z it adds up to 1 + 1 = 2.
        float stepDistance; // after a second step with the same d
        // For the slanted drag, the x part of (0.5, 3, 4) is 0.5 a step, so two steps give (1, 0,
        // 0).
        Point moved;        // of each centre over both steps
    } cases[] = {
        {"x arrow", TopView(), Point(0.25f, 0, 0), Vector(1, 0, 0), 1, 1.0f, 0.0f, Point(2, 0, 0)},
        {"y arrow", TopView(), Point(0, 0.25f, 0), Vector(0, 1, 0), 2, 1.0f, 0.0f, Point(0, 2, 0)},
        {"z arrow", FrontView(), Point(0, 0.25f, 0), Vector(0, 0, 1), 4, 1.0f, 2.0f, Point(0, 0, 2)},
        // Only the component along the arrow moves the centres.
        {"x arrow, slanted drag", TopView(), Point(0.25f, 0, 0), Vector(0.5f, 3, 4), 1, 0.5f, 0.0f, Point(1, 0, 0)},
        {"no arrow", TopView(), Point(3, 3, 0), Vector(1, 1, 1), 0, 0.0f, 0.0f, Point()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the undo steps of earlier cases would add up and the count of 1 below
        // would hold for the first case alone.
        DocumentTest::ResetHistory();
        GeometryObject* object = AddObject(kUpperTooth11);
        // Two different centres, neither at the origin, tell a common shift from a centre that is
        // overwritten or left behind.
        object->GetState().rotationCentres[0] = Point(1, 1, 1);
        object->GetState().rotationCentres[1] = Point(-2, 0, 4);
        object->drag.dragDistance = 0.0f;
        // A copy, not a reference, because the drag changes the state in place.
        const GeometryObjectState before = object->GetState();

        object->DragRotationCentres(c.screen, c.pick, c.d, true);
        EXPECT_EQ(object->drag.pickedHandle, c.handle);
        // The drag counts as running even when no arrow was hit. That case still makes its undo
        // step, but moves nothing.
        EXPECT_TRUE(object->drag.dragging);
        EXPECT_FLOAT_EQ(object->drag.dragDistance, c.startDistance);
        object->DragRotationCentres(c.screen, c.pick, c.d, false);
        EXPECT_FLOAT_EQ(object->drag.dragDistance, c.stepDistance);
        EXPECT_TRUE(PointsNear(object->GetState().rotationCentres[0], before.rotationCentres[0] + c.moved, 1e-5f));
        EXPECT_TRUE(PointsNear(object->GetState().rotationCentres[1], before.rotationCentres[1] + c.moved, 1e-5f));
        // Dragging the centres must leave the object itself where it is.
        EXPECT_TRUE(object->GetState().movementMatrix == before.movementMatrix);

        // The first step made the one undo step of the drag.
        ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
        // The recorded state is the one before the first step, so a single undo also takes back
        // the second step, which recorded nothing of its own.
        HistoryManager::Instance().Undo();
        EXPECT_TRUE(StatesEqual(object->GetState(), before));
    }
}

TEST_F(GeometryObjectEditsTest, DragRotationCentresInTheMandibleFrame)
{
    document.parameters.manipulationModes[0] = true;
    GeometryObject* model = AddObject(kLowerJawModel);
    Matrix turned;
    turned.RotateZ(90.0f);
    // The matrix of the lower jaw model is the frame B in which the lower teeth are dragged.
    model->SetMatrix(turned);
    GeometryObject* tooth = AddObject(kLowerTooth41);
    // If the tooth did not follow the mandible, its centre would move by (1, 0, 0) and the check
    // below would fail for a reason that is hard to see.
    ASSERT_TRUE(tooth->FollowsMandible());

    // RotateZ(90) takes (x, y) to (-y, x), so its inverse takes (x, y) to (y, -x). The drag (1, 0,
    // 0) therefore arrives in the tooth's own frame as (0, -1, 0).
    tooth->DragRotationCentres(TopView(), Point(0.25f, 0, 0), Vector(1, 0, 0), true);
    ASSERT_EQ(tooth->drag.pickedHandle, 1u);
    // inverse(B) * T(1, 0, 0) * B with B a quarter turn about z.
    EXPECT_TRUE(PointsNear(tooth->GetState().rotationCentres[0], Point(0, -1, 0), 1e-5f));
    // An object of the upper jaw moves in model axes.
    GeometryObject* upper = AddObject(kUpperTooth11);
    // The turned jaw model is still in the document, so a plain (1, 0, 0) shows that its matrix
    // does not reach this object.
    upper->DragRotationCentres(TopView(), Point(0.25f, 0, 0), Vector(1, 0, 0), true);
    EXPECT_TRUE(PointsNear(upper->GetState().rotationCentres[0], Point(1, 0, 0), 1e-6f));
}

TEST_F(GeometryObjectEditsTest, DragRotationCentresNotifies)
{
    GeometryObject object(nullptr, false);
    ObjectObserverLog log;
    object.AddObserver(&log);
    object.DragRotationCentres(TopView(), Point(), Vector(1, 0, 0), true);
    // The events are compared in order. The first step alone sends "components", so a listener
    // cannot count on it for the later steps of a drag.
    EXPECT_EQ(log.events, (Events{"components", "objects", "modified"}));
    log.events.clear();
    object.DragRotationCentres(TopView(), Point(), Vector(1, 0, 0), false);
    EXPECT_EQ(log.events, (Events{"objects", "modified"}));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
}

// With no set given, the reset records its step in the global history. With a set, the step goes
// into that set, the global history stays empty and only "modified" is sent.
TEST_F(GeometryObjectEditsTest, ResetMovementAndItsUndo)
{
    Matrix global = Translation(1, 2, 3);
    global.RotateZ(30.0f);
    document.parameters.globalMatrix = global;
    // Invert works in place, so it needs a copy; the global matrix is already stored in the
    // document parameters.
    Matrix inverse = global;
    ASSERT_TRUE(inverse.Invert());

    GeometryObject detached(nullptr, false);
    GeometryObject* owned = AddObject(kUpperTooth11);
    const struct
    {
        const char* name;
        // Two rows share each object, so the loop has to fill the state anew before each reset.
        GeometryObject& object;
        bool withSet;
        Matrix expected;
        Events events;
    } cases[] = {
        {"no owner", detached, false, Matrix(), {"components", "objects", "modified"}},
        {"no owner, into a set", detached, true, Matrix(), {"modified"}},
        {"owner's global matrix", *owned, false, inverse, {"components", "objects", "modified"}},
        {"owner, into a set", *owned, true, inverse, {"modified"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentTest::ResetHistory();
        GeometryObjectState& state = c.object.GetState();
        state.movementMatrix = Translation(7, 8, 9);
        // The reset clears the centre that centreIndex names. With index 1, centre 1 goes to the
        // origin and centre 0 keeps (1, 2, 3).
        state.centreIndex = 1;
        state.rotationCentres[0] = Point(1, 2, 3);
        state.rotationCentres[1] = Point(4, 5, 6);
        const GeometryObjectState before = state;
        ObjectObserverLog log;
        c.object.AddObserver(&log);

        Vreo::History::HistorySet set;
        c.object.ResetMovement(c.withSet ? &set : nullptr);
        // With an owner, the movement becomes the inverse of the global matrix, so that the
        // product of the two is the identity. Without one it is the identity itself.
        EXPECT_TRUE(ObjectTestSupport::MatricesNear(state.movementMatrix, c.expected, 1e-6));
        EXPECT_TRUE(PointsNear(state.rotationCentres[1], Point(), 0.0f));
        EXPECT_TRUE(PointsNear(state.rotationCentres[0], Point(1, 2, 3), 0.0f));
        // The log holds the object's own events; the document's observer is first in the list.
        EXPECT_EQ(log.events, c.events);
        EXPECT_EQ(set.GetCount(), c.withSet ? 1u : 0u);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), c.withSet ? 0u : 1u);
        if (c.withSet)
            set.Execute();
        else
            HistoryManager::Instance().Undo();
        EXPECT_TRUE(StatesEqual(state, before));
        // The log lives for one pass of the loop, so the object must let go of it here. Clearing
        // also removes the document's observer, which is put back for the owned object.
        c.object.ClearObservers();
        if (&c.object == owned)
            c.object.AddObserver(&document);
    }
}

TEST_F(GeometryObjectEditsTest, FlipFacesIsUndoneAndRedoneExactly)
{
    DocumentTest::RecordingUpdateListener updates;
    GeometryObject* object = AddObject(kUpperTooth11);
    ASSERT_TRUE(object->CreateTextureCooridnates(object->faceCount));
    for (uint32_t f = 0; f < object->faceCount; ++f) {
        // Each value names its face and slot: 34 is slot 4 of face 3. A pair that lands in the
        // wrong place is therefore visible.
        for (int k = 0; k < 6; ++k)
            object->textureCoordinates[f].uv[k] = static_cast<float>(10 * f + k);
    }
    object->CalculateNormals();
    const MeshSnapshot before(*object);
    const float volume = object->GetVolume();

    object->FlipFaces();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
    EXPECT_EQ(updates.kinds, std::vector<int>({5}));
    // A flip exchanges corners 0 and 2 and keeps corner 1. The texture pairs go with their
    // corners, so on face 3 uv[0] changes from 30 to 34 and uv[2] stays 32.
    for (uint32_t f = 0; f < object->faceCount; ++f) {
        const uint32_t* was = before.faces[f].vertices;
        const uint32_t* now = object->faces[f].vertices;
        EXPECT_EQ(now[0], was[2]);
        EXPECT_EQ(now[1], was[1]);
        EXPECT_EQ(now[2], was[0]);
        // The reversed corner order turns the normal round, so the stored normal must change sign
        // with it.
        EXPECT_TRUE(PointsNear(object->faces[f].normal, before.faces[f].normal * -1.0f, 1e-6f));
        const float* uv = object->textureCoordinates[f].uv;
        EXPECT_EQ(uv[0], static_cast<float>(10 * f + 4));
        EXPECT_EQ(uv[1], static_cast<float>(10 * f + 5));
        EXPECT_EQ(uv[2], static_cast<float>(10 * f + 2));
        EXPECT_EQ(uv[4], static_cast<float>(10 * f + 0));
    }
    // The volume keeps its sign, so it cannot be used to tell which way the faces point.
    EXPECT_FLOAT_EQ(object->GetVolume(), volume);
    const MeshSnapshot flipped(*object);

    HistoryManager::Instance().Undo();
    EXPECT_TRUE(MeshesEqual(MeshSnapshot(*object), before));
    for (uint32_t f = 0; f < object->faceCount; ++f)
        EXPECT_EQ(object->textureCoordinates[f].uv[0], static_cast<float>(10 * f));
    HistoryManager::Instance().Redo();
    EXPECT_TRUE(MeshesEqual(MeshSnapshot(*object), flipped));

    // Two flips without history restore the mesh too.
    object->FlipFacesNoHistory();
    // Exchanging the same two corners twice is no change. The mesh was flipped by the redo, so
    // that is the state it returns to.
    object->FlipFacesNoHistory();
    EXPECT_TRUE(MeshesEqual(MeshSnapshot(*object), flipped));
}

TEST_F(GeometryObjectEditsTest, SwapSurfacePointsNeedsTwoPoints)
{
    GeometryObject object(nullptr, false);
    ObjectObserverLog log;
    object.AddObserver(&log);
    // The face index serves as a label that shows where each point has gone.
    const auto pointAt = [](float x, int face) {
        GeometryObjectPoint p;
        p.point = Point(x, 0, 0);
        p.objectType = 7;
        p.faceIndex = face;
        return p;
    };

    // A single point leaves nothing to exchange: no undo step is made and no observer is told.
    object.GetState().surfacePoints = {pointAt(1, 10)};
    object.SwapSurfacePoints();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);
    EXPECT_TRUE(log.events.empty());

    // With three points the first two change places and the third stays: 10, 20, 30 becomes 20,
    // 10, 30.
    object.GetState().surfacePoints = {pointAt(1, 10), pointAt(2, 20), pointAt(3, 30)};
    const GeometryObjectState before = object.GetState();
    object.SwapSurfacePoints();
    const auto& points = object.GetState().surfacePoints;
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0].faceIndex, 20);
    EXPECT_EQ(points[1].faceIndex, 10);
    EXPECT_EQ(points[2].faceIndex, 30);
    EXPECT_EQ(log.events, (Events{"modified", "objects", "components"}));
    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(StatesEqual(object.GetState(), before));
    HistoryManager::Instance().Redo();
    EXPECT_EQ(object.GetState().surfacePoints[0].faceIndex, 20);
}

TEST_F(GeometryObjectEditsTest, RemoveCollisionDistanceErasesOneCode)
{
    GeometryObject object(nullptr, false);
    object.RemoveCollisionDistance(5); // an empty map
    EXPECT_TRUE(object.GetCollisionDistances().empty());
    object.SetCollisionDistance(3, 0.5f, 0.1f);
    object.SetCollisionDistance(5, 1.5f, 0.2f);
    object.SetCollisionDistance(9, 2.5f, 0.3f);
    // Code 4 lies between the stored 3 and 5, so removing the nearest entry instead of an exact
    // match would show here.
    object.RemoveCollisionDistance(4);
    EXPECT_EQ(object.GetCollisionDistances().size(), 3u);
    object.RemoveCollisionDistance(5);
    const auto& distances = object.GetCollisionDistances();
    ASSERT_EQ(distances.size(), 2u);
    EXPECT_EQ(distances.count(5), 0u);
    // The second argument of SetCollisionDistance is stored as first, the third as second.
    EXPECT_EQ(distances.at(3).first, 0.5f);
    EXPECT_EQ(distances.at(9).second, 0.3f);
}

} // namespace

TEST_F(GeometryObjectEditsTest, FlipFacesDropsTheConcavityValues)
{
    GeometryObject* object = AddObject(kUpperTooth11);
    ASSERT_TRUE(object->ShowConcavity());
    // Makes sure there are values to lose; otherwise the null check after the flip would prove
    // nothing.
    ASSERT_NE(object->GetConcavity(), nullptr);
    // The flip reverses the normals, and values worked out for the old orientation would no longer
    // fit the surface.
    object->FlipFaces();
    EXPECT_EQ(object->GetConcavity(), nullptr);
}
