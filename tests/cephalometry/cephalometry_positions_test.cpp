// The positions of the points: placed, derived by the four kinds, tooth
// points, references to nothing and derivations that refer back to
// themselves; the construction ends of the lines.
#include "cephalometry/cephalometry.h"

#include "geometry/geometry.h"
#include "opengl/bigimage.h"
#include "support/logcapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using Vreo::Cephalometry::Cephalometry;
using Vreo::Cephalometry::CephalometryLine;
using Vreo::Cephalometry::CephalometryPoint;
using Vreo::Math::Point;

namespace {

// The expected values are worked out in double and narrowed to float at the end, which keeps their
// own rounding well below the tolerance of the comparison.
struct D3
{
    double y;
    double z;
};

// The function is left at its default, which makes this a point that answers its stored position.
CephalometryPoint Placed(int32_t id, Point p)
{
    CephalometryPoint point;
    point.id = id;
    point.position = p;
    point.placed = true;
    return point;
}

// The arguments depend on the function: 1 takes a line and the point to project on it, 2 takes two
// points, 3 takes two lines, and 4 takes the centre, the point to turn and the angle arg3 in
// degrees. The placed flag keeps its default, false.
CephalometryPoint Derived(int32_t id, int32_t function, int32_t arg1, int32_t arg2, float arg3 = 0.0f)
{
    CephalometryPoint point;
    point.id = id;
    point.function = function;
    point.arg1 = arg1;
    point.arg2 = arg2;
    point.arg3 = arg3;
    // A stored position that a derived point must not answer.
    point.position = Point(99.0f, 99.0f, 99.0f);
    return point;
}

CephalometryLine Line(int32_t id, int32_t p1, int32_t p2, int32_t parallel = 0)
{
    CephalometryLine line;
    line.id = id;
    line.p1 = p1;
    line.p2 = p2;
    line.parallel = parallel;
    return line;
}

// The crossing of two lines in y-z, in double precision.
D3 Crossing(D3 a, D3 b, D3 c, D3 d)
{
    // The determinant is zero for parallel lines, so this helper must not be used for them; that
    // case writes its expected origin by hand. For (0,0)-(10,10) and (0,10)-(10,0) it is -200, u
    // is 0 and v is -100, which gives -1000 / -200 = 5 for both coordinates.
    const double den = (a.y - b.y) * (c.z - d.z) - (a.z - b.z) * (c.y - d.y);
    const double u = a.y * b.z - a.z * b.y;
    const double v = c.y * d.z - c.z * d.y;
    return {(u * (c.y - d.y) - (a.y - b.y) * v) / den, (u * (c.z - d.z) - (a.z - b.z) * v) / den};
}

// The tolerance is absolute, and the text tells which of several queries of the same point failed.
void ExpectNear(const Point& actual, double x, double y, double z, const std::string& what)
{
    EXPECT_NEAR(actual.x, x, 1e-4) << what;
    EXPECT_NEAR(actual.y, y, 1e-4) << what;
    EXPECT_NEAR(actual.z, z, 1e-4) << what;
}

struct PositionCase
{
    const char* name;
    std::vector<CephalometryPoint> points;
    std::vector<CephalometryLine> lines;
    // An id, not a position in the list. An id that is negative or not below the number of points
    // answers the origin, even if a point carries it: with two points in the list, id 5 gives (0,
    // 0, 0). A derivation that refers to a missing point takes the origin in its place, so the
    // middle of (0, 10, 20) and nothing is (0, 5, 10).
    int32_t id;             // the point asked for
    Point expected;
};

std::vector<PositionCase> PositionCases()
{
    const D3 cross = Crossing({0, 0}, {10, 10}, {0, 10}, {10, 0});
    const D3 skew = Crossing({1, 2}, {7, -3}, {-4, 5}, {6, 9});
    // 30 degrees about +x through (0, 1, 2) of (0, 4, 2).
    const double c30 = std::cos(30.0 * M_PI / 180.0);
    // The point to turn is 3 away from the centre along y, so its image is (1 + 3 cos 30, 2 + 3
    // sin 30), about (3.598, 3.5). A centre away from the origin catches a rotation that forgets
    // to subtract it or add it back.
    const double s30 = std::sin(30.0 * M_PI / 180.0);
    // For projections, parallel 3 replaces the stored direction of the line by z through its first
    // point, so (5, 7) lands on (1, 7); parallel 4 does the same along y and gives (5, 1). In the
    // nested case point 2 is (0, 4, 0), point 3 turns it to (0, 0, 4), and point 4 is the middle
    // of that and (0, 8, 0), which is (0, 4, 2).
    return {
        {"MidPoint", {Placed(0, {0, 10, 20}), Placed(1, {0, 30, 40}), Derived(2, 2, 0, 1)}, {}, 2, {0, 20, 30}},
        {"RotationAboutX", {Placed(0, {0, 0, 0}), Placed(1, {0, 10, 0}), Derived(2, 4, 0, 1, 90.0f)}, {}, 2,
         {0, 0, 10}},
        {"RotationAboutAPoint", {Placed(0, {0, 1, 2}), Placed(1, {0, 4, 2}), Derived(2, 4, 0, 1, 30.0f)}, {}, 2,
         {0, static_cast<float>(1 + 3 * c30), static_cast<float>(2 + 3 * s30)}},
        {"Crossing",
         {Placed(0, {0, 0, 0}), Placed(1, {0, 10, 10}), Placed(2, {0, 0, 10}), Placed(3, {0, 10, 0}),
          Derived(4, 3, 0, 1)},
         {Line(0, 0, 1), Line(1, 2, 3)},
         4,
         {0, static_cast<float>(cross.y), static_cast<float>(cross.z)}},
        {"SkewCrossingOffThePlane",
         {Placed(0, {5, 1, 2}), Placed(1, {-3, 7, -3}), Placed(2, {2, -4, 5}), Placed(3, {1, 6, 9}),
          Derived(4, 3, 0, 1)},
         {Line(0, 0, 1), Line(1, 2, 3)},
         4,
         {0, static_cast<float>(skew.y), static_cast<float>(skew.z)}},
        {"CrossingOfParallelLines",
         {Placed(0, {0, 0, 0}), Placed(1, {0, 10, 0}), Placed(2, {0, 0, 5}), Placed(3, {0, 10, 5}),
          Derived(4, 3, 0, 1)},
         {Line(0, 0, 1), Line(1, 2, 3)},
         4,
         {0, 0, 0}},
        {"ProjectionOnALine", {Placed(0, {0, 0, 0}), Placed(1, {0, 10, 0}), Placed(2, {0, 4, 6}), Derived(3, 1, 0, 2)},
         {Line(0, 0, 1)}, 3, {0, 4, 0}},
        {"ProjectionOnALineAlongZ", {Placed(0, {0, 1, 1}), Placed(1, {0, 50, 50}), Placed(2, {0, 5, 7}), Derived(3, 1, 0, 2)},
         {Line(0, 0, 1, 3)}, 3, {0, 1, 7}},
        {"ProjectionOnALineAlongY", {Placed(0, {0, 1, 1}), Placed(1, {0, 50, 50}), Placed(2, {0, 5, 7}), Derived(3, 1, 0, 2)},
         {Line(0, 0, 1, 4)}, 3, {0, 5, 1}},
        {"ProjectionOnNoLine", {Placed(0, {0, 1, 1}), Placed(1, {0, 5, 7}), Derived(2, 1, 3, 1)}, {Line(0, 0, 1)}, 2,
         {0, 0, 0}},
        {"MidPointOfAMissingPoint", {Placed(0, {0, 10, 20}), Derived(1, 2, 0, 7)}, {}, 1, {0, 5, 10}},
        {"CrossingOfAMissingLine", {Placed(0, {0, 10, 20}), Placed(1, {0, 1, 2}), Derived(2, 3, 0, 4)},
         {Line(0, 0, 1)}, 2, {0, 0, 0}},
        {"NestedDerivations",
         {Placed(0, {0, 0, 0}), Placed(1, {0, 8, 0}), Derived(2, 2, 0, 1), Derived(3, 4, 0, 2, 90.0f),
          Derived(4, 2, 3, 1)},
         {},
         4,
         {0, 4, 2}},
        {"IdNotBelowTheCount", {Placed(0, {0, 1, 1}), Placed(5, {0, 2, 2})}, {}, 5, {0, 0, 0}},
        {"NegativeId", {Placed(0, {0, 1, 1})}, {}, -1, {0, 0, 0}},
        {"DerivedFromItself", {Placed(0, {0, 4, 4}), Derived(1, 2, 1, 0)}, {}, 1, {0, 0, 0}},
        {"DerivedFromItselfThroughOthers",
         {Placed(0, {0, 4, 4}), Derived(1, 2, 0, 2), Derived(2, 4, 0, 3, 10.0f), Derived(3, 2, 1, 0)},
         {},
         3,
         {0, 0, 0}},
        {"DerivedFromACycle",
         {Placed(0, {0, 4, 4}), Derived(1, 2, 0, 2), Derived(2, 2, 1, 0), Derived(3, 2, 1, 0)},
         {},
         3,
         {0, 2, 2}},
    };
}

class CephalometryPositions : public ::testing::TestWithParam<PositionCase>
{
};

// Asks for the same point by several routes: by id, by direct computation, inside a shared pass,
// and once more after the pass. All must agree, so that a shared resolution changes nothing but
// the work done.
TEST_P(CephalometryPositions, FollowTheDerivation)
{
    const PositionCase& c = GetParam();
    Cephalometry model(nullptr);
    // The points go in before the first query, because an id is checked against the number of
    // points in the list.
    for (const CephalometryPoint& p : c.points)
        model.AppendPoint(p);
    for (const CephalometryLine& l : c.lines)
        model.AppendLine(l);
    // The capture starts before the first query, since the message about a cycle is expected once
    // per model and would otherwise be missed.
    TestSupport::LogCapture log;
    ExpectNear(model.GetPointPositionById(c.id), c.expected.x, c.expected.y, c.expected.z, "by id");
    ExpectNear(model.ComputePointPosition(c.id), c.expected.x, c.expected.y, c.expected.z, "computed");
    {
        // One resolution shared by every query of a pass gives the same positions,
        // whichever point is asked first.
        const Cephalometry::PositionPass pass(model);
        // Asking for the whole list first makes the point under test depend on results that other
        // points have already left in the pass. In a cycle this would expose an answer that
        // changes with the point at which the cycle is entered.
        for (const CephalometryPoint& p : c.points)
            model.GetPointPositionById(p.id);
        ExpectNear(model.GetPointPositionById(c.id), c.expected.x, c.expected.y, c.expected.z, "by id in a pass");
        ExpectNear(model.ComputePointPosition(c.id), c.expected.x, c.expected.y, c.expected.z, "computed in a pass");
    }
    // Resolves outside the pass again, to show that ending it leaves the model able to answer on
    // its own.
    ExpectNear(model.GetPointPositionById(c.id), c.expected.x, c.expected.y, c.expected.z, "after the pass");
    const std::string name = c.name;
    // The expected log count comes from the name of the case: a new case with a cycle needs
    // "Itself" or "Cycle" in its name, and one without a cycle must avoid both words. A point on a
    // cycle answers the origin as a whole. A point that merely refers to one still takes its
    // middle: in DerivedFromACycle point 1 counts as the origin, and the middle of it and (0, 4,
    // 4) is (0, 2, 2).
    const bool cycle = name.find("Itself") != std::string::npos || name.find("Cycle") != std::string::npos;
    // One line for an analysis that meets a cycle, however often it is asked; none otherwise.
    EXPECT_EQ(cycle ? 1 : 0, log.Count(QStringLiteral("derived from itself")));
}

// The case names become part of the test names, for which GoogleTest demands unique names made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, CephalometryPositions, ::testing::ValuesIn(PositionCases()),
                         [](const ::testing::TestParamInfo<PositionCase>& info) { return std::string(info.param.name); });

