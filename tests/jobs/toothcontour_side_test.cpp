// The sides of a crown facing its neighbours: the border chains along the
// contacts, the plane between two neighbours and the side filling (corners,
// rows, the point rule).
#include "geometry/contours/contourmesh.h"
#include "geometry/contours/objectworkingmesh.h"
#include "geometry/contours/toothcontour.h"
#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using Vreo::Contours::BorderEdge;
using Vreo::Contours::ContourClipRecord;
using Vreo::Contours::ContourFaces;
using Vreo::Contours::ContourVertices;
using Vreo::Contours::ToothContour;
using Vreo::Geometry::Geometry;
using Vreo::Geometry::GeometryObject;
using Vreo::Math::PlaneD;
using Vreo::Math::Point;
using Vreo::Math::PointD;

constexpr double kPi = 3.141592653589793;

BorderEdge Edge(int32_t from, int32_t to)
{
    BorderEdge e;
    e.from = from;
    e.to = to;
    return e;
}

int32_t AddVertex(ContourVertices& vertices, const PointD& p)
{
    ContourClipRecord r;
    r.position = p;
    vertices.push_back(r);
    return static_cast<int32_t>(vertices.size() - 1);
}

PlaneD Plane(const PointD& p, const PointD& n)
{
    PlaneD plane;
    plane.Set(p, n);
    return plane;
}

// A flat disc of `steps` sectors in z = 0 (radius 3, centre vertex 0, rim
// vertex k + 1), as an object: its border has `steps` edges.
GeometryObject* AddDisc(Geometry& document, int steps, int32_t code)
{
    auto* object = new GeometryObject(&document, false);
    object->SetTypeCode(code);
    object->CreateVertices(static_cast<uint32_t>(steps + 1));
    object->CreateFaces(static_cast<uint32_t>(steps));
    object->vertices[0].position = Point(0, 0, 0);
    for (int k = 0; k < steps; ++k) {
        const double a = 2.0 * kPi * k / steps;
        object->vertices[k + 1].position = Point(PointD(3.0 * std::cos(a), 3.0 * std::sin(a), 0.0));
        object->faces[k].vertices[0] = 0;
        object->faces[k].vertices[1] = static_cast<uint32_t>(k + 1);
        object->faces[k].vertices[2] = static_cast<uint32_t>((k + 1) % steps + 1);
    }
    object->CalculateNormals();
    return object;
}

TEST(SideChains, TheBorderChainOfAClosedBorderHasOneRecordPerEdge)
{
    Geometry document(nullptr);
    std::unique_ptr<GeometryObject> object(AddDisc(document, 24, 0x10000));
    std::vector<BorderEdge> chain;
    ASSERT_TRUE(Vreo::Contours::FindBorderChain(*object, chain));
    ASSERT_EQ(chain.size(), 24u);
    for (size_t k = 0; k < chain.size(); ++k)
        EXPECT_EQ(chain[k].to, chain[(k + 1) % chain.size()].from) << k;
}

TEST(SideChains, TheShorterArcBetweenTheContactEndsBecomesTheSideChain)
{
    struct Case
    {
        const char* name;
        int startRecord, endRecord; // border records at the contact's ends
        size_t left, right;         // chain lengths
    };
    // Records 0..47 of the outer border; the chain runs from the nearer end's
    // record up to the other one (not included).
    const Case cases[] = {
        {"an arc of 12 records", 3, 15, 12, 12},
        {"an arc of 9: the left side keeps no chain, the right one does", 5, 14, 0, 9},
        {"equal arcs: from the end's record to the start's", 0, 24, 24, 24},
    };
    constexpr int kSteps = 48;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Geometry document(nullptr);
        std::unique_ptr<GeometryObject> object(AddDisc(document, kSteps, 0x10000));
        std::vector<BorderEdge> border;
        ASSERT_TRUE(Vreo::Contours::FindBorderChain(*object, border));
        const auto recordMid = [&](int k) {
            return (PointD(object->vertices[static_cast<size_t>(border[static_cast<size_t>(k)].from)].position) +
                    PointD(object->vertices[static_cast<size_t>(border[static_cast<size_t>(k)].to)].position)) *
                   0.5;
        };
        auto* own = new ToothContour(&document);
        own->SetToothIndex(17);
        auto* right = new ToothContour(&document);
        right->SetToothIndex(16);
        document.toothContours[17] = own;
        document.toothContours[16] = right;
        own->leftNeighbour = 18;
        own->rightNeighbour = 16;
        own->contactStart = recordMid(c.startRecord);
        own->contactEnd = recordMid(c.endRecord);
        right->contactStart = own->contactStart;
        right->contactEnd = own->contactEnd;
        own->leftSideChain = {Edge(1, 2)};
        own->FindLeftSideChain(*object);
        own->FindRightSideChain(*object);
        EXPECT_EQ(own->leftSideChain.size(), c.left);
        ASSERT_EQ(own->rightSideChain.size(), c.right);
        const int first = c.startRecord == 0 && c.endRecord == 24 ? c.endRecord : c.startRecord;
        EXPECT_EQ(own->rightSideChain.front().from, border[static_cast<size_t>(first)].from);
        for (size_t k = 0; k + 1 < own->rightSideChain.size(); ++k)
            EXPECT_EQ(own->rightSideChain[k].to, own->rightSideChain[k + 1].from);

        // Contact ends 0.1 apart: nothing is searched, the chain stays.
        own->contactEnd = own->contactStart + PointD(0.1, 0.0, 0.0);
        own->leftSideChain = {Edge(1, 2)};
        own->FindLeftSideChain(*object);
        EXPECT_EQ(own->leftSideChain.size(), 1u);
        for (auto& entry : document.toothContours)
            delete entry.second;
        document.toothContours.clear();
    }
}

