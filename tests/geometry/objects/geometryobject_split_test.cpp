// The split of a mesh object into the part connected to a picked face and
// the rest, run inline and through progress objects, with group copies.
#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"
#include "geometry/geometryobjecttestsupport.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "meshkernels/meshfixtures.h"
#include "opengl/workerthreadprogress.h"
#include "utils/objectcolor.h"
#include "utils/progress.h"

#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using ObjectTestSupport::SetCube;
using ObjectTestSupport::SetMesh;
using ObjectTestSupport::StatesEqual;
using Vreo::Geometry::GeometryGroup;
using Vreo::Geometry::GeometryObject;
using Vreo::Math::Color;
using Vreo::Math::Point;
using Document = Vreo::Geometry::Geometry;

namespace {

// Owns what a split hands out.
struct SplitOutput
{
    // After a successful split, index 0 holds the part with the picked face and index 1 the rest.
    // The tests below read them by that order.
    std::vector<GeometryObject*> objects;
    std::vector<GeometryGroup*> groups;

    // A failed ASSERT returns from the test at once, so the deletes sit here to run on that path
    // too. The vectors own their pointers: a copy of this struct would delete them a second time.
    ~SplitOutput()
    {
        for (GeometryObject* object : objects)
            delete object;
        for (GeometryGroup* group : groups)
            delete group;
    }
};

// Records every value it is given.
class RecordingProgress : public Vreo::Utils::InlineProgress
{
public:
    void Init(int first, int total) override
    {
        InlineProgress::Init(first, total);
        totals.push_back(total);
    }
    // Nothing is filtered, so a value sent twice appears twice. The closing 5, 5 of a full split
    // relies on this.
    void SetValue(int value) override
    {
        InlineProgress::SetValue(value);
        values.push_back(value);
    }
    std::vector<int> totals;
    // Init does not empty this list. A test that runs a second job on the same recorder clears it
    // by hand.
    std::vector<int> values;
};

// The faces have no vertex in common, which makes them two separate pieces: face 0 on vertices
// 0-2, face 1 on 3-5.
void SetTwoTriangles(GeometryObject& object)
{
    SetMesh(object, {Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0), Point(5, 0, 0), Point(6, 0, 0), Point(5, 1, 0)},
            {{0, 1, 2}, {3, 4, 5}});
}