TEST(CephalometryPositionRules, ByIndexByIdAndStoredPositions)
{
    Cephalometry model(nullptr);
    model.AppendPoint(Placed(0, {0, 10, 20}));
    model.AppendPoint(Placed(1, {0, 30, 40}));
    model.AppendPoint(Derived(2, 2, 0, 1));
    // Function 0 answers its Position even for a tooth point when asked by
    // ID or index; only the computation projects it.
    CephalometryPoint tooth = Placed(3, {5, 6, 7});
    // The stored position (5, 6, 7) and the tooth position (8, 9, 10) differ in every coordinate,
    // so each expectation below shows which of the two was read.
    tooth.toothPoint = true;
    tooth.toothPosition.point = Point(8, 9, 10);
    model.AppendPoint(tooth);
    ExpectNear(model.GetPointPositionByIndex(2), 0, 20, 30, "derived by index");
    ExpectNear(model.GetPointPositionByIndex(3), 5, 6, 7, "tooth point by index");
    ExpectNear(model.GetPointPositionById(3), 5, 6, 7, "tooth point by id");
    // The computation takes the tooth position and sets x to 0, while the two queries above answer
    // the stored position unchanged.
    ExpectNear(model.ComputePointPosition(3), 0, 9, 10, "tooth point on x = 0");
    // The list holds four points, so index 4 is the first one outside it. An index outside answers
    // the origin at both ends.
    ExpectNear(model.GetPointPositionByIndex(4), 0, 0, 0, "past the list");
    ExpectNear(model.GetPointPositionByIndex(-1), 0, 0, 0, "before the list");
}