TEST(SideChains, ThePlaneBetweenNeighboursIsTheNeighboursTooOnlyWhenBent)
{
    // Own object: a row of points along x at z = 0; the neighbour's the same
    // row reversed. The records' extreme start lies `bend` above the row.
    for (const double bend : {1.0, 4.0}) {
        SCOPED_TRACE(bend);
        Geometry document(nullptr);
        auto* own = new ToothContour(&document);
        auto* left = new ToothContour(&document);
        document.toothContours[20] = own;
        document.toothContours[21] = left;
        own->leftNeighbour = 21;
        const auto row = [bend](GeometryObject& object, double y) {
            object.CreateVertices(5);
            for (int k = 0; k < 5; ++k)
                object.vertices[k].position = Point(PointD(k, y, k == 2 ? bend : 0.0));
        };
        GeometryObject ownObject(&document, false);
        GeometryObject leftObject(&document, false);
        ownObject.SetTypeCode(0x11400);
        leftObject.SetTypeCode(0x11500);
        row(ownObject, 0.0);
        row(leftObject, 1.0);
        for (int k = 0; k < 4; ++k) {
            own->leftSideChain.push_back(Edge(k, k + 1));
            left->rightSideChain.push_back(Edge(4 - k, 3 - k));
        }
        own->CreateSidePlanes(leftObject, ownObject, true);
        ASSERT_NE(own->leftSidePlane, nullptr);
        // P1, P2, P3 between the two rows: the plane y = 0.5.
        EXPECT_NEAR(own->leftSidePlane->GetDistance(PointD(7.0, 0.5, -3.0)), 0.0, 1e-9);
        EXPECT_EQ(left->rightSidePlane != nullptr, bend > 1.5);
        EXPECT_EQ(own->debugSegments.size(), 3u);
        own->ClearClipData();
        EXPECT_TRUE(own->leftSideChain.empty());
        EXPECT_EQ(own->leftSidePlane, nullptr);
        for (auto& entry : document.toothContours)
            delete entry.second;
        document.toothContours.clear();
    }
}

TEST(SideChains, FacesAtBothSidesMakeOneSortedListWithoutRepeats)
{
    Geometry document(nullptr);
    std::unique_ptr<GeometryObject> object(AddDisc(document, 24, 0x10000));
    ContourFaces faces;
    ContourVertices vertices;
    Vreo::Contours::AppendObjectToWorkingMesh(*object, faces, vertices);
    ToothContour contour(nullptr);
    // Rim vertices 1, 2, 3 (left) and 3, 4 (right): sectors 23 and 0..3.
    contour.leftSideChain = {Edge(1, 2), Edge(2, 3)};
    contour.rightSideChain = {Edge(3, 4)};
    std::vector<int32_t> list{23};
    contour.CollectSideChainFaces(faces, vertices, list, 0);
    contour.CollectSideChainFaces(faces, vertices, list, 1);
    contour.CollectSideChainFaces(faces, vertices, list, 2); // no such side
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));
    EXPECT_EQ(std::adjacent_find(list.begin(), list.end()), list.end());
    EXPECT_EQ(list, (std::vector<int32_t>{0, 1, 2, 3, 23}));
}

// ---- Side filling ----

TEST(SideFilling, TheGrowthStepIsBoundAndGoesAgainstTheSideDirection)
{
    const PlaneD flat = Plane(PointD(0, 0, 0), PointD(0, 0, 1));
    // On all three planes only the side direction moves the point: 0.05 w.
    for (const float w : {1.0f, 1.0f / 9.0f}) {
        const PointD p = ToothContour::RelaxFillPoint(flat, flat, flat, PointD(1, 2, 0), PointD(2, 0, 0), w);
        EXPECT_NEAR((p - PointD(1.0 - 0.05 * w, 2, 0)).Length(), 0.0, 1e-9) << w;
    }
    // Far from the planes the step is cut to 0.3.
    const PointD q(0, 0, 40);
    EXPECT_NEAR((ToothContour::RelaxFillPoint(flat, flat, flat, q, PointD(0, 1, 0), 1.0f) - q).Length(), 0.3, 1e-9);
}

