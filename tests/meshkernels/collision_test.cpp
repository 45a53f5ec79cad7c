// The mesh collision kernel: the two-way triangle test on hand-placed
// triangles, and the box-tree search against every face pair tried directly,
// on spheres placed by matrices.
#include "meshkernels/meshcollision.h"

#include "math/box.h"
#include "math/matrix.h"
#include "meshfixtures.h"
#include "meshkernels/boundboxtree.h"
#include "meshkernels/facecollisiontree.h"
#include "support/matrices.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

using MeshFixtures::Mesh;
using Vreo::Geometry::MeshKernels::BuildBoundBoxCells;
using Vreo::Geometry::MeshKernels::BuildFaceCollisionTree;
using Vreo::Geometry::MeshKernels::IsMeshColliding;
using Vreo::Geometry::MeshKernels::PlacedMesh;
using Vreo::Geometry::MeshKernels::ResetBoundBox;
using Vreo::Geometry::MeshKernels::TrianglesIntersect;
using Vreo::Math::Box;
using Vreo::Math::Matrix;
using Vreo::Math::Point;

namespace {

using Triangle = Point[3];

// A mesh with its cell tree.
struct TreeMesh
{
    Mesh mesh;
    Box root{Point(), Point(), 0};

    // The body must read the member mesh, since the parameter m has been moved from by then. The
    // bounds and the root's index lists are filled before BuildBoundBoxCells runs on the same
    // arrays. The cells are built once, so a later edit to mesh leaves root describing the earlier
    // shape.
    explicit TreeMesh(Mesh m) : mesh(std::move(m))
    {
        ResetBoundBox(root, mesh.vertices.data(), mesh.VertexCount());
        for (uint32_t i = 0; i < mesh.VertexCount(); ++i)
            root.vertices.push_back(static_cast<int>(i));
        for (uint32_t i = 0; i < mesh.FaceCount(); ++i)
            root.faces.push_back(static_cast<int>(i));
        BuildBoundBoxCells(root, mesh.vertices.data(), mesh.VertexCount(), mesh.faces.data(), mesh.FaceCount());
    }
    // The result points into this object's arrays, so the TreeMesh must outlive it and its vectors
    // must not grow meanwhile. A kept face tree is not set here; a caller that wants one assigns
    // the tree member afterwards.
    PlacedMesh Placed(const Matrix& matrix) const
    {
        return {root, mesh.vertices.data(), mesh.VertexCount(), mesh.faces.data(), mesh.FaceCount(), matrix};
    }
};

// Every pair of faces, without the tree.
bool AnyFacePairIntersects(const Mesh& a, const Matrix& ma, const Mesh& b, const Matrix& mb)
{
    // The corners are moved into the common space first and then given to TrianglesIntersect, so
    // this answer is only as good as that test, which has its own table of cases below. It stops
    // at the first hit; a pair that is apart costs the full product of both face counts.
    for (uint32_t i = 0; i < a.FaceCount(); ++i) {
        const Point ta[3] = {a.Corner(i, 0).Transform(ma), a.Corner(i, 1).Transform(ma), a.Corner(i, 2).Transform(ma)};
        for (uint32_t j = 0; j < b.FaceCount(); ++j) {
            const Point tb[3] = {b.Corner(j, 0).Transform(mb), b.Corner(j, 1).Transform(mb),
                                 b.Corner(j, 2).Transform(mb)};
            if (TrianglesIntersect(ta, tb))
                return true;
        }
    }
    return false;
}

using TestSupport::Translation;

} // namespace

