// GeometryObject: OptimizeTriangles, the edge checks and concavity, with
// allocation failures injected into the nothrow array allocations that the
// mesh code uses.
#include "geometry/objects/geometryobject.h"

#include "geometry/meshobjectfixtures.h"
#include "history/historymanager.h"
#include "meshkernels/concavity.h"
#include "meshkernels/meshfixtures.h"
#include "meshkernels/meshmeasures.h"
#include "support/logcapture.h"
#include "utils/memoryblockpool.h"
#include "utils/progress.h"
#include "utils/vertexconnections.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {
// Index of the nothrow array allocation that fails (-1: none) and the count so far.
long g_failAt = -1;
// Advances only while a failure index is set, so it holds the allocations made under the current
// FailAllocation and ignores those made outside one.
long g_allocations = 0;
} // namespace

// Replaces the global nothrow new[] for the whole test program. Standard containers allocate
// through the throwing forms, so vectors and strings in the tests never take an injected failure.
// The memory comes from the ordinary new[], so the usual delete[] still releases it.
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    // The short circuit keeps the count still while nothing is armed. The count is compared before
    // it is incremented, so index 0 fails the first allocation, and the failed one is counted too.
    // Later allocations succeed again: one guard gives at most one failure.
    if (g_failAt >= 0 && g_allocations++ == g_failAt)
        return nullptr;
    // The function is noexcept, so a bad_alloc that escaped would end the program. The nothrow
    // contract is to return null instead.
    try {
        return ::operator new[](size);
    } catch (...) {
        return nullptr;
    }
}

namespace {

using MeshFixtures::Mesh;
using Vreo::Geometry::GeometryObject;
using Vreo::Geometry::MeshFace;
using Vreo::Geometry::MeshTextureCoordinates;
using Vreo::Geometry::MeshVertex;
using Vreo::Geometry::VertexConnections;
using Vreo::Math::Point;
namespace Kernels = Vreo::Geometry::MeshKernels;

// Fails the n-th nothrow array allocation while it lives.
struct FailAllocation
{
    // The count is zeroed before the index is set, so n is relative to the start of this guard.
    // The state is global, so two guards must not be alive at once.
    explicit FailAllocation(long n)
    {
        g_allocations = 0;
        g_failAt = n;
    }
    ~FailAllocation() { g_failAt = -1; }
    long Count() const { return g_allocations; }
};

// Keeps Qt's debug stream.
QStringList g_debugLines;
// Qt takes a plain function pointer as handler, which can't carry state, hence the global list.
// Nothing is passed on to the handler that was installed before.
void KeepDebug(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_debugLines << message;
}

// A fatal failure while filling skips RefreshMesh but returns only from this helper; the calling
// test goes on.
void SetMesh(GeometryObject& object, const Mesh& mesh)
{
    ASSERT_NO_FATAL_FAILURE(MeshFixtures::FillObject(object, mesh));
    object.RefreshMesh();
}

// Without that face its three edges 0-1, 0-2 and 1-2 have one face each, while the other edges of
// the cube keep two.
Mesh OpenCube()
{
    Mesh cube = MeshFixtures::Cube();
    cube.faces.erase(cube.faces.begin()); // face (0, 2, 1)
    return cube;
}

// Every field of the arrays, exactly (padding bytes aside).
struct Snapshot
{
    // Copies the values out, so a snapshot stays valid after the object replaces or frees its
    // arrays.
    explicit Snapshot(const GeometryObject& object)
    {
        for (uint32_t v = 0; v < object.vertexCount; ++v) {
            const MeshVertex& r = object.vertices[v];
            for (const Point* p : {&r.position, &r.offset, &r.normal})
                vertexValues.insert(vertexValues.end(), {p->x, p->y, p->z});
            vertexValues.insert(vertexValues.end(), {r.color.r, r.color.g, r.color.b, r.color.a});
        }
        for (uint32_t f = 0; f < object.faceCount; ++f) {
            const MeshFace& r = object.faces[f];
            faceValues.insert(faceValues.end(), {r.vertices[0], r.vertices[1], r.vertices[2], r.flags, r.region});
            normals.insert(normals.end(), {r.normal.x, r.normal.y, r.normal.z});
        }
        for (uint32_t t = 0; t < object.textureCoordinateCount; ++t)
            textureValues.insert(textureValues.end(), object.textureCoordinates[t].uv,
                                 object.textureCoordinates[t].uv + 6);
        vertexCount = object.vertexCount;
        faceCount = object.faceCount;
    }
    // Values are compared with ==, without a tolerance, so even a rounding difference counts as a
    // change. A NaN in either mesh would make the two unequal.
    bool operator==(const Snapshot& o) const
    {
        return vertexCount == o.vertexCount && faceCount == o.faceCount && vertexValues == o.vertexValues
            && faceValues == o.faceValues && normals == o.normals && textureValues == o.textureValues;
    }