// A cube at the origin (faces 0-11) and one at x = 3 (faces 12-23).
void SetTwoCubes(GeometryObject& object)
{
    std::vector<Point> p;
    std::vector<std::vector<uint32_t>> corners;
    const std::vector<std::vector<uint32_t>> cube = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                                                     {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
    for (float offset : {0.0f, 3.0f}) {
        // Must be read before the eight pushes: it is 0 for the first cube and 8 for the second,
        // and shifts the corner table onto that cube's vertices.
        const uint32_t first = static_cast<uint32_t>(p.size());
        // The bits of i choose x, y and z, so vertex 5 (binary 101) of the second cube is (4, 0,
        // 1).
        for (int i = 0; i < 8; ++i)
            p.push_back(Point(offset + ((i & 1) ? 1.0f : 0.0f), (i & 2) ? 1.0f : 0.0f, (i & 4) ? 1.0f : 0.0f));
        for (const auto& f : cube)
            corners.push_back({f[0] + first, f[1] + first, f[2] + first});
    }
    SetMesh(object, p, corners);
}

class GeometryObjectSplitTest : public testing::Test
{
protected:
    void SetUp() override { DocumentTest::ResetHistory(); }
    void TearDown() override { DocumentTest::ResetHistory(); }

    Document document{nullptr};
};

TEST_F(GeometryObjectSplitTest, TwoSeparateTrianglesGiveTwoObjects)
{
    const struct
    {
        int32_t start;
        Point firstCorner;  // of the visible, connected part
        Point otherCorner;  // of the hidden rest
    } cases[] = {{0, Point(0, 0, 0), Point(5, 0, 0)}, {1, Point(5, 0, 0), Point(0, 0, 0)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        // Both cases add to the same document, so they use different codes: 0x1200 and 0x1201.
        GeometryObject* source = DocumentTest::AddObject(document, 0x1200 + c.start);
        SetTwoTriangles(*source);
        source->GetState().name = L"Model";
        source->GetState().color = Color(0.1f, 0.2f, 0.3f, 0.6f);
        SplitOutput out;
        // Fatal on failure, because the lines below index both outputs.
        ASSERT_TRUE(source->Split(c.start, out.objects, out.groups));
        ASSERT_EQ(out.objects.size(), 2u);
        EXPECT_TRUE(out.groups.empty());

        GeometryObject& part = *out.objects[0];
        GeometryObject& rest = *out.objects[1];
        for (GeometryObject* object : out.objects) {
            EXPECT_EQ(object->faceCount, 1u);
            EXPECT_EQ(object->vertexCount, 3u);
            // The new objects have no code of their own yet, just a record of the code they came
            // from.
            EXPECT_EQ(object->GetTypeCode(), -1);
            EXPECT_EQ(object->GetSourceTypeCode(), source->GetTypeCode());
            EXPECT_EQ(object->GetGeometry(), &document);
        }
        EXPECT_EQ(part.vertices[0].position, c.firstCorner);
        EXPECT_EQ(rest.vertices[0].position, c.otherCorner);
        EXPECT_TRUE(part.GetVisibleFlag());
        EXPECT_FALSE(rest.GetVisibleFlag());
        // The connected part takes over the whole state, name and colour included. The rest
        // differs in name, colour and visibility.
        EXPECT_TRUE(StatesEqual(part.GetState(), source->GetState()));

        // The rest took the next colour of the cycle and its name: after the
        // 20 further colours of the cycle of 21 the same one comes again.
        std::wstring name;
        for (int i = 0; i < 20; ++i)
            Vreo::Utils::GetNextObjectColor(name);
        Color next(0, 0, 0, 1);
        // This is the 21st draw after the split. It also overwrites name, so the name check below
        // has to come after it.
        next.FromRGB(Vreo::Utils::GetNextObjectColor(name));
        EXPECT_EQ(rest.GetState().color.ToRGB(), next.ToRGB());
        EXPECT_EQ(rest.GetState().color.a, 0.6f);
        EXPECT_EQ(rest.GetName(), name);
        // The source itself is not changed.
        EXPECT_EQ(source->faceCount, 2u);
    }
}

TEST_F(GeometryObjectSplitTest, TwoCubesGiveTwoClosedCubes)
{
    GeometryObject source(nullptr, false);
    SetTwoCubes(source);
    SplitOutput out;
    // Face 17 belongs to the second cube (faces 12-23), so the cube at x = 3 comes out first
    // although it was built last.
    ASSERT_TRUE(source.Split(17, out.objects, out.groups));
    ASSERT_EQ(out.objects.size(), 2u);
    const float minX[] = {3.0f, 0.0f}; // the picked face's cube first
    for (size_t i = 0; i < 2; ++i) {
        const GeometryObject& cube = *out.objects[i];
        // Each output holds just the vertices its own faces use: 8, not the 16 of the source.
        EXPECT_EQ(cube.vertexCount, 8u);
        ASSERT_EQ(cube.faceCount, 12u);
        EXPECT_TRUE(MeshFixtures::IsClosedAndConsistent(cube.faces.get(), cube.faceCount));
        EXPECT_NEAR(cube.GetVolume(), 1.0f, 1e-6f);
        EXPECT_EQ(cube.GetBoundBox().min.x, minX[i]);
    }
}

// Split gives false both when one piece covers all faces and when the start face does not exist.
// In either case the caller's vectors must stay untouched.
TEST_F(GeometryObjectSplitTest, OneConnectedPieceIsNotSplit)
{
    GeometryObject sphere(nullptr, false);
    const MeshFixtures::Mesh ico = MeshFixtures::Icosphere(2);
    std::vector<Point> p;
    std::vector<std::vector<uint32_t>> corners;
    for (const auto& v : ico.vertices)
        p.push_back(v.position);
    for (const auto& f : ico.faces)
        corners.push_back({f.vertices[0], f.vertices[1], f.vertices[2]});
    SetMesh(sphere, p, corners);

    GeometryObject touching(nullptr, false); // two triangles sharing one corner
    // The faces meet in vertex 2 and have no common edge. The expected false shows that one shared
    // vertex is enough to connect them.
    SetMesh(touching, {Point(0, 0, 0), Point(1, 0, 0), Point(1, 1, 0), Point(2, 1, 0), Point(2, 2, 0)},
            {{0, 1, 2}, {2, 3, 4}});

    GeometryObject twoTriangles(nullptr, false);
    SetTwoTriangles(twoTriangles);
    GeometryObject empty(nullptr, false);

    const struct
    {
        const char* name;
        GeometryObject& object;
        int32_t start;
    } cases[] = {
        {"closed sphere", sphere, 33},
        {"triangles sharing a corner", touching, 1},
        {"start face before the faces", twoTriangles, -1},
        {"start face past the faces", twoTriangles, 2},
        {"no faces", empty, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The outputs are left as they were.
        SplitOutput out;
        // One entry in each vector beforehand, so that a failing split that clears, replaces or
        // appends would show.
        out.objects.push_back(new GeometryObject(nullptr, false));
        out.groups.push_back(new GeometryGroup(nullptr));
        const std::vector<GeometryObject*> objectsBefore = out.objects;
        const std::vector<GeometryGroup*> groupsBefore = out.groups;
        EXPECT_FALSE(c.object.Split(c.start, out.objects, out.groups));
        EXPECT_EQ(out.objects, objectsBefore);
        EXPECT_EQ(out.groups, groupsBefore);
    }
    // A stale result does not show: a split that works, then one that does not.
    SplitOutput out;
    EXPECT_TRUE(twoTriangles.Split(0, out.objects, out.groups));
    EXPECT_FALSE(sphere.Split(0, out.objects, out.groups));
    // Both objects are from the first call; the failing second call neither removed them nor added
    // to them.
    EXPECT_EQ(out.objects.size(), 2u);
}

TEST_F(GeometryObjectSplitTest, TheRestJoinsCopiesOfTheGroupChain)
{
    DocumentTest::AddGroup(document, 3);
    DocumentTest::AddGroup(document, 5, 3);
    // Group 8 is outside the chain 5 -> 3 but has the largest id, so the copies are numbered from
    // 9, not from 6.
    DocumentTest::AddGroup(document, 8);
    GeometryObject* source = DocumentTest::AddObject(document, 0x1300, 5);
    SetTwoTriangles(*source);

    SplitOutput out;
    ASSERT_TRUE(source->Split(0, out.objects, out.groups));
    ASSERT_EQ(out.groups.size(), 2u);
    // Innermost first, fresh ids after the largest in use, each in the next.
    EXPECT_EQ(out.groups[0]->GetId(), 9);
    // Group 9 is the copy of 5 and lies in 10, the copy of 3. The nesting is rebuilt among the
    // copies and does not point back to the originals.
    EXPECT_EQ(out.groups[0]->GetGroupId(), 10);
    EXPECT_EQ(out.groups[1]->GetId(), 10);
    EXPECT_FALSE(out.groups[1]->IsInGroup());
    ASSERT_EQ(out.objects.size(), 2u);
    // The connected part stays in the source's group; the rest alone moves to the copied chain.
    EXPECT_EQ(out.objects[0]->GetGroupId(), 5);
    EXPECT_EQ(out.objects[1]->GetGroupId(), 9);
    // The document's own groups are untouched.
    EXPECT_EQ(document.groups.size(), 3u);
    EXPECT_EQ(source->GetGroupId(), 5);
}

TEST_F(GeometryObjectSplitTest, RunsInlineAndThroughBothProgressKinds)
{
    GeometryObject source(nullptr, false);
    SetTwoCubes(source);

    // Inline, as the reference.
    SplitOutput inlineOut;
    ASSERT_TRUE(source.Split(3, inlineOut.objects, inlineOut.groups));

    // Through a progress on this thread: range 0..5, one value per step.
    RecordingProgress progress;
    // From here Split runs as a job of this progress, until another one or null is set.
    source.SetProgress(&progress, L"Splitting object...");
    SplitOutput progressOut;
    ASSERT_TRUE(source.Split(3, progressOut.objects, progressOut.groups));
    EXPECT_EQ(progress.GetJob(), &source);
    EXPECT_EQ(progress.totals, std::vector<int>({5}));
    // The steps report 0 to 5, and the guard that closes the job sends the end value once more,
    // hence the second 5.
    EXPECT_EQ(progress.values, std::vector<int>({0, 1, 2, 3, 4, 5, 5}));
    // A connected piece ends early; the guard still reports the end.
    GeometryObject cube(nullptr, false);
    SetCube(cube);
    cube.SetProgress(&progress, L"Splitting object...");
    // Drops the values of the first split, so that the next comparison sees the cube's run alone.
    progress.values.clear();
    SplitOutput none;
    EXPECT_FALSE(cube.Split(0, none.objects, none.groups));
    // The job stops after step 3 because nothing is left to split off. Step 4 is skipped and the 5
    // comes from the guard.
    EXPECT_EQ(progress.values, std::vector<int>({0, 1, 2, 3, 5}));
    cube.SetProgress(nullptr, L"");

    // On the worker thread of the main window's progress.
    Vreo::OpenGL::WorkerThreadProgress worker;
    source.SetProgress(&worker, L"Splitting object...");
    SplitOutput workerOut;
    ASSERT_TRUE(source.Split(3, workerOut.objects, workerOut.groups));
    ASSERT_NE(worker.GetWorkerThread(), nullptr);
    // A different thread proves that the job did not fall back to running inline.
    EXPECT_NE(worker.GetWorkerThread(), QThread::currentThread());
    EXPECT_EQ(worker.GetHighestValue(), 5);
    // worker is declared after source and so is destroyed first; detaching it leaves no pointer to
    // a dead progress.
    source.SetProgress(nullptr, L"");

    for (const SplitOutput* out : {&progressOut, &workerOut}) {
        ASSERT_EQ(out->objects.size(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            // The runner must not influence the result, so both meshes are compared with those of
            // the inline split.
            EXPECT_TRUE(ObjectTestSupport::MeshesEqual(ObjectTestSupport::MeshSnapshot(*out->objects[i]),
                                                       ObjectTestSupport::MeshSnapshot(*inlineOut.objects[i])));
            EXPECT_EQ(out->objects[i]->GetVisibleFlag(), i == 0);
        }
    }
}

} // namespace
