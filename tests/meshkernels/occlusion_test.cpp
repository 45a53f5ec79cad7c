// The occlusion colour table, the distance bands, the occlusion distances of
// facing vertices and the marking of colliding triangles.
#include "meshkernels/occlusion.h"

#include "math/box.h"
#include "math/matrix.h"
#include "meshkernels/boundboxtree.h"
#include "meshkernels/occlusiontrial.h"
#include "scene/meshface.h"
#include "scene/meshvertex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <unordered_set>
#include <vector>

using Vreo::Geometry::MeshFace;
using Vreo::Geometry::MeshVertex;
using Vreo::Geometry::VertexDistance;
using Vreo::Math::Box;
using Vreo::Math::Color;
using Vreo::Math::Matrix;
using Vreo::Math::Point;
namespace Kernels = Vreo::Geometry::MeshKernels;

namespace {

TEST(OcclusionColors, TableEntriesAndDistanceColours)
{
    const Kernels::OcclusionColorTable full = Kernels::BuildOcclusionColorTable(false);
    const Kernels::OcclusionColorTable contact = Kernels::BuildOcclusionColorTable(true);
    struct Case
    {
        bool contactOnly;
        float distance;
        Color expected;
    };
    const Case cases[] = {
        {false, -0.2f, Color(0, 0, 1, -0.2f)},          // entry 0
        {false, -0.25f, Color(0, 0, 1, -0.25f)},        // below -0.2: blue
        {false, 1.2f, Color(1, 1, 1, 1.2f)},            // white from 1.2
        {false, 10.0f, Color(1, 1, 1, 10.0f)},
        {false, 37.0f / 182.14285714285717f - 0.2f + 1e-4f, Color(0, 0, 0, 0)}, // entry 37: the second control colour
        {true, 73.5f / 182.14285714285717f - 0.2f, Color(1.0f, 0.8f, 0.8f, 0)}, // entry 73
        {true, 74.5f / 182.14285714285717f - 0.2f, Color(1, 1, 1, 0)},          // entry 74
        {true, 0.21f, Color(1, 1, 1, 0)},
    };
    for (const Case& c : cases) {
        const Color got = Kernels::OcclusionColor(c.contactOnly ? contact : full, c.distance);
        EXPECT_NEAR(c.expected.r, got.r, 1e-6f) << c.distance;
        EXPECT_NEAR(c.expected.g, got.g, 1e-6f) << c.distance;
        EXPECT_NEAR(c.expected.b, got.b, 1e-6f) << c.distance;
        EXPECT_EQ(c.distance, got.a);
    }
    // Just below 1.2 takes entry 254, and entry 255 is never used.
    const Color below = Kernels::OcclusionColor(full, std::nextafter(1.2f, 0.0f));
    EXPECT_EQ(full.red[254], below.r);
    EXPECT_EQ(full.green[254], below.g);
    EXPECT_EQ(full.blue[254], below.b);
    // The quantised steps: entry 38 is a fifth of the way at most from the control colour.
    EXPECT_EQ(full.red[37], full.red[38]);
    EXPECT_NEAR(0.2f * 0.9137255f, full.red[37 + 8], 1e-6f);
}

TEST(OcclusionColors, BandsIncludeTheirLowerBound)
{
    const std::pair<float, int> cases[] = {{-0.01f, 0}, {0.0f, 1}, {0.19f, 1}, {0.2f, 2}, {0.4f, 3},
                                           {0.79f, 4},  {1.0f, 6}, {1.2f, 7},  {1.39f, 7}, {1.4f, 8},
                                           {10.0f, 8}};
    for (const auto& c : cases)
        EXPECT_EQ(c.second, Kernels::OcclusionBand(c.first)) << c.first;
}

// A flat square of side 1 at height z with its four corners, normals all n,
// positions already in the world (identity), alpha 10.
struct Plate
{
    std::vector<MeshVertex> vertices;
    std::vector<MeshFace> faces;
    Box root{Point(), Point(), 0};

