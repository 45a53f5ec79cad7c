// GeometryObject::Pick: the ray through the bound-box tree, with exact
// answers on a hand-placed cube and the every-face answer on random rays.
#include "geometry/objects/geometryobject.h"

#include "geometry/geometry.h"
#include "geometry/meshobjectfixtures.h"
#include "meshkernels/meshfixtures.h"
#include "support/logcapture.h"
#include "utils/parallelparts.h"

#include <gtest/gtest.h>


#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>

using MeshFixtures::Mesh;
using Vreo::Geometry::Geometry;
using Vreo::Geometry::GeometryObject;
using Vreo::Math::GeometryObjectPoint;
using Vreo::Math::Matrix;
using Vreo::Math::Point;

namespace {

// Pick copies the type code of the object into the hit, so the tests look for this value in
// objectType.
constexpr int32_t kTypeCode = 0x2A000;

void SetMesh(GeometryObject& object, const Mesh& mesh)
{
    ASSERT_NO_FATAL_FAILURE(MeshFixtures::FillObject(object, mesh));
    // Picks follow a changed mesh through this call, so it comes after the arrays are filled, just
    // as the tests below call it after moving vertices in place.
    object.RefreshMesh();
}

// Looking down the z axis: pixel = 100 + 10 * (x, y); depth 0.5 - 0.1 z, so
// larger z is nearer.
Matrix TopView()
{
    Matrix view;
    // The matrix calls compose so that the last one acts on a point first: the point is scaled,
    // then shifted. The cube's point (1, 0.5, 2) becomes (10, 5, -0.2) and then pixel (110, 105)
    // at depth 0.3.
    view.Translate(100.0f, 100.0f, 0.5f);
    view.Scale(10.0f, 10.0f, -0.1f);
    return view;
}

class GeometryObjectPickingTest : public testing::Test
{
protected:
    void SetUp() override
    {
        object.SetTypeCode(kTypeCode);
        SetMesh(object, MeshFixtures::Cube(2.0f));
    }