    uint32_t vertexCount = 0, faceCount = 0;
    std::vector<float> vertexValues, normals, textureValues;
    std::vector<uint32_t> faceValues;
};

// Records every value it is given.
class RecordingProgress : public Vreo::Utils::InlineProgress
{
public:
    // The value is stored before the base class sees it, so the record holds exactly what the
    // caller passed, whatever the base does with it.
    void SetValue(int value) override
    {
        values.push_back(value);
        InlineProgress::SetValue(value);
    }
    std::vector<int> values;
};

class GeometryObjectDecimation : public ::testing::Test
{
protected:
    // The history is a singleton shared by the whole program. Clearing it before and after keeps
    // entries from passing between tests, even when a test stops at a fatal assertion.
    void SetUp() override { Vreo::History::HistoryManager::Instance().Clear(); }
    void TearDown() override { Vreo::History::HistoryManager::Instance().Clear(); }

    TestSupport::LogCapture log;
};

// ---- OptimizeTriangles ----

TEST_F(GeometryObjectDecimation, SphereStaysClosedWithProgressInRange)
{
    // The volume has to be read before the run, as the mesh is reduced in place.
    GeometryObject object(nullptr, false);
    SetMesh(object, MeshFixtures::Icosphere(4, 10.0f));
    const float volume = object.GetVolume();
    RecordingProgress progress;
    progress.Init(0, GeometryObject::kOptimizeTrianglesMaxSteps);
    ASSERT_TRUE(object.OptimizeTriangles(1.0f, 10.0f, &progress));

    // An icosahedron has 20 faces and each of the 4 subdivisions multiplies them by four: 20 * 4^4
    // = 5120. More than half of them have to go.
    EXPECT_LT(object.faceCount, 5120u / 2);
    EXPECT_TRUE(object.CheckMeshEdges(true));
    EXPECT_TRUE(object.CheckEdgeOrientation(true));
    EXPECT_TRUE(object.GetBadEdges().empty());
    EXPECT_NEAR(volume, object.GetVolume(), 0.05f * volume);
    // Normals and box are those of the new mesh: unit, outward.
    for (uint32_t f = 0; f < object.faceCount; ++f) {
        // The sphere is centred on the origin, so the centre of a face also gives the outward
        // direction there. A positive dot product therefore means the normal points outward.
        const MeshFace& face = object.faces[f];
        const Point centre = (object.vertices[face.vertices[0]].position + object.vertices[face.vertices[1]].position
                              + object.vertices[face.vertices[2]].position)
            / 3.0f;
        EXPECT_NEAR(1.0f, face.normal.Length(), 1e-5f);
        EXPECT_GT(face.normal.Dot(centre), 0.0f);
    }
    // The upper limit allows for rounding at radius 10, the lower one for the surface being drawn
    // in a little by the collapses. A box left empty or at zero would fail the second check.
    EXPECT_LE(object.GetBoundBox().max.x, 10.001f);
    EXPECT_GT(object.GetBoundBox().max.x, 9.0f);

    // One step per pass, after the release and after the edge check; all in range.
    ASSERT_GE(progress.values.size(), 4u);
    EXPECT_LE(progress.values.size(), static_cast<size_t>(GeometryObject::kOptimizeTrianglesMaxSteps));
    // The values must be 1, 2, 3 and so on: no step is skipped, repeated or reported backwards,
    // however many passes the run takes.
    for (size_t i = 0; i < progress.values.size(); ++i)
        EXPECT_EQ(static_cast<int>(i) + 1, progress.values[i]);
    EXPECT_FALSE(log.Messages().join('\n').contains("out of range"));
    EXPECT_TRUE(log.Messages().contains(QString("Faces before 5120 and after %1").arg(object.faceCount)));
}

TEST_F(GeometryObjectDecimation, WithoutProgressAndWithoutMesh)
{
    GeometryObject sphere(nullptr, false);
    SetMesh(sphere, MeshFixtures::Icosphere(3, 10.0f));
    // The progress object is optional; the run has to work with a null pointer.
    EXPECT_TRUE(sphere.OptimizeTriangles(2.0f, 10.0f, nullptr));
    EXPECT_LT(sphere.faceCount, 1280u);
    EXPECT_TRUE(sphere.CheckMeshEdges(false));

    GeometryObject empty(nullptr, false);
    RecordingProgress progress;
    progress.Init(0, GeometryObject::kOptimizeTrianglesMaxSteps);
    EXPECT_TRUE(empty.OptimizeTriangles(1.0f, 10.0f, &progress));
    EXPECT_EQ(0u, empty.vertexCount);
    EXPECT_EQ(0u, empty.faceCount);
    // Even with no mesh four steps are reported. This is the shortest run, and the reason why the
    // sphere test asks for at least 4 values.
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4}), progress.values);
    EXPECT_TRUE(log.Messages().contains("Faces before 0 and after 0"));
}