    Plate(float z, const Point& n, float x0 = 0.0f)
    {
        const Point corners[4] = {Point(x0, 0, z), Point(x0 + 1, 0, z), Point(x0 + 1, 1, z), Point(x0, 1, z)};
        for (const Point& p : corners) {
            MeshVertex v;
            v.position = p;
            v.normal = n;
            v.color = Color(p.x, p.y, p.z, 10.0f);
            vertices.push_back(v);
        }
        MeshFace a;
        a.vertices[0] = 0;
        a.vertices[1] = 1;
        a.vertices[2] = 2;
        MeshFace b;
        b.vertices[0] = 0;
        b.vertices[1] = 2;
        b.vertices[2] = 3;
        faces = {a, b};
        // A little thickness, as the cells of a real tree have.
        root = Box(corners[0] - Point(0.01f, 0.01f, 0.01f), corners[2] + Point(0.01f, 0.01f, 0.01f), 0);
        root.vertices = {0, 1, 2, 3};
        root.faces = {0, 1};
    }

    Kernels::ColoredMesh Mesh(const Matrix& m)
    {
        return Kernels::ColoredMesh{vertices.data(), static_cast<uint32_t>(vertices.size()), faces.data(),
                                    static_cast<uint32_t>(faces.size()), m};
    }
};

TEST(OcclusionDistances, SignByTheNormalsOfFacingPatches)
{
    const Matrix identity;
    struct Case
    {
        Point lowerNormal;
        Point upperNormal;
        float expected; // of every vertex below
    };
    // The lower plate at 0, the upper one 0.5 above: q points up from a lower vertex.
    const Case cases[] = {
        {Point(0, 0, 1), Point(0, 0, -1), -0.5f}, // both dot products above 0.7
        {Point(0, 0, -1), Point(0, 0, 1), 0.5f},  // both 0.7 or below
        // Mixed: the pair straight across is ignored, only the diagonal pairs
        // (neither normal facing) count.
        {Point(0, 0, 1), Point(0, 0, 1), std::sqrt(1.25f)},
    };
    for (const Case& c : cases) {
        Plate lower(0.0f, c.lowerNormal);
        Plate upper(0.5f, c.upperNormal);
        Kernels::CalculateOcclusionDistances(lower.Mesh(identity), lower.root, true, upper.Mesh(identity), upper.root,
                                             true);
        for (const MeshVertex& v : lower.vertices)
            EXPECT_NEAR(c.expected, v.color.a, 1e-5f) << c.expected;
        for (const MeshVertex& v : upper.vertices)
            EXPECT_NEAR(c.expected, v.color.a, 1e-5f) << c.expected;
    }
}

TEST(OcclusionDistances, LeafBoxesApartWithinReachStillMeetAndUpdateFlagsHold)
{
    // The boxes are 0.3 apart: they do not touch, but their vertices are in reach.
    const Matrix identity;
    Plate lower(0.0f, Point(0, 0, -1));
    Plate upper(0.3f, Point(0, 0, 1));
    ASSERT_FALSE(lower.root.Intersects(identity, upper.root, identity));
    Kernels::CalculateOcclusionDistances(lower.Mesh(identity), lower.root, true, upper.Mesh(identity), upper.root,
                                         false);
    for (const MeshVertex& v : lower.vertices)
        EXPECT_NEAR(0.3f, v.color.a, 1e-5f);
    for (const MeshVertex& v : upper.vertices)
        EXPECT_EQ(10.0f, v.color.a) << "not updated";

    // 1.5 and more apart: nothing.
    Plate far(1.8f, Point(0, 0, 1));
    Kernels::CalculateOcclusionDistances(upper.Mesh(identity), upper.root, true, far.Mesh(identity), far.root, true);
    for (const MeshVertex& v : far.vertices)
        EXPECT_EQ(10.0f, v.color.a);
}

// A wavy sheet of n x n vertices 0.2 apart with its real cell tree; the
// normals lean off the sheet's by a pseudo-random amount, so every case of
// the facing rule occurs. Placed by matrix (colours hold the world positions).
struct WavySheet
{
    std::vector<MeshVertex> vertices;
    std::vector<MeshFace> faces;
    Box root{Point(), Point(), 0};
    Matrix matrix;

