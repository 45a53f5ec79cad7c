// The segments of the mid-sagittal outline: which objects give them, in
// which colour and where, and the study lookup of the draw call.
#include "geometry/objects/crosssectionoutline.h"

#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"
#include "geometry/meshobjectfixtures.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "meshkernels/meshfixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using Vreo::Geometry::CrossSectionOutline;
using Vreo::Geometry::GeometryObject;
using Vreo::Math::Color;
using Vreo::Math::Point;
using Document = Vreo::Geometry::Geometry;
using Segment = CrossSectionOutline::Segment;

namespace {

// Cube of the given size around the origin, placed at `offset` by its movement matrix.
void SetCube(GeometryObject& object, float size, const Point& offset = Point())
{
    // A failed fill returns from this helper alone. The calling test runs on with the object
    // unmoved, so later checks in it may fail as well.
    ASSERT_NO_FATAL_FAILURE(
        MeshFixtures::FillObject(object, MeshFixtures::Cube(size, Point(-size / 2, -size / 2, -size / 2))));
    // The offset goes into the matrix and not into the vertices, so outlines found at the offset
    // show that the movement matrix was applied.
    object.GetState().movementMatrix.Translate(offset.x, offset.y, offset.z);
}

bool Near(const Point& a, const Point& b)
{
    // The tolerance absorbs float rounding where neighbouring segments meet. It is far below the
    // shortest segment here, so distinct corners don't merge.
    return (a - b).Length() < 1e-5f;
}

// Links the segments end to start into polylines (either direction of a segment).
std::vector<std::vector<Point>> Polylines(std::vector<Segment> segments)
{
    // The segments are taken by value because linking uses them up. Each line starts with the
    // first one left and grows at its back end alone, which is enough for a closed loop whichever
    // segment comes first.
    std::vector<std::vector<Point>> lines;
    while (!segments.empty()) {
        std::vector<Point> line = {segments.front().from, segments.front().to};
        segments.erase(segments.begin());
        // Every appended segment moves the end point, so the scan starts over. The line is
        // finished when a full pass finds nothing that touches its end.
        for (bool grew = true; grew;) {
            grew = false;
            for (size_t i = 0; i < segments.size(); ++i) {
                const Segment& s = segments[i];
                if (Near(s.from, line.back()) || Near(s.to, line.back())) {
                    // The end that doesn't touch the line becomes its new end. This has to come
                    // before the erase, which invalidates the reference s.
                    line.push_back(Near(s.from, line.back()) ? s.to : s.from);
                    segments.erase(segments.begin() + static_cast<std::ptrdiff_t>(i));
                    grew = true;
                    break;
                }
            }
        }
        lines.push_back(line);
    }
    return lines;
}

class OutlineTest : public ::testing::Test
{
protected:
    void SetUp() override { DocumentTest::ResetHistory(); }
    void TearDown() override
    {
        // The lookup is static and would outlast the test that set it, so it is reset after each
        // one.
        CrossSectionOutline::SetModelLookup(nullptr);
        DocumentTest::ResetHistory();
    }
};

// Goes straight to the collecting step and past Draw, so these tests need neither a study nor an
// OpenGL context.
std::vector<Segment> Collect(const Document& document)
{
    std::vector<Segment> segments;
    CrossSectionOutline::CollectSegments(document, CrossSectionOutline::MidSagittalPlane(), segments);
    return segments;
}

} // namespace

TEST_F(OutlineTest, PlaneIsTheMidSagittalPlane)
{
    const Vreo::Math::Plane plane = CrossSectionOutline::MidSagittalPlane();
    EXPECT_EQ(plane.a, 1.0);
    EXPECT_EQ(plane.b, 0.0);
    EXPECT_EQ(plane.c, 0.0);
    EXPECT_EQ(plane.d, 0.0);
    // A point with x = 0 lies in the plane and counts as positive. The large y and z show that
    // they have no influence.
    EXPECT_TRUE(plane.IsOnPositiveSide(Point(0, 5, 5), Vreo::Math::Plane::kSideTolerance));
    EXPECT_FALSE(plane.IsOnPositiveSide(Point(-1e-3f, 0, 0), Vreo::Math::Plane::kSideTolerance));
}

