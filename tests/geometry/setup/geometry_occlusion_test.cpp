// The occlusion and collision jobs of the model document: distances and
// colours on facing jaws, far jaws, inline against the worker thread, the
// display switches with their undo, and the collision count and colours.
#include "geometry/geometry.h"

#include "geometry/documentfixtures.h"
#include "geometry/geometryobjecttestsupport.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "opengl/workerthreadprogress.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>

#include <cmath>
#include <vector>

using namespace DocumentTest;
using Vreo::Geometry::GeometryObject;
using Vreo::History::HistoryManager;
using Vreo::Math::Point;
using Document = Vreo::Geometry::Geometry;

namespace {

// An n x n grid of unit squares at height z; its faces look up, or down when
// flipped. Diagonal neighbours of a facing grid are too far off the normals
// to count, so each vertex takes the distance straight across.
void SetPlate(GeometryObject& object, float z, bool down, int n = 4, float x0 = 0.0f)
{
    // Vertices are stored row by row along x, so the point (i, j) has the index i * (n + 1) + j.
    // With the default n of 4 that makes 25 vertices and 32 triangles.
    std::vector<Point> positions;
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j)
            positions.emplace_back(x0 + 1.0f * i, 1.0f * j, z);
    std::vector<std::vector<uint32_t>> corners;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            // The four corners of a square are a, b, b + 1 and a + 1, where b is one step further
            // in x. For n = 4, i = 1 and j = 2 they are 7, 12, 13 and 8.
            const uint32_t a = static_cast<uint32_t>(i * (n + 1) + j);
            const uint32_t b = a + static_cast<uint32_t>(n + 1);
            // The order of the corners decides which way a face looks. From a, the edges (1, 1)
            // and (1, 0) have a cross product with z = -1, so this order looks down; the other
            // branch gives +1.
            if (down) {
                corners.push_back({a, b + 1, b});
                corners.push_back({a, a + 1, b + 1});
            } else {
                corners.push_back({a, b, b + 1});
                corners.push_back({a, b + 1, a + 1});
            }
        }
    }
    ObjectTestSupport::SetMesh(object, positions, corners);
    object.RefreshMesh();
}

// Records the thread of every notification.
class ThreadObserver : public RecordingGeometryObserver
{
public:
    void GeometryRepaint() override { Note(); }
    void GeometryObjectsRepaint() override { Note(); }
    void UpdateComponents() override { Note(); }
    void GeometryModified() override { Note(); }
    // The current thread is the one that makes the call, so a notification sent from the worker
    // would leave a pointer other than the application's thread.
    void Note() { threads.push_back(QThread::currentThread()); }
    std::vector<QThread*> threads;
};

class GeometryOcclusionTest : public ::testing::Test
{
protected:
    void SetUp() override { ResetHistory(); }
    void TearDown() override { ResetHistory(); }

    // Upper plate (code 0x100) facing down 0.5 above a lower plate (0x10100) facing up.
    void AddFacingJaws(Document& document)
    {
        // The upper plate is added first; the tests rely on this and read it as objects[0] and the
        // lower plate as objects[1].
        SetPlate(*AddObject(document, 0x100), 0.5f, true);
        SetPlate(*AddObject(document, 0x10100), 0.0f, false);
    }
};