TEST(MeshCollision, TrianglesIntersect)
{
    // The first triangle lies in z = 0 over (0, 0) .. (2, 0) .. (0, 2).
    const Triangle base = {Point(0, 0, 0), Point(2, 0, 0), Point(0, 2, 0)};
    // The base covers x >= 0, y >= 0, x + y <= 2. A vertical edge at (0.5, 0.5) crosses z = 0 with
    // x + y = 1, inside; one at (3, 3) gives 6, outside. In "the first pierces the second", the
    // second's own edges cross z = 0 at x = -0.5 and x = 2.5 on y = 1, both outside the base, so
    // only the base's edges, crossing y = 1 at x = 0 and x = 1, can find the hit.
    const struct Case {
        const char* what;
        Triangle other;
        bool expected;
    } cases[] = {
        {"pierces the inside", {Point(0.5f, 0.5f, -1), Point(0.5f, 0.5f, 1), Point(1.5f, -1, 0.5f)}, true},
        {"parallel above", {Point(0, 0, 1), Point(2, 0, 1), Point(0, 2, 1)}, false},
        {"crosses the plane outside", {Point(3, 3, -1), Point(3, 3, 1), Point(4, 3, 0)}, false},
        {"its edge runs through the inside", {Point(-1, 0.5f, 0), Point(3, 0.5f, 0.0f), Point(1, 0.5f, 2)}, true},
        {"stands on the inside with a corner", {Point(0.5f, 0.5f, 0), Point(0.5f, 0.5f, 1), Point(1, 0.5f, 1)}, true},
        {"touches the edge with a corner", {Point(1, 0, 0), Point(1, -1, 1), Point(1, 1, 1)}, true},
        {"the first pierces the second", {Point(-1, 1, -1), Point(3, 1, -1), Point(1, 1, 3)}, true},
        {"a corner just below, all else above", {Point(0.5f, 0.5f, 0.001f), Point(0.5f, 0.5f, 1), Point(1, 0.5f, 1)},
         false},
        {"coplanar and overlapping", {Point(0.5f, 0.5f, 0), Point(1.5f, 0.5f, 0), Point(0.5f, 1.5f, 0)}, false},
        {"a degenerate one through the inside", {Point(0.5f, 0.5f, -1), Point(0.5f, 0.5f, 1), Point(0.5f, 0.5f, 2)},
         true},
        {"a degenerate one beside", {Point(3, 0.5f, -1), Point(3, 0.5f, 1), Point(3, 0.5f, 2)}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TrianglesIntersect(base, c.other), c.expected);
        // The test is made both ways, so the order does not matter.
        EXPECT_EQ(TrianglesIntersect(c.other, base), c.expected);
    }
}

