// Penetration depth on the GPU against a CPU computation of the same quantity, its
// failures, and the smoothing of vertex paths.
#include "jobs/meshalgorithms.h"

#include "geometry/meshobjectfixtures.h"
#include "geometry/objects/geometryobject.h"
#include "math/box.h"
#include "math/indexedmesh.h"
#include "math/matrix.h"
#include "opengl/gltestsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using Vreo::Geometry::GeometryObject;
using Vreo::Math::Matrix;
using Vreo::Math::Point;

namespace {

constexpr int kPixels = 512;
// Stands for "nothing hit" in a pixel and is also the largest result CpuPenetration returns.
constexpr float kFar = 1000000.0f;
// One pixel's width in world units. It doubles as the tolerance of the depth comparisons below.
constexpr float kPixelSpan = 80.0f / kPixels; // 0.156 units

Point Cross(const Point& a, const Point& b)
{
    return Point(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}
float Dot(const Point& a, const Point& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
// Gives three consecutive points per triangle, in world space. BuildMesh has to come before
// GetMesh, and the object's transform is applied here because the mesh points are in the object's
// own space.
std::vector<Point> WorldTriangles(GeometryObject& object)
{
    std::vector<Point> out;
    object.BuildMesh();
    const auto* mesh = object.GetMesh();
    const Matrix m = object.GetTransform();
    for (int t = 0; t < mesh->GetTriangleCount(); ++t) {
        const auto& tri = mesh->GetTriangle(t);
        for (int v : {tri.vertex0, tri.vertex1, tri.vertex2})
            out.push_back(mesh->GetVertexPoint(v).Transform(m));
    }
    return out;
}

// Rays along the line of centres through the pixel centres of the 80 x 80 unit window,
// depths as distances from the plane through the second centre. Per pixel all crossings
// are sorted along the ray; the second's solid runs from its nearest to its farthest
// crossing, and the first's solid interval that reaches past the second's nearest
// crossing starts at the first crossing past it when that is an entry, else at the last
// crossing before it. The smallest start minus the second's farthest crossing (at most
// 1000000).
float CpuPenetration(GeometryObject& first, GeometryObject& second)
{
    Vreo::Math::Box b1(Point(), Point(), 0), b2(Point(), Point(), 0);
    first.BuildMesh();
    second.BuildMesh();
    first.GetWorldBoundBox(b1);
    second.GetWorldBoundBox(b2);
    const Point c1 = b1.GetCenter(), c2 = b2.GetCenter();
    const Point d = c1 - c2;
    // With coinciding centres there is no line between them to normalise, so the x axis serves as
    // the ray direction.
    const Point f = Dot(d, d) > 1e-12f ? Unit(d) : Point(1, 0, 0);
    // When f runs along z this product vanishes and could not be normalised, so y takes the place
    // of z. The case "line of centres along z" goes this way.
    Point side = Cross(f, Point(0, 0, 1));
    if (Dot(side, side) < 1e-8f)
        side = Cross(f, Point(0, 1, 0));
    const Point s = Unit(side);
    const Point u = Unit(Cross(s, f));
    // Subtracted from the depths so that they count from the second's centre. With f = (1, 0, 0)
    // and c2 = (2, 0, 0), a point at x = 5 gets depth 3.
    const float offset = Dot(f, c2);

    struct Crossing
    {
        float depth;
        bool entry; // the triangle faces against the ray
    };
    auto rasterise = [&](GeometryObject& object) {
        std::vector<std::vector<Crossing>> image(kPixels * kPixels);
        const std::vector<Point> tris = WorldTriangles(object);
        for (size_t t = 0; t + 2 < tris.size(); t += 3) {
            // The window is centred on the world origin, not on the objects: a coordinate of -40
            // maps to pixel 0, 0 to 256 and 40 to 512. D keeps the depth from the origin, because
            // clipping needs it before the offset is taken off.
            double X[3], Y[3], D[3];
            for (int i = 0; i < 3; ++i) {
                // Pixel coordinates: 0..512 across the window.
                X[i] = (Dot(s, tris[t + i]) / 40.0 + 1.0) * 256.0;
                Y[i] = (Dot(u, tris[t + i]) / 40.0 + 1.0) * 256.0;
                D[i] = Dot(f, tris[t + i]);
            }
            // Twice the signed area in pixel coordinates. A triangle seen edge-on has none, covers
            // no pixel centre usefully and would lead to a division by zero in the weights.
            const double area = (X[1] - X[0]) * (Y[2] - Y[0]) - (X[2] - X[0]) * (Y[1] - Y[0]);
            if (std::fabs(area) < 1e-12)
                continue;
            // Relies on outward winding: the normal from the corner order points against the ray
            // where the ray enters the solid. Inward-wound meshes would swap entries and exits and
            // so pick other starts below.
            const bool entry = Dot(Cross(tris[t + 1] - tris[t], tris[t + 2] - tris[t]), f) < 0;
            // The pixel range is rounded outwards and clamped to the image, so parts beyond the
            // window are dropped. A triangle wholly outside leaves an empty range, and surplus
            // pixels at the border fail the weight test.
            const int x0 = std::max(0, static_cast<int>(std::floor(std::min({X[0], X[1], X[2]}))));
            const int x1 = std::min(kPixels - 1, static_cast<int>(std::ceil(std::max({X[0], X[1], X[2]}))));
            const int y0 = std::max(0, static_cast<int>(std::floor(std::min({Y[0], Y[1], Y[2]}))));
            const int y1 = std::min(kPixels - 1, static_cast<int>(std::ceil(std::max({Y[0], Y[1], Y[2]}))));
            for (int py = y0; py <= y1; ++py) {
                for (int px = x0; px <= x1; ++px) {
                    const double cx = px + 0.5, cy = py + 0.5;
                    // Barycentric weights of the pixel centre. Dividing by the signed area makes
                    // them positive inside for either winding. A weight of exactly 0 counts as
                    // inside, so a centre on a shared edge records a crossing for both triangles
                    // at the same depth, which changes neither the nearest nor the farthest one.
                    const double w0 = ((X[1] - cx) * (Y[2] - cy) - (X[2] - cx) * (Y[1] - cy)) / area;
                    const double w1 = ((X[2] - cx) * (Y[0] - cy) - (X[0] - cx) * (Y[2] - cy)) / area;
                    const double w2 = 1.0 - w0 - w1;
                    if (w0 < 0 || w1 < 0 || w2 < 0)
                        continue;
                    const double depth = w0 * D[0] + w1 * D[1] + w2 * D[2];
                    // The view is also 80 units deep around the origin. A cube centred at y = 50
                    // with the ray along y has its faces at 49.5 and 50.5 and leaves no crossing.
                    if (std::fabs(depth) > 40.0)
                        continue; // clipped
                    image[static_cast<size_t>(py) * kPixels + px].push_back(
                        {static_cast<float>(depth - offset), entry});
                }
            }
        }
        // The search below takes front, back and the neighbour before a crossing, which is right
        // only in order of depth.
        for (auto& crossings : image)
            std::sort(crossings.begin(), crossings.end(),
                      [](const Crossing& l, const Crossing& r) { return l.depth < r.depth; });
        return image;
    };
    const auto a = rasterise(first);
    const auto b = rasterise(second);
    float result = kFar;
    for (size_t i = 0; i < a.size(); ++i) {
        // A pixel without the second object gets limits far in front. Its difference then lies
        // near 1000000 or above, so a pixel where both objects are hit decides the minimum.
        const float secondNear = b[i].empty() ? -kFar : b[i].front().depth;
        const float secondFar = b[i].empty() ? -kFar : b[i].back().depth;
        float start = kFar;
        // Overlap 0.5: the second spans -0.5 to 0.5 and the first 0 to 1, so the first crossing
        // past -0.5 is the entry at 0 and the result is 0 - 0.5 = -0.5. If the first spans -1.5 to
        // 1.5 instead, the crossing found is the exit at 1.5, the start is the entry before it,
        // and the result is -1.5 - 0.5 = -2.
        const auto past =
            std::find_if(a[i].begin(), a[i].end(), [&](const Crossing& c) { return c.depth > secondNear; });
        if (past != a[i].end())
            start = (!past->entry && past != a[i].begin()) ? std::prev(past)->depth : past->depth;
        result = std::min(result, start - secondFar);
    }
    return result;
}

// A 4 unit cube from x = 1 and a small triangle at x = -2 inside its shadow along x.
MeshFixtures::Mesh CubeAndTriangle()
{
    MeshFixtures::Mesh mesh = MeshFixtures::Cube(4, Point(1, -2, -2));
    // Taken before the new vertices are added, so it is the index of the first of them. The
    // triangle stretches the bounding box to x = -2..5, whose centre (1.5, 0, 0) still gives a ray
    // along x.
    const uint32_t first = static_cast<uint32_t>(mesh.vertices.size());
    mesh.AddVertex(Point(-2, -0.3f, -0.3f));
    mesh.AddVertex(Point(-2, 0.3f, -0.3f));
    mesh.AddVertex(Point(-2, 0, 0.3f));
    mesh.AddFace(first, first + 1, first + 2);
    return mesh;
}

// Bakes the matrix into the vertices of a copy. The object's own transform stays free, so a case
// can turn the mesh and place the object independently.
MeshFixtures::Mesh Moved(MeshFixtures::Mesh mesh, const Matrix& m)
{
    for (auto& v : mesh.vertices)
        v.position = v.position.Transform(m);
    return mesh;
}

Matrix Turn(float x, float y, float z)
{
    Matrix m;
    m.RotateX(x);
    m.RotateY(y);
    m.RotateZ(z);
    return m;
}

Matrix At(float x, float y, float z)
{
    Matrix m;
    m.Translate(x, y, z);
    return m;
}

// Runs each depth test with a current GL context. A fatal failure while getting it ends SetUp, and
// the test body is then not run.
class PenetrationDepth : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(GLTest::MakeSharedContextCurrent(m_widget)); }
    // The overrides outlive a call, so they are cleared here as well in case an assertion leaves a
    // test while they are set.
    void TearDown() override { Vreo::Mesh::SetPenetrationDepthOverrides(nullptr); }
    QGLWidget* m_widget = nullptr;
};

} // namespace