// A side chain along an arc in the plane y = 0, bulging up from its ends at
// z = 0 (circle of radius 5 over the angle `span`); the reference point lies
// beside it at (0, -5, 0).
std::vector<BorderEdge> Arc(ContourVertices& vertices, int edges, double span)
{
    std::vector<BorderEdge> chain;
    for (int k = 0; k <= edges; ++k) {
        const double a = -0.5 * span + span * k / edges;
        AddVertex(vertices, PointD(5.0 * std::sin(a), 0.0, 5.0 * (std::cos(a) - std::cos(0.5 * span))));
        if (k > 0)
            chain.push_back(Edge(k - 1, k));
    }
    return chain;
}

TEST(SideFilling, ShortOrStraightSidesAreLeftAndABentOneWithoutItsPlaneFails)
{
    struct Case
    {
        const char* name;
        int edges;
        double span; // radians
        bool fill;
    };
    // The arc rises 5 (1 - cos(span / 2)) above the plane of its ends and the
    // reference point.
    const Case cases[] = {
        {"9 edges", 9, 1.2, false},
        {"nearly straight: bent by 0.5", 12, 0.9, false},
        {"bent by 1.8", 12, 1.7, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ContourFaces faces;
        ContourVertices vertices;
        ToothContour contour(nullptr);
        contour.leftSideChain = Arc(vertices, c.edges, c.span);
        const PointD reference(0, -5, 0);
        EXPECT_EQ(contour.IsSideToFill(vertices, reference, 0), c.fill);
        EXPECT_FALSE(contour.IsSideToFill(vertices, reference, 2));
        std::vector<int32_t> list;
        const size_t before = vertices.size();
        EXPECT_EQ(contour.FillToothSide(faces, vertices, list, reference, 0), !c.fill);
        EXPECT_TRUE(faces.empty());
        EXPECT_EQ(vertices.size(), before);
    }
}

TEST(SideFilling, CornersAreClosedByOneTriangleOnePointOrAFan)
{
    struct Case
    {
        const char* name;
        double gap;
        size_t points, faces, front;
    };
    const Case cases[] = {
        {"gap 0.25: one triangle", 0.25, 0, 1, 1},
        {"gap 0.35: one point, two triangles", 0.35, 1, 2, 2},
        {"gap 1.0: two points, three triangles", 1.0, 2, 3, 3},
    };
    const PlaneD flat = Plane(PointD(0, 0, 0), PointD(0, 0, 1));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ContourFaces faces;
        ContourVertices vertices;
        // A right angle at P = 0 from prev on -x to next on -y (turning
        // away from the faces, which lie on the side of +y).
        const double d = c.gap / std::sqrt(2.0);
        const int32_t prev = AddVertex(vertices, PointD(-d, 0, 0));
        const int32_t corner = AddVertex(vertices, PointD(0, 0, 0));
        const int32_t next = AddVertex(vertices, PointD(0, -d, 0));
        std::vector<BorderEdge> front{Edge(prev, corner), Edge(corner, next)};
        std::vector<PointD> directions{PointD(0, -1, 0), PointD(1, 0, 0)};
        std::vector<PlaneD> frames{flat, flat};
        std::vector<int32_t> list;
        // On the three planes and with no weight the new points stay where
        // the fan puts them.
        EXPECT_TRUE(ToothContour::FillSideCorners(faces, vertices, list, front, directions, frames, flat, flat, flat,
                                                  -0.64278760968653936f, 0.0f));
        EXPECT_EQ(vertices.size(), 3 + c.points);
        EXPECT_EQ(faces.size(), c.faces);
        EXPECT_EQ(list.size(), c.faces);
        ASSERT_EQ(front.size(), c.front);
        EXPECT_EQ(frames.size(), c.front);
        EXPECT_EQ(directions.size(), c.front);
        EXPECT_EQ(front.front().from, prev);
        EXPECT_EQ(front.back().to, next);
        for (size_t k = 0; k + 1 < front.size(); ++k)
            EXPECT_EQ(front[k].to, front[k + 1].from);
        for (const BorderEdge& e : front)
            EXPECT_EQ(e.label, 1);
        if (c.points == 2) {
            const PointD g = vertices[static_cast<size_t>(next)].position - vertices[static_cast<size_t>(prev)].position;
            EXPECT_NEAR((vertices[3].position - (vertices[0].position + g * (1.0 / 3.0))).Length(), 0.0, 1e-6);
            EXPECT_NEAR((vertices[4].position - (vertices[0].position + g * (2.0 / 3.0))).Length(), 0.0, 1e-6);
        }
        // Every new face holds the corner vertex.
        for (const auto& f : faces)
            EXPECT_TRUE(f.corner0 == static_cast<uint32_t>(corner) || f.corner1 == static_cast<uint32_t>(corner) ||
                        f.corner2 == static_cast<uint32_t>(corner));
    }
    // A corner of 150 degrees, or one turning towards the faces, stays.
    for (const PointD next : {PointD(std::cos(kPi / 6), -std::sin(kPi / 6), 0) * 0.5, PointD(0, 0.5, 0)}) {
        ContourFaces faces;
        ContourVertices vertices;
        AddVertex(vertices, PointD(-0.5, 0, 0));
        AddVertex(vertices, PointD(0, 0, 0));
        AddVertex(vertices, next);
        std::vector<BorderEdge> front{Edge(0, 1), Edge(1, 2)};
        std::vector<PointD> directions{PointD(0, -1, 0), PointD(0, -1, 0)};
        std::vector<PlaneD> frames{flat, flat};
        std::vector<int32_t> list;
        EXPECT_TRUE(ToothContour::FillSideCorners(faces, vertices, list, front, directions, frames, flat, flat, flat,
                                                  -0.64278760968653936f, 1.0f));
        EXPECT_TRUE(faces.empty());
        EXPECT_EQ(front.size(), 2u);
    }
}