TEST(CephalometryPositionRules, ToothPointsLieOnTheDrawingPlane)
{
    Vreo::Geometry::Geometry document(nullptr);
    Cephalometry model(&document);
    CephalometryPoint tooth = Placed(0, {});
    tooth.toothPoint = true;
    // The function is not 0, so the query by id goes through the computation. That is why it
    // answers the tooth position here, unlike the tooth point with function 0 in the test before.
    tooth.function = 2; // a tooth point is never derived
    tooth.toothPosition.point = Point(12, -3, 4);
    tooth.toothPosition.objectType = -1; // the empty ID: the identity
    model.AppendPoint(tooth);
    ExpectNear(model.ComputePointPosition(0), 0, -3, 4, "tooth point");
    ExpectNear(model.GetPointPositionById(0), 0, -3, 4, "derived tooth point by id");
}

// The X-ray picture plane of the document with the corners given.
void SetPicturePlane(Vreo::Geometry::Geometry& document, const Point corners[4])
{
    document.GetXRayPlaneRecord().SetCorners(corners);
}

TEST(CephalometryLineEnds, ConstructionsOfTheFiveKinds)
{
    // The perpendicular kinds 1 and 2 take their direction from the picture plane of the owner, so
    // the model needs a document with its corners set.
    Vreo::Geometry::Geometry document(nullptr);
    // The plane x = 0: its normal is along x.
    const Point corners[4] = {{0, 0, 0}, {0, 0, 100}, {0, 100, 100}, {0, 100, 0}};
    SetPicturePlane(document, corners);
    Point normal;
    document.GetXRayPlaneNormal(normal);
    // The side to which the normal points is left open; the expected ends below follow its sign
    // instead of assuming one.
    ASSERT_NEAR(std::fabs(normal.x), 1.0f, 1e-6f);
    Cephalometry model(&document);
    struct Row
    {
        int32_t parallel;
        Point a, b;       // in
        Point endA, endB; // out
    };
    // D = A - B = (0, -3, -4), |D| = 5; T = D x (D x N) lies along -N |D|^2
    // when D is across N: the construction leaves the picture plane.
    const float t = 30.0f * (normal.x > 0 ? -1.0f : 1.0f);
    // Kinds 1 and 2 put the perpendicular through the first and the second point. Kinds 3 and 4
    // keep the first point and set the second one 10 further along z or y, so (0, 1, 2) gives (0,
    // 1, 12) or (0, 11, 2). Kinds 0 and 7 leave both ends as they are, which covers a kind without
    // a construction.
    const Row rows[] = {
        {0, {0, 1, 2}, {0, 4, 6}, {0, 1, 2}, {0, 4, 6}},
        {1, {0, 1, 2}, {0, 4, 6}, {-t, 1, 2}, {t, 1, 2}},
        {2, {0, 1, 2}, {0, 4, 6}, {t, 4, 6}, {-t, 4, 6}},
        {3, {0, 1, 2}, {0, 4, 6}, {0, 1, 2}, {0, 1, 12}},
        {4, {0, 1, 2}, {0, 4, 6}, {0, 1, 2}, {0, 11, 2}},
        {7, {0, 1, 2}, {0, 4, 6}, {0, 1, 2}, {0, 4, 6}},
    };
    for (const Row& r : rows) {
        // The ends are passed in and overwritten with the result, so the row keeps its input and
        // the call works on copies.
        Point a = r.a;
        Point b = r.b;
        model.ResolveLineEnds(r.parallel, a, b);
        ExpectNear(a, r.endA.x, r.endA.y, r.endA.z, "first end of kind " + std::to_string(r.parallel));
        ExpectNear(b, r.endB.x, r.endB.y, r.endB.z, "second end of kind " + std::to_string(r.parallel));
    }
}