    // Declared before the object, so the capture is already running when the object is constructed
    // and outlasts its destruction.
    TestSupport::LogCapture log;
    GeometryObject object{nullptr, false};
};

TEST_F(GeometryObjectPickingTest, PicksTheNearestAcceptedFace)
{
    // The ray at pixel (110, 105) is (1, 0.5) in the cube's coordinates: it
    // crosses the top (z = 2, face 2) at depth 0.3 and the bottom (z = 0,
    // face 0) at depth 0.5.
    struct Case
    {
        std::string name;
        float x, y;
        // The depth to beat, passed in and lowered by a hit. A start of 0.3 equals the depth of
        // the top and gives no hit, so a face has to be strictly nearer than what was picked
        // before.
        float best;
        // An empty filter accepts every face. The point handed to a filter is in view coordinates,
        // with the depth in z: p.z > 0.4 rejects the top at 0.3 and accepts the bottom at 0.5,
        // though in the cube's own coordinates the top has z = 2 and the bottom z = 0.
        GeometryObject::PickFilter filter;
        bool hit;
        Point point;
        int32_t face;
        float depth;
    };
    // The two triangles of the top meet along its diagonal, so (1, 0.5) lies in face 2 and (0.5,
    // 1) in face 3. Pixel x = 95 maps to -0.5, outside the cube, which spans 0 to 2.
    const Case cases[] = {
        {"top face", 110.0f, 105.0f, 1.0f, {}, true, {1, 0.5f, 2}, 2, 0.3f},
        {"second top triangle", 105.0f, 110.0f, 1.0f, {}, true, {0.5f, 1, 2}, 3, 0.3f},
        {"top filtered out", 110.0f, 105.0f, 1.0f, [](uint32_t f, const Point&) { return f != 2 && f != 3; }, true,
         {1, 0.5f, 0}, 0, 0.5f},
        {"filter rejects every face", 110.0f, 105.0f, 1.0f, [](uint32_t, const Point&) { return false; }, false, {},
         0, 1.0f},
        {"filter on the hit depth", 110.0f, 105.0f, 1.0f, [](uint32_t, const Point& p) { return p.z > 0.4f; }, true,
         {1, 0.5f, 0}, 0, 0.5f},
        {"something nearer was picked already", 110.0f, 105.0f, 0.2f, {}, false, {}, 0, 0.2f},
        {"only the bottom is nearer than the best", 110.0f, 105.0f, 0.3f, {}, false, {}, 0, 0.3f},
        {"beside the cube", 95.0f, 105.0f, 1.0f, {}, false, {}, 0, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float best = c.best;
        GeometryObjectPoint hit;
        // A marker that no face has as its index: it must survive a miss, which shows that Pick
        // writes to the hit on success alone.
        hit.faceIndex = -5;
        EXPECT_EQ(c.hit, object.Pick(c.x, c.y, TopView(), best, hit, c.filter));
        // For the misses the expected depth is the starting one, so this also checks that a failed
        // pick leaves the best depth alone.
        EXPECT_NEAR(c.depth, best, 1e-6f);
        if (c.hit) {
            EXPECT_NEAR(c.point.x, hit.point.x, 1e-5f);
            EXPECT_NEAR(c.point.y, hit.point.y, 1e-5f);
            EXPECT_NEAR(c.point.z, hit.point.z, 1e-5f);
            EXPECT_EQ(kTypeCode, hit.objectType);
            EXPECT_EQ(c.face, hit.faceIndex);
        } else {
            EXPECT_EQ(-5, hit.faceIndex);
        }
    }
}

TEST_F(GeometryObjectPickingTest, HitIsInObjectCoordinatesUnderTheMovement)
{
    Matrix movement;
    movement.Translate(5, 0, 0);
    // The rotation acts before the shift: object point (1, 0.5, 0) turns to (1, -0.5, 0) and moves
    // to (6, -0.5, 0), which TopView puts at pixel (160, 95).
    movement.RotateX(180.0f); // upside down: the bottom (face 0) now faces the viewer at z = 0
    object.GetState().movementMatrix = movement;
    ASSERT_EQ(movement, object.GetTransform());
    float best = 1.0f;
    GeometryObjectPoint hit;
    // World (6, -0.5) is object (1, 0.5); the object's z = 0 maps to world z = 0, z = 2 to -2.
    ASSERT_TRUE(object.Pick(160.0f, 95.0f, TopView(), best, hit, {}));
    EXPECT_NEAR(1.0f, hit.point.x, 1e-5f);
    EXPECT_NEAR(0.5f, hit.point.y, 1e-5f);
    EXPECT_NEAR(0.0f, hit.point.z, 1e-5f);
    EXPECT_EQ(0, hit.faceIndex);
    // The former top now lies at z = -2 and so at depth 0.7, behind the bottom at 0.5.
    EXPECT_NEAR(0.5f, best, 1e-6f);
}

TEST_F(GeometryObjectPickingTest, HiddenObjectsCannotBePicked)
{
    float best = 1.0f;
    GeometryObjectPoint hit;
    object.GetState().visible = false;
    EXPECT_FALSE(object.Pick(110.0f, 105.0f, TopView(), best, hit, {}));
    EXPECT_EQ(1.0f, best);

    // Visible flag set, but its jaw is hidden in the document.
    Geometry document(nullptr);
    GeometryObject upper(&document, false);
    upper.SetTypeCode(0x100);
    SetMesh(upper, MeshFixtures::Cube(2.0f));
    // The flag switched below matters just for type codes of the upper jaw; this makes sure that
    // 0x100 is one of them.
    ASSERT_TRUE(Vreo::Geometry::GeometryObjectTypes::IsMaxilla(0x100));
    document.display.showMaxilla = false;
    EXPECT_FALSE(upper.Pick(110.0f, 105.0f, TopView(), best, hit, {}));
    document.display.showMaxilla = true;
    // The same ray hits once the jaw is shown, which proves that the miss above came from the flag
    // and not from the geometry.
    EXPECT_TRUE(upper.Pick(110.0f, 105.0f, TopView(), best, hit, {}));
}

TEST_F(GeometryObjectPickingTest, FirstPickBuildsItsTreeOnceAndAChangedMeshIsPickedAnew)
{
    EXPECT_EQ(nullptr, object.GetPickTree());
    float best = 1.0f;
    GeometryObjectPoint hit;
    ASSERT_TRUE(object.Pick(110.0f, 105.0f, TopView(), best, hit, {}));
    // The address is kept to show that the second pick uses the same tree instead of building
    // another.
    const auto* tree = object.GetPickTree();
    ASSERT_NE(nullptr, tree);
    // The pick needs no cells: the cell tree stays for those that build it.
    EXPECT_TRUE(object.GetBoundBoxTree().cells.empty());
    EXPECT_TRUE(log.Messages().isEmpty());
    // The first pick lowered best to 0.3, and the same face at the same depth would no longer
    // count as nearer.
    best = 1.0f;
    ASSERT_TRUE(object.Pick(110.0f, 105.0f, TopView(), best, hit, {}));
    EXPECT_EQ(tree, object.GetPickTree());

    // Raise the top by 3, 4 and 5: after RefreshMesh (with or without the
    // cells built again) and with new arrays the raised top is hit.
    const float tops[] = {5.0f, 6.0f, 7.0f};
    for (int step = 0; step < 3; ++step) {
        if (step < 2) {
            // Vertices 4 to 7 are the four corners of the top. The picked z must equal the new
            // height, which a tree still holding the old boxes could miss.
            for (uint32_t v = 4; v < 8; ++v)
                object.vertices[v].position.z = tops[step];
            object.RefreshMesh();
            if (step == 1)
                object.CalculateBoundBox();
        } else {
            Mesh raised = MeshFixtures::Cube(2.0f);
            for (uint32_t v = 4; v < 8; ++v)
                raised.vertices[v].position.z = tops[step];
            SetMesh(object, raised);
        }
        best = 1.0f;
        ASSERT_TRUE(object.Pick(110.0f, 105.0f, TopView(), best, hit, {})) << step;
        EXPECT_NEAR(tops[step], hit.point.z, 1e-5f) << step;
    }
}

TEST_F(GeometryObjectPickingTest, EmptyObjectIsNeverHit)
{
    GeometryObject empty(nullptr, false);
    float best = 1.0f;
    GeometryObjectPoint hit;
    EXPECT_FALSE(empty.Pick(100.0f, 100.0f, TopView(), best, hit, {}));
    EXPECT_TRUE(log.Messages().isEmpty());
}

TEST_F(GeometryObjectPickingTest, AnswersAsTheEveryFaceRayOnRandomRays)
{
    GeometryObject torus(nullptr, false);
    SetMesh(torus, MeshFixtures::TorusGrid(200, 100, 20.0f, 6.0f, Point(2, -3, 1)));
    Matrix movement;
    movement.Translate(1, 2, 3);
    movement.RotateY(30.0f);
    torus.GetState().movementMatrix = movement;
    // The fixed seed repeats the same views and rays in every run, so a failing view and ray
    // number can be looked up again.
    std::mt19937 random(17);
    std::uniform_real_distribution<float> angle(-180.0f, 180.0f), pixel(0.0f, 800.0f);
    int hits = 0;
    for (int view = 0; view < 10; ++view) {
        Matrix viewMatrix;
        viewMatrix.Translate(400.0f, 400.0f, 0.5f);
        viewMatrix.Scale(12.0f, 12.0f, 0.01f);
        viewMatrix.RotateX(angle(random));
        viewMatrix.RotateZ(angle(random));
        // RayIntersect takes the complete matrix from object to view, while Pick takes the view
        // and applies the object's transform itself. The movement is therefore multiplied in here
        // for the expected answer.
        Matrix toPick = viewMatrix;
        toPick.Multiply(movement);
        for (int ray = 0; ray < 100; ++ray) {
            const float x = pixel(random), y = pixel(random);
            // Far beyond any depth these views produce, so the first face crossed always beats it.
            float best = 1e30f;
            GeometryObjectPoint hit;
            const bool picked = torus.Pick(x, y, viewMatrix, best, hit, {});
            float expectedBest = 1e30f;
            GeometryObjectPoint expected;
            const bool expectedPicked = torus.RayIntersect(x, y, expectedBest, toPick, expected, {});
            ASSERT_EQ(expectedPicked, picked) << view << " " << ray;
            // The bytes are compared, not the values within a tolerance: the tree may skip faces
            // but must reach the very same float as the test of every face. On a miss this
            // compares the untouched starting values.
            ASSERT_EQ(0, std::memcmp(&expectedBest, &best, sizeof best));
            if (picked) {
                EXPECT_EQ(expected.faceIndex, hit.faceIndex);
                EXPECT_EQ(0, std::memcmp(&expected.point, &hit.point, sizeof(Point)));
                ++hits;
            }
        }
    }
    // Two rays that both miss also agree, so enough of the 1000 rays have to hit for the
    // comparison to mean something.
    EXPECT_GT(hits, 100);
}

// The pick answers as the every-face ray on random rays from a few views.
void ExpectEveryFaceAnswers(GeometryObject& object, uint32_t seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> angle(-180.0f, 180.0f), pixel(0.0f, 800.0f);
    int hits = 0;
    for (int view = 0; view < 3; ++view) {
        Matrix viewMatrix;
        viewMatrix.Translate(400.0f, 400.0f, 0.5f);
        viewMatrix.Scale(12.0f, 12.0f, 0.01f);
        viewMatrix.RotateX(angle(random));
        viewMatrix.RotateZ(angle(random));
        for (int ray = 0; ray < 60; ++ray) {
            const float x = pixel(random), y = pixel(random);
            float best = 1e30f;
            GeometryObjectPoint hit;
            const bool picked = object.Pick(x, y, viewMatrix, best, hit, {});
            float expectedBest = 1e30f;
            GeometryObjectPoint expected;
            // The view goes in without a movement multiplied in, so this helper suits objects
            // whose transform is the identity.
            const bool expectedPicked = object.RayIntersect(x, y, expectedBest, viewMatrix, expected, {});
            // A failed ASSERT leaves just this helper. Callers that must stop as well wrap the
            // call in ASSERT_NO_FATAL_FAILURE.
            ASSERT_EQ(expectedPicked, picked) << view << " " << ray;
            ASSERT_EQ(0, std::memcmp(&expectedBest, &best, sizeof best));
            if (picked) {
                EXPECT_EQ(expected.faceIndex, hit.faceIndex);
                EXPECT_EQ(0, std::memcmp(&expected.point, &hit.point, sizeof(Point)));
                ++hits;
            }
        }
    }
    EXPECT_GT(hits, 15);
}

TEST_F(GeometryObjectPickingTest, TreeQueuedOnAWorkerIsWaitedForAndFollowsTheMesh)
{
    const Mesh torus = MeshFixtures::TorusGrid(300, 150, 20.0f, 6.0f, Point(2, -3, 1));
    // Below this face count StartPickTree queues nothing, and the cases would no longer involve a
    // worker.
    ASSERT_GE(torus.FaceCount(), GeometryObject::kPickTreeWorkerFaces);
    // What happens between the queueing and the first pick.
    enum class Change { None, MovedInPlace, MovedInPlaceAndQueuedAgain, NewArrays, MovedAfterTheTreeIsMade };
    struct Case
    {
        std::string name;
        Change change;
    };
    const Case cases[] = {
        {"picked at once", Change::None},
        {"moved in place while the tree is made", Change::MovedInPlace},
        {"moved in place and queued again", Change::MovedInPlaceAndQueuedAgain},
        {"new arrays queued again", Change::NewArrays},
        {"moved in place after the worker made the tree", Change::MovedAfterTheTreeIsMade},
    };
    uint32_t seed = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GeometryObject object(nullptr, false);
        SetMesh(object, torus);
        object.StartPickTree();
        if (c.change == Change::MovedAfterTheTreeIsMade) {
            // GetPickTree stays null until the tree is ready, so the test polls it, with a limit
            // of 20 seconds so that a tree that never comes fails the test instead of hanging it.
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (object.GetPickTree() == nullptr && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            ASSERT_NE(nullptr, object.GetPickTree());
        }
        if (c.change == Change::MovedInPlace || c.change == Change::MovedInPlaceAndQueuedAgain ||
            c.change == Change::MovedAfterTheTreeIsMade) {
            // The arrays keep their addresses and counts here, so those alone cannot reveal that a
            // tree is out of date; RefreshMesh has to make that known. Stretching x and shifting z
            // makes answers from the old positions differ from the every-face ray.
            for (uint32_t v = 0; v < object.vertexCount; ++v) {
                object.vertices[v].position.x *= 1.5f;
                object.vertices[v].position.z += 4.0f;
            }
            object.RefreshMesh();
            if (c.change == Change::MovedInPlaceAndQueuedAgain)
                object.StartPickTree();
        } else if (c.change == Change::NewArrays) {
            SetMesh(object, MeshFixtures::TorusGrid(280, 160, 15.0f, 8.0f, Point(-1, 2, 0)));
            object.StartPickTree();
        }
        // Each case gets its own seed, 3 to 7, and so its own rays. The first pick inside has to
        // cope with a tree that is queued, under way, finished or outdated.
        ASSERT_NO_FATAL_FAILURE(ExpectEveryFaceAnswers(object, seed++));
        const auto* tree = object.GetPickTree();
        ASSERT_NE(nullptr, tree);
        // Right answers are not enough: the tree left behind must also belong to the arrays the
        // object holds now.
        EXPECT_TRUE(tree->IsFor(object.vertices.get(), object.vertexCount, object.faces.get(), object.faceCount));
    }
}

TEST_F(GeometryObjectPickingTest, WorkerMakesTheTreeWithoutAPick)
{
    GeometryObject torus(nullptr, false);
    SetMesh(torus, MeshFixtures::TorusGrid(200, 100, 20.0f, 6.0f, Point(2, -3, 1)));
    torus.StartPickTree();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (torus.GetPickTree() == nullptr && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    const auto* tree = torus.GetPickTree();
    ASSERT_NE(nullptr, tree);
    // The order has one entry for each face, so a count that differs would mean faces lost or
    // doubled in the tree.
    EXPECT_EQ(torus.faceCount, tree->order.size());
    ASSERT_NO_FATAL_FAILURE(ExpectEveryFaceAnswers(torus, 11));
    // The picks used the tree made by the worker; a rebuild in the first pick would likely show as
    // another address.
    EXPECT_EQ(tree, torus.GetPickTree());

    // Small meshes are left to the first pick.
    EXPECT_LT(object.faceCount, GeometryObject::kPickTreeWorkerFaces);
    object.StartPickTree();
    EXPECT_EQ(nullptr, object.GetPickTree());
}

TEST_F(GeometryObjectPickingTest, PickMakesAQueuedTreeTheWorkersHaveNotStarted)
{
    // Every worker of the program's pool is held, so the build stays queued
    // (without workers it is not queued at all).
    struct Hold
    {
        // Guards held and release. The one condition variable serves both directions: workers
        // announce that they are held, and the test announces the release.
        std::mutex mutex;
        std::condition_variable changed;
        bool release = false;
        int held = 0;
    };
    // Shared with the jobs by value, because a worker may still be waking and reading release
    // after the test body has returned.
    const auto hold = std::make_shared<Hold>();
    int workers = 0;
    // Asks for one job fewer than there are usable cores, so 4 cores give 3 jobs. Just the jobs
    // that StartOnPool accepts are counted, as the wait below would never end for one that was
    // refused.
    for (std::size_t w = 0; w + 1 < Vreo::Utils::UsableCores(); ++w) {
        workers += Vreo::Utils::StartOnPool([hold] {
            std::unique_lock<std::mutex> lock(hold->mutex);
            ++hold->held;
            hold->changed.notify_all();
            // The condition is checked again after each wake-up, since the notify of another
            // worker also wakes this one.
            hold->changed.wait(lock, [&] { return hold->release; });
        })
                       ? 1
                       : 0;
    }
    {
        std::unique_lock<std::mutex> lock(hold->mutex);
        // Goes on once every accepted job is running, so no worker is free to take the tree build
        // queued next. With no jobs, 0 == 0 holds at once.
        hold->changed.wait(lock, [&] { return hold->held == workers; });
    }
    GeometryObject torus(nullptr, false);
    SetMesh(torus, MeshFixtures::TorusGrid(200, 100, 20.0f, 6.0f, Point(2, -3, 1)));
    torus.StartPickTree();
    EXPECT_EQ(nullptr, torus.GetPickTree());
    // Called without ASSERT_NO_FATAL_FAILURE on purpose of control flow: leaving the test here
    // would skip the release below and keep the workers waiting.
    ExpectEveryFaceAnswers(torus, 5);
    EXPECT_NE(nullptr, torus.GetPickTree());
    {
        std::lock_guard<std::mutex> lock(hold->mutex);
        // Set under the mutex, so a worker cannot check the old value and then fall asleep past
        // the notify.
        hold->release = true;
    }
    hold->changed.notify_all();
    EXPECT_NE(nullptr, torus.GetPickTree());
}

} // namespace

// Objects of other transforms picked between the picks of one, under the
// same view and under others, a transform changed between two picks, and an
// object picked from inside another's filter: each pick answers as the
// every-face ray under its own object's matrix.
TEST_F(GeometryObjectPickingTest, AnswersAsTheEveryFaceRayWhateverWasPickedBefore)
{
    GeometryObject upper(nullptr, false);
    GeometryObject lower(nullptr, false);
    SetMesh(upper, MeshFixtures::TorusGrid(120, 60, 20.0f, 6.0f, Point(0, 0, 7)));
    SetMesh(lower, MeshFixtures::TorusGrid(120, 60, 20.0f, 6.0f, Point(0, 0, -7)));
    Matrix tilt;
    tilt.Translate(3, -2, 1);
    tilt.RotateX(15.0f);
    // Just the lower torus is moved; the upper one keeps its identity transform, so a matrix
    // carried over from one object to the other gives wrong hits.
    lower.GetState().movementMatrix = tilt;
    std::mt19937 random(23);
    std::uniform_real_distribution<float> angle(-180.0f, 180.0f), pixel(150.0f, 650.0f);
    Matrix views[2];
    for (Matrix& view : views) {
        view.Translate(400.0f, 400.0f, 0.5f);
        view.Scale(12.0f, 12.0f, 0.01f);
        view.RotateX(angle(random));
        view.RotateY(angle(random));
    }
    const auto expectEveryFace = [](GeometryObject& object, float x, float y, const Matrix& view,
                                    const GeometryObject::PickFilter& filter) {
        Matrix toPick = view;
        toPick.Multiply(object.GetTransform());
        float best = 1e30f;
        GeometryObjectPoint hit;
        const bool picked = object.Pick(x, y, view, best, hit, filter);
        float expectedBest = 1e30f;
        GeometryObjectPoint expected;
        // The expected ray uses no filter, which is right as long as the filters passed in accept
        // every face, as both kinds used below do.
        const bool expectedPicked = object.RayIntersect(x, y, expectedBest, toPick, expected, {});
        // EXPECT is needed here: a failing ASSERT returns without a value, which does not compile
        // in a lambda that returns int.
        EXPECT_EQ(expectedPicked, picked);
        if (!picked || !expectedPicked)
            return 0;
        EXPECT_EQ(0, std::memcmp(&expectedBest, &best, sizeof best));
        EXPECT_EQ(expected.faceIndex, hit.faceIndex);
        EXPECT_EQ(0, std::memcmp(&expected.point, &hit.point, sizeof(Point)))
            << hit.point.ToString().toStdString() << " for " << expected.point.ToString().toStdString();
        return 1;
    };
    // Picks the other object, from inside the filter, under the other view.
    const auto pickingFilter = [&](GeometryObject& other, float x, float y, const Matrix& view) {
        // The other object and the view are captured by reference and must outlive the filter; the
        // pixel is copied. The inner pick swaps x and y, so it follows a different ray from the
        // outer pick it interrupts.
        return GeometryObject::PickFilter([&other, x, y, &view](uint32_t, const Point&) {
            float best = 1e30f;
            GeometryObjectPoint ignored;
            other.Pick(y, x, view, best, ignored, {});
            return true;
        });
    };
    int hits = 0;
    for (int ray = 0; ray < 120; ++ray) {
        const float x = pixel(random), y = pixel(random);
        // The views alternate from ray to ray, and the pick inside a filter uses the opposite one:
        // even rays take views[0] outside and views[1] inside.
        const Matrix& view = views[ray % 2];
        const Matrix& otherView = views[1 - ray % 2];
        hits += expectEveryFace(upper, x, y, view, {});
        hits += expectEveryFace(lower, x, y, view, {});
        hits += expectEveryFace(upper, x, y, view, pickingFilter(lower, x, y, otherView));
        if (ray == 60) {
            Matrix moved = tilt;
            moved.RotateZ(40.0f);
            // Changed between two picks of the lower torus at the same pixel and view, so anything
            // remembered from the earlier pick would still place it by the old tilt.
            lower.GetState().movementMatrix = moved;
        }
        hits += expectEveryFace(lower, x, y, view, pickingFilter(upper, x, y, otherView));
        // Stops at the first failing ray and names it, instead of repeating the failure for the
        // rest of the 120.
        if (HasFailure())
            FAIL() << "ray " << ray;
    }
    EXPECT_GT(hits, 100);
}
