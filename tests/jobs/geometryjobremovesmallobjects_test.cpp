/*
 * Tests the job that copies a mesh object without its small connected parts. Each test builds a
 * mesh from simple solids or single faces, puts it into a GeometryObject and runs the job, whose
 * result is a new object, so the source can be used again with another minimum. Parts are measured
 * by their number of faces, and sharing one vertex is enough to join two pieces. Further tests
 * cover a missing source or document and the optional optimisation after the removal.
 */
#include "jobs/geometryjobremovesmallobjects.h"

#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "meshkernels/meshfixtures.h"
#include "support/recordingprogress.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Vreo::Geometry::Geometry;
using Vreo::Geometry::GeometryJobRemoveSmallObjects;
using Vreo::Geometry::GeometryObject;
using Vreo::Math::Point;

// Appends the mesh to the object's arrays, shifted.
void Append(MeshFixtures::Mesh& into, const MeshFixtures::Mesh& part, const Point& shift)
{
    // Taken before the vertices are added, since the part's faces count from 0. The cube in the
    // first test follows 42 sphere vertices and a loose one, so its vertex 0 becomes 43.
    const uint32_t base = into.VertexCount();
    for (const auto& v : part.vertices) {
        into.AddVertex(v.position + shift);
    }
    for (const auto& f : part.faces) {
        into.AddFace(base + f.vertices[0], base + f.vertices[1], base + f.vertices[2]);
    }
}

// The arrays must have their sizes before the copy. A failed assertion leaves only this helper,
// not the test that called it.
void SetMesh(GeometryObject& object, const MeshFixtures::Mesh& mesh)
{
    ASSERT_TRUE(object.CreateVertices(mesh.VertexCount()));
    ASSERT_TRUE(object.CreateFaces(mesh.FaceCount()));
    std::copy(mesh.vertices.begin(), mesh.vertices.end(), object.vertices.get());
    std::copy(mesh.faces.begin(), mesh.faces.end(), object.faces.get());
}

// The caller owns the result, which is null when the job had no source or no document.
std::unique_ptr<GeometryObject> RemoveSmall(Geometry& document, GeometryObject* source, uint32_t minimum,
                                    Vreo::Utils::Progress* progress = nullptr)
{
    GeometryJobRemoveSmallObjects job(&document);
    job.SetParameters(source, minimum);
    job.Run(progress, L"Removing small objects...");
    return std::unique_ptr<GeometryObject>(job.TakeResult());
}

TEST(GeometryJobRemoveSmallObjects, PartsAtTheMinimumStaySmallerOnesGo)
{
    Geometry document(nullptr);
    GeometryObject* source = DocumentTest::AddObject(document, 0x20005);
    source->SetNameNoHistory(L"scan");
    MeshFixtures::Mesh mesh;
    Append(mesh, MeshFixtures::Icosphere(1), Point(0, 0, 0));   // 80 faces
    // It lies between two kept parts, so dropping it shifts the cube's vertices from 43 onward to
    // 42 onward in the result.
    mesh.AddVertex(Point(50, 50, 50));                           // used by no face
    Append(mesh, MeshFixtures::Cube(), Point(10, 0, 0));         // 12 faces
    Append(mesh, MeshFixtures::Tetrahedron(), Point(20, 0, 0));  // 4 faces
    SetMesh(*source, mesh);
    const uint32_t sourceFaces = source->faceCount;

    // The cube has exactly 12 faces and stays, the tetrahedron with 4 goes. At 13 the cube goes as
    // well.
    std::unique_ptr<GeometryObject> twelve = RemoveSmall(document, source, 12);
    ASSERT_NE(twelve, nullptr);
    EXPECT_EQ(twelve->faceCount, 80u + 12u);
    EXPECT_EQ(twelve->vertexCount, 42u + 8u);
    // Kept faces in order, renumbered onto the kept vertices.
    EXPECT_EQ(twelve->vertices[twelve->faces[80].vertices[0]].position,
              mesh.vertices[mesh.faces[80].vertices[0]].position);
    EXPECT_EQ(twelve->GetTypeCode(), 0x20005);
    EXPECT_EQ(twelve->GetName(), L"scan");
    EXPECT_EQ(source->faceCount, sourceFaces); // the source is not changed

    std::unique_ptr<GeometryObject> thirteen = RemoveSmall(document, source, 13);
    ASSERT_NE(thirteen, nullptr);
    EXPECT_EQ(thirteen->faceCount, 80u);
    EXPECT_EQ(thirteen->vertexCount, 42u);

    // When no part is large enough the result is an empty object, not null, and still carries the
    // type and the name.
    std::unique_ptr<GeometryObject> none = RemoveSmall(document, source, 1000);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->faceCount, 0u);
    EXPECT_EQ(none->vertexCount, 0u);
    EXPECT_EQ(none->GetTypeCode(), 0x20005);
    EXPECT_EQ(none->GetName(), L"scan");
}