TEST(CephalometryLineEnds, ALineAlongTheNormalTakesThePicturesVertical)
{
    Vreo::Geometry::Geometry document(nullptr);
    // The plane y = 0: a line along y is along its normal, and the
    // construction's cross product vanishes.
    const Point corners[4] = {{0, 0, 0}, {100, 0, 0}, {100, 0, 100}, {0, 0, 100}};
    SetPicturePlane(document, corners);
    Cephalometry model(&document);
    Point a(0, 0, 0);
    Point b(0, 10, 0);
    // With no usable cross product the direction falls back to z, which is vertical in this
    // picture, with the same reach of 30 on each side of the point.
    model.ResolveLineEnds(1, a, b);
    ExpectNear(a, 0, 0, -30, "first end");
    ExpectNear(b, 0, 0, 30, "second end");
    // The first call has overwritten both ends, so they are set again before the second kind is
    // tried.
    a = Point(0, 0, 0);
    b = Point(0, 10, 0);
    model.ResolveLineEnds(2, a, b);
    ExpectNear(a, 0, 10, 30, "first end at the second point");
    ExpectNear(b, 0, 10, -30, "second end at the second point");
    // A line of no length stays a point.
    a = b = Point(0, 3, 3);
    // Two equal ends give no direction at all, and the fallback to the vertical must not turn them
    // into a line of length 60.
    model.ResolveLineEnds(1, a, b);
    ExpectNear(a, 0, 3, 3, "no length");
    ExpectNear(b, 0, 3, 3, "no length");
}