TEST_F(GeometryOcclusionTest, FacingJawsGetTheirDistanceInlineAndOnTheWorker)
{
    Document inlineDocument(nullptr);
    AddFacingJaws(inlineDocument);
    // No progress is set on this document, so the job runs in the calling thread and gives the
    // reference for the worker's result.
    inlineDocument.UpdateOcclusion();

    Document workerDocument(nullptr);
    AddFacingJaws(workerDocument);
    Vreo::OpenGL::WorkerThreadProgress progress;
    ThreadObserver observer;
    workerDocument.AddObserver(&observer);
    workerDocument.SetProgress(&progress);
    workerDocument.CalculateOcclusion(true, nullptr);
    // The progress and the observer are declared after the document and so are destroyed before
    // it. Both are detached here, so the document keeps no pointer to a dead object.
    workerDocument.SetProgress(nullptr);
    workerDocument.RemoveObserver(&observer);
    ASSERT_NE(nullptr, progress.GetWorkerThread());
    EXPECT_EQ(static_cast<int>(2 + 1), progress.GetHighestValue());
    // Without any notification the loop below would check nothing and still pass.
    ASSERT_FALSE(observer.threads.empty());
    for (QThread* thread : observer.threads)
        EXPECT_EQ(QCoreApplication::instance()->thread(), thread);

    for (size_t o = 0; o < 2; ++o) {
        const GeometryObject& a = *inlineDocument.objects[o];
        const GeometryObject& b = *workerDocument.objects[o];
        // This has to stop the test on failure, because the loop uses the vertex count of a to
        // index the vertices of b.
        ASSERT_EQ(a.vertexCount, b.vertexCount);
        for (uint32_t v = 0; v < a.vertexCount; ++v) {
            // Straight across both normals face the other vertex: -0.5.
            EXPECT_NEAR(-0.5f, a.vertices[v].color.a, 1e-5f);
            // The distance is kept in the alpha of the vertex colour. Both runs must do the same
            // arithmetic, so the values are compared exactly, without a tolerance.
            EXPECT_EQ(a.vertices[v].color.a, b.vertices[v].color.a);
            EXPECT_EQ(a.vertices[v].color.r, b.vertices[v].color.r);
            EXPECT_EQ(0.0f, a.vertices[v].color.r) << "blue below -0.2";
            EXPECT_EQ(1.0f, a.vertices[v].color.b);
        }
        int counts[9];
        float areas[9];
        a.GetContactStats(counts, areas);
        // The first entry covers the whole plate: all 25 vertices and an area of 4 x 4 = 16.
        EXPECT_EQ(static_cast<int>(a.vertexCount), counts[0]);
        EXPECT_NEAR(16.0f, areas[0], 1e-4f);
    }
}

TEST_F(GeometryOcclusionTest, FarJawsStayWhiteAndCountTheirReach)
{
    LogCapture log;
    Document document(nullptr);
    SetPlate(*AddObject(document, 0x100), 5.0f, true);
    SetPlate(*AddObject(document, 0x10100), 0.0f, false);
    GeometryObject* secondary = AddObject(document, 0x20005);
    // This plate lies only 0.2 above the lower jaw, far closer than the upper one, yet the lower
    // jaw's vertices must still find no partner.
    SetPlate(*secondary, 0.2f, true);
    // A colour that is neither white nor opaque shows that the run resets objects outside the two
    // jaws too.
    secondary->vertices[0].color = Vreo::Math::Color(0.5f, 0.5f, 0.5f, 0.3f);
    document.UpdateOcclusion();
    for (int o = 0; o < 3; ++o) {
        const GeometryObject& object = *document.objects[o];
        for (uint32_t v = 0; v < object.vertexCount; ++v) {
            EXPECT_EQ(1.0f, object.vertices[v].color.r);
            EXPECT_EQ(1.0f, object.vertices[v].color.b);
            // A jaw vertex without a partner holds 10 as its distance, while the third plate is
            // simply opaque white.
            EXPECT_EQ(o < 2 ? 10.0f : 1.0f, object.vertices[v].color.a);
        }
    }
    // 1.2 for each of the 2 x 25 jaw vertices.
    ASSERT_FALSE(log.Messages().isEmpty());
    // The sum uses 1.2 for a vertex without a partner and not the 10 stored in its alpha: 50 * 1.2
    // = 60.
    EXPECT_TRUE(log.Messages().last().endsWith("distance 60.0000")) << log.Messages().last().toStdString();
}

