/*
 * Cuts indexed triangles with a plane and checks the kept pieces: their number, corner positions,
 * ids and winding. The clipper reports new corners through an edge map, which hands out the next
 * free id for each cut edge and returns the same id when that edge comes up again. Triangles of
 * one mesh must therefore be clipped with the same map, as the square test does. The remaining
 * tests cover triangles that are kept whole, dropped, split in two, or touched by the plane at a
 * corner.
 */
#include "math/triangleclipping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using Vreo::Math::ClipTriangleByPlane;
using Vreo::Math::EdgeVertexMap;
using Vreo::Math::IndexedTriangle;
using Vreo::Math::Plane;
using Vreo::Math::Point;

namespace {

IndexedTriangle Triangle(Point a, Point b, Point c, int32_t ia, int32_t ib, int32_t ic)
{
    IndexedTriangle t;
    t.corners[0] = a;
    t.corners[1] = b;
    t.corners[2] = c;
    t.ids[0] = ia;
    t.ids[1] = ib;
    t.ids[2] = ic;
    return t;
}

Plane PlaneX(float x) // keeps x >= the value
{
    Plane p;
    // The arguments are a point on the plane and its normal. The normal points along +x, so the
    // positive side is the one with greater x.
    p.Set(Point(x, 0, 0), Point(1, 0, 0));
    return p;
}

// z of the (unnormalised) normal (b - a) x (c - a): twice the signed area in the xy plane.
double SignedArea2(const IndexedTriangle& t)
{
    const Point u = t.corners[1] - t.corners[0];
    const Point v = t.corners[2] - t.corners[0];
    // Widening before the multiplication keeps each product of two floats exact, so the sign is
    // dependable for thin pieces.
    return static_cast<double>(u.x) * v.y - static_cast<double>(u.y) * v.x;
}

bool Near(const Point& a, const Point& b)
{
    return std::fabs(a.x - b.x) < 1e-6f && std::fabs(a.y - b.y) < 1e-6f && std::fabs(a.z - b.z) < 1e-6f;
}

} // namespace

TEST(TriangleClipping, WholeTrianglesAreKeptOrDroppedWithoutNewIds)
{
    struct Case
    {
        const char* name;
        float planeX;
        size_t pieces;
    };
    const Case cases[] = {
        {"wholly negative", 5.0f, 0},
        {"wholly positive", -1.0f, 1},
        {"one corner on the plane, rest positive", 0.0f, 1},
    };
    const IndexedTriangle t = Triangle(Point(0, 0, 0), Point(2, 0, 0), Point(0, 2, 0), 7, 8, 9);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EdgeVertexMap map;
        // A start other than zero makes it visible that the counter was left untouched when
        // nothing is cut.
        map.nextId = 4;
        const auto out = ClipTriangleByPlane(t, PlaneX(c.planeX), map);
        ASSERT_EQ(out.size(), c.pieces);
        EXPECT_EQ(map.nextId, 4);
        EXPECT_TRUE(map.edges.empty());
        if (!out.empty()) {
            for (int k = 0; k < 3; ++k) {
                EXPECT_EQ(out[0].ids[k], t.ids[k]);
                EXPECT_TRUE(Near(out[0].corners[k], t.corners[k]));
            }
        }
    }
}

// Every corner is at distance 0 here. Points on the plane count as positive, otherwise a face
// lying in the plane would vanish.
TEST(TriangleClipping, TriangleLyingInThePlaneIsKept)
{
    Plane plane;
    plane.Set(Point(0, 0, 0), Point(0, 0, 1));
    EdgeVertexMap map;
    const auto out = ClipTriangleByPlane(Triangle(Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0), 1, 2, 3), plane, map);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].ids[2], 3);
}

TEST(TriangleClipping, SquareSharingTheCutDiagonalMakesOneIdForIt)
{
    // Square 0 (0,0), 1 (1,0), 2 (1,1), 3 (0,1) split along the diagonal 0-2, cut at x = 0.5.
    const Point p[4] = {Point(0, 0, 0), Point(1, 0, 0), Point(1, 1, 0), Point(0, 1, 0)};
    const IndexedTriangle first = Triangle(p[0], p[1], p[2], 0, 1, 2);
    const IndexedTriangle second = Triangle(p[0], p[2], p[3], 0, 2, 3);
    EdgeVertexMap map;
    // Ids 0 to 3 belong to the square's corners, so new vertices must start at 4 to avoid clashing
    // with them.
    map.nextId = 4;
    // Both calls get the same map. With a map for each triangle, the crossing on the diagonal
    // would receive two ids and the halves would no longer be joined there.
    const auto a = ClipTriangleByPlane(first, PlaneX(0.5f), map);
    const auto b = ClipTriangleByPlane(second, PlaneX(0.5f), map);
    ASSERT_EQ(a.size(), 2u); // corners 1 and 2 positive
    ASSERT_EQ(b.size(), 1u); // corner 2 only

    // Three distinct cut edges: 0-1, 0-2 (shared) and 2-3.
    EXPECT_EQ(map.nextId, 7);
    const int32_t diagonal = map.edges.at(0).at(2);
    // The edge is stored under both directions because the two triangles walk it in opposite ways:
    // the first from 2 to 0, the second from 0 to 2.
    EXPECT_EQ(map.edges.at(2).at(0), diagonal);

    std::set<int32_t> idsA, idsB;
    for (const auto& t : a)
        idsA.insert(t.ids, t.ids + 3);
    idsB.insert(b[0].ids, b[0].ids + 3);
    EXPECT_TRUE(idsA.count(diagonal));
    EXPECT_TRUE(idsB.count(diagonal));
    // The diagonal's crossing is (0.5, 0.5) wherever it is used.
    for (const auto* list : {&a, &b}) {
        for (const auto& t : *list) {
            for (int k = 0; k < 3; ++k) {
                if (t.ids[k] == diagonal) {
                    EXPECT_TRUE(Near(t.corners[k], Point(0.5f, 0.5f, 0)));
                }
                EXPECT_GE(t.corners[k].x, 0.5f - 1e-6f);
            }
        }
    }
    // Together the pieces cover the right half, with the square's winding.
    double area = 0.0;
    for (const auto* list : {&a, &b}) {
        for (const auto& t : *list) {
            EXPECT_GE(SignedArea2(t), 0.0);
            area += SignedArea2(t) / 2.0;
        }
    }
    // The first triangle keeps 0.5 - 0.125 = 0.375 and the second 0.125, together half of the unit
    // square.
    EXPECT_NEAR(area, 0.5, 1e-6);
}