// An allocation failure at any point leaves the object exactly as it was and
// is reported; the run with no failure then succeeds.
TEST_F(GeometryObjectDecimation, AllocationFailureLeavesTheMeshUnchanged)
{
    GeometryObject object(nullptr, false);
    SetMesh(object, MeshFixtures::Icosphere(3, 10.0f));
    // One record per face gives the run a texture array to rebuild as well, so that its allocation
    // is among those made to fail.
    ASSERT_TRUE(object.CreateTextureCooridnates(object.faceCount));
    ASSERT_TRUE(object.ShowConcavity());
    // The pointer is kept, not the values: after a failure the very same array must still be
    // there, not an equal copy.
    const double* concavity = object.GetConcavity();
    // Taken after ShowConcavity, because that call writes the alpha values and the snapshot
    // includes the vertex colours.
    const Snapshot before(object);

    long failures = 0;
    // Run n fails allocation n. A failed run leaves the mesh as it was, so each run starts from
    // the same input and reaches one allocation further. With 9 allocations, n = 0 to 8 would fail
    // and n = 9 would succeed.
    for (long n = 0;; ++n) {
        SCOPED_TRACE(n);
        log.Clear();
        bool done = false;
        long allocations = 0;
        {
            // The guard lives only in this block, so the checks below, which allocate too, run
            // with injection off.
            FailAllocation failure(n);
            done = object.OptimizeTriangles(2.0f, 10.0f, nullptr);
            allocations = failure.Count();
        }
        if (done) {
            // Reaching index n would make the count at least n + 1. A count of n or less therefore
            // shows that the successful run met no failed allocation and did not just ignore one.
            EXPECT_LE(allocations, n); // no allocation was left to fail
            break;
        }
        ++failures;
        EXPECT_TRUE(Snapshot(object) == before);
        EXPECT_EQ(concavity, object.GetConcavity());
        EXPECT_TRUE(log.Messages().contains("GeometryObject::OptimizeTriangles Memory error"));
        // Ends the loop if the operation never succeeds, which would otherwise run for ever.
        ASSERT_LT(n, 100);
    }
    // Working copies, sets, lists, pool block, result arrays, texture coordinates.
    EXPECT_GE(failures, 9);
    EXPECT_LT(object.faceCount, before.faceCount);
    // The texture array must shrink with the faces, one record each. The old concavity array
    // belongs to the old vertices, so a successful run has to drop it.
    EXPECT_EQ(object.faceCount, object.textureCoordinateCount);
    EXPECT_TRUE(object.CheckMeshEdges(false));
    EXPECT_EQ(nullptr, object.GetConcavity());
}