TEST_F(OutlineTest, CubeAcrossThePlaneGivesOneClosedSquare)
{
    // The cube of size 2 at (0.25, 3, 0): its section x = 0 is the square
    // y 2..4, z -1..1, a polyline of eight segments (two per crossing side).
    Document document(nullptr);
    GeometryObject* cube = DocumentTest::AddObject(document, 0x30000);
    // Along x the cube spans -0.75 to 1.25, so the plane misses its middle and every vertex. The
    // diagonal of each crossed side splits that side's line into pieces of 0.75 and 1.25, which
    // gives 4 * 2 = 8 segments.
    SetCube(*cube, 2.0f, Point(0.25f, 3, 0));
    // Three different values reveal swapped channels, and all are exact in binary, so they can be
    // compared with EXPECT_EQ.
    cube->GetState().color = Color(0.25f, 0.5f, 0.75f, 1.0f);

    const std::vector<Segment> segments = Collect(document);
    ASSERT_EQ(segments.size(), 8u);
    for (const Segment& s : segments) {
        EXPECT_EQ(s.red, 0.25f);
        EXPECT_EQ(s.green, 0.5f);
        EXPECT_EQ(s.blue, 0.75f);
    }
    const auto lines = Polylines(segments);
    ASSERT_EQ(lines.size(), 1u);
    const std::vector<Point>& line = lines[0];
    // Eight linked segments have nine points, because the starting point is repeated at the end.
    ASSERT_EQ(line.size(), 9u);
    EXPECT_TRUE(Near(line.front(), line.back())) << "closed";
    double length = 0.0;
    for (size_t i = 0; i < line.size(); ++i) {
        EXPECT_NEAR(line[i].x, 0.0f, 1e-6f);
        // The larger of the two distances from the centre (y 3, z 0) is 1 exactly on the outline
        // of the square. For example (0, 4, 0.25) gives max(1, 0.25) = 1, while a point inside
        // gives less.
        EXPECT_NEAR(std::max(std::fabs(line[i].y - 3.0f), std::fabs(line[i].z)), 1.0f, 1e-5f);
        if (i > 0)
            length += (line[i] - line[i - 1]).Length();
    }
    // The perimeter is 4 * 2 = 8. A path that doubled back would be longer, and one that cut a
    // corner would be shorter.
    EXPECT_NEAR(length, 8.0, 1e-4);
    for (const Point& corner : {Point(0, 2, -1), Point(0, 4, -1), Point(0, 4, 1), Point(0, 2, 1)}) {
        bool found = false;
        for (const Point& p : line)
            found = found || Near(p, corner);
        EXPECT_TRUE(found) << corner.ToString().toStdString();
    }
}

TEST_F(OutlineTest, VisibilityAndGroupsChooseWhatIsDrawnAndItsColour)
{
    struct Case
    {
        const char* name;
        bool objectVisible;
        int group;          // 0 none, 1 a shown group, 2 a hidden group, 3 an id no group has
        size_t segments;
        Color expected;
    };
    // The two colours share no lit channel, so a segment shows which of them it was given.
    const Color own(1, 0, 0, 1);
    const Color groupColour(0, 1, 0, 1);
    const Case cases[] = {
        {"visible, no group", true, 0, 8, own},
        {"hidden object", false, 0, 0, own},
        {"in a shown group: the group's colour", true, 1, 8, groupColour},
        {"in a hidden group", true, 2, 0, own},
        {"group id not found: its own colour", true, 3, 8, own},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Document document(nullptr);
        // Cases 1 to 3 all put id 7 on the object, but case 3 adds no group, so its id leads
        // nowhere.
        const int32_t groupId = c.group == 0 ? Vreo::Geometry::MoveableState::kNoGroup : 7;
        if (c.group == 1 || c.group == 2) {
            Vreo::Geometry::GeometryGroup* group = DocumentTest::AddGroup(document, 7);
            group->GetState().color = groupColour;
            group->GetState().visible = c.group == 1;
        }
        GeometryObject* cube = DocumentTest::AddObject(document, 0x30000, groupId);
        SetCube(*cube, 1.0f);
        cube->GetState().color = own;
        cube->GetState().visible = c.objectVisible;
        const std::vector<Segment> segments = Collect(document);
        // The hidden cases expect no segments, so the colour loop below doesn't run and their
        // expected colour is not used. A wrong count ends the whole test, not just this case.
        ASSERT_EQ(segments.size(), c.segments);
        for (const Segment& s : segments) {
            EXPECT_EQ(s.red, c.expected.r);
            EXPECT_EQ(s.green, c.expected.g);
            EXPECT_EQ(s.blue, c.expected.b);
        }
    }
}