TEST_F(GeometryOcclusionTest, PartialRunKeepsTheOthersAndOnlyUpperJawMakesNoPair)
{
    Document document(nullptr);
    AddFacingJaws(document);
    document.UpdateOcclusion();
    // Move the lower plate away; recompute only the upper one.
    document.objects[1]->GetState().movementMatrix.Translate(0.0f, 0.0f, -5.0f);
    // The set holds type codes, so this names the upper plate and leaves out the lower one,
    // although that is the one that moved.
    document.occlusionRecomputeSet = {0x100};
    document.PartialUpdateOcclusion();
    EXPECT_EQ(10.0f, document.objects[0]->vertices[0].color.a);
    // The value is from the first run, when the gap was 0.5; the plates are now 5.5 apart.
    EXPECT_NEAR(-0.5f, document.objects[1]->vertices[0].color.a, 1e-5f) << "kept";

    Document upperOnly(nullptr);
    SetPlate(*AddObject(upperOnly, 0x100), 0.5f, true);
    upperOnly.UpdateOcclusion();
    // With no lower jaw to measure against, the vertices get the same 10 as those out of reach.
    EXPECT_EQ(10.0f, upperOnly.objects[0]->vertices[3].color.a);
}

TEST_F(GeometryOcclusionTest, PartialRunGivesTheMovedObjectWhatAFullRunGives)
{
    // Both documents move the upper plate 0.2 closer; one recomputes only it.
    Document partial(nullptr);
    Document full(nullptr);
    for (Document* document : {&partial, &full}) {
        AddFacingJaws(*document);
        document->UpdateOcclusion();
        // The gap shrinks from 0.5 to 0.3 in both documents, but the colours still belong to the
        // old gap until the next run.
        document->objects[0]->GetState().movementMatrix.Translate(0.0f, 0.0f, -0.2f);
    }
    partial.occlusionRecomputeSet = {0x100};
    partial.PartialUpdateOcclusion();
    full.UpdateOcclusion();
    const GeometryObject& moved = *partial.objects[0];
    const GeometryObject& reference = *full.objects[0];
    for (uint32_t v = 0; v < moved.vertexCount; ++v) {
        EXPECT_NEAR(-0.3f, moved.vertices[v].color.a, 1e-5f);
        // The full run serves as the reference, and the comparison is exact: leaving out the other
        // plate must not alter any step for the moved one.
        EXPECT_EQ(reference.vertices[v].color.a, moved.vertices[v].color.a);
        EXPECT_EQ(reference.vertices[v].color.g, moved.vertices[v].color.g);
    }
    const GeometryObject& kept = *partial.objects[1];
    for (uint32_t v = 0; v < kept.vertexCount; ++v) {
        EXPECT_NEAR(-0.5f, kept.vertices[v].color.a, 1e-5f) << "not recomputed";
        EXPECT_EQ(1.0f, kept.vertices[v].color.b) << "coloured from its distance";
    }
}