// Measures each pair twice, with the tested function and with CpuPenetration, and where the answer
// follows from plain arithmetic also against that number. This way an error shared by both
// computations would still show in the simple cases.
TEST_F(PenetrationDepth, AgreesWithTheCpuComputation)
{
    using MeshFixtures::Cube;
    using MeshFixtures::Tetrahedron;
    // The low corner that centres a cube of edge 1 on the origin.
    const Point unitCube(-0.5f, -0.5f, -0.5f);
    struct Case
    {
        const char* name;
        MeshFixtures::Mesh first;
        MeshFixtures::Mesh second;
        Matrix firstMatrix; // the object's own transform
        float expected;     // NaN: only compared with the CPU
    };
    const float any = std::nanf("");
    // The expected values are the first's start minus the second's far side. "gap along y" has the
    // ray along -y: 3.5 - 0.5 = 3. For "coinciding centres" the ray is x and the small first cube
    // enters at -0.5 inside the second's -1.5..1.5, so -0.5 - 1.5 = -2.
    const Case cases[] = {
        {"gap 2", Cube(1, unitCube), Cube(1, unitCube), At(3, 0, 0), 2.0f},
        {"overlap 0.5", Cube(1, unitCube), Cube(1, unitCube), At(0.5f, 0, 0), -0.5f},
        {"gap along y", Cube(1, unitCube), Cube(1, unitCube), At(0, -4, 0), 3.0f},
        {"turned", Moved(Cube(1, unitCube), Turn(31, 17, 23)), Cube(1, unitCube), At(1.7f, 0.3f, 0.2f), any},
        {"turned, overlapping", Moved(Cube(2, unitCube), Turn(12, 40, 7)), Moved(Cube(1, unitCube), Turn(5, 0, 60)),
         At(0.9f, 0.4f, -0.1f), any},
        {"tetrahedron and cube", Tetrahedron(), Cube(1, unitCube), At(2.2f, 0.6f, 0.3f), any},
        {"tetrahedron into tetrahedron", Tetrahedron(), Moved(Tetrahedron(), Turn(180, 0, 0)), At(0.3f, 0.2f, -0.1f),
         any},
        {"disjoint in projection", Moved(Tetrahedron(), At(0, 3, 0)), Moved(Tetrahedron(), At(0, -3, 0)), At(3, 0, 0),
         any},
        {"line of centres along z", Cube(1, unitCube), Cube(1, unitCube), At(0, 0, 2.5f), 1.5f},
        {"coinciding centres", Cube(1, unitCube), Cube(3, Point(-1.5f, -1.5f, -1.5f)), Matrix(), -2.0f},
        // The first's cube lies 0.5 past the second; its triangle, nearer than the
        // second, does not lengthen the overlap.
        {"a piece on the near side", CubeAndTriangle(), Cube(1, unitCube), Matrix(), 0.5f},
        {"containing the second", Cube(3, Point(-1.5f, -1.5f, -1.5f)), Cube(1, unitCube), Matrix(), -2.0f},
        // Only the second counts: 1000000 - 0.5.
        {"beyond the window", Cube(1, unitCube), Cube(1, unitCube), At(0, 50, 0), kFar - 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GeometryObject first(nullptr, false), second(nullptr, false);
        ASSERT_NO_FATAL_FAILURE(MeshFixtures::FillObject(first, c.first));
        ASSERT_NO_FATAL_FAILURE(MeshFixtures::FillObject(second, c.second));
        first.SetMatrix(c.firstMatrix);
        const float gpu = Vreo::Mesh::CalculatePenetrationDept(&first, &second);
        const float cpu = CpuPenetration(first, second);
        // NaN is the failure value of the function, so the comparisons make no sense after it.
        ASSERT_FALSE(std::isnan(gpu));
        EXPECT_NEAR(gpu, cpu, kPixelSpan) << "gpu " << gpu << " cpu " << cpu;
        if (!std::isnan(c.expected)) {
            // Near 1000000 neighbouring floats are 0.0625 apart, less than the tolerance, so the
            // 0.5 in "beyond the window" can still be told from no hit at all.
            EXPECT_NEAR(gpu, c.expected, kPixelSpan);
        }
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// Keeps the second object fixed and varies the first by transform, by mesh and by identity. A
// result based on data remembered from an earlier call would miss the expected gap by more than
// the tolerance.
TEST_F(PenetrationDepth, MovedChangedAndNewObjectsAreMeasuredAnew)
{
    using MeshFixtures::Cube;
    // A cube of edge e centred at x = 3 against the unit cube at the origin:
    // the gap is 3 - e / 2 - 0.5.
    auto centred = [](float e) { return Cube(e, Point(-e / 2, -e / 2, -e / 2)); };
    GeometryObject first(nullptr, false), second(nullptr, false);
    ASSERT_NO_FATAL_FAILURE(MeshFixtures::FillObject(first, centred(1)));
    ASSERT_NO_FATAL_FAILURE(MeshFixtures::FillObject(second, centred(1)));
    first.SetMatrix(At(3, 0, 0));
    EXPECT_NEAR(Vreo::Mesh::CalculatePenetrationDept(&first, &second), 2.0f, kPixelSpan);
    // Moved only.
    first.SetMatrix(At(0.5f, 0, 0));
    EXPECT_NEAR(Vreo::Mesh::CalculatePenetrationDept(&first, &second), -0.5f, kPixelSpan);
    // The same object with another mesh.
    ASSERT_NO_FATAL_FAILURE(MeshFixtures::FillObject(first, centred(2)));
    // The mesh was already built from the former vertices during the calls above, so it is rebuilt
    // before measuring. Edge 2 gives 3 - 1 - 0.5 = 1.5.
    first.RebuildMesh();
    first.SetMatrix(At(3, 0, 0));
    EXPECT_NEAR(Vreo::Mesh::CalculatePenetrationDept(&first, &second), 1.5f, kPixelSpan);

    // New objects, likely at the address of the one before, and more of them
    // than are kept uploaded, measured in turn and again.
    const float edges[] = {1.0f, 2.0f, 0.5f, 3.0f, 1.5f, 2.5f};
    // The second round returns to edges already measured, now in fresh objects. Neighbouring edges
    // differ by at least 0.5, so their gaps differ by at least 0.25, which the tolerance can
    // separate.
    for (int round = 0; round < 2; ++round) {
        for (float e : edges) {
            SCOPED_TRACE(e);
            GeometryObject object(nullptr, false);
            ASSERT_NO_FATAL_FAILURE(MeshFixtures::FillObject(object, centred(e)));
            object.SetMatrix(At(3, 0, 0));
            EXPECT_NEAR(Vreo::Mesh::CalculatePenetrationDept(&object, &second), 3.0f - e / 2 - 0.5f, kPixelSpan);
        }
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(PenetrationDepth, FailuresGiveNaNAndLeaveTheNextCallWorking)
{
    const char* const broken = "#version 120\nvoid main() { this is not glsl }";
    // Compiles, since Missing is declared, but has no definition for it, so the failure comes only
    // at the link step.
    const char* const unlinkable =
        "#version 120\nfloat Missing();\nvoid main()\n{\n    gl_FragColor = vec4(Missing());\n}";
    struct Case
    {
        const char* name;
        Vreo::Mesh::PenetrationDepthOverrides overrides;
    };
    Case cases[4];
    cases[0].name = "vertex shader does not compile";
    cases[0].overrides.vertexShader = broken;
    cases[1].name = "fragment shader does not compile";
    cases[1].overrides.fragmentShader = broken;
    cases[2].name = "program does not link";
    cases[2].overrides.fragmentShader = unlinkable;
    cases[3].name = "colour target not renderable";
    // A depth format cannot serve as a colour attachment, which makes the framebuffer incomplete
    // although both shaders are good.
    cases[3].overrides.colorInternalFormat = GL_DEPTH_COMPONENT24;
    cases[3].overrides.colorFormat = GL_DEPTH_COMPONENT;

    GeometryObject first(nullptr, false), second(nullptr, false);
    // Placed through its vertices, with no matrix set: x runs from 2.5 to 3.5, so a working call
    // gives 2.5 - 0.5 = 2.
    ASSERT_NO_FATAL_FAILURE(MeshFixtures::FillObject(first, MeshFixtures::Cube(1, Point(2.5f, -0.5f, -0.5f))));
    ASSERT_NO_FATAL_FAILURE(MeshFixtures::FillObject(second, MeshFixtures::Cube(1, Point(-0.5f, -0.5f, -0.5f))));
    GLint framebuffer = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Four distinct components, so that a clear colour changed by the call and not put back is
        // noticed, after the failing call and again after the working one.
        glClearColor(0.25f, 0.5f, 0.75f, 1.0f);
        Vreo::Mesh::SetPenetrationDepthOverrides(&c.overrides);
        EXPECT_TRUE(std::isnan(Vreo::Mesh::CalculatePenetrationDept(&first, &second)));
        // Cleared before the next measurement, which must succeed with the normal shaders and
        // format even though the attempt before it failed.
        Vreo::Mesh::SetPenetrationDepthOverrides(nullptr);
        GLfloat clear[4];
        glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
        EXPECT_FLOAT_EQ(clear[1], 0.5f);
        // Binding 0 is the default framebuffer: a failed call must not leave its own target bound.
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
        EXPECT_EQ(framebuffer, 0);
        EXPECT_NEAR(Vreo::Mesh::CalculatePenetrationDept(&first, &second), 2.0f, kPixelSpan);
        GLfloat after[4];
        glGetFloatv(GL_COLOR_CLEAR_VALUE, after);
        EXPECT_FLOAT_EQ(after[2], 0.75f);
    }
    // The forced failures may have raised GL errors. glGetError hands out one flag at a time, so
    // it is called until none is left, and a later test that expects GL_NO_ERROR starts with a
    // clear state.
    while (glGetError() != GL_NO_ERROR) {
    }
}

// Checks one vertex with a known neighbourhood against averages worked out by hand, and that the
// path's ends and a vertex beside the path keep their exact positions.
TEST(SmoothVertexPath, MovesInnerVerticesTowardTheirNeighbourhood)
{
    // A fan: path 0 - 1 - 2 along x, vertex 1 also joined to 3 and 4 above and below.
    auto make = [] {
        // Built anew for each case, because the smoothing changes the mesh in place.
        Vreo::Math::IndexedMesh mesh;
        mesh.AddVertex(0, 0, 0);
        mesh.AddVertex(1, 0, 0);
        mesh.AddVertex(2, 0, 0);
        mesh.AddVertex(1, 1, 3);
        mesh.AddVertex(1, -1, 3);
        mesh.AddTriangle(0, 1, 3, 0);
        mesh.AddTriangle(1, 2, 3, 0);
        mesh.AddTriangle(0, 4, 1, 0);
        mesh.AddTriangle(1, 4, 2, 0);
        return mesh;
    };
    // Vertex 1's neighbours 0, 2, 3, 4 sum to (4, 0, 6); with itself the average is (1, 0, 1.2).
    struct Case
    {
        std::vector<int> path;
        int iterations;
        float factor;
        Point middle;
    };
    // The factor blends between the old position and the average: 0.5 moves z from 0 to 0.6, half
    // of 1.2. With zero iterations nothing moves. In the path {0, 1} vertex 1 is an end, so it
    // stays even after three passes.
    const Case cases[] = {
        {{0, 1, 2}, 1, 0.0f, Point(1, 0, 0)},
        {{0, 1, 2}, 1, 1.0f, Point(1, 0, 1.2f)},
        {{0, 1, 2}, 1, 0.5f, Point(1, 0, 0.6f)},
        // Second pass: (p + (4, 0, 6)) / 5 from p = (1, 0, 1.2): (1, 0, 1.44).
        {{0, 1, 2}, 2, 1.0f, Point(1, 0, 1.44f)},
        {{0, 1, 2}, 0, 1.0f, Point(1, 0, 0)},
        {{0, 1}, 3, 1.0f, Point(1, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iterations);
        Vreo::Math::IndexedMesh mesh = make();
        Vreo::Mesh::SmoothVertexPath(mesh, c.path, c.iterations, c.factor);
        const Point middle = mesh.GetVertexPoint(1);
        EXPECT_NEAR(middle.x, c.middle.x, 1e-5f);
        EXPECT_NEAR(middle.y, c.middle.y, 1e-5f);
        EXPECT_NEAR(middle.z, c.middle.z, 1e-5f);
        EXPECT_EQ(mesh.GetVertexPoint(0), Point(0, 0, 0));
        EXPECT_EQ(mesh.GetVertexPoint(2), Point(2, 0, 0));
        EXPECT_EQ(mesh.GetVertexPoint(3), Point(1, 1, 3)); // off the path
    }
}
