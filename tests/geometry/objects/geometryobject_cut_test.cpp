// Plane cross sections of mesh objects (two closed halves with the source's
// state and type code, the matrices of the plane, a plane that misses, open
// and inside-out meshes) and the longest border loop of an object.
#include "geometry/objects/geometryobject.h"

#include "geometry/geometryobjecttestsupport.h"
#include "geometry/meshobjectfixtures.h"
#include "geometry/recordingfixtures.h"
#include "meshkernels/meshfixtures.h"
#include "meshkernels/planecutfiller.h"
#include "meshkernels/planecuttestsupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using Vreo::Geometry::GeometryObject;
using Vreo::Geometry::MeshFace;
using Vreo::Geometry::PlaneCutFiller;
using Vreo::Math::Matrix;
using Vreo::Math::Point;
namespace MeshKernels = Vreo::Geometry::MeshKernels;

namespace {

constexpr int32_t kTypeCode = 0x30000; // not a tooth: placed by its movement matrix alone

// Only the beginning of the message: the number of cut points follows it, and the test case
// appends the one it expects.
const char* const kOpenRim = "Error. Not closed and not clipped shape! size=";
const char* const kNoOuter = "Error. External shape for internal shape not found";

// Normals and box are derived from the mesh, so they are renewed after it is filled in. The
// function returns void because the ASSERT macros leave it with a plain return.
void Load(GeometryObject& object, const MeshFixtures::Mesh& mesh)
{
    ASSERT_NO_FATAL_FAILURE(MeshFixtures::FillObject(object, mesh));
    object.CalculateNormals();
    object.ResetBoundBox();
}

// A source object with a name, a colour and the test type code.
std::unique_ptr<GeometryObject> Source(const MeshFixtures::Mesh& mesh)
{
    auto object = std::make_unique<GeometryObject>(nullptr, false);
    Load(*object, mesh);
    object->SetTypeCode(kTypeCode);
    object->GetState().name = L"Lower jaw";
    object->GetState().color = Vreo::Math::Color(0.2f, 0.4f, 0.6f, 1.0f);
    return object;
}

// The three defining points of the plane through p with unit normal n (the
// filler's n is (p3 - p1) x (p2 - p1)).
void SetPlane(PlaneCutFiller& filler, const Point& p, Point n)
{
    n.Normalize();
    // The helper must not be nearly parallel to n, or the cross product would be close to zero and
    // could not be normalised. When n lies mostly along x, the y axis is used instead.
    const Point helper = std::fabs(n.x) < 0.9f ? Point(1, 0, 0) : Point(0, 1, 0);
    Point u = n.Cross(helper);
    u.Normalize();
    const Point w = n.Cross(u); // n = u x w
    // Traced for n = (0, 0, 1): the helper is (1, 0, 0), u becomes (0, 1, 0) and w (-1, 0, 0), and
    // u x w gives (0, 0, 1) again. Exchanging the last two arguments would flip the normal and
    // with it the order of the halves.
    filler.SetPlane(p, p + w, p + u);
}

// Owns the halves a cut appends.
struct Halves
{
    std::vector<GeometryObject*> objects;
    // CreateCrossSection appends plain pointers that the caller has to delete. Doing it in the
    // destructor also covers tests that leave early through a failed ASSERT.
    ~Halves()
    {
        for (GeometryObject* o : objects)
            delete o;
    }
    // The half on the side the plane's normal points to comes first, the other one second; at()
    // throws if the cut appended fewer.
    GeometryObject& positive() const { return *objects.at(0); }
    GeometryObject& negative() const { return *objects.at(1); }
};

::testing::AssertionResult HalfIsClosed(const GeometryObject& half)
{
    // Checked first, since a mesh without faces has no open edge that could give it away.
    if (half.faceCount == 0)
        return ::testing::AssertionFailure() << "no faces";
    auto closed = PlaneCutTest::IsClosed(half.faces.get(), half.faceCount);
    if (!closed)
        return closed;
    // Closedness alone does not show the direction of the faces, as a mesh turned inside out is
    // closed too. The sign of the volume tells them apart: it is positive when the faces are wound
    // outwards.
    if (PlaneCutTest::SignedVolume(half.vertices.get(), half.faces.get(), half.faceCount) <= 0.0)
        return ::testing::AssertionFailure() << "wound inwards";
    return ::testing::AssertionSuccess();
}

class CrossSectionTest : public ::testing::Test
{
protected:
    void SetUp() override { DocumentTest::ResetHistory(); }
    void TearDown() override { DocumentTest::ResetHistory(); }
};

} // namespace

