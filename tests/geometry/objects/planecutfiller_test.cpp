// The cap filler of plane cuts on hand-made outlines in the plane z = 0:
// linking, winding, holes and bridges, ear clipping and its log messages.
#include "meshkernels/planecutfiller.h"

#include "geometry/recordingfixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

using Vreo::Geometry::MeshFaceEntry;
using Vreo::Geometry::MeshVertexEntry;
using Vreo::Geometry::PlaneCutFiller;
using Vreo::Math::Point;
using Loop = PlaneCutFiller::Loop;

namespace {

// Fragments looked up in the captured log. A test can append a number to one to pin the full text,
// so kOpenRim followed by "4" also checks the reported size.
const char* const kOpenRim = "Error. Not closed and not clipped shape! size=";
const char* const kNoOuter = "Error. External shape for internal shape not found";
const char* const kNoBridge = "Error. New edge for internal and external shapes not found";
const char* const kNotFilled = "Error. Can not fully fill shape.";

// The plane z = 0 with n = (0, 0, 1).
void SetPlaneZ(PlaneCutFiller& filler)
{
    // The order of the points decides the side: (1, 0, 0) x (0, 1, 0), third offset times second,
    // gives +z. Swapping the last two would turn the normal round, and with it which loops count
    // as outer and which as holes.
    filler.SetPlane(Point(0, 0, 0), Point(0, 1, 0), Point(1, 0, 0));
}

// The position of a point in the list becomes its vertex index, the number that edges and loops
// refer to.
std::vector<MeshVertexEntry> Entries(const std::vector<Point>& points)
{
    std::vector<MeshVertexEntry> entries;
    for (const Point& p : points)
        entries.emplace_back(p);
    return entries;
}

// Edges around the loop, the last back to the first.
void AddLoop(PlaneCutFiller& filler, const std::vector<int32_t>& loop)
{
    // The modulo closes the loop: with four vertices the last edge runs from loop[3] to loop[0]. A
    // failed ASSERT_TRUE leaves only this helper; the calling test goes on.
    for (size_t i = 0; i < loop.size(); ++i)
        ASSERT_TRUE(filler.AddEdge(loop[i], loop[(i + 1) % loop.size()]));
}

// Appends the corners of an axis-aligned square (x0, y0)-(x1, y1), counter-clockwise about +z.
std::vector<int32_t> AddSquare(std::vector<Point>& points, float x0, float y0, float x1, float y1)
{
    // Taken before the corners are appended, so the indices continue after earlier squares: the
    // first square gets 0 to 3, the second 4 to 7. Build the vertex entries only after the last
    // square has been added.
    const int32_t first = static_cast<int32_t>(points.size());
    points.push_back(Point(x0, y0, 0));
    points.push_back(Point(x1, y0, 0));
    points.push_back(Point(x1, y1, 0));
    points.push_back(Point(x0, y1, 0));
    return {first, first + 1, first + 2, first + 3};
}

// Turns the counter-clockwise order of AddSquare into the clockwise order that the filler takes as
// an outer loop: {0, 1, 2, 3} becomes {3, 2, 1, 0}.
std::vector<int32_t> Reversed(std::vector<int32_t> loop)
{
    return std::vector<int32_t>(loop.rbegin(), loop.rend());
}

// Signed area about +z of a cap triangle (counter-clockwise positive).
float SignedArea(const MeshFaceEntry& f, const std::vector<MeshVertexEntry>& v)
{
    const Point& a = v[f.face.vertices[0]].vertex.position;
    const Point& b = v[f.face.vertices[1]].vertex.position;
    const Point& c = v[f.face.vertices[2]].vertex.position;
    // Half the z part of the cross product of two sides. For (0, 0), (1, 0), (0, 1) it is 0.5, and
    // swapping two corners gives -0.5.
    return 0.5f * (b - a).Cross(c - a).z;
}

// The point is inside when it lies on the same side of all three edges. Both signs are accepted
// because the cap holds each triangle in both windings; a point exactly on an edge gives a zero
// and counts as outside.
bool InsideTriangle(const Point& p, const MeshFaceEntry& f, const std::vector<MeshVertexEntry>& v)
{
    const Point& a = v[f.face.vertices[0]].vertex.position;
    const Point& b = v[f.face.vertices[1]].vertex.position;
    const Point& c = v[f.face.vertices[2]].vertex.position;
    const float d0 = (b - a).Cross(p - a).z, d1 = (c - b).Cross(p - b).z, d2 = (a - c).Cross(p - c).z;
    return (d0 > 0 && d1 > 0 && d2 > 0) || (d0 < 0 && d1 < 0 && d2 < 0);
}

// Every record pair is (e, d, c) key 10 then (e, c, d) key 11, with the
// record layout of a cap face; returns the area of the key-10 triangles.
float CheckCapPairs(const std::vector<MeshFaceEntry>& faces, const std::vector<MeshVertexEntry>& v)
{
    EXPECT_EQ(faces.size() % 2, 0u);
    float area = 0.0f;
    // Testing i + 1 keeps the loop from reading past the end if the number of records is odd,
    // which the check above reports without stopping.
    for (size_t i = 0; i + 1 < faces.size(); i += 2) {
        const MeshFaceEntry& up = faces[i];
        const MeshFaceEntry& down = faces[i + 1];
        EXPECT_EQ(up.key, 10);
        EXPECT_EQ(down.key, 11);
        // Same first vertex with the other two swapped: one triangle seen from both sides.
        EXPECT_EQ(up.face.vertices[0], down.face.vertices[0]);
        EXPECT_EQ(up.face.vertices[1], down.face.vertices[2]);
        EXPECT_EQ(up.face.vertices[2], down.face.vertices[1]);
        for (const MeshFaceEntry* f : {&up, &down}) {
            EXPECT_EQ(f->face.flags, 0);
            EXPECT_EQ(f->face.region, 0);
            EXPECT_EQ(f->tag, 0);
            EXPECT_EQ(f->removed, 0);
            EXPECT_EQ(f->face.normal.x, 0.0f);
            EXPECT_EQ(f->face.normal.y, 0.0f);
            EXPECT_EQ(f->face.normal.z, 0.0f);
        }
        // Key 10 winds counter-clockwise about n (faces along n), key 11 clockwise.
        EXPECT_GT(SignedArea(up, v), 0.0f);
        EXPECT_LT(SignedArea(down, v), 0.0f);
        // Only one record of each pair is added, so a triangle counts once. As these areas are
        // expected to be positive, an overlap raises the sum and cannot cancel out.
        area += SignedArea(up, v);
    }
    return area;
}

// Runs the three steps and returns the cap records.
std::vector<MeshFaceEntry> Cap(PlaneCutFiller& filler, const std::vector<MeshVertexEntry>& v)
{
    // The order is fixed: BuildShapes turns the edges into loops, MatchShapes joins holes to outer
    // loops, and Fill cuts the outer loops into triangles. EXPECT is used because an ASSERT cannot
    // stand in a function that returns a value. The callers that expect logged problems use this
    // helper too, so those problems must not make a step return false.
    std::vector<MeshFaceEntry> faces;
    EXPECT_TRUE(filler.BuildShapes(v));
    EXPECT_TRUE(filler.MatchShapes(v));
    EXPECT_TRUE(filler.Fill(v, faces));
    return faces;
}

} // namespace