TEST_F(GeometryOcclusionTest, UndoOfTheDisplayModeLeavesNoStaleColours)
{
    Document document(nullptr);
    AddFacingJaws(document);
    // Two upright teeth crossing each other, to give collisions.
    GeometryObject* first = AddObject(document, 0x1500);
    // The teeth stand at x = 10 and beyond while the plates end at x = 4, which keeps them away
    // from the jaw distances checked below.
    ObjectTestSupport::SetCube(*first, Point(10, 0, 0), 1.0f);
    GeometryObject* second = AddObject(document, 0x1600);
    ObjectTestSupport::SetCube(*second, Point(10.5f, 0.5f, 0.5f), 1.0f);
    for (GeometryObject* tooth : {first, second})
        tooth->RefreshMesh();

    document.CalculateOcclusion(true, nullptr);
    EXPECT_TRUE(document.parameters.occlusionDisplay);
    EXPECT_EQ(1, document.parameters.occlusionMode);
    document.CalculateCollisions(true);
    EXPECT_EQ(2, document.parameters.occlusionMode);
    EXPECT_GT(document.collisionTriangleCount, 0);
    // The collision run has overwritten the distances, so the undo below can't find them in the
    // vertices and has to compute them again.
    EXPECT_EQ(1.0f, document.objects[0]->vertices[0].color.a) << "collisions leave no distances";

    // This takes back only the switch to collisions. The mode returns to 1, and the colours must
    // follow it.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(1, document.parameters.occlusionMode);
    for (int o = 0; o < 2; ++o) {
        EXPECT_NEAR(-0.5f, document.objects[o]->vertices[0].color.a, 1e-5f) << "occlusion recomputed";
        EXPECT_EQ(0.0f, document.objects[o]->vertices[0].color.r);
    }
    // The second undo takes back the first switch, so the display is off and the objects show
    // their region colours again.
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(document.parameters.occlusionDisplay);
    for (const GeometryObject* object : document.objects)
        EXPECT_TRUE(object->UsesRegionColors());

    // Off while off still commits a step.
    const size_t steps = HistoryManager::Instance().GetUndoCount();
    // The display is already off after the two undos, so this call changes no mode; the count is
    // compared with the one just before it.
    document.CalculateCollisions(false);
    EXPECT_EQ(steps + 1, HistoryManager::Instance().GetUndoCount());
}

TEST_F(GeometryOcclusionTest, CollisionsCountPairsAndLeaveNonTeethWhite)
{
    LogCapture log;
    Document document(nullptr);
    GeometryObject* gingiva = AddObject(document, 0x700);
    SetPlate(*gingiva, 0.0f, false);
    for (uint32_t v = 0; v < gingiva->vertexCount; ++v)
        gingiva->vertices[v].color.a = 0.0f; // what an occlusion run may leave
    // Tooth 21 a plate at z 0.5 and tooth 22 a plate standing through it.
    GeometryObject* flat = AddObject(document, 0x1500);
    // With n = 1 the plate is a single unit square of two triangles that share the diagonal from
    // (0, 0) to (1, 1).
    SetPlate(*flat, 0.5f, false, 1);
    GeometryObject* upright = AddObject(document, 0x1600);
    // At z = 0.5 this triangle spans x from 0.35 to 0.65 along y = 0.5. The diagonal passes
    // through (0.5, 0.5), so the cut runs through both halves of the square.
    ObjectTestSupport::SetMesh(*upright, {Point(0.2f, 0.5f, 0), Point(0.8f, 0.5f, 0), Point(0.5f, 0.5f, 1)},
                               {{0, 1, 2}});
    upright->RefreshMesh();
    document.UpdateCollisions();
    // The upright triangle crosses both triangles of the flat square.
    EXPECT_EQ(4, document.collisionTriangleCount);
    // Only three different triangles take part, so 4 is no count of distinct triangles: there are
    // two crossing pairs with two triangles each.
    EXPECT_TRUE(log.Messages().last().endsWith("Collision triangles: 4"));
    for (uint32_t v = 0; v < gingiva->vertexCount; ++v) {
        EXPECT_EQ(1.0f, gingiva->vertices[v].color.g) << "no stale red";
        EXPECT_EQ(1.0f, gingiva->vertices[v].color.a);
    }
    // Green at zero marks a vertex of a colliding triangle, while white keeps it at one.
    EXPECT_EQ(0.0f, upright->vertices[0].color.g);

    // Two teeth of one group are never tested.
    AddGroup(document, 8);
    flat->GetState().groupId = 8;
    upright->GetState().groupId = 8;
    document.UpdateCollisions();
    EXPECT_EQ(0, document.collisionTriangleCount);
    // The second run must also remove the colour the first one left, or the teeth would still look
    // as if they collided.
    EXPECT_EQ(1.0f, upright->vertices[0].color.g);
}

} // namespace