    WavySheet(int n, float z, bool down, uint32_t seed, const Matrix& placement) : matrix(placement)
    {
        for (int j = 0; j < n; ++j) {
            for (int i = 0; i < n; ++i) {
                seed = seed * 1664525u + 1013904223u;
                const float lean = static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) - 0.5f;
                MeshVertex v;
                v.position = Point(0.2f * i, 0.2f * j, z + 0.3f * std::sin(0.5f * i) * std::cos(0.4f * j));
                v.normal = Point(1.6f * lean, 0.8f * lean, down ? -1.0f : 1.0f);
                const Point w = v.position.Transform(matrix);
                v.color = Color(w.x, w.y, w.z, 10.0f);
                vertices.push_back(v);
            }
        }
        for (int j = 0; j + 1 < n; ++j) {
            for (int i = 0; i + 1 < n; ++i) {
                const uint32_t a = static_cast<uint32_t>(j * n + i);
                MeshFace f;
                f.vertices[0] = a;
                f.vertices[1] = a + 1;
                f.vertices[2] = a + static_cast<uint32_t>(n);
                faces.push_back(f);
                f.vertices[0] = a + 1;
                f.vertices[1] = a + static_cast<uint32_t>(n) + 1;
                f.vertices[2] = a + static_cast<uint32_t>(n);
                faces.push_back(f);
            }
        }
        Kernels::ResetBoundBox(root, vertices.data(), static_cast<uint32_t>(vertices.size()));
        Kernels::BuildBoundBoxCells(root, vertices.data(), static_cast<uint32_t>(vertices.size()), faces.data(),
                                    static_cast<uint32_t>(faces.size()));
    }

    Kernels::ColoredMesh Mesh()
    {
        return Kernels::ColoredMesh{vertices.data(), static_cast<uint32_t>(vertices.size()), faces.data(),
                                    static_cast<uint32_t>(faces.size()), matrix};
    }
};

void LeafVertices(const Box& cell, std::vector<int>& out)
{
    for (const Box& child : cell.cells)
        LeafVertices(child, out);
    if (cell.cells.empty() && !cell.faces.empty())
        out.insert(out.end(), cell.vertices.begin(), cell.vertices.end());
}