TEST(PlaneCutFillerTest, SetPlaneTakesTheNormalOfTheThreePointsAndComparesThem)
{
    PlaneCutFiller filler;
    // Before SetPlane the plane coefficients read zero.
    EXPECT_EQ(filler.GetPlane().a, 0.0);
    EXPECT_EQ(filler.GetPlane().d, 0.0);
    // All three points have z = 5, so with the normal (0, 0, 1) the equation normal * p + d = 0
    // gives d = -5.
    filler.SetPlane(Point(0, 0, 5), Point(0, 1, 5), Point(1, 0, 5));
    EXPECT_FLOAT_EQ(filler.GetPlane().normal.z, 1.0f);
    EXPECT_DOUBLE_EQ(filler.GetPlane().d, -5.0);

    struct Case
    {
        const char* name;
        Point shift; // added to the second defining point of the other filler
        bool same;
    };
    const Case cases[] = {
        {"equal points", Point(), true},
        {"within 2^-23", Point(0, 5e-8f, 0), true},
        {"a thousandth apart", Point(0, 1e-3f, 0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaneCutFiller other;
        // In the last case the shifted point (0, 1.001, 5) still lies in the plane z = 5, yet the
        // planes must differ: the defining points are compared, not the geometry.
        other.SetPlane(Point(0, 0, 5), Point(0, 1, 5) + c.shift, Point(1, 0, 5));
        EXPECT_EQ(filler.HasSamePlane(other), c.same);
        // Asked from both sides, as the answer must not depend on which filler is the argument.
        EXPECT_EQ(other.HasSamePlane(filler), c.same);
    }
}

TEST(PlaneCutFillerTest, WindingAndEnclosureTests)
{
    PlaneCutFiller filler;
    SetPlaneZ(filler);
    std::vector<Point> points;
    const Loop square = AddSquare(points, 0, 0, 2, 2);
    const auto v = Entries(points);
    EXPECT_TRUE(filler.IsCounterClockwise(square, v));
    EXPECT_FALSE(filler.IsCounterClockwise(Reversed(square), v));
    EXPECT_FALSE(filler.IsCounterClockwise(Loop{0, 1}, v)) << "fewer than three vertices count as clockwise";

    struct Case
    {
        Point q;
        bool inside;
    };
    // From the centre (1, 1, 0) each side of the square spans 90 degrees, 360 in all. From (1, 1,
    // 7) each side spans only about 16 degrees, some 64 in all, so the point is not enclosed
    // although it lies right above the centre.
    const Case cases[] = {{Point(1, 1, 0), true}, {Point(0.1f, 1.9f, 0), true}, {Point(3, 1, 0), false},
                          {Point(-1, -1, 0), false},
                          // The angles are taken in space: far off the plane the loop subtends less than a turn.
                          {Point(1, 1, 7), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.q.ToString().toStdString());
        EXPECT_EQ(filler.Encloses(square, c.q, v), c.inside);
        EXPECT_EQ(filler.Encloses(Reversed(square), c.q, v), c.inside) << "either winding";
    }
    // An empty loop encloses nothing and must be handled without reading a vertex.
    EXPECT_FALSE(filler.Encloses(Loop{}, Point(1, 1, 0), v));
}

TEST(PlaneCutFillerTest, ClockwiseSquareIsCappedByTwoPairsOfTriangles)
{
    DocumentTest::LogCapture log;
    PlaneCutFiller filler;
    SetPlaneZ(filler);
    std::vector<Point> points;
    const Loop square = AddSquare(points, 0, 0, 1, 1);
    const auto v = Entries(points);
    // Clockwise about the normal makes the square an outer loop; the unreversed order would make
    // it a hole.
    AddLoop(filler, Reversed(square));
    ASSERT_EQ(filler.GetEdges().size(), 4u);

    ASSERT_TRUE(filler.BuildShapes(v));
    // BuildShapes uses up the edges, so a filler can take a new outline afterwards.
    EXPECT_TRUE(filler.GetEdges().empty());
    ASSERT_EQ(filler.GetOuterLoops().size(), 1u);
    EXPECT_EQ(filler.GetOuterLoops()[0].size(), 4u);
    EXPECT_TRUE(filler.GetInnerLoops().empty());
    ASSERT_TRUE(filler.MatchShapes(v));

    std::vector<MeshFaceEntry> faces(1); // records already there stay
    // A key that the cap records do not use, to show that Fill appends and leaves earlier records
    // alone.
    faces[0].key = 99;
    ASSERT_TRUE(filler.Fill(v, faces));
    // One record from before plus two triangles with two records each: 1 + 2 * 2 = 5.
    ASSERT_EQ(faces.size(), 5u);
    EXPECT_EQ(faces[0].key, 99);
    // CheckCapPairs takes records two by two from index 0, so the marker record has to go first.
    faces.erase(faces.begin());
    EXPECT_NEAR(CheckCapPairs(faces, v), 1.0f, 1e-6f);
    EXPECT_EQ(log.Count("Error."), 0);
}

TEST(PlaneCutFillerTest, LinkingOrderFollowsTheSpecifiedChainRules)
{
    // (a, b), (b, c), (c, a) in that order give the loop [b, c, a].
    PlaneCutFiller filler;
    SetPlaneZ(filler);
    // Listed clockwise about +z, so the triangle ends up among the outer loops.
    const auto v = Entries({Point(0, 0, 0), Point(0, 1, 0), Point(1, 0, 0)});
    ASSERT_TRUE(filler.AddEdge(0, 1));
    ASSERT_TRUE(filler.AddEdge(1, 2));
    ASSERT_TRUE(filler.AddEdge(2, 0));
    ASSERT_TRUE(filler.BuildShapes(v));
    ASSERT_EQ(filler.GetOuterLoops().size(), 1u);
    EXPECT_EQ(filler.GetOuterLoops()[0], (Loop{1, 2, 0}));

    // A second run drops the loops of the first.
    ASSERT_TRUE(filler.BuildShapes(v));
    EXPECT_TRUE(filler.GetOuterLoops().empty());
}

TEST(PlaneCutFillerTest, EdgesGivenInAnyOrderCloseTheSameLoops)
{
    // Two squares, their edges shuffled together and reversed in parts of the list.
    PlaneCutFiller filler;
    SetPlaneZ(filler);
    std::vector<Point> points;
    const Loop a = Reversed(AddSquare(points, 0, 0, 1, 1));
    const Loop b = Reversed(AddSquare(points, 3, 0, 4, 1));
    const auto v = Entries(points);
    // Each entry names a square (0 for a, 1 for b) and the start corner of an edge: {1, 2} is the
    // edge from b[2] to b[3]. Only the order of the edges is mixed; each keeps its direction, so
    // the winding of the loops survives.
    const std::pair<int, int> order[] = {{1, 2}, {0, 0}, {0, 3}, {1, 0}, {0, 2}, {1, 3}, {0, 1}, {1, 1}};
    for (const auto& o : order) {
        const Loop& loop = o.first == 0 ? a : b;
        const size_t i = static_cast<size_t>(o.second);
        ASSERT_TRUE(filler.AddEdge(loop[i], loop[(i + 1) % 4]));
    }
    const auto faces = Cap(filler, v);
    ASSERT_EQ(filler.GetOuterLoops().size(), 2u);
    // Two squares of two triangles, each triangle with two records: 2 * 2 * 2 = 8.
    EXPECT_EQ(faces.size(), 8u);
    EXPECT_NEAR(CheckCapPairs(faces, v), 2.0f, 1e-6f);
}

TEST(PlaneCutFillerTest, CounterClockwiseSquareIsAHoleWithoutOuterLoop)
{
    DocumentTest::LogCapture log;
    PlaneCutFiller filler;
    SetPlaneZ(filler);
    std::vector<Point> points;
    const Loop square = AddSquare(points, 0, 0, 1, 1);
    const auto v = Entries(points);
    // Passed in the counter-clockwise order of AddSquare, so BuildShapes files it as a hole.
    AddLoop(filler, square);
    const auto faces = Cap(filler, v);
    EXPECT_TRUE(filler.GetOuterLoops().empty());
    ASSERT_EQ(filler.GetInnerLoops().size(), 1u);
    EXPECT_TRUE(faces.empty());
    // A hole with nothing around it is reported once, while the steps still return true and add no
    // record.
    EXPECT_EQ(log.Count(kNoOuter), 1);
}

TEST(PlaneCutFillerTest, OpenChainIsLoggedAndDropped)
{
    DocumentTest::LogCapture log;
    PlaneCutFiller filler;
    SetPlaneZ(filler);
    const auto v = Entries({Point(0, 0, 0), Point(1, 0, 0), Point(1, 1, 0), Point(0, 1, 0)});
    // Three edges join the four points but none leads from 3 back to 0, so the chain stays open.
    ASSERT_TRUE(filler.AddEdge(0, 1));
    ASSERT_TRUE(filler.AddEdge(1, 2));
    ASSERT_TRUE(filler.AddEdge(2, 3));
    const auto faces = Cap(filler, v);
    EXPECT_TRUE(filler.GetOuterLoops().empty());
    EXPECT_TRUE(filler.GetInnerLoops().empty());
    EXPECT_TRUE(faces.empty());
    // The size in the message counts the vertices of the chain, four here, not its three edges.
    EXPECT_EQ(log.Count(QString(kOpenRim) + "4"), 1);
}

TEST(PlaneCutFillerTest, EdgesOutsideTheVertexArrayAreNeverRead)
{
    DocumentTest::LogCapture log;
    PlaneCutFiller filler;
    SetPlaneZ(filler);
    std::vector<Point> points;
    const Loop square = Reversed(AddSquare(points, 0, 0, 1, 1));
    const auto v = Entries(points);
    AddLoop(filler, square);
    // AddEdge sees no vertex array and takes any index. The range check belongs to BuildShapes,
    // which gets the array: 17 lies past its end and -3 before its start.
    ASSERT_TRUE(filler.AddEdge(2, 17));
    ASSERT_TRUE(filler.AddEdge(-3, 1));
    const auto faces = Cap(filler, v);
    // Both bad edges touch a corner of the square, 2 and 1, yet must not disturb its linking: the
    // full cap of two triangles appears.
    EXPECT_EQ(faces.size(), 4u);
    EXPECT_EQ(log.Count("PlaneCutFiller::BuildShapes edge"), 2);

    // A vertex array shorter than the one the loops were built on.
    AddLoop(filler, square);
    ASSERT_TRUE(filler.BuildShapes(v));
    std::vector<MeshFaceEntry> none;
    // Two vertices are left while the loop refers to indices 0 to 3. Fill has to check the loop
    // against the array of its own call; it skips the loop with one message and still returns
    // true.
    const std::vector<MeshVertexEntry> shorter(v.begin(), v.begin() + 2);
    EXPECT_TRUE(filler.Fill(shorter, none));
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(log.Count("PlaneCutFiller::Fill loop of 4 vertices"), 1);
}

TEST(PlaneCutFillerTest, RingIsBridgedAndCappedAroundItsHole)
{
    DocumentTest::LogCapture log;
    PlaneCutFiller filler;
    SetPlaneZ(filler);
    std::vector<Point> points;
    // The outer square holds vertices 0 to 3 and runs clockwise, the hole holds 4 to 7 and runs
    // counter-clockwise. The opposite windings are what tell them apart.
    const Loop outer = Reversed(AddSquare(points, 0, 0, 4, 4));
    const Loop hole = AddSquare(points, 1, 1, 3, 3);
    const auto v = Entries(points);
    AddLoop(filler, outer);
    AddLoop(filler, hole);

    ASSERT_TRUE(filler.BuildShapes(v));
    ASSERT_EQ(filler.GetOuterLoops().size(), 1u);
    ASSERT_EQ(filler.GetInnerLoops().size(), 1u);
    ASSERT_TRUE(filler.MatchShapes(v));
    const Loop& merged = filler.GetOuterLoops()[0];
    // Four outer and four hole vertices, plus one more entry for each end of the bridge, which is
    // walked in both directions: 4 + 4 + 2 = 10.
    ASSERT_EQ(merged.size(), 10u);
    EXPECT_TRUE(filler.GetInnerLoops()[0].empty()) << "the hole went into the outer loop";
    // ..., o, h, (rest of the hole), h, o, ...: o and h appear twice, the others once.
    std::multiset<int32_t> counts(merged.begin(), merged.end());
    int twice = 0;
    for (int32_t i = 0; i < 8; ++i) {
        ASSERT_GE(counts.count(i), 1u);
        // With ten entries for eight vertices and each present at least once, two vertices with a
        // count of two account for all the entries.
        twice += counts.count(i) == 2 ? 1 : 0;
    }
    EXPECT_EQ(twice, 2);

    std::vector<MeshFaceEntry> faces;
    ASSERT_TRUE(filler.Fill(v, faces));
    EXPECT_NEAR(CheckCapPairs(faces, v), 16.0f - 4.0f, 1e-5f);
    // The area alone could match with a triangle in the wrong place, so the centre of the hole is
    // also tested against both windings of each triangle.
    for (const MeshFaceEntry& f : faces)
        EXPECT_FALSE(InsideTriangle(Point(2, 2, 0), f, v)) << "the hole stays open";
    EXPECT_EQ(log.Count("Error."), 0);
}

TEST(PlaneCutFillerTest, HoleGoesIntoTheTightestOuterLoop)
{
    // A square B inside a square A (an island in A's hole, as a cut through a
    // hollow part gives), and a hole inside B; the loop order must not matter.
    for (const bool innerFirst : {false, true}) {
        SCOPED_TRACE(innerFirst ? "B listed first" : "A listed first");
        PlaneCutFiller filler;
        SetPlaneZ(filler);
        std::vector<Point> points;
        const Loop a = Reversed(AddSquare(points, 0, 0, 10, 10));
        const Loop b = Reversed(AddSquare(points, 2, 2, 8, 8));
        const Loop hole = AddSquare(points, 4, 4, 6, 6);
        const auto v = Entries(points);
        // The outer loops come out in the order their edges went in, which is why loopA and loopB
        // below are picked by innerFirst.
        AddLoop(filler, innerFirst ? b : a);
        AddLoop(filler, innerFirst ? a : b);
        AddLoop(filler, hole);
        ASSERT_TRUE(filler.BuildShapes(v));
        ASSERT_TRUE(filler.MatchShapes(v));
        ASSERT_EQ(filler.GetOuterLoops().size(), 2u);
        const Loop& loopA = filler.GetOuterLoops()[innerFirst ? 1 : 0];
        const Loop& loopB = filler.GetOuterLoops()[innerFirst ? 0 : 1];
        // The hole lies inside both squares, but B is the tighter one. A keeps its 4 vertices, and
        // B grows to 4 + 4 + 2 = 10.
        EXPECT_EQ(loopA.size(), 4u);
        EXPECT_EQ(loopB.size(), 10u);
    }
}

TEST(PlaneCutFillerTest, HoleThatNoBridgeReachesStaysUnmerged)
{
    // Hole 1 lies inside hole 2: every bridge from the outer square to hole 1
    // crosses hole 2. Hole 1 comes first, so it finds no bridge; hole 2 merges.
    DocumentTest::LogCapture log;
    PlaneCutFiller filler;
    SetPlaneZ(filler);
    std::vector<Point> points;
    const Loop outer = Reversed(AddSquare(points, 0, 0, 10, 10));
    const Loop hole1 = AddSquare(points, 4, 4, 6, 6);
    const Loop hole2 = AddSquare(points, 2, 2, 8, 8);
    const auto v = Entries(points);
    // The order matters: the inner loops are listed as added, so hole 1 is matched while hole 2 is
    // still a separate loop in the way.
    AddLoop(filler, hole1);
    AddLoop(filler, hole2);
    AddLoop(filler, outer);
    ASSERT_TRUE(filler.BuildShapes(v));
    ASSERT_EQ(filler.GetInnerLoops().size(), 2u);
    ASSERT_TRUE(filler.MatchShapes(v));
    EXPECT_EQ(log.Count(kNoBridge), 1);
    // A merged hole leaves an empty entry behind instead of being erased, so index 0 still means
    // hole 1 and index 1 hole 2.
    EXPECT_EQ(filler.GetInnerLoops()[0].size(), 4u) << "hole 1 unmerged";
    EXPECT_TRUE(filler.GetInnerLoops()[1].empty()) << "hole 2 merged";
    EXPECT_EQ(filler.GetOuterLoops()[0].size(), 10u);

    std::vector<MeshFaceEntry> faces;
    ASSERT_TRUE(filler.Fill(v, faces));
    // Hole 2 has a side of 6, so 100 - 36 = 64 remains. Hole 1 lies within that opening and does
    // not change the area.
    EXPECT_NEAR(CheckCapPairs(faces, v), 100.0f - 36.0f, 1e-4f);
}

TEST(PlaneCutFillerTest, ThinEarsAreTakenByTheRelaxedPass)
{
    struct Case
    {
        const char* name;
        std::vector<Point> points; // clockwise about +z
        float area;
    };
    // Both shapes have an area of 50: the triangle is 100 * 1 / 2, and the quadrilateral is half
    // the product of its diagonals, 100 * 1 / 2.
    const Case cases[] = {
        // Every corner pass sees the 0.57 degree corner at the origin.
        {"thin triangle", {Point(0, 0, 0), Point(100, 1, 0), Point(100, 0, 0)}, 50.0f},
        // Both diagonals leave a corner under 3 degrees.
        {"thin quadrilateral", {Point(0, 0, 0), Point(50, 0.5f, 0), Point(100, 0, 0), Point(50, -0.5f, 0)}, 50.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentTest::LogCapture log;
        PlaneCutFiller filler;
        SetPlaneZ(filler);
        const auto v = Entries(c.points);
        Loop loop;
        for (size_t i = 0; i < c.points.size(); ++i)
            loop.push_back(static_cast<int32_t>(i));
        AddLoop(filler, loop);
        const auto faces = Cap(filler, v);
        // A loop of n vertices gives n - 2 triangles with two records each: 2 records for the
        // triangle, 4 for the quadrilateral.
        EXPECT_EQ(faces.size(), 2 * (c.points.size() - 2));
        EXPECT_NEAR(CheckCapPairs(faces, v), c.area, 1e-3f);
        EXPECT_EQ(log.Count("Error."), 0);
    }
}

TEST(PlaneCutFillerTest, LoopWithoutEarsIsLoggedWithWhatIsLeft)
{
    // Four points on a line close into a loop without area: no corner is an ear.
    DocumentTest::LogCapture log;
    PlaneCutFiller filler;
    SetPlaneZ(filler);
    const auto v = Entries({Point(0, 0, 0), Point(1, 0, 0), Point(2, 0, 0), Point(3, 0, 0)});
    // The edge from 3 back to 0 closes the loop, so this is not the open chain case; it only fails
    // when ears are sought.
    AddLoop(filler, {0, 1, 2, 3});
    const auto faces = Cap(filler, v);
    EXPECT_TRUE(faces.empty());
    // No ear was cut, so the number left equals the number at the start. Fill still returns true,
    // as Cap expects.
    EXPECT_EQ(log.Count(QString(kNotFilled) + " Left 4 (start 4)"), 1);
}

TEST(PlaneCutFillerTest, ConcaveOutlineIsCoveredExactly)
{
    // An L shape and a comb with deep notches: every ear lies inside the outline.
    struct Case
    {
        const char* name;
        std::vector<Point> ccw;
        float area;
    };
    // The L is a 3 by 1 bar and a 1 by 2 upright, 3 + 2 = 5. The comb is a 5 by 1 base with three
    // teeth of 1 by 2, 5 + 6 = 11.
    const Case cases[] = {
        {"L", {Point(0, 0, 0), Point(3, 0, 0), Point(3, 1, 0), Point(1, 1, 0), Point(1, 3, 0), Point(0, 3, 0)}, 5.0f},
        {"comb",
         {Point(0, 0, 0), Point(5, 0, 0), Point(5, 3, 0), Point(4, 3, 0), Point(4, 1, 0), Point(3, 1, 0), Point(3, 3, 0),
          Point(2, 3, 0), Point(2, 1, 0), Point(1, 1, 0), Point(1, 3, 0), Point(0, 3, 0)},
         5.0f + 3 * 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentTest::LogCapture log;
        PlaneCutFiller filler;
        SetPlaneZ(filler);
        const auto v = Entries(c.ccw);
        Loop loop;
        // Walks the outline backwards to make it clockwise. The test comes before the decrement,
        // so the body sees size - 1 down to 0 and the unsigned index never wraps inside it.
        for (size_t i = c.ccw.size(); i-- > 0;)
            loop.push_back(static_cast<int32_t>(i));
        AddLoop(filler, loop);
        const auto faces = Cap(filler, v);
        EXPECT_EQ(faces.size(), 2 * (c.ccw.size() - 2));
        // An ear reaching across a notch would add area outside the outline and push the sum above
        // the expected value.
        EXPECT_NEAR(CheckCapPairs(faces, v), c.area, 1e-4f);
        EXPECT_EQ(log.Count("Error."), 0);
    }
}