TEST_F(CrossSectionTest, ClosedMeshesGiveTwoClosedHalvesOfTheWholeVolume)
{
    struct Case
    {
        const char* name;
        MeshFixtures::Mesh mesh;
        Point point;
        Point normal;
    };
    // The big meshes first: the working arrays of one cut must not leak into the next.
    const Case cases[] = {
        {"torus across its ring (caps with holes)", MeshFixtures::TorusGrid(48, 24), Point(0, 0, 1.1f), Point(0, 0, 1)},
        {"torus along its axis (two caps each)", MeshFixtures::TorusGrid(48, 24), Point(0.3f, 0, 0), Point(1, 0, 0)},
        {"icosphere", MeshFixtures::Icosphere(3, 2.0f), Point(0, 0, 0.31f), Point(0, 0, 1)},
        {"icosphere, slanted plane", MeshFixtures::Icosphere(3, 2.0f), Point(0.2f, -0.1f, 0.3f), Point(1, 2, 3)},
        {"cube", MeshFixtures::Cube(), Point(0, 0, 0.5f), Point(0, 0, 1)},
        {"cube, plane facing down", MeshFixtures::Cube(), Point(0, 0, 0.3f), Point(0, 0, -1)},
        {"cube, slanted plane", MeshFixtures::Cube(), Point(0.5f, 0.5f, 0.5f), Point(0.3f, -1, 0.7f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentTest::LogCapture log;
        auto source = Source(c.mesh);
        const ObjectTestSupport::MeshSnapshot before(*source);
        PlaneCutFiller filler;
        SetPlane(filler, c.point, c.normal);
        Halves halves;
        // A placeholder in front of the results: had the call cleared the vector or written from
        // index 0, the count after the erase would not be 2.
        halves.objects.push_back(nullptr); // the halves are appended
        ASSERT_TRUE(source->CreateCrossSection(Matrix(), Matrix(), &filler, halves.objects));
        halves.objects.erase(halves.objects.begin());
        ASSERT_EQ(halves.objects.size(), 2u);
        // The filler reports outlines it cannot close through the log while the cut still returns
        // true, so the return value does not prove that the caps were made.
        EXPECT_EQ(log.Count("Error."), 0);

        for (GeometryObject* half : halves.objects) {
            EXPECT_TRUE(HalfIsClosed(*half));
            EXPECT_EQ(half->GetTypeCode(), kTypeCode);
            EXPECT_TRUE(ObjectTestSupport::StatesEqual(half->GetState(), source->GetState()));
            EXPECT_FALSE(half->IsReferenceCopy());
        }
        const Vreo::Math::Plane& plane = filler.GetPlane();
        // New vertices lie on the plane up to rounding, hence the small tolerance on either side
        // of zero.
        for (uint32_t i = 0; i < halves.positive().vertexCount; ++i)
            EXPECT_GE(plane.GetSignedDistance(halves.positive().vertices[i].position), -1e-5);
        for (uint32_t i = 0; i < halves.negative().vertexCount; ++i)
            EXPECT_LE(plane.GetSignedDistance(halves.negative().vertices[i].position), 1e-5);
        const float whole = source->GetVolume();
        // The allowance grows with the volume, so the same factor suits the cube and the larger
        // meshes.
        EXPECT_NEAR(halves.positive().GetVolume() + halves.negative().GetVolume(), whole, 2e-5f * whole);
        EXPECT_GT(halves.positive().GetVolume(), 0.0f);
        EXPECT_GT(halves.negative().GetVolume(), 0.0f);
        EXPECT_TRUE(ObjectTestSupport::MeshesEqual(ObjectTestSupport::MeshSnapshot(*source), before))
            << "the source is not changed";
    }
}

TEST_F(CrossSectionTest, CapsGetFaceNormalsAndTheHalvesTheirBoxes)
{
    auto source = Source(MeshFixtures::Cube());
    PlaneCutFiller filler;
    SetPlane(filler, Point(0, 0, 0.25f), Point(0, 0, 1));
    Halves halves;
    ASSERT_TRUE(source->CreateCrossSection(Matrix(), Matrix(), &filler, halves.objects));
    ASSERT_EQ(halves.objects.size(), 2u);
    // The cube reaches from 0 to 1 on each axis, so a cut at z = 0.25 leaves 0.75 above it and
    // 0.25 below.
    EXPECT_NEAR(halves.positive().GetVolume(), 0.75f, 1e-5f);
    EXPECT_NEAR(halves.negative().GetVolume(), 0.25f, 1e-5f);
    EXPECT_NEAR(halves.positive().GetBoundBox().min.z, 0.25f, 1e-6f);
    EXPECT_NEAR(halves.negative().GetBoundBox().max.z, 0.25f, 1e-6f);
    // Every face on the cut plane of a half faces out of it.
    for (const GeometryObject* half : halves.objects) {
        // The upper half has its cap at the bottom, so outwards is down, -1; for the lower half it
        // is up, +1.
        const float outwards = half == halves.objects[0] ? -1.0f : 1.0f;
        int capFaces = 0;
        for (uint32_t f = 0; f < half->faceCount; ++f) {
            const MeshFace& face = half->faces[f];
            // A face belongs to the cap when its three corners lie at z = 0.25. The pieces of the
            // side walls touch the plane too, but with two corners at most.
            bool onPlane = true;
            for (const uint32_t v : face.vertices)
                onPlane = onPlane && std::fabs(half->vertices[v].position.z - 0.25f) < 1e-6f;
            if (!onPlane)
                continue;
            ++capFaces;
            EXPECT_NEAR(face.normal.z, outwards, 1e-5f);
        }
        // The cap is a square, which takes at least two triangles.
        EXPECT_GE(capFaces, 2);
    }
}

TEST_F(CrossSectionTest, PlaneIsGivenInTheSpaceOfBothMatricesAndTheTransform)
{
    // The object moved up by 10, first by 5 more, second scaled by 2 in z:
    // the plane z = 2 * (15 + 0.25) meets the cube a quarter up.
    auto source = Source(MeshFixtures::Cube());
    // The matrices apply in the order transform, first, second: a cube point z ends up at 2 * (z +
    // 10 + 5), and 30.5 leads back to z = 0.25. With first and second exchanged it would be 2 * (z
    // + 10) + 5, which gives z = 2.75 and misses the cube, so a wrong order cannot pass.
    source->GetState().movementMatrix.Translate(0, 0, 10);
    // The numbers below hold if the object's transform is its movement matrix and nothing else,
    // which depends on the type code.
    ASSERT_TRUE(ObjectTestSupport::SameMatrix(source->GetTransform(), source->GetState().movementMatrix));
    Matrix first;
    first.Translate(0, 0, 5);
    Matrix second;
    second.Scale(1, 1, 2);
    PlaneCutFiller filler;
    SetPlane(filler, Point(0, 0, 30.5f), Point(0, 0, 1));
    Halves halves;
    ASSERT_TRUE(source->CreateCrossSection(first, second, &filler, halves.objects));
    ASSERT_EQ(halves.objects.size(), 2u);
    EXPECT_NEAR(halves.negative().GetVolume(), 0.25f, 1e-4f);
    const Vreo::Math::Box box = halves.positive().GetBoundBox();
    EXPECT_NEAR(box.min.z, 0.25f, 1e-5f) << "the halves are in the source's own coordinates";
    EXPECT_NEAR(box.max.z, 1.0f, 1e-5f);
    EXPECT_TRUE(HalfIsClosed(halves.positive()));
    EXPECT_TRUE(HalfIsClosed(halves.negative()));
}

TEST_F(CrossSectionTest, PlaneThatMissesGivesTheWholeMeshAndAnEmptyHalf)
{
    MeshFixtures::Mesh cube = MeshFixtures::Cube();
    // Makes nine vertices of which the faces use eight. The half that takes the mesh must drop the
    // spare one, even though nothing was cut.
    cube.AddVertex(Point(7, 7, 7)); // used by no face
    struct Case
    {
        const char* name;
        float h;
        int whole; // index of the half that takes the mesh
    };
    // The normal points up. With the plane at -1 the cube lies on the positive side, index 0; with
    // the plane at 3 it lies on the negative side, index 1.
    const Case cases[] = {{"plane below", -1.0f, 0}, {"plane above", 3.0f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto source = Source(cube);
        PlaneCutFiller filler;
        SetPlane(filler, Point(0, 0, c.h), Point(0, 0, 1));
        Halves halves;
        ASSERT_TRUE(source->CreateCrossSection(Matrix(), Matrix(), &filler, halves.objects));
        ASSERT_EQ(halves.objects.size(), 2u);
        const GeometryObject& full = *halves.objects[static_cast<size_t>(c.whole)];
        const GeometryObject& empty = *halves.objects[static_cast<size_t>(1 - c.whole)];
        EXPECT_EQ(full.faceCount, 12u);
        EXPECT_EQ(full.vertexCount, 8u) << "renumbered to the used vertices";
        EXPECT_TRUE(HalfIsClosed(full));
        EXPECT_NEAR(full.GetVolume(), 1.0f, 1e-6f);
        EXPECT_EQ(empty.faceCount, 0u);
        EXPECT_EQ(empty.vertexCount, 0u);
        for (const GeometryObject* half : halves.objects) {
            EXPECT_EQ(half->GetTypeCode(), kTypeCode);
            EXPECT_TRUE(ObjectTestSupport::StatesEqual(half->GetState(), source->GetState()));
        }
    }
}

TEST_F(CrossSectionTest, HalvesOfAReferenceCopyReferToIt)
{
    GeometryObject tooth(nullptr, false);
    auto copy = Source(MeshFixtures::Cube());
    // Turns the cube into a reference copy of the tooth. Its halves must name the copy as their
    // reference, not the tooth behind it.
    copy->SetReferenceObject(kTypeCode, &tooth);
    PlaneCutFiller filler;
    SetPlane(filler, Point(0, 0, 0.5f), Point(0, 0, 1));
    // Declared after the copy, so the halves are deleted while the object they refer to still
    // exists.
    Halves halves;
    ASSERT_TRUE(copy->CreateCrossSection(Matrix(), Matrix(), &filler, halves.objects));
    ASSERT_EQ(halves.objects.size(), 2u);
    for (const GeometryObject* half : halves.objects) {
        EXPECT_TRUE(half->IsReferenceCopy());
        EXPECT_EQ(half->GetReferenceObject(), copy.get());
        EXPECT_EQ(half->GetTypeCode(), kTypeCode);
    }
}

TEST_F(CrossSectionTest, FillerMessagesOfOpenAndUnmatchedOutlines)
{
    MeshFixtures::Mesh openBox = MeshFixtures::Cube();
    // Two triangles make up one side. The closed cube is cut in 8 points at half height, on four
    // upright edges and four side diagonals; without this side its diagonal is gone and 7 remain.
    openBox.faces.erase(openBox.faces.begin() + 6, openBox.faces.begin() + 8); // the side x = 1
    MeshFixtures::Mesh insideOut = MeshFixtures::Cube();
    // Exchanging two corners reverses the winding of a face; the mesh stays closed but faces
    // inwards.
    for (MeshFace& f : insideOut.faces)
        std::swap(f.vertices[1], f.vertices[2]);
    struct Case
    {
        const char* name;
        MeshFixtures::Mesh mesh;
        QString message;
    };
    const Case cases[] = {
        // The section is a U through 7 cut points: an open rim.
        {"open box", openBox, QString(kOpenRim) + "7"},
        // The section winds the wrong way round: a hole without an outer loop.
        {"inside-out cube", insideOut, kNoOuter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentTest::LogCapture log;
        auto source = Source(c.mesh);
        PlaneCutFiller filler;
        SetPlane(filler, Point(0, 0, 0.5f), Point(0, 0, 1));
        Halves halves;
        // Outlines that cannot be capped are no failure of the cut: it returns true and delivers
        // both halves, just without caps.
        ASSERT_TRUE(source->CreateCrossSection(Matrix(), Matrix(), &filler, halves.objects));
        ASSERT_EQ(halves.objects.size(), 2u);
        EXPECT_EQ(log.Count(c.message), 1);
        // Top and bottom stay whole, every side face gives three pieces, and there is no cap.
        const uint32_t crossing = static_cast<uint32_t>(c.mesh.faces.size()) - 4;
        EXPECT_EQ(halves.positive().faceCount + halves.negative().faceCount, 4u + 3 * crossing);
    }
}

TEST_F(CrossSectionTest, NullFillerAppendsNothing)
{
    DocumentTest::LogCapture log;
    auto source = Source(MeshFixtures::Cube());
    std::vector<GeometryObject*> output;
    // A missing filler is refused with false and a log entry, and the output vector keeps its
    // content.
    EXPECT_FALSE(source->CreateCrossSection(Matrix(), Matrix(), nullptr, output));
    EXPECT_TRUE(output.empty());
    EXPECT_EQ(log.Count("GeometryObject::CreateCrossSection no filler"), 1);
}

TEST_F(CrossSectionTest, EdgePlanePointOfTheObjectChecksItsVertices)
{
    DocumentTest::LogCapture log;
    Vreo::Math::Plane plane;
    plane.Set(Point(0, 0, 0), Point(0, 0, 1));
    std::vector<Vreo::Geometry::MeshVertexEntry> v;
    v.emplace_back(Point(0, 0, -1));
    v.emplace_back(Point(0, 2, 1));
    MeshKernels::EdgePointCache cache;
    // The edge runs from (0, 0, -1) to (0, 2, 1) and meets z = 0 halfway, at (0, 1, 0). That point
    // is appended as index 2. Asking again with the ends exchanged finds it in the cache; a second
    // vertex there would leave neighbouring faces unconnected along the cut.
    EXPECT_EQ(GeometryObject::GetEdgePlanePoint(cache, plane, v, 0, 1), 2);
    EXPECT_EQ(GeometryObject::GetEdgePlanePoint(cache, plane, v, 1, 0), 2);
    EXPECT_NEAR(v[2].vertex.position.y, 1.0f, 1e-6f);
    // Index 9 lies beyond the array, so the call answers -1, logs once and appends nothing.
    EXPECT_EQ(GeometryObject::GetEdgePlanePoint(cache, plane, v, 0, 9), -1);
    EXPECT_EQ(v.size(), 3u);
    EXPECT_EQ(log.Count("GeometryObject::GetEdgePlanePoint vertex outside the array"), 1);
}

TEST_F(CrossSectionTest, LongestBorderLoopOfAnObject)
{
    struct Case
    {
        const char* name;
        std::vector<Point> positions;
        std::vector<std::vector<uint32_t>> faces;
        bool found;
        size_t edges;
    };
    // In the strip the diagonal between 0 and 2 belongs to both triangles, so it is no border and
    // the four outer edges form the loop. In the tetrahedron each edge is shared by two faces,
    // which leaves no border at all.
    const Case cases[] = {
        {"strip of two triangles",
         {Point(0, 0, 0), Point(1, 0, 0), Point(1, 1, 0), Point(0, 1, 0)},
         {{0, 1, 2}, {0, 2, 3}},
         true,
         4},
        {"closed tetrahedron",
         {Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0), Point(0, 0, 1)},
         {{0, 2, 1}, {0, 1, 3}, {0, 3, 2}, {1, 2, 3}},
         false,
         0},
        {"no faces", {}, {}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GeometryObject object(nullptr, false);
        if (!c.positions.empty())
            ObjectTestSupport::SetMesh(object, c.positions, c.faces);
        // Starts with three entries on purpose of the check: old content must be gone after the
        // call, also when no loop is found.
        std::vector<MeshKernels::BorderEdge> loop(3);
        EXPECT_EQ(object.FindLongestBorderLoop(loop), c.found);
        ASSERT_EQ(loop.size(), c.edges);
        // The edges have to be in walking order, each ending where the next begins; the modulo
        // joins the last one to the first. For an empty loop the body does not run.
        for (size_t i = 0; i < loop.size(); ++i)
            EXPECT_EQ(loop[i].to, loop[(i + 1) % loop.size()].from);
    }
}
