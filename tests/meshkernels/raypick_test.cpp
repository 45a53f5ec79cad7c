// Pick rays on the CPU: hand-placed triangles with exact answers, and the
// bound-box tree pick against the every-face pick on random rays.
#include "meshkernels/raypicktree.h"
#include "scene/trianglemesh/raypick.h"

#include "axisview.h"
#include "math/box.h"
#include "math/matrix.h"
#include "math/plane.h"
#include "meshfixtures.h"
#include "meshkernels/boundboxtree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

using MeshFixtures::AxisView;
using MeshFixtures::Mesh;
using Vreo::Geometry::MeshFace;
using Vreo::Geometry::MeshKernels::BuildBoundBoxCells;
using Vreo::Geometry::MeshKernels::PickRayAllFaces;
using Vreo::Geometry::MeshKernels::PickRayBoxTree;
using Vreo::Geometry::MeshKernels::PickRayTree;
using Vreo::Geometry::MeshKernels::RayPickFilter;
using Vreo::Geometry::MeshKernels::RayPickHit;
using Vreo::Geometry::MeshKernels::RayPickTree;
using Vreo::Geometry::MeshKernels::ResetBoundBox;
using Vreo::Math::Box;
using Vreo::Math::Matrix;
using Vreo::Math::Point;

namespace {

Box TreeOf(const Mesh& mesh)
{
    Box root(Point(), Point(), 0);
    ResetBoundBox(root, mesh.vertices.data(), mesh.VertexCount());
    BuildBoundBoxCells(root, mesh.vertices.data(), mesh.VertexCount(), mesh.faces.data(), mesh.FaceCount());
    return root;
}

struct Answer
{
    bool hit = false;
    uint32_t face = 0;
    Point point;
    float depth = 0.0f;
    std::vector<std::pair<uint32_t, Point>> filterCalls;
};

bool SameBits(float a, float b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool SamePoint(const Point& a, const Point& b)
{
    return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
}

// Runs pick(filter, hit, depth) with a recording filter built from `accept`
// (empty: none) and gathers the answer.
template <typename Pick>
Answer Recorded(float depth, const std::function<bool(uint32_t)>& accept, Pick pick)
{
    Answer answer;
    RayPickFilter filter;
    if (accept)
        filter = [&](uint32_t f, const Point& p) {
            answer.filterCalls.emplace_back(f, p);
            return accept(f);
        };
    RayPickHit hit;
    answer.hit = pick(filter, hit, depth);
    answer.face = hit.face;
    answer.point = hit.point;
    answer.depth = depth;
    return answer;
}

// Both picks through Recorded.
Answer PickAll(const Mesh& mesh, float x, float y, float depth, const Matrix& m,
               const std::function<bool(uint32_t)>& accept)
{
    std::vector<Point> scratch;
    return Recorded(depth, accept, [&](const RayPickFilter& filter, RayPickHit& hit, float& d) {
        return PickRayAllFaces(x, y, d, m, mesh.vertices.data(), mesh.VertexCount(), mesh.faces.data(),
                               mesh.FaceCount(), filter, hit, scratch);
    });
}

Answer PickTree(const Mesh& mesh, const Box& tree, float x, float y, float depth, const Matrix& m,
                const std::function<bool(uint32_t)>& accept)
{
    return Recorded(depth, accept, [&](const RayPickFilter& filter, RayPickHit& hit, float& d) {
        return PickRayBoxTree(x, y, d, m, tree, mesh.vertices.data(), mesh.VertexCount(), mesh.faces.data(),
                              mesh.FaceCount(), filter, hit);
    });
}

RayPickTree FaceTreeOf(const Mesh& mesh)
{
    RayPickTree tree;
    Vreo::Geometry::MeshKernels::BuildRayPickTree(tree, mesh.vertices.data(), mesh.VertexCount(), mesh.faces.data(),
                                                  mesh.FaceCount());
    return tree;
}

Answer PickFaceTree(const Mesh& mesh, const RayPickTree& tree, float x, float y, float depth, const Matrix& m,
                    const std::function<bool(uint32_t)>& accept)
{
    return Recorded(depth, accept, [&](const RayPickFilter& filter, RayPickHit& hit, float& d) {
        return PickRayTree(x, y, d, m, tree, mesh.vertices.data(), mesh.VertexCount(), mesh.faces.data(),
                           mesh.FaceCount(), filter, hit);
    });
}

std::string Differs(const Answer& a, const Answer& b)
{
    if (a.hit != b.hit)
        return "hit " + std::to_string(a.hit) + " vs " + std::to_string(b.hit);
    if (!SameBits(a.depth, b.depth))
        return "depth";
    if (a.hit && (a.face != b.face || !SamePoint(a.point, b.point)))
        return "face " + std::to_string(a.face) + " vs " + std::to_string(b.face);
    if (a.filterCalls.size() != b.filterCalls.size())
        return "filter calls " + std::to_string(a.filterCalls.size()) + " vs " + std::to_string(b.filterCalls.size());
    for (size_t i = 0; i < a.filterCalls.size(); ++i)
        if (a.filterCalls[i].first != b.filterCalls[i].first || !SamePoint(a.filterCalls[i].second, b.filterCalls[i].second))
            return "filter call " + std::to_string(i);
    return "";
}

// ---- Hand-placed triangles, identity picking matrix ----

struct Triangle
{
    Point a, b, c;
};

Mesh MeshOf(const std::vector<Triangle>& triangles)
{
    Mesh mesh;
    for (const Triangle& t : triangles)
        mesh.AddTriangle(t.a, t.b, t.c);
    return mesh;
}

// An n x n grid of squares of the step, two faces each, at the heights given.
Mesh HeightGrid(int n, float step, const std::function<float(int, int)>& height)
{
    Mesh grid;
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j)
            grid.AddVertex(Point(step * i, step * j, height(i, j)));
    const uint32_t side = static_cast<uint32_t>(n) + 1;
    for (uint32_t i = 0; i + 1 < side; ++i) {
        for (uint32_t j = 0; j + 1 < side; ++j) {
            const uint32_t a = side * i + j;
            grid.AddFace(a, a + side, a + side + 1);
            grid.AddFace(a, a + side + 1, a + 1);
        }
    }
    return grid;
}

// A right triangle over [0, 1] x [0, 1] at depth z, and the other half of the square.
Triangle Lower(float z)
{
    return {{0, 0, z}, {1, 0, z}, {0, 1, z}};
}
Triangle Upper(float z)
{
    return {{1, 0, z}, {1, 1, z}, {0, 1, z}};
}

TEST(RayPick, HandPlacedTrianglesGiveTheExpectedHit)
{
    struct Case
    {
        std::string name;
        std::vector<Triangle> triangles;
        float x, y;
        float depth; // in
        std::function<bool(uint32_t)> accept;
        bool hit;
        uint32_t face;
        Point point;
    };
    const auto all = std::function<bool(uint32_t)>();
    const Case cases[] = {
        {"one face", {Lower(0.5f)}, 0.25f, 0.25f, 1.0f, all, true, 0, {0.25f, 0.25f, 0.5f}},
        {"nearest of two", {Lower(0.6f), Lower(0.3f)}, 0.2f, 0.3f, 1.0f, all, true, 1, {0.2f, 0.3f, 0.3f}},
        {"nearest of two, listed first", {Lower(0.3f), Lower(0.6f)}, 0.2f, 0.3f, 1.0f, all, true, 0, {0.2f, 0.3f, 0.3f}},
        {"filter passes over the nearer", {Lower(0.6f), Lower(0.3f)}, 0.2f, 0.3f, 1.0f,
         [](uint32_t f) { return f != 1; }, true, 0, {0.2f, 0.3f, 0.6f}},
        {"filter rejects all", {Lower(0.6f), Lower(0.3f)}, 0.2f, 0.3f, 1.0f, [](uint32_t) { return false; }, false,
         0, {}},
        {"miss beside the faces", {Lower(0.5f), Upper(0.5f)}, 1.5f, 0.5f, 1.0f, all, false, 0, {}},
        {"miss in the other half", {Lower(0.5f)}, 0.75f, 0.75f, 1.0f, all, false, 0, {}},
        {"beyond the accepted depth", {Lower(0.6f)}, 0.2f, 0.2f, 0.5f, all, false, 0, {}},
        {"at the accepted depth", {Lower(0.5f)}, 0.2f, 0.2f, 0.5f, all, false, 0, {}},
        {"nearer than the accepted depth", {Lower(0.6f), Lower(0.4f)}, 0.2f, 0.2f, 0.5f, all, true, 1,
         {0.2f, 0.2f, 0.4f}},
        // The shared edge evaluates to exactly 0: inside both; the lower index wins.
        {"on the shared edge", {Lower(0.5f), Upper(0.5f)}, 0.5f, 0.5f, 1.0f, all, true, 0, {0.5f, 0.5f, 0.5f}},
        {"on the shared edge, order swapped", {Upper(0.5f), Lower(0.5f)}, 0.5f, 0.5f, 1.0f, all, true, 0,
         {0.5f, 0.5f, 0.5f}},
        {"on the shared edge, second one filtered", {Lower(0.5f), Upper(0.5f)}, 0.5f, 0.5f, 1.0f,
         [](uint32_t f) { return f != 0; }, true, 1, {0.5f, 0.5f, 0.5f}},
        {"on a corner", {Lower(0.5f)}, 0.0f, 1.0f, 1.0f, all, true, 0, {0.0f, 1.0f, 0.5f}},
        // The ray runs along an edge of a face seen edge-on: no crossing
        // before the far plane; the face behind it is hit.
        {"along the edge of an edge-on face",
         {{{0, 0, 0.2f}, {0, 0, 0.8f}, {1, 0, 0.5f}}, Lower(0.9f)}, 0.0f, 0.0f, 1.0f, all, true, 1,
         {0.0f, 0.0f, 0.9f}},
        {"tilted face", {{{0, 0, 0.2f}, {1, 0, 0.6f}, {0, 1, 0.2f}}}, 0.5f, 0.25f, 1.0f, all, true, 0,
         {0.5f, 0.25f, 0.4f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Mesh mesh = MeshOf(c.triangles);
        const Answer all = PickAll(mesh, c.x, c.y, c.depth, Matrix(), c.accept);
        EXPECT_EQ(c.hit, all.hit);
        if (c.hit) {
            EXPECT_EQ(c.face, all.face);
            EXPECT_NEAR(c.point.x, all.point.x, 1e-6f);
            EXPECT_NEAR(c.point.y, all.point.y, 1e-6f);
            EXPECT_NEAR(c.point.z, all.point.z, 1e-6f);
            EXPECT_EQ(all.point.z, all.depth);
        } else {
            EXPECT_EQ(c.depth, all.depth);
        }
        const Box tree = TreeOf(mesh);
        EXPECT_EQ("", Differs(all, PickTree(mesh, tree, c.x, c.y, c.depth, Matrix(), c.accept)));
        EXPECT_EQ("", Differs(all, PickFaceTree(mesh, FaceTreeOf(mesh), c.x, c.y, c.depth, Matrix(), c.accept)));
    }
}

TEST(RayPick, FilterSeesEachCandidateNearerThanTheBestInIndexOrder)
{
    // Faces at 0.7, 0.3, 0.5, 0.2: the filter is asked for 0 (0.7 < 1), 1
    // (0.3), not 2 (0.5 is behind 0.3), then 3 (0.2).
    const Mesh mesh = MeshOf({Lower(0.7f), Lower(0.3f), Lower(0.5f), Lower(0.2f)});
    const Answer answer = PickAll(mesh, 0.1f, 0.1f, 1.0f, Matrix(), [](uint32_t f) { return f != 3; });
    ASSERT_EQ(3u, answer.filterCalls.size());
    EXPECT_EQ(0u, answer.filterCalls[0].first);
    EXPECT_EQ(1u, answer.filterCalls[1].first);
    EXPECT_EQ(3u, answer.filterCalls[2].first);
    EXPECT_NEAR(0.2f, answer.filterCalls[2].second.z, 1e-6f);
    EXPECT_TRUE(answer.hit);
    EXPECT_EQ(1u, answer.face);
}

TEST(RayPick, FacesWithAMissingVertexAreSkipped)
{
    Mesh mesh = MeshOf({Lower(0.3f), Lower(0.6f)});
    mesh.faces[0].vertices[2] = 17;
    const Answer all = PickAll(mesh, 0.2f, 0.2f, 1.0f, Matrix(), {});
    EXPECT_TRUE(all.hit);
    EXPECT_EQ(1u, all.face);
    EXPECT_EQ("", Differs(all, PickTree(mesh, TreeOf(mesh), 0.2f, 0.2f, 1.0f, Matrix(), {})));
    EXPECT_EQ("", Differs(all, PickFaceTree(mesh, FaceTreeOf(mesh), 0.2f, 0.2f, 1.0f, Matrix(), {})));
}

// ---- Tree pick against every-face pick ----

// Orthographic view of the mesh from a random direction: x and y in pixels
// (0..800), z from 0 to 1 across the mesh; optionally a perspective division.
Matrix RandomView(std::mt19937& random, const Box& box, bool perspective)
{
    std::uniform_real_distribution<float> angle(-180.0f, 180.0f);
    const Point centre = box.GetCenter();
    const float radius = 0.5f * (box.max - box.min).Length() + 1.0f;
    Matrix m;
    if (perspective)
        m.m[11] = 0.8; // w = 1 + 0.8 z
    Matrix ortho;
    ortho.Translate(400.0f, 400.0f, 0.5f);
    ortho.Scale(380.0f / radius, 380.0f / radius, 0.5f / radius);
    ortho.RotateX(angle(random));
    ortho.RotateY(angle(random));
    ortho.RotateZ(angle(random));
    ortho.Translate(-centre.x, -centre.y, -centre.z);
    m.Multiply(ortho);
    return m;
}

Mesh RandomSoupWithTorus()
{
    Mesh mesh = MeshFixtures::TorusGrid(160, 80, 20.0f, 6.0f, Point(1, 2, 3));
    std::mt19937 random(21);
    std::uniform_real_distribution<float> u(-28.0f, 28.0f), d(-2.0f, 2.0f);
    for (int t = 0; t < 3000; ++t) {
        const Point a(u(random), u(random), 0.3f * u(random));
        mesh.AddTriangle(a, a + Point(d(random), d(random), d(random)), a + Point(d(random), d(random), d(random)));
    }
    return mesh;
}

TEST(RayPick, BoxTreeAnswersAsEveryFaceOnRandomRays)
{
    const Mesh mesh = RandomSoupWithTorus();
    const Box tree = TreeOf(mesh);
    ASSERT_FALSE(tree.cells.empty());
    const RayPickTree faceTree = FaceTreeOf(mesh);
    std::mt19937 random(4);
    std::uniform_real_distribution<float> pixel(0.0f, 800.0f), jitter(-0.5f, 0.5f);
    std::uniform_int_distribution<uint32_t> anyFace(0, mesh.FaceCount() - 1);
    const std::function<bool(uint32_t)> filters[] = {{}, [](uint32_t f) { return f % 3 != 0; }};
    int hits = 0;
    int rays = 0;
    for (int view = 0; view < 24; ++view) {
        const Matrix m = RandomView(random, tree, view % 3 == 2);
        for (int ray = 0; ray < 60; ++ray) {
            float x, y;
            switch (ray % 3) {
            case 0: { // through a random vertex: corners and edges of faces
                const Point p = mesh.Corner(anyFace(random), ray % 2).Transform(m);
                x = p.x;
                y = p.y;
                break;
            }
            case 1: { // near the middle of a random face
                const uint32_t f = anyFace(random);
                const Point p = ((mesh.Corner(f, 0) + mesh.Corner(f, 1) + mesh.Corner(f, 2)) / 3.0f).Transform(m);
                x = p.x + jitter(random);
                y = p.y + jitter(random);
                break;
            }
            default:
                x = pixel(random);
                y = pixel(random);
            }
            for (const auto& accept : filters) {
                const Answer all = PickAll(mesh, x, y, 1e30f, m, accept);
                const Answer viaTree = PickTree(mesh, tree, x, y, 1e30f, m, accept);
                ASSERT_EQ("", Differs(all, viaTree)) << "view " << view << " ray " << ray << " at " << x << ", " << y;
                const Answer viaFaceTree = PickFaceTree(mesh, faceTree, x, y, 1e30f, m, accept);
                ASSERT_EQ("", Differs(all, viaFaceTree)) << "face tree, view " << view << " ray " << ray;
                hits += all.hit;
                ++rays;
            }
        }
    }
    // Most rays aimed at faces hit something.
    EXPECT_GT(hits, rays / 2);
}

TEST(RayPick, BoxTreeAnswersAsEveryFaceOnCellBorders)
{
    // A grid whose vertices lie on the borders of the 2.5005 mm cells, seen
    // along the axes, with rays through its vertices.
    const Mesh grid = HeightGrid(40, 0.25f, [](int i, int j) { return 0.25f * ((i * 7 + j * 3) % 41); });
    const Box tree = TreeOf(grid);
    const RayPickTree faceTree = FaceTreeOf(grid);
    int hits = 0;
    for (int axis = 0; axis < 3; ++axis) {
        Matrix m;
        m.Translate(400.0f, 400.0f, 0.5f);
        m.Scale(70.0f, 70.0f, 0.05f);
        if (axis == 1)
            m.RotateX(90.0f);
        if (axis == 2)
            m.RotateY(90.0f);
        m.Translate(-5.0f, -5.0f, -5.0f);
        for (uint32_t v = 0; v < grid.VertexCount(); v += 3) {
            const Point p = grid.vertices[v].position.Transform(m);
            const Answer all = PickAll(grid, p.x, p.y, 1e30f, m, {});
            ASSERT_EQ("", Differs(all, PickTree(grid, tree, p.x, p.y, 1e30f, m, {}))) << axis << " " << v;
            ASSERT_EQ("", Differs(all, PickFaceTree(grid, faceTree, p.x, p.y, 1e30f, m, {}))) << axis << " " << v;
            hits += all.hit;
        }
    }
    EXPECT_GT(hits, 1000);
}

// Stacks of faces parallel to the screen at one depth, so that crossings tie
// exactly, their indices shuffled so that the nearest box need not hold the
// lowest index; tilted faces around them.
Mesh TiedStacks()
{
    std::mt19937 random(5);
    std::uniform_real_distribution<float> size(0.05f, 1.5f), offset(-0.04f, 0.04f), tilt(-1.0f, 1.0f);
    std::vector<Triangle> triangles;
    for (int spot = 0; spot < 6; ++spot) {
        const Point centre(2.0f * spot, 0.5f * spot, 0.0f);
        for (int copy = 0; copy < 14; ++copy) {
            const float s = size(random);
            // Every copy covers the centre; a third are the same triangle.
            const float r = copy % 3 == 0 ? 0.4f : s;
            const Point o = centre + Point(copy % 3 == 0 ? 0.0f : offset(random), copy % 3 == 0 ? 0.0f : offset(random),
                                           1.0f);
            triangles.push_back({o + Point(-r, -r, 0), o + Point(r, -r, 0), o + Point(0, r, 0)});
        }
        for (int other = 0; other < 10; ++other) {
            const Point o = centre + Point(tilt(random), tilt(random), 1.0f + tilt(random));
            triangles.push_back({o, o + Point(size(random), tilt(random), tilt(random)),
                                 o + Point(tilt(random), size(random), tilt(random))});
        }
    }
    std::shuffle(triangles.begin(), triangles.end(), random);
    return MeshOf(triangles);
}

// Faces whose corners meet or line up (flat in every view) among whole ones:
// the every-face pick crosses them at a far depth anywhere in their extent.
Mesh FlatFacesAmongWholeOnes()
{
    Mesh mesh = MeshFixtures::TorusGrid(24, 12, 4.0f, 1.5f);
    std::mt19937 random(9);
    std::uniform_real_distribution<float> u(-6.0f, 6.0f);
    for (int i = 0; i < 40; ++i) {
        const Point a(u(random), u(random), u(random));
        const Point b(u(random), u(random), u(random));
        if (i % 2 == 0)
            mesh.AddTriangle(a, b, b); // two corners at one place
        else
            mesh.AddTriangle(a, b, a + (b - a) * 0.5f); // a corner between the others
        const uint32_t v = static_cast<uint32_t>(random() % mesh.VertexCount());
        mesh.AddFace(v, v, v); // one vertex three times
    }
    return mesh;
}

// A corner of face f, the middle of an edge (exact on a grid) and its centre.
std::array<Point, 3> CornerEdgeAndMiddle(const Mesh& mesh, uint32_t f)
{
    const Point a = mesh.Corner(f, 0);
    const Point b = mesh.Corner(f, 1);
    const Point c = mesh.Corner(f, 2);
    return {a, (a + b) * 0.5f, (a + b + c) / 3.0f};
}

// A grid whose rays go exactly through its vertices and the midpoints of its
// edges.
Mesh SharpGrid()
{
    return HeightGrid(12, 0.5f, [](int i, int j) { return 0.125f * ((i * 5 + j * 3) % 7); });
}

TEST(RayPick, FaceTreeAnswersAsEveryFaceOnTiesEdgesCornersAndFlatFaces)
{
    struct Fixture
    {
        std::string name;
        Mesh mesh;
    };
    const Fixture fixtures[] = {
        {"tied stacks", TiedStacks()},
        {"flat faces", FlatFacesAmongWholeOnes()},
        {"sharp grid", SharpGrid()},
    };
    // Starting depths: one that lets the far crossings of flat faces count,
    // the program's own, and one inside the meshes.
    const float depths[] = {1e30f, 10000.0f, 0.5f};
    const std::function<bool(uint32_t)> filters[] = {{}, [](uint32_t f) { return f % 3 != 0; }};
    std::mt19937 random(12);
    for (const Fixture& fixture : fixtures) {
        SCOPED_TRACE(fixture.name);
        const Mesh& mesh = fixture.mesh;
        const Box box = TreeOf(mesh);
        const RayPickTree tree = FaceTreeOf(mesh);
        std::vector<Matrix> views;
        // Straight on (the stacks stay parallel to the screen), from the side,
        // then from random directions, one of them with a perspective.
        for (int axis = 0; axis < 2; ++axis)
            views.push_back(AxisView(box, axis, 1.0f));
        for (int view = 0; view < 3; ++view)
            views.push_back(RandomView(random, box, view == 2));
        int hits = 0;
        int ties = 0;
        for (size_t view = 0; view < views.size(); ++view) {
            const Matrix& m = views[view];
            for (uint32_t f = 0; f < mesh.FaceCount(); ++f) {
                for (const Point& p : CornerEdgeAndMiddle(mesh, f)) {
                    const Point s = p.Transform(m);
                    for (float depth : depths) {
                        for (const auto& accept : filters) {
                            const Answer all = PickAll(mesh, s.x, s.y, depth, m, accept);
                            const Answer viaTree = PickFaceTree(mesh, tree, s.x, s.y, depth, m, accept);
                            ASSERT_EQ("", Differs(all, viaTree))
                                << "view " << view << " face " << f << " at " << s.x << ", " << s.y << " depth "
                                << depth << (accept ? " filtered" : "");
                            hits += all.hit;
                            ties += all.hit && all.face != f && SameBits(all.depth, PickAll(mesh, s.x, s.y, depth, m,
                                                                                      [f](uint32_t g) {
                                                                                          return g == f;
                                                                                      }).depth);
                        }
                    }
                }
            }
        }
        EXPECT_GT(hits, 0);
        // The fixture has crossings at equal depths whose lowest face index wins.
        EXPECT_GT(ties, 0);
    }
}

// A scan-sized torus far from the origin and tilted, with a few faces that
// are flat in every view (corners on one line or at one place) and slivers
// that the rounding of a view may flatten: few enough for the tree to list
// them apart.
Mesh ScanWithFewFlatFaces()
{
    Mesh mesh = MeshFixtures::TorusGrid(160, 60, 22.0f, 5.0f);
    const float c = std::cos(0.26f);
    const float s = std::sin(0.26f);
    for (auto& v : mesh.vertices) {
        const Point p = v.position;
        v.position = Point(p.x + 140.0f, c * p.y - s * p.z - 60.0f, s * p.y + c * p.z + 35.0f);
    }
    std::mt19937 random(31);
    std::uniform_int_distribution<uint32_t> anyVertex(0, mesh.VertexCount() - 1);
    for (int i = 0; i < 12; ++i) {
        const Point a = mesh.vertices[anyVertex(random)].position;
        const Point b = mesh.vertices[anyVertex(random)].position;
        switch (i % 3) {
        case 0:
            mesh.AddTriangle(a, b, a + (b - a) * 0.5f);
            break; // a corner between the others
        case 1:
            mesh.AddTriangle(a, b, b);
            break; // two corners at one place
        default:
            mesh.AddTriangle(a, b, a + (b - a) * 0.25f + Point(0.0f, 1e-6f, 0.0f)); // a sliver
        }
    }
    return mesh;
}

// Rays at the corners, edge middles and the picking-space box corners of the
// flat faces (where the every-face pick crosses them far away), and through
// vertices and edges of the scan, from several views and starting depths.
TEST(RayPick, FaceTreeAndCellTreeAnswerAsEveryFaceAtFewFlatFacesOfAScan)
{
    const Mesh mesh = ScanWithFewFlatFaces();
    const uint32_t scanFaces = mesh.FaceCount() - 12;
    const Box box = TreeOf(mesh);
    const RayPickTree tree = FaceTreeOf(mesh);
    ASSERT_TRUE(tree.thinListed);
    ASSERT_FALSE(tree.thin.empty());
    std::mt19937 random(14);
    std::uniform_int_distribution<uint32_t> anyFace(0, scanFaces - 1);
    const float depths[] = {1e30f, 10000.0f};
    const std::function<bool(uint32_t)> filters[] = {{}, [](uint32_t f) { return f % 3 != 1; }};
    int flatHits = 0;
    for (int view = 0; view < 6; ++view) {
        const Matrix m = RandomView(random, box, false);
        std::vector<std::pair<float, float>> rays;
        for (uint32_t f = scanFaces; f < mesh.FaceCount(); ++f) {
            const Point p[3] = {mesh.Corner(f, 0).Transform(m), mesh.Corner(f, 1).Transform(m),
                                mesh.Corner(f, 2).Transform(m)};
            for (int k = 0; k < 3; ++k) {
                rays.emplace_back(p[k].x, p[k].y);
                rays.emplace_back((p[k].x + p[(k + 1) % 3].x) * 0.5f, (p[k].y + p[(k + 1) % 3].y) * 0.5f);
            }
            rays.emplace_back(std::min({p[0].x, p[1].x, p[2].x}), std::max({p[0].y, p[1].y, p[2].y}));
            rays.emplace_back(std::max({p[0].x, p[1].x, p[2].x}), std::min({p[0].y, p[1].y, p[2].y}));
        }
        for (int r = 0; r < 40; ++r) {
            const uint32_t f = anyFace(random);
            const Point a = mesh.Corner(f, 0).Transform(m);
            const Point b = mesh.Corner(f, 1).Transform(m);
            rays.emplace_back(a.x, a.y);
            rays.emplace_back((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f);
        }
        for (const auto& ray : rays) {
            for (float depth : depths) {
                for (const auto& accept : filters) {
                    const Answer all = PickAll(mesh, ray.first, ray.second, depth, m, accept);
                    ASSERT_EQ("", Differs(all, PickFaceTree(mesh, tree, ray.first, ray.second, depth, m, accept)))
                        << "view " << view << " at " << ray.first << ", " << ray.second << " depth " << depth
                        << (accept ? " filtered" : "");
                    ASSERT_EQ("", Differs(all, PickTree(mesh, box, ray.first, ray.second, depth, m, accept)))
                        << "cell tree, view " << view;
                    flatHits += all.hit && all.face >= scanFaces;
                }
            }
        }
    }
    // Rays off the scan meet the flat faces far away.
    EXPECT_GT(flatHits, 0);
}

TEST(RayPick, EmptyTreeFallsBackToEveryFace)
{
    const Mesh mesh = MeshFixtures::Icosphere(2, 10.0f);
    const Box empty(Point(), Point(), 0);
    std::mt19937 random(8);
    const Matrix m = RandomView(random, TreeOf(mesh), false);
    for (float x = 0; x < 800; x += 37) {
        const Answer all = PickAll(mesh, x, 400.0f, 1e30f, m, {});
        EXPECT_EQ("", Differs(all, PickTree(mesh, empty, x, 400.0f, 1e30f, m, {})));
    }
    EXPECT_TRUE(PickAll(mesh, 400.0f, 400.0f, 1e30f, m, {}).hit);
}

TEST(RayPick, FaceTreeListsEveryPickableFaceOnceInSmallLeaves)
{
    Mesh mesh = RandomSoupWithTorus();
    mesh.faces[5].vertices[1] = mesh.VertexCount() + 3; // not pickable
    const RayPickTree tree = FaceTreeOf(mesh);
    std::vector<int> seen(mesh.FaceCount(), 0);
    size_t leaves = 0;
    for (const RayPickTree::WideNode& node : tree.wide) {
        for (int j = 0; j < RayPickTree::kWidth; ++j) {
            if (node.Count(j) == 0)
                continue;
            ++leaves;
            EXPECT_LE(node.Count(j), RayPickTree::kLeafFaces);
            for (uint32_t i = node.First(j); i < node.First(j) + node.Count(j); ++i) {
                const uint32_t f = tree.Face(i);
                ++seen[f];
                for (int c = 0; c < 3; ++c) {
                    const Point p = mesh.Corner(f, c);
                    EXPECT_TRUE(p.x >= node.Lo(0, j) && p.x <= node.Hi(0, j) && p.y >= node.Lo(1, j) &&
                                p.y <= node.Hi(1, j) && p.z >= node.Lo(2, j) && p.z <= node.Hi(2, j));
                }
            }
        }
    }
    for (uint32_t f = 0; f < mesh.FaceCount(); ++f)
        ASSERT_EQ(f == 5 ? 0 : 1, seen[f]) << f;
    // Leaves are mostly full: the tree does not degenerate into single faces.
    EXPECT_LT(leaves, mesh.FaceCount() / 3);
}

// Meshes whose node boxes are hard to keep on a grid: a tilted scan far from
// the origin, a flat grid (no extent along z), tiny faces far out, and faces
// with a corner at infinity or not a number beside whole ones.
struct GridFixture
{
    std::string name;
    Mesh mesh;
};

std::vector<GridFixture> GridFixtures()
{
    std::vector<GridFixture> fixtures;
    fixtures.push_back({"far tilted scan", ScanWithFewFlatFaces()});
    fixtures.push_back({"flat grid", HeightGrid(30, 0.4f, [](int, int) { return 0.0f; })});
    Mesh tiny = HeightGrid(20, 1e-4f, [](int i, int j) { return 1e-5f * ((i * 3 + j) % 5); });
    for (auto& v : tiny.vertices)
        v.position = v.position + Point(-900.0f, 300.0f, 700.0f);
    fixtures.push_back({"tiny faces far out", tiny});
    Mesh odd = MeshFixtures::TorusGrid(40, 20, 8.0f, 3.0f, Point(5, -4, 2));
    odd.AddTriangle(Point(1, 1, 1), Point(HUGE_VALF, 1, 1), Point(1, 2, 1));
    odd.AddTriangle(Point(2, 1, 1), Point(2, std::nanf(""), 1), Point(2, 2, 1));
    odd.AddTriangle(Point(0, 0, -HUGE_VALF), Point(1, 0, 0), Point(0, 1, 0));
    fixtures.push_back({"corners at infinity", odd});
    return fixtures;
}

// Whether the box of child j of node holds every corner of the faces below it.
void ExpectChildBoxHoldsItsFaces(const Mesh& mesh, const RayPickTree& tree, const RayPickTree::WideNode& node, int j,
                                 int& checked)
{
    std::vector<uint32_t> faces;
    std::vector<uint32_t> nodes;
    if (node.Count(j) != 0) {
        for (uint32_t i = node.First(j); i < node.First(j) + node.Count(j); ++i)
            faces.push_back(tree.Face(i));
    } else {
        nodes.push_back(node.First(j));
    }
    while (!nodes.empty()) {
        const RayPickTree::WideNode& below = tree.wide[nodes.back()];
        nodes.pop_back();
        for (int k = 0; k < RayPickTree::kWidth; ++k) {
            if (!below.IsChild(k))
                continue;
            if (below.Count(k) == 0) {
                nodes.push_back(below.First(k));
                continue;
            }
            for (uint32_t i = below.First(k); i < below.First(k) + below.Count(k); ++i)
                faces.push_back(tree.Face(i));
        }
    }
    for (uint32_t f : faces) {
        // A face with a corner not a number is never hit; its box need not
        // hold it.
        bool number = true;
        for (int c = 0; c < 3; ++c) {
            const Point p = mesh.Corner(f, c);
            number = number && !std::isnan(p.x) && !std::isnan(p.y) && !std::isnan(p.z);
        }
        if (!number)
            continue;
        for (int c = 0; c < 3; ++c) {
            const Point p = mesh.Corner(f, c);
            const float at[3] = {p.x, p.y, p.z};
            for (int a = 0; a < 3; ++a) {
                ASSERT_TRUE(at[a] >= node.Lo(a, j) && at[a] <= node.Hi(a, j))
                    << "face " << f << " corner " << c << " axis " << a << ": " << at[a] << " outside " << node.Lo(a, j)
                    << " .. " << node.Hi(a, j);
                ++checked;
            }
        }
    }
}

TEST(RayPick, FaceTreeBoxesOnTheirGridHoldEveryFaceBelowThem)
{
    for (const GridFixture& fixture : GridFixtures()) {
        SCOPED_TRACE(fixture.name);
        const RayPickTree tree = FaceTreeOf(fixture.mesh);
        ASSERT_FALSE(tree.Empty());
        int checked = 0;
        for (const RayPickTree::WideNode& node : tree.wide)
            for (int j = 0; j < RayPickTree::kWidth; ++j)
                if (node.IsChild(j))
                    ExpectChildBoxHoldsItsFaces(fixture.mesh, tree, node, j, checked);
        EXPECT_GT(checked, 9 * static_cast<int>(fixture.mesh.FaceCount() - 1));
        // The grid keeps the boxes tight: a leaf's box is not much larger
        // than its faces' own box.
        for (const RayPickTree::WideNode& node : tree.wide) {
            for (int j = 0; j < RayPickTree::kWidth; ++j) {
                if (node.Count(j) == 0 || (node.openAxes & 1u) != 0)
                    continue;
                float lo = HUGE_VALF;
                float hi = -HUGE_VALF;
                for (uint32_t i = node.First(j); i < node.First(j) + node.Count(j); ++i) {
                    for (int c = 0; c < 3; ++c) {
                        lo = std::min(lo, fixture.mesh.Corner(tree.Face(i), c).x);
                        hi = std::max(hi, fixture.mesh.Corner(tree.Face(i), c).x);
                    }
                }
                const float parent = node.step[0] * 255.0f;
                EXPECT_LE(node.Hi(0, j) - node.Lo(0, j), (hi - lo) + 2.0f * parent / 255.0f + 1e-5f * parent +
                                                             64.0f * FLT_EPSILON * (std::fabs(lo) + std::fabs(hi)));
            }
        }
    }
}

// Views along each axis, then from random directions, over the box of the
// corners short of the float limit (those at infinity or near it left out).
std::vector<Matrix> FramingViews(const Mesh& mesh, std::mt19937& random, int randomViews)
{
    Mesh framed;
    for (const auto& v : mesh.vertices)
        if (std::fabs(v.position.x) < 1e30f && std::fabs(v.position.y) < 1e30f && std::fabs(v.position.z) < 1e30f)
            framed.AddVertex(v.position);
    Box box(Point(), Point(), 0);
    ResetBoundBox(box, framed.vertices.data(), framed.VertexCount());
    std::vector<Matrix> views;
    for (int axis = 0; axis < 3; ++axis)
        views.push_back(AxisView(box, axis, 1e-3f));
    for (int view = 0; view < randomViews; ++view)
        views.push_back(RandomView(random, box, false));
    return views;
}

// Rays along each axis (the ray parallel to two of them) and from random
// views, through corners, edge middles and face middles of the grid
// fixtures: the face tree answers as every face does.
TEST(RayPick, FaceTreeAnswersAsEveryFaceOnGridFixturesAlongTheAxes)
{
    std::mt19937 random(17);
    for (const GridFixture& fixture : GridFixtures()) {
        SCOPED_TRACE(fixture.name);
        const Mesh& mesh = fixture.mesh;
        const RayPickTree tree = FaceTreeOf(mesh);
        const std::vector<Matrix> views = FramingViews(mesh, random, 1);
        int hits = 0;
        const uint32_t step = std::max<uint32_t>(1, mesh.FaceCount() / 300);
        for (size_t view = 0; view < views.size(); ++view) {
            const Matrix& m = views[view];
            for (uint32_t f = 0; f < mesh.FaceCount(); f += step) {
                for (const Point& p : CornerEdgeAndMiddle(mesh, f)) {
                    const Point s = p.Transform(m);
                    if (!std::isfinite(s.x) || !std::isfinite(s.y))
                        continue;
                    for (float depth : {1e30f, 10000.0f}) {
                        const Answer all = PickAll(mesh, s.x, s.y, depth, m, {});
                        ASSERT_EQ("", Differs(all, PickFaceTree(mesh, tree, s.x, s.y, depth, m, {})))
                            << "view " << view << " face " << f << " at " << s.x << ", " << s.y << " depth " << depth;
                        hits += all.hit;
                    }
                }
            }
        }
        EXPECT_GT(hits, 100);
    }
}

// The nearest crossing with a wide node's children tested eight at a time
// (where the processor can) and four at a time: each answers as every face
// on rays at corners, edges and middles of faces, in views along the axes
// and from random directions, on meshes with ties, far out and tilted, and
// with corners at infinity (the open axes of a node) or near the float
// limit, the rays aimed at those corners too.
TEST(RayPick, FaceTreeAnswersAsEveryFaceWithItsChildrenTestedFourOrEightAtATime)
{
    using Vreo::Geometry::MeshKernels::AllowEightLaneBoxTests;
    using Vreo::Geometry::MeshKernels::UsesEightLaneBoxTests;
    struct Allowed
    {
        ~Allowed() { AllowEightLaneBoxTests(true); }
    } restore;
#if defined(__x86_64__) && defined(__GNUC__)
    // Where the processor has the eight lanes, the picks take them.
    EXPECT_EQ(static_cast<bool>(__builtin_cpu_supports("avx2")), UsesEightLaneBoxTests());
#endif
    std::vector<GridFixture> fixtures = GridFixtures();
    fixtures.push_back({"tied stacks", TiedStacks()});
    fixtures.push_back({"sharp grid", SharpGrid()});
    // Corners near the float limit: the grid of a node over them cannot
    // span x, which each child's box then takes whole.
    Mesh limit = MeshFixtures::TorusGrid(30, 16, 8.0f, 3.0f, Point(5, -4, 2));
    limit.AddTriangle(Point(3e38f, 1, 1), Point(-3e38f, 1, 1.5f), Point(1, 2, 1));
    fixtures.push_back({"corners near the float limit", limit});
    std::mt19937 random(41);
    for (const GridFixture& fixture : fixtures) {
        SCOPED_TRACE(fixture.name);
        const Mesh& mesh = fixture.mesh;
        const RayPickTree tree = FaceTreeOf(mesh);
        const std::vector<Matrix> views = FramingViews(mesh, random, 2);
        // Every step-th face and the last one, where the odd faces are.
        std::vector<uint32_t> aimed;
        const uint32_t step = std::max<uint32_t>(1, mesh.FaceCount() / 200);
        for (uint32_t f = 0; f < mesh.FaceCount(); f += step)
            aimed.push_back(f);
        if (aimed.back() != mesh.FaceCount() - 1)
            aimed.push_back(mesh.FaceCount() - 1);
        const auto far = [](const Point& p) {
            const float reach = std::max({std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)});
            return reach > 1e30f && reach < HUGE_VALF;
        };
        bool reachesLimit = false;
        for (const auto& v : mesh.vertices)
            reachesLimit = reachesLimit || far(v.position);
        int hits = 0;
        int farHits = 0;
        for (size_t view = 0; view < views.size(); ++view) {
            const Matrix& m = views[view];
            for (uint32_t f : aimed) {
                for (const Point& p : CornerEdgeAndMiddle(mesh, f)) {
                    const Point s = p.Transform(m);
                    if (!std::isfinite(s.x) || !std::isfinite(s.y))
                        continue;
                    const Answer all = PickAll(mesh, s.x, s.y, 10000.0f, m, {});
                    for (bool eight : {false, true}) {
                        AllowEightLaneBoxTests(eight);
                        ASSERT_EQ("", Differs(all, PickFaceTree(mesh, tree, s.x, s.y, 10000.0f, m, {})))
                            << (eight ? "eight" : "four") << " lanes, view " << view << " face " << f << " at " << s.x
                            << ", " << s.y;
                    }
                    hits += all.hit;
                    farHits += all.hit && far(p);
                }
            }
        }
        EXPECT_GT(hits, 50);
        // Some rays at the corners near the float limit hit them, far in
        // front of the framed faces.
        if (reachesLimit) {
            EXPECT_GT(farHits, 0);
        }
    }
}

// Meshes whose faces the area split cannot part well: copies of one face
// (one centre), faces whose centres grow geometrically along a tilted line
// (each split parts off a few), and a scan far out with its long base
// faces.
std::vector<GridFixture> SplitResistantFixtures()
{
    std::vector<GridFixture> fixtures;
    Mesh copies;
    for (int k = 0; k < 4000; ++k)
        copies.AddTriangle(Point(3, 1, 2), Point(5, 1.5f, 2.5f), Point(3.5f, 4, 1));
    fixtures.push_back({"copies of one face", copies});
    Mesh growing;
    const Point along = Point(1.0f, 0.3f, 0.2f) / Point(1.0f, 0.3f, 0.2f).Length();
    for (int k = -1300; k < 1300; ++k) {
        const float at = std::pow(16.0f / 15.0f, static_cast<float>(k));
        const Point c = along * at;
        const float r = 0.3f * at;
        growing.AddTriangle(c + Point(r, 0, 0), c + Point(0, r, 0.3f * r), c + Point(-0.5f * r, -0.4f * r, r));
    }
    fixtures.push_back({"centres growing geometrically", growing});
    fixtures.push_back({"far tilted scan", ScanWithFewFlatFaces()});
    return fixtures;
}

// The number of wide levels below node.
int WideDepth(const RayPickTree& tree, uint32_t node)
{
    int depth = 0;
    for (int j = 0; j < RayPickTree::kWidth; ++j)
        if (tree.wide[node].IsChild(j) && tree.wide[node].Count(j) == 0)
            depth = std::max(depth, WideDepth(tree, tree.wide[node].First(j)));
    return depth + 1;
}

TEST(RayPick, FaceTreeOfSplitResistantMeshesStaysShallowAndAnswersAsEveryFace)
{
    std::mt19937 random(29);
    for (const GridFixture& fixture : SplitResistantFixtures()) {
        SCOPED_TRACE(fixture.name);
        const Mesh& mesh = fixture.mesh;
        const RayPickTree tree = FaceTreeOf(mesh);
        ASSERT_FALSE(tree.Empty());
        // Where the area split parts off a few faces a level, halving takes
        // over below a depth, so that the walk is never deep.
        ASSERT_LE(WideDepth(tree, 0), 30);
        std::vector<int> seen(mesh.FaceCount(), 0);
        for (const RayPickTree::WideNode& node : tree.wide) {
            for (int j = 0; j < RayPickTree::kWidth; ++j) {
                if (!node.IsChild(j) || node.Count(j) == 0)
                    continue;
                ASSERT_LE(node.Count(j), RayPickTree::kLeafFaces);
                for (uint32_t i = node.First(j); i < node.First(j) + node.Count(j); ++i)
                    ++seen[tree.Face(i)];
            }
        }
        ASSERT_EQ(std::vector<int>(mesh.FaceCount(), 1), seen);

        Box box(Point(), Point(), 0);
        ResetBoundBox(box, mesh.vertices.data(), mesh.VertexCount());
        int hits = 0;
        const uint32_t step = std::max<uint32_t>(1, mesh.FaceCount() / 200);
        for (const Matrix& m : {RandomView(random, box, false), AxisView(box, 0, 1.0f)}) {
            for (uint32_t f = 0; f < mesh.FaceCount(); f += step) {
                for (const Point& p : CornerEdgeAndMiddle(mesh, f)) {
                    const Point s = p.Transform(m);
                    const Answer all = PickAll(mesh, s.x, s.y, 1e30f, m, {});
                    ASSERT_EQ("", Differs(all, PickFaceTree(mesh, tree, s.x, s.y, 1e30f, m, {})))
                        << "face " << f << " at " << s.x << ", " << s.y;
                    hits += all.hit;
                }
            }
        }
        EXPECT_GT(hits, 300);
    }
}

// Strips of faces seen almost edge-on along z, their normals (1, -1, slope):
// the exact test's edge planes lie near the faces' own planes, so that the
// rounding of a crossing's depth moves its sides far. Rays step float by
// float across each face's thin outline; the face tree answers as every
// face does.
TEST(RayPick, FaceTreeAnswersAsEveryFaceOnFacesWhoseEdgePlanesLieNearTheirPlane)
{
    Mesh mesh;
    const float slopes[] = {1e-6f, 3e-6f, 1e-5f, 3e-5f, 1e-4f};
    for (size_t k = 0; k < std::size(slopes); ++k) {
        const Point along(1.0f, 1.0f, 0.0f);
        const Point down(slopes[k], 0.0f, -1.0f);
        const Point origin(3.0f * static_cast<float>(k), 0.0f, 0.0f);
        for (int i = 0; i < 4; ++i) {
            const Point a = origin + along * static_cast<float>(i);
            mesh.AddTriangle(a, a + along, a + down * 2.0f);
            mesh.AddTriangle(a + along, a + along + down * 2.0f, a + down * 2.0f);
        }
    }
    const RayPickTree tree = FaceTreeOf(mesh);
    Box box(Point(), Point(), 0);
    ResetBoundBox(box, mesh.vertices.data(), mesh.VertexCount());
    const Matrix m = AxisView(box, 0, 1.0f);
    int hits = 0;
    for (uint32_t f = 0; f < mesh.FaceCount(); ++f) {
        for (const Point& p : CornerEdgeAndMiddle(mesh, f)) {
            const Point s = p.Transform(m);
            float x = s.x;
            for (int step = 0; step < 40; ++step)
                x = std::nextafter(x, -HUGE_VALF);
            for (int step = 0; step < 80; ++step, x = std::nextafter(x, HUGE_VALF)) {
                const Answer all = PickAll(mesh, x, s.y, 1e30f, m, {});
                ASSERT_EQ("", Differs(all, PickFaceTree(mesh, tree, x, s.y, 1e30f, m, {})))
                    << "face " << f << " at " << x << ", " << s.y;
                hits += all.hit;
            }
        }
    }
    EXPECT_GT(hits, 1000);
}

TEST(RayPick, FaceTreeOfAnotherMeshFallsBackToEveryFace)
{
    const Mesh mesh = MeshFixtures::Icosphere(2, 10.0f);
    const Mesh other = MeshFixtures::Icosphere(1, 10.0f);
    const RayPickTree stale = FaceTreeOf(other);
    std::mt19937 random(8);
    const Matrix m = RandomView(random, TreeOf(mesh), false);
    for (float x = 0; x < 800; x += 37) {
        const Answer all = PickAll(mesh, x, 400.0f, 1e30f, m, {});
        EXPECT_EQ("", Differs(all, PickFaceTree(mesh, stale, x, 400.0f, 1e30f, m, {})));
    }
}

TEST(RayPick, NoArraysNoHit)
{
    const Box empty(Point(), Point(), 0);
    RayPickHit hit;
    float depth = 1.0f;
    EXPECT_FALSE(PickRayBoxTree(0, 0, depth, Matrix(), empty, nullptr, 0, nullptr, 0, {}, hit));
    EXPECT_EQ(1.0f, depth);
}

} // namespace

namespace {

// The triangle test with every edge plane made and scaled as Math::Plane
// makes it, the answer RayHitsTriangle must keep bit for bit.
bool ScaledEdgePlanesHit(float x, float y, const Point& c0, const Point& c1, const Point& c2, float depth,
                         Point& crossing)
{
    const auto outside = [](float v, float a, float b, float c) {
        return v < std::min(a, std::min(b, c)) || v > std::max(a, std::max(b, c));
    };
    if (outside(x, c0.x, c1.x, c2.x) || outside(y, c0.y, c1.y, c2.y))
        return false;
    Vreo::Math::Plane plane;
    plane.SetFromPoints(c0, c1, c2);
    const Point h = plane.IntersectLine(Point(x, y, 0.0f), Point(x, y, 1.0f));
    if (!(h.z < depth))
        return false;
    Point b = plane.normal;
    b.Abs();
    const Point* corners[3] = {&c0, &c1, &c2};
    int negative = 0;
    for (int e = 0; e < 3; ++e) {
        Vreo::Math::Plane edgePlane;
        edgePlane.SetFromPoints(*corners[e], *corners[(e + 1) % 3], *corners[(e + 1) % 3] + b);
        if (edgePlane.Evaluate(h) < 0.0)
            ++negative;
    }
    if (negative != 0 && negative != 3)
        return false;
    crossing = h;
    return true;
}

} // namespace

// Rays through the corners, along the edges and a few float steps either
// side of them, on faces far from the origin and tilted as a scan's are:
// each answer and crossing is the scaled edge planes' to the bit.
TEST(RayPick, TriangleTestAnswersAsTheScaledEdgePlanesOnRaysGrazingEdgesAndCorners)
{
    std::mt19937 random(88);
    std::uniform_real_distribution<float> spot(-300.0f, 300.0f), spread(0.5f, 40.0f), depth(0.1f, 0.9f),
        slope(-0.02f, 0.02f);
    const float along[] = {0.0f, 0.5f, 1.0f / 3.0f, 0.125f, 0.999f, 1e-4f};
    const int steps[] = {0, 1, -1, 2, -2, 5, -5, 40, -40};
    int cases = 0;
    int hits = 0;
    int misses = 0;
    for (int face = 0; face < 300; ++face) {
        // Picking co-ordinates: pixels around (500, 400), depths in (0, 1).
        const float cx = 500.0f + spot(random), cy = 400.0f + spot(random), cz = depth(random);
        Point c[3];
        for (Point& corner : c) {
            const float dx = spread(random) * (random() % 2 == 0 ? 1.0f : -1.0f);
            const float dy = spread(random) * (random() % 2 == 0 ? 1.0f : -1.0f);
            corner = Point(cx + dx, cy + dy, cz + slope(random) * dx + slope(random) * dy);
        }
        for (int e = 0; e < 3; ++e) {
            const Point& p = c[e];
            const Point& q = c[(e + 1) % 3];
            for (float t : along) {
                const Point on = p + (q - p) * t;
                for (int sx : steps) {
                    for (int sy : steps) {
                        float x = on.x;
                        float y = on.y;
                        for (int k = 0; k < std::abs(sx); ++k)
                            x = std::nextafter(x, sx > 0 ? HUGE_VALF : -HUGE_VALF);
                        for (int k = 0; k < std::abs(sy); ++k)
                            y = std::nextafter(y, sy > 0 ? HUGE_VALF : -HUGE_VALF);
                        Point expected(-1.0f, -1.0f, -1.0f);
                        Point got(-1.0f, -1.0f, -1.0f);
                        const bool expectedHit = ScaledEdgePlanesHit(x, y, c[0], c[1], c[2], 2.0f, expected);
                        const bool hit =
                            Vreo::Geometry::MeshKernels::RayHitsTriangle(x, y, c[0], c[1], c[2], 2.0f, got);
                        ASSERT_EQ(expectedHit, hit)
                            << "face " << face << " edge " << e << " at " << t << " steps " << sx << " " << sy;
                        ASSERT_TRUE(SamePoint(expected, got)) << "face " << face << " edge " << e << " at " << t;
                        ++cases;
                        (hit ? hits : misses) += 1;
                    }
                }
            }
        }
    }
    // Both sides of the edges are met.
    EXPECT_GT(hits, cases / 5);
    EXPECT_GT(misses, cases / 5);
}