TEST_F(OutlineTest, ObjectsFollowInModelOrderAndObjectsAwayFromThePlaneAddNothing)
{
    Document document(nullptr);
    GeometryObject* first = DocumentTest::AddObject(document, 0x30001);
    SetCube(*first, 1.0f, Point(0, 10, 0));
    first->GetState().color = Color(1, 0, 0, 1);
    GeometryObject* away = DocumentTest::AddObject(document, 0x30002);
    // Spans x 4.5 to 5.5, clear of the plane. It is added between the two crossing cubes, so any
    // segments from it would upset the count and the order.
    SetCube(*away, 1.0f, Point(5, 0, 0));
    GeometryObject* second = DocumentTest::AddObject(document, 0x30003);
    SetCube(*second, 1.0f, Point(0, -10, 0));
    second->GetState().color = Color(0, 0, 1, 1);
    DocumentTest::AddObject(document, 0x30004); // no mesh at all

    const std::vector<Segment> segments = Collect(document);
    // Two crossing cubes give 2 * 8 segments. The assertion also guards the indices up to 15
    // below.
    ASSERT_EQ(segments.size(), 16u);
    // The first cube covers y 9.5 to 10.5 and the second -10.5 to -9.5, so the sign of y tells
    // which cube a segment came from. The first eight must belong to the object added first.
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(segments[i].red, 1.0f);
        EXPECT_GT(segments[i].from.y, 9.0f);
        EXPECT_EQ(segments[8 + i].blue, 1.0f);
        EXPECT_LT(segments[8 + i].from.y, -9.0f);
    }
}

namespace {

// The lookup is a free function with no fixture to write to, so its answer and the record of its
// calls live in globals.
Document* g_lookupModel = nullptr;
std::vector<Vreo::Studies::Study*> g_lookupCalls;

Vreo::Geometry::Geometry* RecordingLookup(Vreo::Studies::Study* study)
{
    g_lookupCalls.push_back(study);
    return g_lookupModel;
}

} // namespace

TEST_F(OutlineTest, DrawAsksForTheModelOnlyWithAStudy)
{
    CrossSectionOutline outline;
    EXPECT_EQ(outline.GetStudy(), nullptr);
    // The globals keep their values between tests and repeated runs, so the record is emptied
    // before anything is counted.
    g_lookupCalls.clear();
    g_lookupModel = nullptr; // a model would draw, which needs a context (see the GL test)
    CrossSectionOutline::SetModelLookup(&RecordingLookup);
    outline.Draw();
    EXPECT_TRUE(g_lookupCalls.empty()) << "no study, no lookup";

    int token = 0;
    // The address of a local int stands in for a study. It is compared but not dereferenced here,
    // since the lookup just records the pointer.
    auto* study = reinterpret_cast<Vreo::Studies::Study*>(&token);
    outline.SetStudy(study);
    EXPECT_EQ(outline.GetStudy(), study);
    outline.Draw();
    // Stops the test before the first entry is read if the record is empty. Exactly one call also
    // shows that a single draw asks once.
    ASSERT_EQ(g_lookupCalls.size(), 1u);
    EXPECT_EQ(g_lookupCalls[0], study);

    // The study is still set, so the missing lookup alone keeps the count at 1, and the draw has
    // to cope with having none.
    CrossSectionOutline::SetModelLookup(nullptr);
    outline.Draw();
    EXPECT_EQ(g_lookupCalls.size(), 1u) << "without a lookup nothing is asked";
}