TEST(CephalometryLineEnds, PerpendicularsNeedAnOwner)
{
    // Without an owner there is no picture plane to take a normal from, so kind 1 leaves both ends
    // as they were stored.
    Cephalometry model(nullptr);
    Point a(0, 1, 2);
    Point b(0, 4, 6);
    model.ResolveLineEnds(1, a, b);
    ExpectNear(a, 0, 1, 2, "first end");
    ExpectNear(b, 0, 4, 6, "second end");
}

TEST(CephalometryModel, LookUpsAndCopies)
{
    Cephalometry model(nullptr);
    // An empty list counts as completely placed, and no point is current yet.
    EXPECT_TRUE(model.AreAllPointsPlaced());
    EXPECT_EQ(-1, model.GetCurrentPointIndex());
    model.AppendPoint(Placed(0, {0, 1, 1}));
    // A derived point is not placed merely because it can be computed; its flag stays false until
    // something sets it, and so the list is not completely placed.
    model.AppendPoint(Derived(1, 2, 0, 0));
    model.AppendLine(Line(0, 0, 1));
    model.functions.push_back({});
    model.images.push_back({{}, QImage(4, 4, QImage::Format_ARGB32)});
    model.contours.emplace_back();
    model.contours[0].ringCentre = Point(1, 2, 3);
    model.contours[0].ringRadius = 3.0f;
    model.helpLines.push_back({true, Point(1, 1, 1), false, Point(), L"help"});
    model.useR = true;
    model.highlightRow = 2;
    model.highlightKind = 5;
    model.compareOffset = Point(1, 1, 1);
    model.currentPointIndex = 1;
    model.diagnosisText = L"class II";

    EXPECT_FALSE(model.AreAllPointsPlaced());
    EXPECT_TRUE(model.IsPointPlaced(0));
    EXPECT_FALSE(model.IsPointPlaced(1));
    EXPECT_FALSE(model.IsPointPlaced(2));
    EXPECT_EQ(1, model.GetPointIndex(1));
    // An unknown id answers index 0, the same as the first point, so this result alone cannot tell
    // a caller that the point is missing. FindPoint can, as it answers null.
    EXPECT_EQ(0, model.GetPointIndex(42));
    EXPECT_EQ(nullptr, model.GetPoint(2));
    EXPECT_EQ(nullptr, model.GetLine(-1));
    EXPECT_EQ(nullptr, model.FindPoint(9));
    EXPECT_EQ(&model.lines[0], model.FindLine(0));
    EXPECT_NE(nullptr, model.GetPicture(0));
    EXPECT_EQ(nullptr, model.GetPicture(1));
    model.currentHelpLineIndex = 1;
    EXPECT_EQ(L"", model.GetCurrentHelpLineName());
    model.currentHelpLineIndex = 0;
    EXPECT_EQ(L"help", model.GetCurrentHelpLineName());

    // The copy constructor is deliberately not an exact copy. It carries over the points, lines,
    // functions, pictures, current point and diagnosis, but starts with no help lines, no
    // highlight, no compare offset and useR off.
    const Cephalometry copy(model);
    EXPECT_EQ(2u, copy.points.size());
    EXPECT_EQ(1u, copy.lines.size());
    EXPECT_EQ(1u, copy.functions.size());
    EXPECT_EQ(1u, copy.images.size());
    ASSERT_EQ(1u, copy.contours.size());
    EXPECT_TRUE(copy.contours[0].ringCentre == Point(1, 2, 3));
    // The contour keeps its ring centre, but its radius is 7 and not the 3 set above.
    EXPECT_EQ(7.0f, copy.contours[0].ringRadius); // a new contour
    EXPECT_TRUE(copy.helpLines.empty());
    EXPECT_FALSE(copy.useR);
    EXPECT_EQ(-1, copy.highlightRow);
    EXPECT_EQ(-1, copy.highlightKind);
    EXPECT_TRUE(copy.compareOffset == Point());
    EXPECT_EQ(1, copy.currentPointIndex);
    EXPECT_EQ(0, copy.currentHelpLineIndex);
    EXPECT_EQ(L"class II", copy.diagnosisText);

    // Clone is the route for a faithful duplicate: it keeps the help lines, the highlight row,
    // useR and the ring radius that the copy constructor resets.
    const std::unique_ptr<Cephalometry> exact = model.Clone();
    EXPECT_EQ(1u, exact->helpLines.size());
    EXPECT_TRUE(exact->useR);
    EXPECT_EQ(2, exact->highlightRow);
    EXPECT_EQ(3.0f, exact->contours[0].ringRadius);
}

TEST(CephalometryModel, RemovalKeepsTheOrderAndTheIds)
{
    Cephalometry model(nullptr);
    for (int32_t i = 0; i < 4; ++i)
        model.AppendPoint(Placed(i, {0, static_cast<float>(i), 0}));
    // The removed point is returned, and the ones behind it move up without being renumbered. From
    // then on id and index differ: the point with id 2 is at index 1.
    const CephalometryPoint removed = model.RemovePointAt(1);
    EXPECT_EQ(1, removed.id);
    ASSERT_EQ(3u, model.points.size());
    EXPECT_EQ(0, model.points[0].id);
    EXPECT_EQ(2, model.points[1].id);
    EXPECT_EQ(3, model.points[2].id);
}

} // namespace
