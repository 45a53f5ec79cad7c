// Connected parts of a mesh: the vertex-face index and the faces reachable
// from a start face.
#include "meshkernels/meshsplit.h"

#include "meshfixtures.h"

#include <gtest/gtest.h>

#include <vector>

using MeshFixtures::Mesh;
using Vreo::Geometry::MeshKernels::MarkConnectedFaces;
using Vreo::Geometry::MeshKernels::MarkResult;
using Vreo::Geometry::MeshKernels::VertexFaceIndex;
using Vreo::Math::Point;

namespace {

// Two meshes side by side: the second's indices follow the first's.
Mesh Join(const Mesh& a, const Mesh& b)
{
    Mesh joined = a;
    for (const auto& v : b.vertices)
        joined.AddVertex(v.position);
    // Taken from a, not joined, which already holds b's vertices by now. Corner 0 of b becomes
    // a.VertexCount(), the first vertex appended above.
    const uint32_t offset = a.VertexCount();
    for (const auto& f : b.faces)
        joined.AddFace(f.vertices[0] + offset, f.vertices[1] + offset, f.vertices[2] + offset);
    return joined;
}

// Builds a fresh index for each call and checks the result code against expected. The EXPECT
// macros do not stop the test, so the marks come back even after a mismatch, and callers check
// their size or contents themselves.
std::vector<bool> Mark(const Mesh& mesh, uint32_t start, MarkResult expected = MarkResult::kMarked)
{
    VertexFaceIndex index;
    EXPECT_TRUE(index.Build(mesh.faces.data(), mesh.FaceCount(), mesh.VertexCount()));
    std::vector<bool> marks;
    EXPECT_EQ(MarkConnectedFaces(index, mesh.faces.data(), mesh.FaceCount(), start, marks), expected);
    return marks;
}

TEST(MeshSplit, VertexFaceIndexListsTheFacesOfEachVertexInFaceOrder)
{
    Mesh mesh;
    for (int i = 0; i < 5; ++i)
        mesh.AddVertex(Point(static_cast<float>(i), 0, 0));
    mesh.AddFace(0, 1, 2);
    mesh.AddFace(2, 1, 3);
    mesh.AddFace(3, 3, 1); // a repeated corner is listed twice
    mesh.AddFace(0, 9, 1); // a corner past the vertices is left out
    VertexFaceIndex index;
    ASSERT_TRUE(index.Build(mesh.faces.data(), mesh.FaceCount(), mesh.VertexCount()));
    EXPECT_EQ(index.GetVertexCount(), 5u);
    // Vertex 1 is a corner of all four faces. Vertex 3 gets face 2 twice, from the corners (3, 3,
    // 1). Face 3 loses only its corner 9 and still appears under vertices 0 and 1. Vertex 4 is in
    // no face.
    const std::vector<std::vector<uint32_t>> expected = {{0, 3}, {0, 1, 2, 3}, {0, 1}, {1, 2, 2}, {}};
    for (uint32_t v = 0; v < 5; ++v) {
        // Begin and End are offsets into the one array that Faces returns, with End exclusive, so
        // an unused vertex such as 4 gives an empty range.
        const std::vector<uint32_t> faces(index.Faces() + index.Begin(v), index.Faces() + index.End(v));
        EXPECT_EQ(faces, expected[v]) << v;
    }
}

TEST(MeshSplit, MarksTheFacesConnectedThroughEdgesOrSingleCorners)
{
    Mesh separate;
    separate.AddTriangle(Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0));
    separate.AddTriangle(Point(5, 0, 0), Point(6, 0, 0), Point(5, 1, 0));

    Mesh touching; // two triangles that share vertex 2 only
    for (const Point& p : {Point(0, 0, 0), Point(1, 0, 0), Point(1, 1, 0), Point(2, 1, 0), Point(2, 2, 0)})
        touching.AddVertex(p);
    touching.AddFace(0, 1, 2);
    touching.AddFace(2, 3, 4);

    // Join puts the second cube's faces after the first's 12, so they are faces 12 to 23 and start
    // face 20 lies in the second cube.
    const Mesh cubes = Join(MeshFixtures::Cube(), MeshFixtures::Cube(1.0f, Point(3, 0, 0)));
    const Mesh torus = MeshFixtures::TorusGrid(12, 8);

    const struct
    {
        const char* name;
        // A reference, so the meshes above must outlive the table.
        const Mesh& mesh;
        uint32_t start;
        size_t marked;
    } cases[] = {
        {"two separate triangles from 0", separate, 0, 1},
        {"two separate triangles from 1", separate, 1, 1},
        {"triangles sharing one corner", touching, 1, 2},
        {"two cubes from the first", cubes, 0, 12},
        {"two cubes from the second", cubes, 20, 12},
        {"a closed torus", torus, 77, torus.faces.size()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<bool> marks = Mark(c.mesh, c.start);
        // Fatal, because marks[c.start] below would read out of bounds on a shorter vector.
        ASSERT_EQ(marks.size(), c.mesh.faces.size());
        EXPECT_TRUE(marks[c.start]);
        size_t marked = 0;
        for (bool mark : marks)
            marked += mark ? 1 : 0;
        EXPECT_EQ(marked, c.marked);
    }
    // The cube the walk started in is the one marked.
    const std::vector<bool> second = Mark(cubes, 20);
    for (uint32_t f = 0; f < cubes.FaceCount(); ++f)
        EXPECT_EQ(second[f], f >= 12) << f;
}

TEST(MeshSplit, AStartFaceOutsideTheMeshMarksNothing)
{
    // The cube has faces 0 to 11, so 12 is the first index past the end. With no faces, even 0 is
    // outside.
    const Mesh cube = MeshFixtures::Cube();
    EXPECT_TRUE(Mark(cube, 12, MarkResult::kBadStartFace).empty());
    const Mesh empty;
    EXPECT_TRUE(Mark(empty, 0, MarkResult::kBadStartFace).empty());
}

TEST(MeshSplit, CornersPastTheVerticesDoNotConnect)
{
    // Both faces name vertex 7, which does not exist: they are not joined by it.
    Mesh mesh;
    for (int i = 0; i < 6; ++i)
        mesh.AddVertex(Point(static_cast<float>(i), static_cast<float>(i % 2), 0));
    // The two faces have only the number 7 in common, so a mark on face 1 could come only through
    // it.
    mesh.AddFace(0, 1, 7);
    mesh.AddFace(3, 4, 7);
    const std::vector<bool> marks = Mark(mesh, 0);
    // A bad corner does not keep the start face itself from being marked.
    EXPECT_TRUE(marks[0]);
    EXPECT_FALSE(marks[1]);
}

} // namespace