float Dot(const Point& a, const Point& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Every vertex of every leaf of a against every one of b, the rule written out
// pair by pair. Counts the pairs of each outcome.
struct Outcomes
{
    int closer = 0;
    int farther = 0;
    int mixed = 0;
};
Outcomes EveryPair(WavySheet& a, bool updateA, WavySheet& b, bool updateB)
{
    std::vector<int> va;
    std::vector<int> vb;
    LeafVertices(a.root, va);
    LeafVertices(b.root, vb);
    Outcomes outcomes;
    for (int i : va) {
        MeshVertex& x = a.vertices[static_cast<size_t>(i)];
        const Point px(x.color.r, x.color.g, x.color.b);
        for (int j : vb) {
            MeshVertex& y = b.vertices[static_cast<size_t>(j)];
            const Point py(y.color.r, y.color.g, y.color.b);
            const float l = (py - px).Length();
            if (!(l < Kernels::kOcclusionReach))
                continue;
            const Point q = Unit(py - px);
            const bool facesA = Dot(Unit((x.position + x.normal).Transform(a.matrix) - px), q) > 0.7f;
            const bool facesB = Dot(Unit(py - (y.position + y.normal).Transform(b.matrix)), q) > 0.7f;
            if (facesA != facesB) {
                ++outcomes.mixed;
                continue;
            }
            ++(facesA ? outcomes.closer : outcomes.farther);
            const float d = facesA ? -l : l;
            if (updateA && d < x.color.a)
                x.color.a = d;
            if (updateB && d < y.color.a)
                y.color.a = d;
        }
    }
    return outcomes;
}

TEST(OcclusionDistances, GridPairsEqualEveryPairOfTheLeaves)
{
    Matrix turned;
    turned.Translate(0.3f, -0.2f, 0.1f);
    turned.RotateZ(7.0f);
    turned.RotateX(-3.0f);
    const Matrix identity;
    // The gridded smaller sheet starts 2 mm along x: lower vertices one to
    // two cells below its first cell still have partners within the reach.
    Matrix along;
    along.Translate(2.0f, 0.0f, 0.0f);
    struct Case
    {
        const char* name;
        int sideA;
        int sideB;
        bool updateA;
        bool updateB;
        const Matrix* matrixA;
    };
    // The upper sheet has more vertices in one case and fewer in the other,
    // so either side goes into the grid.
    const Case cases[] = {
        {"both updated", 40, 30, true, true, &identity},
        {"upper turned", 40, 30, true, true, &turned},
        {"grid on the other side", 24, 40, true, true, &turned},
        {"only the upper", 40, 30, true, false, &turned},
        {"only the lower", 40, 30, false, true, &identity},
        {"partners off the grid's first cells", 24, 40, true, true, &along},
    };
    for (const Case& c : cases) {
        WavySheet upper(c.sideA, 0.6f, true, 7u, *c.matrixA);
        WavySheet lower(c.sideB, 0.0f, false, 11u, identity);
        ASSERT_FALSE(upper.root.cells.empty()) << "a real tree";
        WavySheet upperExpected = upper;
        WavySheet lowerExpected = lower;
        const Outcomes outcomes = EveryPair(upperExpected, c.updateA, lowerExpected, c.updateB);
        ASSERT_GT(outcomes.closer, 0) << c.name;
        ASSERT_GT(outcomes.farther, 0) << c.name;
        ASSERT_GT(outcomes.mixed, 0) << c.name;

        Kernels::CalculateOcclusionDistances(upper.Mesh(), upper.root, c.updateA, lower.Mesh(), lower.root, c.updateB);
        int reached = 0;
        for (size_t v = 0; v < upper.vertices.size(); ++v) {
            EXPECT_EQ(upperExpected.vertices[v].color.a, upper.vertices[v].color.a) << c.name << " upper " << v;
            reached += upper.vertices[v].color.a < 10.0f;
        }
        for (size_t v = 0; v < lower.vertices.size(); ++v) {
            EXPECT_EQ(lowerExpected.vertices[v].color.a, lower.vertices[v].color.a) << c.name << " lower " << v;
            reached += lower.vertices[v].color.a < 10.0f;
        }
        EXPECT_GT(reached, 0) << c.name;
    }
}

// A trial's moved sheet: its list holds the positions placed by its matrix.
std::vector<VertexDistance> TrialList(const WavySheet& sheet)
{
    std::vector<VertexDistance> list;
    for (const MeshVertex& v : sheet.vertices) {
        const Point p = v.position.Transform(sheet.matrix);
        list.push_back(VertexDistance{p.x, p.y, p.z, 10.0f});
    }
    return list;
}

Kernels::TrialMesh TrialMeshOf(const WavySheet& sheet, VertexDistance* list)
{
    return Kernels::TrialMesh{sheet.vertices.data(), static_cast<uint32_t>(sheet.vertices.size()),
                              sheet.faces.data(), static_cast<uint32_t>(sheet.faces.size()), sheet.matrix, list};
}

// The trial rule written out for every pair of leaf vertices: the smallest
// distance of each vertex of the moved sheet (its list) to the fixed one.
std::vector<VertexDistance> EveryTrialPair(const WavySheet& moved, bool movedIsA, const WavySheet& fixed,
                                           Outcomes* outcomes = nullptr)
{
    Outcomes counted;
    std::vector<VertexDistance> list = TrialList(moved);
    std::vector<int> vm;
    std::vector<int> vf;
    LeafVertices(moved.root, vm);
    LeafVertices(fixed.root, vf);
    for (int i : vm) {
        const MeshVertex& x = moved.vertices[static_cast<size_t>(i)];
        VertexDistance& entry = list[static_cast<size_t>(i)];
        const Point pm(entry.x, entry.y, entry.z);
        const Point nm = (x.position + x.normal).Transform(moved.matrix) - pm;
        for (int j : vf) {
            const MeshVertex& y = fixed.vertices[static_cast<size_t>(j)];
            const Point pf(y.color.r, y.color.g, y.color.b);
            const Point nf = (y.position + y.normal).Transform(fixed.matrix) - pf;
            // q from a's vertex to b's; a takes its placed normal, b the reversed one.
            const Point pa = movedIsA ? pm : pf;
            const Point pb = movedIsA ? pf : pm;
            const float l = (pb - pa).Length();
            if (!(l < Kernels::kTrialReach))
                continue;
            const Point q = Unit(pb - pa);
            const bool facesA = Dot(Unit(movedIsA ? nm : nf), q) > 0.3f;
            const bool facesB = Dot(Unit(movedIsA ? Point() - nf : Point() - nm), q) > 0.3f;
            if (facesA != facesB) {
                ++counted.mixed;
                continue;
            }
            ++(facesA ? counted.closer : counted.farther);
            entry.distance = std::min(entry.distance, facesA ? -l : l);
        }
    }
    if (outcomes != nullptr)
        *outcomes = counted;
    return list;
}

TEST(TrialDistances, ThePreparedFixedSideGivesEveryPairWrittenOut)
{
    Matrix turned;
    turned.Translate(0.3f, -0.2f, 0.1f);
    turned.RotateZ(7.0f);
    turned.RotateX(-3.0f);
    Matrix along;
    along.Translate(-2.0f, 0.5f, 0.0f);
    const Matrix identity;
    struct Case
    {
        const char* name;
        int movedSide;
        int fixedSide;
        bool movedIsUpper;
        const Matrix* moved;
    };
    const Case cases[] = {
        {"upper moved", 40, 30, true, &turned},
        {"lower moved", 30, 40, false, &turned},
        // The moved sheet reaches past the fixed one's first grid cells.
        {"past the fixed side's edge", 40, 24, true, &along},
        {"small fixed side", 24, 40, true, &identity},
    };
    for (const Case& c : cases) {
        // The upper sheet faces down 0.6 above the lower one.
        WavySheet moved(c.movedSide, c.movedIsUpper ? 0.6f : 0.0f, c.movedIsUpper, 7u, *c.moved);
        WavySheet fixed(c.fixedSide, c.movedIsUpper ? 0.0f : 0.6f, !c.movedIsUpper, 11u, identity);
        Outcomes outcomes;
        const std::vector<VertexDistance> expected = EveryTrialPair(moved, c.movedIsUpper, fixed, &outcomes);
        EXPECT_GT(outcomes.closer, 0) << c.name;
        EXPECT_GT(outcomes.farther, 0) << c.name;
        EXPECT_GT(outcomes.mixed, 0) << c.name;
        std::vector<VertexDistance> plain = TrialList(moved);
        std::vector<VertexDistance> prepared = TrialList(moved);
        const Kernels::TrialFixedSide side(TrialMeshOf(fixed, nullptr), fixed.root, !c.movedIsUpper);
        if (c.movedIsUpper) {
            Kernels::TrialDistances(TrialMeshOf(moved, plain.data()), moved.root, TrialMeshOf(fixed, nullptr),
                                    fixed.root);
            Kernels::TrialDistances(TrialMeshOf(moved, prepared.data()), moved.root, TrialMeshOf(fixed, nullptr),
                                    fixed.root, &side);
        } else {
            Kernels::TrialDistances(TrialMeshOf(fixed, nullptr), fixed.root, TrialMeshOf(moved, plain.data()),
                                    moved.root);
            Kernels::TrialDistances(TrialMeshOf(fixed, nullptr), fixed.root, TrialMeshOf(moved, prepared.data()),
                                    moved.root, &side);
        }
        int reached = 0;
        for (size_t v = 0; v < expected.size(); ++v) {
            EXPECT_EQ(expected[v].distance, plain[v].distance) << c.name << " " << v;
            EXPECT_EQ(expected[v].distance, prepared[v].distance) << c.name << " " << v;
            reached += expected[v].distance < 10.0f;
        }
        EXPECT_GT(reached, 0) << c.name;
    }
}

TEST(TrialDistances, APreparedSideKeepsThePruningAndAnotherSideIsNotUsed)
{
    // Scaled to a quarter, the moved sheet's box grows by a quarter of the
    // reach in the world: the fixed leaves beyond it are left out although
    // their vertices are within the reach, with or without the prepared side.
    Matrix quarter;
    quarter.Translate(-0.5f, -0.5f, 0.3f);
    quarter.Scale(0.25f, 0.25f, 0.25f);
    const Matrix identity;
    WavySheet moved(40, 0.6f, true, 7u, quarter);
    WavySheet fixed(40, 0.0f, false, 11u, identity);
    std::vector<VertexDistance> plain = TrialList(moved);
    std::vector<VertexDistance> prepared = TrialList(moved);
    const Kernels::TrialFixedSide side(TrialMeshOf(fixed, nullptr), fixed.root, false);
    Kernels::TrialDistances(TrialMeshOf(moved, plain.data()), moved.root, TrialMeshOf(fixed, nullptr), fixed.root);
    Kernels::TrialDistances(TrialMeshOf(moved, prepared.data()), moved.root, TrialMeshOf(fixed, nullptr),
                            fixed.root, &side);
    const std::vector<VertexDistance> everyPair = EveryTrialPair(moved, true, fixed);
    int pruned = 0;
    for (size_t v = 0; v < plain.size(); ++v) {
        EXPECT_EQ(plain[v].distance, prepared[v].distance) << v;
        pruned += plain[v].distance != everyPair[v].distance;
    }
    EXPECT_GT(pruned, 0) << "the pruning leaves pairs out";

    // Prepared with another matrix for the fixed sheet: not used.
    Matrix lifted;
    lifted.Translate(0.0f, 0.0f, 0.05f);
    const Kernels::TrialFixedSide other(
        Kernels::TrialMesh{fixed.vertices.data(), static_cast<uint32_t>(fixed.vertices.size()), fixed.faces.data(),
                           static_cast<uint32_t>(fixed.faces.size()), lifted, nullptr},
        fixed.root, false);
    EXPECT_FALSE(other.Matches(TrialMeshOf(fixed, nullptr), fixed.root, false));
    EXPECT_TRUE(side.Matches(TrialMeshOf(fixed, nullptr), fixed.root, false));
    EXPECT_FALSE(side.Matches(TrialMeshOf(fixed, nullptr), fixed.root, true));
    std::vector<VertexDistance> withOther = TrialList(moved);
    Kernels::TrialDistances(TrialMeshOf(moved, withOther.data()), moved.root, TrialMeshOf(fixed, nullptr),
                            fixed.root, &other);
    for (size_t v = 0; v < plain.size(); ++v)
        EXPECT_EQ(plain[v].distance, withOther[v].distance) << v;
}

TEST(CollidingTriangles, PairsAreMarkedAndCountedOnce)
{
    const Matrix identity;
    // A horizontal plate and a vertical one through it.
    Plate flat(0.5f, Point(0, 0, 1));
    Plate upright(0.0f, Point(0, 0, 1), 0.25f);
    for (MeshVertex& v : upright.vertices) {
        // Turn into the plane y = 0.5, z from 0 to 1.
        v.position = Point(v.position.x, 0.5f, v.position.y);
        v.color = Color(v.position.x, v.position.y, v.position.z, 1.0f);
    }
    upright.root.min = Point(0.24f, 0.49f, -0.01f);
    upright.root.max = Point(1.26f, 0.51f, 1.01f);
    for (MeshVertex& v : flat.vertices)
        v.color.a = 1.0f;
    std::unordered_set<uint64_t> seen;
    int32_t triangles = 0;
    Kernels::MarkCollidingTriangles(flat.Mesh(identity), flat.root, identity, upright.Mesh(identity), upright.root,
                                    identity, seen, triangles);
    ASSERT_GT(triangles, 0);
    EXPECT_EQ(0, triangles % 2);
    EXPECT_EQ(static_cast<size_t>(triangles / 2), seen.size());
    int marked = 0;
    for (const MeshVertex& v : flat.vertices)
        marked += v.color.a == 0.0f;
    EXPECT_GT(marked, 0);

    // The same cells again (a face listed in two cells): nothing more.
    const int32_t before = triangles;
    Kernels::MarkCollidingTriangles(flat.Mesh(identity), flat.root, identity, upright.Mesh(identity), upright.root,
                                    identity, seen, triangles);
    EXPECT_EQ(before, triangles);

    // Apart: no pair.
    Plate away(5.0f, Point(0, 0, 1));
    std::unordered_set<uint64_t> none;
    int32_t zero = 0;
    Kernels::MarkCollidingTriangles(flat.Mesh(identity), flat.root, identity, away.Mesh(identity), away.root,
                                    identity, none, zero);
    EXPECT_EQ(0, zero);
}

} // namespace