TEST_F(GeometryObjectDecimation, FaceNamingAMissingVertexIsRefused)
{
    GeometryObject object(nullptr, false);
    SetMesh(object, MeshFixtures::Icosphere(2, 10.0f));
    // The closed mesh has 320 faces and 162 vertices, so 5000 is far out of range. The snapshot is
    // taken after this change, so the comparison expects the bad index to stay in place: the run
    // must refuse the mesh, not repair it.
    object.faces[3].vertices[1] = 5000;
    const Snapshot before(object);
    EXPECT_FALSE(object.OptimizeTriangles(2.0f, 10.0f, nullptr));
    EXPECT_TRUE(Snapshot(object) == before);
    EXPECT_TRUE(log.Messages().contains("GeometryObject::OptimizeTriangles face 3 refers to a missing vertex"));
}

TEST_F(GeometryObjectDecimation, TextureCoordinatesFollowTheirFaces)
{
    GeometryObject object(nullptr, false);
    SetMesh(object, MeshFixtures::Icosphere(3, 10.0f));
    ASSERT_TRUE(object.CreateTextureCooridnates(object.faceCount));
    // Every value of a record is set to the index of its face, so after the run each record tells
    // which original face it came from.
    for (uint32_t f = 0; f < object.faceCount; ++f)
        for (float& value : object.textureCoordinates[f].uv)
            value = static_cast<float>(f);
    ASSERT_TRUE(object.OptimizeTriangles(2.0f, 10.0f, nullptr));
    ASSERT_LT(object.faceCount, 1280u);
    ASSERT_EQ(object.faceCount, object.textureCoordinateCount);
    float previous = -1.0f;
    for (uint32_t f = 0; f < object.faceCount; ++f) {
        const MeshTextureCoordinates& uv = object.textureCoordinates[f];
        // Strictly rising values mean that the order is kept and no record is used twice. Starting
        // at -1 lets original face 0 pass.
        EXPECT_LT(previous, uv.uv[0]); // surviving faces in their order
        previous = uv.uv[0];
        // All six values must agree, or a record would have been put together from different
        // faces.
        for (float value : uv.uv)
            EXPECT_EQ(uv.uv[0], value);
    }
}

TEST_F(GeometryObjectDecimation, VertexWeightsAreMadeForTheNewVertices)
{
    GeometryObject object(nullptr, false);
    SetMesh(object, MeshFixtures::Icosphere(3, 10.0f));
    const GeometryObject::InfluenceCentres centres = {{7, {Point(10, 0, 0), 8.0f}}};
    // Weights are built for the old vertices first, so the run has to cope with existing ones. The
    // second build, with the same centres, must then fit the smaller vertex array and not reuse
    // the old weights.
    object.BuildVertexWeights(centres);
    ASSERT_TRUE(object.OptimizeTriangles(2.0f, 10.0f, nullptr));
    object.BuildVertexWeights(centres);
    // The centre is moved by one unit along z, so the z offset of a vertex equals its weight and
    // can be compared directly.
    object.SetVertexMap({{7, Point(0, 0, 1)}}, nullptr, false);
    for (uint32_t v = 0; v < object.vertexCount; ++v) {
        const float distance = Vreo::Math::Distance(object.vertices[v].position, Point(10, 0, 0));
        // The weight falls linearly from 1 at the centre to 0 at the radius: a distance of 2 gives
        // 1 - 2 / 8 = 0.75, and from 8 on it is 0.
        const float weight = distance < 8.0f ? 1.0f - distance / 8.0f : 0.0f;
        EXPECT_NEAR(weight, object.vertices[v].offset.z, 1e-6f) << v;
    }
}