TEST(SideFilling, RowsStopAtTheLimitAndShortFrontsEnd)
{
    const PlaneD flat = Plane(PointD(0, 0, 0), PointD(0, 0, 1));
    const auto straight = [](ContourVertices& vertices, int edges, double length) {
        std::vector<BorderEdge> front;
        for (int k = 0; k <= edges; ++k) {
            AddVertex(vertices, PointD(k * length, 0, 0));
            if (k > 0)
                front.push_back(Edge(k - 1, k));
        }
        return front;
    };
    // Four edges: the front is emptied and the side is not done.
    {
        ContourFaces faces;
        ContourVertices vertices;
        std::vector<BorderEdge> front = straight(vertices, 4, 0.5);
        std::vector<PointD> directions(4, PointD(0, 1, 0));
        std::vector<PlaneD> frames(4, flat);
        std::vector<int32_t> list;
        EXPECT_FALSE(ToothContour::GrowSideRow(faces, vertices, list, front, directions, frames, flat, flat, flat,
                                               PointD(0, 0, 0), 1.0f));
        EXPECT_TRUE(front.empty());
        EXPECT_TRUE(faces.empty());
    }
    // The chord plane 10 above a front of 20 edges: every new point lies
    // past the limit, stops, and no face is made; the side is done.
    {
        ContourFaces faces;
        ContourVertices vertices;
        std::vector<BorderEdge> front = straight(vertices, 20, 0.5);
        std::vector<PointD> directions(20, PointD(0, 1, 0));
        std::vector<PlaneD> frames(20, flat);
        std::vector<int32_t> list;
        const PlaneD chord = Plane(PointD(0, 0, 10), PointD(0, 0, 1));
        EXPECT_TRUE(ToothContour::GrowSideRow(faces, vertices, list, front, directions, frames, flat, chord, flat,
                                              PointD(0, 0, 20), 1.0f));
        EXPECT_TRUE(faces.empty());
        EXPECT_EQ(vertices.size(), 21u + 21u);
        for (size_t v = 21; v < vertices.size(); ++v)
            EXPECT_EQ(vertices[v].state, 1) << v;
    }
    // A row segment of 1.0 is fanned to the apex through two points.
    {
        ContourFaces faces;
        ContourVertices vertices;
        const int32_t a = AddVertex(vertices, PointD(0, 1, 0));
        const int32_t b = AddVertex(vertices, PointD(1, 1, 0));
        const int32_t apex = AddVertex(vertices, PointD(0.5, 0, 0));
        std::vector<BorderEdge> newFront;
        std::vector<int32_t> list;
        ToothContour::SubdivideRowSegment(faces, vertices, list, newFront, a, b, apex, 0.4f);
        EXPECT_EQ(vertices.size(), 5u);
        EXPECT_EQ(faces.size(), 3u);
        ASSERT_EQ(newFront.size(), 3u);
        EXPECT_EQ(newFront.front().from, a);
        EXPECT_EQ(newFront.back().to, b);
        EXPECT_NEAR((vertices[3].position - PointD(1.0 / 3.0, 1, 0)).Length(), 0.0, 1e-6);
    }
}

} // namespace