TEST(TriangleClipping, TwoPositiveCornersGiveTwoPiecesSharingAnEdge)
{
    // For each position of the negative corner k: pieces (X[k], k+1, k+2) and (k+2, X[k+2], X[k]).
    const Point base[3] = {Point(-1, 0, 0), Point(1, -1, 0), Point(1, 1, 0)}; // corner 0 negative
    for (int shift = 0; shift < 3; ++shift) {
        SCOPED_TRACE(shift);
        IndexedTriangle t;
        // Moving the corners round in a cycle puts the negative corner at each position without
        // changing the winding. Ids travel with their corners, so id 10 is the negative one in
        // each round.
        for (int i = 0; i < 3; ++i) {
            t.corners[(i + shift) % 3] = base[i];
            t.ids[(i + shift) % 3] = 10 + i;
        }
        const int k = shift; // the negative corner
        EdgeVertexMap map;
        map.nextId = 100;
        const auto out = ClipTriangleByPlane(t, PlaneX(0.0f), map);
        ASSERT_EQ(out.size(), 2u);
        // The first crossing lies on the edge leaving the negative corner, the second on the edge
        // coming back to it. Both pieces use the first one, and it forms their common edge with
        // corner k + 2.
        const int32_t xk = map.edges.at(t.ids[k]).at(t.ids[(k + 1) % 3]);
        const int32_t xk2 = map.edges.at(t.ids[(k + 2) % 3]).at(t.ids[k]);
        const int32_t expect0[3] = {xk, t.ids[(k + 1) % 3], t.ids[(k + 2) % 3]};
        const int32_t expect1[3] = {t.ids[(k + 2) % 3], xk2, xk};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(out[0].ids[i], expect0[i]);
            EXPECT_EQ(out[1].ids[i], expect1[i]);
        }
        // The edge from (-1, 0) to (1, -1) meets x = 0 halfway, at y = -0.5; the edge from (1, 1)
        // back meets it at 0.5.
        EXPECT_TRUE(Near(out[0].corners[0], Point(0, -0.5f, 0)));
        EXPECT_TRUE(Near(out[1].corners[1], Point(0, 0.5f, 0)));
        // Positive part: the trapezoid x in 0..1 with sides 1 and 2 long: area 1.5.
        const double sourceSign = SignedArea2(t) > 0 ? 1.0 : -1.0;
        // Each piece must turn the same way as the source triangle, otherwise its face would be
        // flipped. The source has area 2 and the part cut off 0.5, which leaves 1.5.
        EXPECT_GT(SignedArea2(out[0]) * sourceSign, 0.0);
        EXPECT_GT(SignedArea2(out[1]) * sourceSign, 0.0);
        EXPECT_NEAR(std::fabs(SignedArea2(out[0]) + SignedArea2(out[1])) / 2.0, 1.5, 1e-6);
    }
}

TEST(TriangleClipping, CornerOnThePlaneWithTheOthersNegativeGivesADegeneratePiece)
{
    const IndexedTriangle t = Triangle(Point(0, 0, 0), Point(-1, 1, 0), Point(-1, -1, 0), 1, 2, 3);
    EdgeVertexMap map;
    map.nextId = 10;
    const auto out = ClipTriangleByPlane(t, PlaneX(0.0f), map);
    // The corner at x = 0 counts as positive and the other two as negative, so both its edges are
    // cut, exactly at the corner. The result is a piece of zero area with two new ids, and callers
    // must be able to cope with it.
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].ids[1], 1);
    EXPECT_EQ(out[0].ids[0], 11); // edge 2-0 was cut second
    EXPECT_EQ(out[0].ids[2], 10);
    EXPECT_TRUE(Near(out[0].corners[0], Point(0, 0, 0)));
    EXPECT_TRUE(Near(out[0].corners[2], Point(0, 0, 0)));
    EXPECT_EQ(map.nextId, 12); // edges 0-1 and 2-0
}