TEST_F(GeometryObjectDecimation, CanCollapseEdgeUsesTheClearanceOfTheLastRun)
{
    GeometryObject object(nullptr, false);
    SetMesh(object, MeshFixtures::Icosphere(0, 1.0f)); // edges 1.05, far edges about 0.8 away
    // Declared before the lists that point to it, so it is destroyed after them. Each list needs
    // its pool pointer before the face lists are built.
    Vreo::Utils::MemoryBlockPool pool(10000000);
    std::vector<VertexConnections> lists(object.vertexCount);
    for (VertexConnections& list : lists)
        list.pool = &pool;
    ASSERT_TRUE(object.BuildVertexFaceLists(lists.data()));
    // One bit per face, rounded up to whole words: 20 faces give (20 + 31) / 32 = 1 word. All bits
    // are set, so every face counts as live; the bits beyond the last face are set as well.
    const std::vector<uint32_t> live((object.faceCount + 31) / 32, 0xFFFFFFFFu);
    const uint32_t a = object.faces[0].vertices[0];
    const uint32_t b = object.faces[0].vertices[1];
    const Point mid = (object.vertices[a].position + object.vertices[b].position) * 0.5f;
    EXPECT_TRUE(object.CanCollapseEdge(a, b, lists.data(), live.data(), mid)); // clearance 0
    // vertexCount is the first index past the end, the smallest one that has to be refused.
    EXPECT_FALSE(object.CanCollapseEdge(a, object.vertexCount, lists.data(), live.data(), mid));

    // Edge limit 20: clearance 2, so no collapse passes and the mesh stays.
    const Snapshot before(object);
    ASSERT_TRUE(object.OptimizeTriangles(20.0f, 0.0f, nullptr));
    // Fatal on purpose: the lists and the live bits were built for this mesh and may be used below
    // only if the run has not changed it.
    ASSERT_TRUE(Snapshot(object) == before);
    EXPECT_FALSE(object.CanCollapseEdge(a, b, lists.data(), live.data(), mid));
    // A limit of 0 brings the clearance back to 0, so the collapse refused a moment ago is allowed
    // again. The run before decides the answer, not the mesh.
    ASSERT_TRUE(object.OptimizeTriangles(0.0f, 0.0f, nullptr));
    EXPECT_TRUE(object.CanCollapseEdge(a, b, lists.data(), live.data(), mid));
}

// ---- Edge checks ----

TEST_F(GeometryObjectDecimation, CheckMeshEdgesReportsAndAppends)
{
    // The list is global and would otherwise still hold lines from earlier use.
    g_debugLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(KeepDebug);
    GeometryObject closed(nullptr, false);
    SetMesh(closed, MeshFixtures::Cube());
    EXPECT_TRUE(closed.CheckMeshEdges(true));
    EXPECT_TRUE(closed.GetBadEdges().empty());
    // With logging requested, a closed mesh still writes nothing, not even a count of zero.
    EXPECT_TRUE(log.Messages().isEmpty());

    GeometryObject open(nullptr, false);
    open.SetNameNoHistory(L"Lower jaw");
    SetMesh(open, OpenCube());
    EXPECT_FALSE(open.CheckMeshEdges(false));
    // Each of the three border edges is listed in both directions, which gives 3 * 2 = 6 pairs,
    // sorted by the first and then by the second vertex.
    const std::vector<std::pair<uint32_t, uint32_t>> border = {{0, 1}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 1}};
    EXPECT_EQ(border, open.GetBadEdges());
    EXPECT_EQ(QStringList{"Bad edges 6"}, log.Messages());
    // Never cleared: a second check appends the same pairs, and logs each when asked.
    log.Clear();
    EXPECT_FALSE(open.CheckMeshEdges(true));
    EXPECT_EQ(12u, open.GetBadEdges().size());
    EXPECT_TRUE(std::equal(border.begin(), border.end(), open.GetBadEdges().begin() + 6));
    const QStringList messages = log.Messages();
    // Six lines for the single pairs, as requested by the argument, and the total as the last one.
    EXPECT_EQ(7, messages.size());
    EXPECT_TRUE(messages.contains("edge 0 - 1 counter: 1"));
    EXPECT_TRUE(messages.contains("edge 2 - 1 counter: 1"));
    EXPECT_EQ("Bad edges 6", messages.last());
    // Restored before the last comparison, so later messages go to the usual handler. The test
    // uses no fatal assertion of its own after installing its handler, as that would return before
    // this line.
    qInstallMessageHandler(previous);
    // Both lines say 6 although the list holds 12 by then: the count is that of one check, not of
    // the accumulated list.
    EXPECT_EQ((QStringList{"Bad edges in: Lower jaw count: 6", "Bad edges in: Lower jaw count: 6"}), g_debugLines);
}

