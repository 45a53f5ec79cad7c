// Face and vertex normals of the render arrays.
#include "meshkernels/meshnormals.h"

#include "math/box.h"
#include "meshfixtures.h"
#include "meshkernels/boundboxtree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

using MeshFixtures::Mesh;
using Vreo::Geometry::MeshFace;
using Vreo::Geometry::MeshKernels::CalculateNormals;
using Vreo::Math::Point;

namespace {

// Compares component by component. A tolerance of 0 demands equal values but still lets 0 match
// -0; SameBits below is the stricter test.
void ExpectPoint(const Point& expected, const Point& actual, float tolerance = 1e-6f)
{
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

// Works in place: the face and vertex normals of the mesh passed in are overwritten.
void Calculate(Mesh& mesh)
{
    CalculateNormals(mesh.vertices.data(), mesh.VertexCount(), mesh.faces.data(), mesh.FaceCount());
}

TEST(MeshNormals, FaceNormalIsTheNormalisedCrossOfTheCornersCounterClockwise)
{
    // normalise((p2 - p1) x (p0 - p1)), worked by hand.
    struct Case
    {
        Point p0, p1, p2;
        Point normal;
    };
    const float r = 1.0f / std::sqrt(2.0f);
    // For the first row p2 - p1 = (-2, 3, 0) and p0 - p1 = (-2, 0, 0), whose cross product (0, 0,
    // 6) normalises to (0, 0, 1). Swapping p1 and p2 flips the sign, as the second row expects.
    const Case cases[] = {
        {{0, 0, 0}, {2, 0, 0}, {0, 3, 0}, {0, 0, 1}},  // counter-clockwise seen from +z
        {{0, 0, 0}, {0, 3, 0}, {2, 0, 0}, {0, 0, -1}}, // the other winding
        {{5, 1, 1}, {5, 4, 1}, {5, 1, 7}, {1, 0, 0}},  // plane x = 5
        {{0, 0, 0}, {1, 0, -1}, {0, 1, 0}, {r, 0, r}}, // tilted by 45 degrees about y
    };
    for (const Case& c : cases) {
        Mesh mesh;
        // Flags of 0 make the face flat, which must not keep it from getting its own normal.
        mesh.AddTriangle(c.p0, c.p1, c.p2, 0);
        Calculate(mesh);
        ExpectPoint(c.normal, mesh.faces[0].normal);
    }
}

TEST(MeshNormals, VertexNormalsWeightSmoothFacesByArea)
{
    // Vertex 0 is shared by a face of area 2 facing +z and one of area 1/2
    // facing +x: the sum of the unnormalised normals is (1, 0, 4).
    Mesh mesh;
    for (const Point& p : {Point(0, 0, 0), Point(2, 0, 0), Point(0, 2, 0), Point(0, 1, 0), Point(0, 0, 1)})
        mesh.AddVertex(p);
    // Both faces take the default smooth flag. Their cross products are (0, 0, 4) and (1, 0, 0),
    // each twice the face's area long, which is where the area weighting comes from.
    mesh.AddFace(0, 1, 2);
    mesh.AddFace(0, 3, 4);
    Calculate(mesh);
    // The length of (1, 0, 4) is the square root of 17. Averaging unit normals instead would give
    // equal x and z parts.
    const float k = 1.0f / std::sqrt(17.0f);
    ExpectPoint(Point(k, 0, 4 * k), mesh.vertices[0].normal);
    // Vertices 1 and 4 belong to one face each, so they take over that face's direction.
    ExpectPoint(Point(0, 0, 1), mesh.vertices[1].normal);
    ExpectPoint(Point(1, 0, 0), mesh.vertices[4].normal);
}

TEST(MeshNormals, CubeCornerAddsTheTrianglesOfItsThreeSides)
{
    // Corner 0 of the fixture cube is in two bottom, two front and one left
    // triangle: (0, 0, -2) + (0, -2, 0) + (-1, 0, 0).
    Mesh cube = MeshFixtures::Cube();
    Calculate(cube);
    // The sum (-1, -2, -2) has length 3. The normal is not the cube's diagonal, because a side
    // split through this corner counts with two triangles and the left side with one.
    ExpectPoint(Point(-1.0f / 3, -2.0f / 3, -2.0f / 3), cube.vertices[0].normal);
    // Every face normal is a unit axis pointing away from the centre.
    const Point centre(0.5f, 0.5f, 0.5f);
    for (uint32_t f = 0; f < cube.FaceCount(); ++f) {
        const Point n = cube.faces[f].normal;
        // A sum of absolute components of 1 together with a length of 1 leaves room for a single
        // non-zero component, so the normal lies along an axis.
        EXPECT_FLOAT_EQ(1.0f, std::fabs(n.x) + std::fabs(n.y) + std::fabs(n.z)) << f;
        EXPECT_NEAR(1.0f, n.Length(), 1e-6f) << f;
        // The step from the cube's centre to the middle of the face points outwards, so a positive
        // dot product confirms the winding.
        const Point mid = (cube.Corner(f, 0) + cube.Corner(f, 1) + cube.Corner(f, 2)) / 3.0f;
        EXPECT_GT(n.Dot(mid - centre), 0.0f) << f;
    }
}

TEST(MeshNormals, FlatFacesGetNormalsButLeaveVertexNormalsZero)
{
    Mesh cube = MeshFixtures::Cube();
    // Other flag bits are set on purpose: a face must add to its vertices because of kSmooth, not
    // because its flags are non-zero.
    for (MeshFace& f : cube.faces)
        f.flags = MeshFace::kMarked | MeshFace::kRegion;
    for (auto& v : cube.vertices)
        v.normal = Point(3, 4, 5); // stale values are replaced
    Calculate(cube);
    for (const auto& v : cube.vertices)
        ExpectPoint(Point(), v.normal, 0.0f);
    ExpectPoint(Point(0, 0, -1), cube.faces[0].normal);
}

TEST(MeshNormals, ZeroAreaFacesKeepZeroNormalsAndAddNothing)
{
    struct Case
    {
        const char* name;
        Point p0, p1, p2;
    };
    const Case cases[] = {
        {"collinear", {0, 0, 0}, {1, 1, 1}, {2, 2, 2}},
        {"two equal corners", {1, 2, 3}, {1, 2, 3}, {4, 0, 0}},
        {"a point", {1, 1, 1}, {1, 1, 1}, {1, 1, 1}},
    };
    // The corners are small whole numbers, so the cross products come out as exact zeros and can
    // be checked with tolerance 0.
    for (const Case& c : cases) {
        Mesh mesh;
        // A proper face shares vertex 0 with the degenerate one.
        mesh.AddTriangle(c.p0, c.p1, c.p2);
        mesh.AddVertex(c.p0 + Point(1, 0, 0));
        mesh.AddVertex(c.p0 + Point(0, 1, 0));
        // The degenerate triangle took vertices 0 to 2, so the two just added are 3 and 4. This
        // face spans +x and +y from vertex 0 and faces +z.
        mesh.AddFace(0, 3, 4);
        // A stale value that must be replaced by zero, not merely left in place because the face
        // has no direction.
        mesh.faces[0].normal = Point(9, 9, 9);
        Calculate(mesh);
        ExpectPoint(Point(), mesh.faces[0].normal, 0.0f);
        // Vertex 2 belongs to the degenerate face alone, so its sum stays zero, and normalising
        // that must give zero rather than NaN.
        ExpectPoint(Point(), mesh.vertices[2].normal, 0.0f);
        ExpectPoint(Point(0, 0, 1), mesh.vertices[0].normal);
        ExpectPoint(Point(0, 0, 1), mesh.faces[1].normal);
    }
}

TEST(MeshNormals, FaceWithAMissingVertexGetsAZeroNormalAndAddsNothing)
{
    Mesh mesh = MeshFixtures::Tetrahedron();
    // The other two corners of the face stay valid, yet they must receive nothing from it: one bad
    // index drops the face as a whole.
    mesh.faces[0].vertices[1] = 4; // one past the last vertex
    mesh.faces[0].normal = Point(1, 1, 1);
    Calculate(mesh);
    ExpectPoint(Point(), mesh.faces[0].normal, 0.0f);
    // Vertex 0 now has faces 1 (facing -y) and 2 (facing -x), each of area 1/2.
    const float r = 1.0f / std::sqrt(2.0f);
    ExpectPoint(Point(-r, -r, 0), mesh.vertices[0].normal);
}

TEST(MeshNormals, IcosphereVertexNormalsPointAwayFromTheCentre)
{
    const Point centre(3, -2, 1);
    // Three subdivisions give 642 vertices and 1280 faces. The centre away from the origin tells a
    // radial normal from a normalised position.
    Mesh sphere = MeshFixtures::Icosphere(3, 5.0f, centre);
    Calculate(sphere);
    for (const auto& v : sphere.vertices) {
        // Dividing by the radius makes this a unit vector, so the dot product is the cosine of the
        // angle to the normal; 0.999 allows about 2.6 degrees.
        const Point radial = (v.position - centre) / 5.0f;
        // Symmetric neighbourhoods: the area-weighted normal is radial to a
        // few thousandths.
        EXPECT_GT(v.normal.Dot(radial), 0.999f);
        EXPECT_NEAR(1.0f, v.normal.Length(), 1e-5f);
    }
}

} // namespace

namespace {

// Compares the stored bytes, which tells 0 from -0 and lets a NaN match an identical NaN. The ==
// operator on floats does neither.
bool SameBits(const Point& a, const Point& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

TEST(MeshNormals, LargeMeshesGetTheSameBitsAsOnePassInFaceOrder)
{
    // Large enough to be worked in parts: flat faces, faces with a corner
    // twice, with a missing corner and of zero area among the torus.
    Mesh mesh = MeshFixtures::TorusGrid(400, 300, 20.0f, 6.0f);
    const uint32_t vertexCount = mesh.VertexCount();
    // The torus has 120000 vertices and 240000 faces. Since 7 is odd, f % 4 runs through 0, 3, 2,
    // 1, so the four kinds of change are spread evenly over the mesh.
    for (uint32_t f = 0; f < mesh.FaceCount(); f += 7) {
        MeshFace& face = mesh.faces[f];
        switch (f % 4) {
        case 0: face.flags = 0; break;
        case 1: face.vertices[2] = face.vertices[0]; break;
        case 2: face.vertices[1] = vertexCount + f; break;
        // Half the vertex count is 60000 records, or 200 of the 400 ring segments, so the face
        // reaches across to the far side of the torus and touches vertices stored far apart. The
        // modulo keeps the index in range.
        default: face.vertices[2] = (face.vertices[0] + vertexCount / 2) % vertexCount; break;
        }
    }
    // Copied after the changes, so the reference pass and the functions under test start from the
    // same faces.
    Mesh expected = mesh;
    // One pass in face and corner order, as the sums must come out.
    for (auto& v : expected.vertices)
        v.normal = Point();
    for (MeshFace& face : expected.faces) {
        const uint32_t* c = face.vertices;
        // The range check has to come before the positions are read, and the skipped face still
        // gets a zero normal.
        if (c[0] >= vertexCount || c[1] >= vertexCount || c[2] >= vertexCount) {
            face.normal = Point();
            continue;
        }
        const Point& p0 = expected.vertices[c[0]].position;
        const Point& p1 = expected.vertices[c[1]].position;
        const Point& p2 = expected.vertices[c[2]].position;
        // Float addition is not associative, so adding these in another order could change the
        // last bits of a vertex sum. That is why working in parts must still reproduce face order.
        Point normal = (p2 - p1).Cross(p0 - p1);
        if ((face.flags & MeshFace::kSmooth) != 0)
            for (int k = 0; k < 3; ++k)
                expected.vertices[c[k]].normal += normal;
        // Normalised after the sums above have used it, since its length carries the area weight.
        normal.Normalize();
        face.normal = normal;
    }
    // The vertex sums are complete only once the face loop has ended, so they are normalised in a
    // pass of their own.
    for (auto& v : expected.vertices)
        v.normal.Normalize();

    // In parts, and on the calling thread alone (the study load's threads).
    using Normals = void (*)(Vreo::Geometry::MeshVertex*, uint32_t, MeshFace*, uint32_t);
    const struct
    {
        const char* name;
        Normals normals;
    } kinds[] = {{"in parts", CalculateNormals},
                 {"on this thread", Vreo::Geometry::MeshKernels::CalculateNormalsOnThisThread}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        // A fresh copy for each function keeps the results of the first from standing in for those
        // of the second.
        Mesh worked = mesh;
        kind.normals(worked.vertices.data(), worked.VertexCount(), worked.faces.data(), worked.FaceCount());
        for (uint32_t f = 0; f < worked.FaceCount(); ++f)
            ASSERT_TRUE(SameBits(expected.faces[f].normal, worked.faces[f].normal)) << "face " << f;
        for (uint32_t v = 0; v < vertexCount; ++v)
            ASSERT_TRUE(SameBits(expected.vertices[v].normal, worked.vertices[v].normal)) << "vertex " << v;
    }
}

TEST(MeshNormals, NewMeshNormalsAreThoseOfOnThisThreadWithTheExtentOfResetBoundBox)
{
    // Meshes just made: vertex normals (0, 0, 0). The extent as ResetBoundBox finds it,
    // to the bit: positions with a NaN first or among the others, and signed zeros.
    const float nan = std::nanf("");
    // This torus has 2400 vertices, so the index set two lines below, 2409, names a missing
    // vertex.
    Mesh torus = MeshFixtures::TorusGrid(60, 40, 20.0f, 6.0f, Point(1, -2, 3));
    torus.faces[5].flags = 0;
    torus.faces[9].vertices[1] = torus.VertexCount() + 9;
    Mesh nanFirst = torus;
    // Comparisons with NaN are false, so an extent depends on which value it starts from and on
    // the order of the operands. A NaN in the first vertex tests the start.
    nanFirst.vertices[0].position.y = nan;
    Mesh nanAmong = torus;
    // The finite y lies far below the torus and sits between two NaNs, so it matters that the
    // components are handled separately.
    nanAmong.vertices[77].position = Point(nan, -1e9f, nan);
    Mesh zeros = torus;
    zeros.vertices[0].position = Point(0.0f, -0.0f, 0.0f);
    zeros.vertices[1].position = Point(-0.0f, 0.0f, -0.0f);
    const Mesh none;
    Mesh one;
    one.vertices.resize(1);
    one.vertices[0].position = Point(4, 5, 6);
    const struct
    {
        const char* name;
        const Mesh& mesh;
    } cases[] = {{"torus", torus}, {"NaN first", nanFirst}, {"NaN among", nanAmong}, {"signed zeros", zeros},
                 {"one vertex, no face", one}, {"nothing", none}};
    // Large enough for parts: NaNs and signed zeros where a part begins and within one.
    Mesh large = MeshFixtures::TorusGrid(700, 300, 20.0f, 6.0f, Point(300, -20, 40));
    large.faces[1000].flags = 0;
    Mesh largeNanInParts = large;
    largeNanInParts.vertices[105000].position = Point(nan, nan, -1e9f);
    largeNanInParts.vertices[180001].position.x = nan;
    Mesh largeNanFirst = largeNanInParts;
    largeNanFirst.vertices[0].position.z = nan;
    // A z far below the others, placed after a NaN start, would expose an extent that treats the
    // first vertex differently from ResetBoundBox.
    largeNanFirst.vertices[150000].position.z = -1e12f;
    Mesh largeZeros = large;
    // No x is negative after this, so the two zeros set next are the lowest. They compare equal
    // but differ in sign, so the bits of the minimum show which of them was kept.
    for (auto& v : largeZeros.vertices)
        v.position = Point(std::fabs(v.position.x), v.position.y, v.position.z);
    largeZeros.vertices[0].position.x = 0.0f;
    largeZeros.vertices[105000].position.x = -0.0f;
    // Holds pointers, not copies, so the meshes above must stay alive and unchanged while the
    // loops run.
    std::vector<std::pair<std::string, const Mesh*>> all;
    for (const auto& c : cases)
        all.emplace_back(c.name, &c.mesh);
    all.emplace_back("large", &large);
    all.emplace_back("large, NaN in parts", &largeNanInParts);
    all.emplace_back("large, NaN first", &largeNanFirst);
    all.emplace_back("large, signed zeros", &largeZeros);
    using NewNormals = void (*)(Vreo::Geometry::MeshVertex*, uint32_t, MeshFace*, uint32_t, Point&, Point&);
    const struct
    {
        const char* name;
        NewNormals calculate;
    } kinds[] = {{"on this thread", Vreo::Geometry::MeshKernels::CalculateNewMeshNormalsOnThisThread},
                 {"in parts", Vreo::Geometry::MeshKernels::CalculateNewMeshNormals}};
    for (const auto& kind : kinds) {
        for (const auto& c : all) {
            SCOPED_TRACE(std::string(kind.name) + ": " + c.first);
            Mesh expected = *c.second;
            // The previous test checks this function against a plain loop, so it can serve as the
            // reference here.
            Vreo::Geometry::MeshKernels::CalculateNormalsOnThisThread(expected.vertices.data(), expected.VertexCount(),
                                                                      expected.faces.data(), expected.FaceCount());
            // The box starts from other values than low and high do, so an output that one side
            // fails to write does not match by chance, even for the mesh without vertices.
            Vreo::Math::Box box(Point(7, 7, 7), Point(8, 8, 8), 0);
            Vreo::Geometry::MeshKernels::ResetBoundBox(box, expected.vertices.data(), expected.VertexCount());
            Mesh worked = *c.second;
            // The functions for new meshes expect vertex normals of zero on entry, whereas
            // CalculateNormals replaces stale ones itself.
            for (auto& v : worked.vertices)
                v.normal = Point();
            Point low(9, 9, 9);
            Point high(9, 9, 9);
            kind.calculate(worked.vertices.data(), worked.VertexCount(), worked.faces.data(), worked.FaceCount(), low,
                           high);
            for (uint32_t f = 0; f < worked.FaceCount(); ++f)
                ASSERT_TRUE(SameBits(expected.faces[f].normal, worked.faces[f].normal)) << "face " << f;
            for (uint32_t v = 0; v < worked.VertexCount(); ++v)
                ASSERT_TRUE(SameBits(expected.vertices[v].normal, worked.vertices[v].normal)) << "vertex " << v;
            // The extent may hold NaNs or signed zeros, so it is compared by bits as well.
            EXPECT_TRUE(SameBits(box.min, low));
            EXPECT_TRUE(SameBits(box.max, high));
        }
    }
}