TEST(GeometryJobRemoveSmallObjects, PiecesTouchingInOneVertexAreOnePart)
{
    Geometry document(nullptr);
    GeometryObject* source = DocumentTest::AddObject(document, 0x20001);
    MeshFixtures::Mesh mesh;
    mesh.AddVertex(Point(0, 0, 0));
    mesh.AddVertex(Point(1, 0, 0));
    mesh.AddVertex(Point(0, 1, 0));
    mesh.AddVertex(Point(-1, 0, 0));
    mesh.AddVertex(Point(0, -1, 0));
    mesh.AddFace(0, 1, 2);
    mesh.AddFace(0, 3, 4); // shares only vertex 0
    SetMesh(*source, mesh);
    TestSupport::RecordingProgress progress;
    // If only shared edges joined faces, these would be two parts of one face each, and a minimum
    // of 2 would remove both.
    std::unique_ptr<GeometryObject> result = RemoveSmall(document, source, 2, &progress);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->faceCount, 2u);
    EXPECT_EQ(progress.ranges.back(), std::make_pair(0, 3));
    EXPECT_EQ(progress.values.back(), 3);
}

TEST(GeometryJobRemoveSmallObjects, NothingWithoutASourceOrModel)
{
    Geometry document(nullptr);
    EXPECT_EQ(RemoveSmall(document, nullptr, 1), nullptr);
    // The opposite case to the one above: a source is given but the job has no document.
    GeometryObject source(nullptr, false);
    GeometryJobRemoveSmallObjects job(nullptr);
    job.SetParameters(&source, 1);
    job.Run(nullptr, L"");
    EXPECT_EQ(job.TakeResult(), nullptr);
}

TEST(GeometryJobRemoveSmallObjects, OptimisationRunsOnTheResult)
{
    Geometry document(nullptr);
    GeometryObject* source = DocumentTest::AddObject(document, 0x20001);
    MeshFixtures::Mesh mesh;
    Append(mesh, MeshFixtures::Icosphere(3, 10.0f), Point(0, 0, 0));
    Append(mesh, MeshFixtures::Tetrahedron(), Point(30, 0, 0));
    SetMesh(*source, mesh);
    TestSupport::RecordingProgress progress;
    GeometryJobRemoveSmallObjects job(&document);
    // The sphere has 20 * 4^3 = 1280 faces and passes the minimum of 100, while the tetrahedron is
    // removed. A result below 1280 therefore shows that edges collapsed.
    job.SetParameters(source, 100, 7.0, 2.0); // edges shorter than 2 mm collapse
    job.Run(&progress, L"Optimizing...");
    std::unique_ptr<GeometryObject> result(job.TakeResult());
    ASSERT_NE(result, nullptr);
    EXPECT_GT(result->faceCount, 0u);
    EXPECT_LT(result->faceCount, 1280u);
    // The removal alone takes 3 steps, and the optimisation adds its maximum to the same range.
    EXPECT_EQ(progress.ranges.front(), std::make_pair(0, 3 + GeometryObject::kOptimizeTrianglesMaxSteps));
    EXPECT_EQ(progress.values.back(), 3 + GeometryObject::kOptimizeTrianglesMaxSteps);
}

} // namespace