TEST(MeshCollision, SpheresUnderTheirMatrices)
{
    const TreeMesh sphere(MeshFixtures::Icosphere(2, 10.0f));
    const Matrix identity;
    // With radius 10 the spheres can meet only while their centres are less than 20 apart. A shift
    // of 13 on each axis gives about 22.5, apart, although the bounding boxes still overlap, so
    // boxes alone cannot decide it. A shift of 8 on each axis gives about 13.9, overlapping.
    const struct Case {
        const char* what;
        Matrix placement; // of the second sphere
        bool expected;
    } cases[] = {
        {"overlapping", Translation(15, 0, 0), true},
        {"apart", Translation(25, 0, 0), false},
        {"apart along a diagonal", Translation(13, 13, 13), false},
        {"overlapping along a diagonal", Translation(8, 8, 8), true},
        {"the same place: every face meets its copy", identity, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(IsMeshColliding(sphere.Placed(identity), sphere.Placed(c.placement)), c.expected);
        EXPECT_EQ(IsMeshColliding(sphere.Placed(c.placement), sphere.Placed(identity)), c.expected);
    }

    // One sphere inside the other: no surfaces meet.
    const TreeMesh small(MeshFixtures::Icosphere(1, 3.0f));
    EXPECT_FALSE(IsMeshColliding(sphere.Placed(identity), small.Placed(identity)));
    // Scaled up by the matrix it reaches the big one's surface.
    Matrix grown;
    // The corners go from radius 3 to 10.5, just outside the big sphere, while the flat faces
    // between them dip back through its surface. A much larger factor would enclose the big
    // sphere, and again no surfaces would meet.
    grown.Scale(3.5f, 3.5f, 3.5f);
    EXPECT_TRUE(IsMeshColliding(sphere.Placed(identity), small.Placed(grown)));
}

TEST(MeshCollision, TheTreeSearchEqualsEveryFacePair)
{
    const TreeMesh a(MeshFixtures::Icosphere(2, 8.0f));
    const TreeMesh b(MeshFixtures::TorusGrid(24, 12, 12.0f, 3.0f));
    // The fixed seed repeats the same placements on each run of one build. The distributions are
    // not specified bit for bit, so another standard library may draw others.
    std::mt19937 random(57);
    std::uniform_real_distribution<float> offset(-25.0f, 25.0f);
    std::uniform_real_distribution<float> angle(0.0f, 360.0f);
    int colliding = 0;
    for (int trial = 0; trial < 40; ++trial) {
        SCOPED_TRACE(trial);
        // The first moves at most 5 along x. The second moves up to 25 in x and y but only 7.5 in
        // z, which keeps the two close enough for hits to turn up.
        Matrix ma = Translation(offset(random) * 0.2f, 0, 0);
        Matrix mb = Translation(offset(random), offset(random), offset(random) * 0.3f);
        mb.RotateX(angle(random));
        mb.RotateZ(angle(random));
        const bool expected = AnyFacePairIntersects(a.mesh, ma, b.mesh, mb);
        colliding += expected ? 1 : 0;
        EXPECT_EQ(IsMeshColliding(a.Placed(ma), b.Placed(mb)), expected);
    }
    // Both answers occur among the placements.
    EXPECT_GT(colliding, 3);
    // Together the bounds ask for 4 to 36 hits out of 40, so a search that gives one fixed answer
    // cannot pass.
    EXPECT_LT(colliding, 37);
}

// The face box trees against every face pair on placements where rounding
// decides: neighbours a hair's breadth from touching, far from the origin,
// turned about all three axes, scaled and sheared; a projective placement
// goes through the cell tree. Each kind both ways and with a kept tree.
TEST(MeshCollision, PlacementsNearContactGiveTheAnswerOfEveryFacePair)
{
    const TreeMesh a(MeshFixtures::Icosphere(2, 4.0f));
    const TreeMesh b(MeshFixtures::UvSphere(24, 12, 4.0f, Point()));
    Vreo::Geometry::MeshKernels::FaceCollisionTree treeA;
    Vreo::Geometry::MeshKernels::FaceCollisionTree treeB;
    // Both trees are built from the unplaced vertices, once. The matrix enters only through
    // PlacedMesh, so the same tree serves every placement below.
    BuildFaceCollisionTree(treeA, a.mesh.vertices.data(), a.mesh.VertexCount(), a.mesh.faces.data(),
                           a.mesh.FaceCount());
    BuildFaceCollisionTree(treeB, b.mesh.vertices.data(), b.mesh.VertexCount(), b.mesh.faces.data(),
                           b.mesh.FaceCount());
    std::mt19937 random(31);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::uniform_real_distribution<float> angle(0.0f, 360.0f);
    // Takes the matrix by value and draws three fresh angles. The gap worked out below relies on
    // the turn leaving the centre where Translation put it.
    const auto turned = [&](Matrix m) {
        m.RotateX(angle(random));
        m.RotateY(angle(random));
        m.RotateZ(angle(random));
        return m;
    };
    const struct Kind {
        const char* what;
        float origin;   // of both, along x
        float scale;    // of the second
        float shear;    // of the second, x by y
        bool projective;
    } kinds[] = {
        {"at the origin", 0.0f, 1.0f, 0.0f, false},
        {"half a metre out", 500.0f, 1.0f, 0.0f, false},
        {"the second scaled", 0.0f, 1.3f, 0.0f, false},
        {"the second sheared", 40.0f, 1.0f, 0.4f, false},
        {"a projective second", 0.0f, 1.0f, 0.0f, true},
    };
    for (const Kind& kind : kinds) {
        int colliding = 0;
        int trials = 0;
        // A negative gap pushes the ideal spheres into each other. The meshes have flat faces
        // lying inside those spheres, so a small negative gap may still leave them apart; the
        // expected answer is therefore computed from the faces, not read from the sign.
        for (float gap : {-0.5f, -0.1f, -0.02f, -1e-3f, 0.0f, 1e-3f, 0.05f}) {
            for (int repeat = 0; repeat < 4; ++repeat) {
                SCOPED_TRACE(testing::Message() << kind.what << ", gap " << gap << ", repeat " << repeat);
                const Matrix ma = turned(Translation(kind.origin, 0, 0));
                // The second's nearest point on the line between the centres
                // lies `gap` beyond the first's surface point there.
                const float dx = unit(random);
                // Drawn in its own statement, as dx is, because the order in which constructor
                // arguments are evaluated is not fixed.
                const float dy = unit(random);
                Point direction(dx, dy, unit(random));
                direction.Normalize();
                // The 4 here and in the next line must match the radius given to both fixtures.
                // For the scaled kind the reach is 5.2, so a gap of -0.1 puts the centres 9.1
                // apart. Shear and the projective terms are not allowed for, so there the gap is
                // only nominal.
                const float reachB = 4.0f * kind.scale;
                const Point centre = direction * (4.0f + reachB + gap) + Point(kind.origin, 0, 0);
                Matrix mb = Translation(centre.x, centre.y, centre.z);
                mb = turned(mb);
                if (kind.scale != 1.0f)
                    mb.Scale(kind.scale, kind.scale, kind.scale);
                if (kind.shear != 0.0f) {
                    Matrix shear;
                    shear.m[4] = kind.shear;
                    mb.Multiply(shear);
                }
                if (kind.projective) {
                    // The divisor becomes 1.001 + 1e-4 * x, about 1.0006 to 1.0014 across the
                    // sphere. The shape hardly changes, but the matrix is no longer affine.
                    mb.m[3] = 1e-4;
                    mb.m[15] = 1.0 + 1e-3;
                }
                const bool expected = AnyFacePairIntersects(a.mesh, ma, b.mesh, mb);
                colliding += expected ? 1 : 0;
                ++trials;
                PlacedMesh pa = a.Placed(ma);
                PlacedMesh pb = b.Placed(mb);
                EXPECT_EQ(IsMeshColliding(pa, pb), expected);
                EXPECT_EQ(IsMeshColliding(pb, pa), expected);
                // The first two checks ran without a kept tree. The same placements must now give
                // the same answer with one, in both orders.
                pa.tree = &treeA;
                pb.tree = &treeB;
                EXPECT_EQ(IsMeshColliding(pa, pb), expected);
                EXPECT_EQ(IsMeshColliding(pb, pa), expected);
            }
        }
        // Both answers occur for every kind.
        EXPECT_GT(colliding, 0) << kind.what;
        // Each kind has 7 gaps times 4 repeats, 28 trials, and needs at least one hit and one
        // miss.
        EXPECT_LT(colliding, trials) << kind.what;
    }
}

TEST(MeshCollision, MissingArraysAndBadIndicesCollideWithNothing)
{
    const TreeMesh sphere(MeshFixtures::Icosphere(1, 5.0f));
    const Matrix identity;
    // The root is still the full sphere's box, so the boxes overlap and only the null arrays and
    // zero counts can make the answer false.
    const PlacedMesh empty{sphere.root, nullptr, 0, nullptr, 0, identity};
    EXPECT_FALSE(IsMeshColliding(empty, sphere.Placed(identity)));

    // Every face of the copy names a vertex past the end.
    TreeMesh broken(MeshFixtures::Icosphere(1, 5.0f));
    // The indices are spoiled after the constructor has built the cells, so the tree still lists
    // these faces and the search has to cope with the bad index itself.
    for (auto& face : broken.mesh.faces)
        face.vertices[1] = broken.mesh.VertexCount() + 3;
    EXPECT_FALSE(IsMeshColliding(sphere.Placed(Translation(3, 0, 0)), broken.Placed(identity)));
    // The control: the same shift with intact faces does collide, so the false above comes from
    // the indices and not from the distance.
    EXPECT_TRUE(IsMeshColliding(sphere.Placed(Translation(3, 0, 0)), sphere.Placed(identity)));

    // Corners that are not finite, under an affine and a projective matrix.
    Matrix projective;
    projective.m[3] = 1e-4;
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        TreeMesh unplaced(MeshFixtures::Icosphere(1, 5.0f));
        // Changed after construction as well, so the root box keeps its finite bounds and does not
        // by itself rule the mesh out.
        for (auto& vertex : unplaced.mesh.vertices)
            vertex.position.y = bad;
        for (const Matrix& placement : {identity, projective}) {
            SCOPED_TRACE(testing::Message() << bad << (placement == identity ? " affine" : " projective"));
            EXPECT_FALSE(IsMeshColliding(sphere.Placed(Translation(3, 0, 0)), unplaced.Placed(placement)));
            EXPECT_FALSE(IsMeshColliding(unplaced.Placed(placement), sphere.Placed(Translation(3, 0, 0))));
        }
    }
}