TEST_F(GeometryObjectDecimation, CheckEdgeOrientationFindsFlippedFaces)
{
    struct Case
    {
        const char* name;
        Mesh mesh;
        bool ok;
        uint32_t count;
    };
    Mesh flipped = MeshFixtures::Cube();
    // Exchanging two corners reverses the winding of the face and leaves its edges as vertex pairs
    // unchanged.
    std::swap(flipped.faces[0].vertices[0], flipped.faces[0].vertices[2]);
    Mesh twoFlipped = flipped;
    std::swap(twoFlipped.faces[1].vertices[0], twoFlipped.faces[1].vertices[2]);
    // A flipped triangle disagrees with its neighbours along its 3 edges. Two flipped neighbours
    // have 3 + 3 edges, but agree with each other on the shared one, which drops out for both: 6 -
    // 2 = 4. A border edge has no second face to disagree with, so the open cube passes.
    const Case cases[] = {
        {"closed", MeshFixtures::Cube(), true, 0},
        {"one face flipped", flipped, false, 3},
        // Faces 0 and 1 share the diagonal 0-2: flipped together it is fine again.
        {"two neighbours flipped", twoFlipped, false, 4},
        {"open, consistent", OpenCube(), true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        GeometryObject object(nullptr, false);
        SetMesh(object, c.mesh);
        // Starts at a value no case expects, so a count that is not written, even for a good mesh,
        // fails the test.
        uint32_t count = 99;
        EXPECT_EQ(c.ok, object.CheckEdgeOrientation(false, &count));
        EXPECT_EQ(c.count, count);
        EXPECT_EQ(c.ok, log.Messages().isEmpty());
        if (!c.ok) {
            EXPECT_EQ(QStringList{QString("Badly oriented edges %1").arg(c.count)}, log.Messages());
        }
        // The pair check does not see orientation.
        EXPECT_EQ(c.name != std::string("open, consistent"), object.CheckMeshEdges(false));
    }
}

// ---- Concavity ----

std::vector<double> KernelConcavity(const GeometryObject& object)
{
    std::vector<double> values(object.vertexCount);
    // A non-fatal check, because the fatal ones return without a value and can't be used in a
    // function that returns one.
    EXPECT_TRUE(Kernels::ComputeConcavity(object.vertices.get(), object.vertexCount, object.faces.get(),
                                          object.faceCount, values.data()));
    return values;
}

::testing::AssertionResult ConcavityMatches(const GeometryObject& object)
{
    const double* values = object.GetConcavity();
    if (values == nullptr)
        return ::testing::AssertionFailure() << "no concavity";
    const std::vector<double> expected = KernelConcavity(object);
    for (uint32_t v = 0; v < object.vertexCount; ++v) {
        // Exact comparison is right here: the same kernel on the same arrays has to give the same
        // bits.
        if (values[v] != expected[v])
            return ::testing::AssertionFailure() << "vertex " << v << ": " << values[v] << " vs " << expected[v];
        // The alpha is the value less 0.5, subtracted in double and then narrowed to float: 0.5
        // gives 0 and 2.0 gives 1.5. The order matters, since the comparison is exact.
        if (object.vertices[v].color.a != static_cast<float>(values[v] - 0.5))
            return ::testing::AssertionFailure() << "alpha of vertex " << v;
    }
    return ::testing::AssertionSuccess();
}

TEST_F(GeometryObjectDecimation, ConcavityIsComputedOnceAndWrittenToAlpha)
{
    GeometryObject object(nullptr, false);
    SetMesh(object, MeshFixtures::TorusGrid(24, 12));
    // Filling the mesh computes nothing; the array exists only after ShowConcavity.
    EXPECT_EQ(nullptr, object.GetConcavity());
    ASSERT_TRUE(object.ShowConcavity());
    EXPECT_TRUE(ConcavityMatches(object));
    // The outer equator is convex, the inner one concave in the tube's direction.
    const double* first = object.GetConcavity();
    for (uint32_t v = 0; v < object.vertexCount; ++v) {
        EXPECT_GE(first[v], 0.0);
        EXPECT_LE(first[v], 6.0);
    }
    // A mark that a second computation would overwrite. With the pointer unchanged as well, the
    // second call is shown to return early.
    object.vertices[0].color.a = 0.25f;
    EXPECT_TRUE(object.ShowConcavity());
    EXPECT_EQ(first, object.GetConcavity());
    EXPECT_EQ(0.25f, object.vertices[0].color.a); // nothing recomputed or rewritten
}

TEST_F(GeometryObjectDecimation, ConcavityNeutralWithNothingToMeasure)
{
    GeometryObject flat(nullptr, false);
    // Two triangles in one plane: the shared diagonal has no bend and the outer edges have only
    // one face, so no edge gives a measure.
    SetMesh(flat, [] {
        Mesh square;
        square.AddVertex(Point(0, 0, 0));
        square.AddVertex(Point(1, 0, 0));
        square.AddVertex(Point(1, 1, 0));
        square.AddVertex(Point(0, 1, 0));
        square.AddFace(0, 1, 2);
        square.AddFace(0, 2, 3);
        return square;
    }());
    ASSERT_TRUE(flat.ShowConcavity());
    for (uint32_t v = 0; v < flat.vertexCount; ++v) {
        EXPECT_EQ(Kernels::kConcavityNeutral, flat.GetConcavity()[v]);
        EXPECT_EQ(0.0f, flat.vertices[v].color.a);
    }
    GeometryObject empty(nullptr, false);
    // No vertices is a success, not an error.
    EXPECT_TRUE(empty.ShowConcavity());
}

// Every change of the mesh drops the array; the next call computes it for the new mesh.
TEST_F(GeometryObjectDecimation, ConcavityIsDroppedWhenTheMeshChanges)
{
    const Mesh tetrahedron = MeshFixtures::Tetrahedron();
    // The load case below captures this buffer by reference, so it has to outlive the table.
    const std::vector<char> buffer = MeshFixtures::StoredBuffer(tetrahedron);
    struct Case
    {
        const char* name;
        // The assertions inside these functions return from the lambda only. The checks after the
        // call still run.
        std::function<void(GeometryObject&)> change;
        bool soup; // three records a face, as an STL import delivers them
    };
    const Case cases[] = {
        {"RefreshMesh", [](GeometryObject& o) { o.RefreshMesh(); }, false},
        {"LoadMeshFromBuffer",
         [&buffer](GeometryObject& o) { ASSERT_TRUE(o.LoadMeshFromBuffer(buffer.data(), buffer.size())); }, false},
        {"ApplyMesh",
         [](GeometryObject& o) {
             o.BuildMesh();
             o.ApplyMesh();
         },
         false},
        {"CopyMeshFrom",
         [&tetrahedron](GeometryObject& o) {
             // The source is destroyed when the lambda ends, so the later computation also shows
             // that the object holds a mesh of its own.
             GeometryObject source(nullptr, false);
             SetMesh(source, tetrahedron);
             ASSERT_TRUE(o.CopyMeshFrom(&source, 0));
         },
         false},
        {"CopyMeshFrom itself mirrored", [](GeometryObject& o) { ASSERT_TRUE(o.CopyMeshFrom(&o, 1)); }, false},
        {"MergeDuplicateVertices", [](GeometryObject& o) { o.MergeDuplicateVertices(); }, true},
        {"ReleaseRenderArrays", [](GeometryObject& o) { o.ReleaseRenderArrays(); }, false},
        {"OptimizeTriangles",
         [](GeometryObject& o) {
             const uint32_t faces = o.faceCount;
             ASSERT_TRUE(o.OptimizeTriangles(3.0f, 10.0f, nullptr));
             // A run that collapses nothing leaves the mesh alone and would prove nothing here, so
             // the face count has to fall.
             ASSERT_LT(o.faceCount, faces);
         },
         false},
        // The vertex array replaced without any of the object's own operations.
        {"CreateVertices", [](GeometryObject& o) { ASSERT_TRUE(o.CreateVertices(o.vertexCount + 1)); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GeometryObject object(nullptr, false);
        const Mesh sphere = MeshFixtures::Icosphere(2, 10.0f);
        // The merge needs duplicates to have something to do: 320 faces as soup have 960 vertex
        // records.
        SetMesh(object, c.soup ? MeshFixtures::StlSoup(sphere) : sphere);
        ASSERT_TRUE(object.ShowConcavity());
        ASSERT_NE(nullptr, object.GetConcavity());
        c.change(object);
        EXPECT_EQ(nullptr, object.GetConcavity());
        // The array must also come back, and match what the kernel gives for the changed mesh, not
        // the values from before.
        ASSERT_TRUE(object.ShowConcavity());
        EXPECT_TRUE(ConcavityMatches(object));
    }
}

TEST_F(GeometryObjectDecimation, FailedMeshChangeKeepsTheConcavity)
{
    GeometryObject object(nullptr, false);
    SetMesh(object, MeshFixtures::Icosphere(1, 1.0f));
    ASSERT_TRUE(object.ShowConcavity());
    const double* values = object.GetConcavity();
    const char truncated[6] = {4, 0, 0, 0, 1, 2};
    // The load has to fail without dropping the array, since the old mesh remains and its values
    // still apply. The same pointer is expected, not a recomputed array.
    EXPECT_FALSE(object.LoadMeshFromBuffer(truncated, sizeof truncated));
    EXPECT_EQ(values, object.GetConcavity());
}

TEST_F(GeometryObjectDecimation, ConcavityAllocationFailure)
{
    GeometryObject object(nullptr, false);
    SetMesh(object, MeshFixtures::Icosphere(2, 10.0f));
    // Taken before the first ShowConcavity, so it holds the original alpha values, and any alpha
    // written by a failed run would show.
    const Snapshot before(object);
    long failures = 0;
    // Same scheme as for OptimizeTriangles: one allocation further with each run, until a run
    // meets no failure.
    for (long n = 0;; ++n) {
        SCOPED_TRACE(n);
        log.Clear();
        bool done = false;
        {
            FailAllocation failure(n);
            done = object.ShowConcavity();
        }
        if (done)
            break;
        ++failures;
        // A failed run must not keep a partly filled array, because the next call would take it
        // for a finished result and return early.
        EXPECT_EQ(nullptr, object.GetConcavity());
        EXPECT_TRUE(Snapshot(object) == before); // no alpha written
        EXPECT_TRUE(log.Messages().contains("GeometryObject::ShowConcavity memory error"));
        ASSERT_LT(n, 100);
    }
    // The array, the list array, the pool block and three working arrays.
    EXPECT_GE(failures, 6);
    // The run that succeeds comes after all the failed ones on the same object, so this also shows
    // that they left nothing behind that spoils the result.
    EXPECT_TRUE(ConcavityMatches(object));
}

} // namespace
