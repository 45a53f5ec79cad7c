#include "layers/layercontainer.h"
#include "math/matrix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Vreo {
namespace Layers {
namespace {

using Math::Point;

// A curve in the plane y = 0: directions a = x, b = z give the normal -y.
void SetCurve(LayerContainer& volume, std::vector<Point> points)
{
    ArchCurve& curve = volume.parameters.curves.Current();
    curve.controlPoints = std::move(points);
    curve.directionA = Point(1, 0, 0);
    curve.directionB = Point(0, 0, 1);
}

TEST(PanoramicSectionsTest, SlicePlaneOrientation)
{
    // a along x, b along y: the plane's dominant axis is z.
    const struct
    {
        const char* name;
        Point angles;
        Point extra;
        float turn; // degrees a and b are turned about z
    } cases[] = {
        {"no turn", Point(), Point(), 0.0f},
        {"extra z", Point(), Point(0, 0, 90), 90.0f},
        {"extra z 30", Point(), Point(0, 0, 30), 30.0f},
        {"extra x ignored", Point(), Point(90, 0, 0), 0.0f},
        {"extra y ignored", Point(), Point(0, 45, 0), 0.0f},
        {"turn z", Point(0, 0, 90), Point(), 90.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SlicePlane plane;
        plane.angles = c.angles;
        plane.extraAngles = c.extra;
        Point a(2, 0, 0);
        Point b(0, 3, 0);
        Math::Matrix out;
        plane.GetOrientation(out, a, b);
        EXPECT_NEAR(1.0f, a.Length(), 1e-5f);
        EXPECT_NEAR(1.0f, b.Length(), 1e-5f);
        EXPECT_NEAR(0.0f, a.z, 1e-5f);
        EXPECT_NEAR(0.0f, b.z, 1e-5f);
        EXPECT_NEAR(1.0f, a.Cross(b).z, 1e-5f);
        const float cosine = std::cos(c.turn * 3.14159265f / 180.0f);
        EXPECT_NEAR(cosine, a.x, 1e-4f);
        EXPECT_NEAR(cosine, b.y, 1e-4f);
    }
}

TEST(PanoramicSectionsTest, SectionsAlongTheCurve)
{
    const struct
    {
        const char* name;
        std::vector<Point> points;
        float spacing;
        size_t count;
    } cases[] = {
        {"one point", {Point(0, 0, 0)}, 3.0f, 0},
        // Negated x: the 20 mm piece runs along +x in the sections' space.
        {"straight", {Point(0, 0, 0), Point(-20, 0, 0)}, 3.0f, 6},
        {"shorter than the spacing", {Point(0, 0, 0), Point(-2, 0, 0)}, 3.0f, 0},
        {"zero spacing", {Point(0, 0, 0), Point(-20, 0, 0)}, 0.0f, 0},
        {"negative spacing", {Point(0, 0, 0), Point(-20, 0, 0)}, -1.0f, 0},
        // Far points from a file: the sections stop at 10^4.
        {"far", {Point(0, 0, 0), Point(-1e7f, 0, 0)}, 1.0f, LayerContainer::kMaxPanoramicSections},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LayerContainer volume;
        SetCurve(volume, c.points);
        volume.parameters.sliceDistance = c.spacing;
        std::vector<PanoramicSection> sections(3);
        volume.GetPanoramicSections(sections);
        ASSERT_EQ(c.count, sections.size());
        for (size_t k = 0; k < sections.size() && k < 6; ++k) {
            // Centres halfway between consecutive section points.
            const float spacing = c.spacing;
            EXPECT_TRUE(sections[k].centre.IsNear(Point(spacing * (static_cast<float>(k) + 0.5f), 0, 0), 1e-3))
                << sections[k].centre.x;
            EXPECT_TRUE(sections[k].up.IsNear(Point(0, -1, 0), 1e-6));
            EXPECT_TRUE(sections[k].across.IsNear(Point(0, 0, -1), 1e-5));
            EXPECT_TRUE(sections[k].imagePosition == Point());
        }
    }
}

TEST(PanoramicSectionsTest, AngleAndCentreOfTheSlicePlane)
{
    LayerContainer volume;
    SetCurve(volume, {Point(0, 0, 0), Point(-20, 0, 0)});
    volume.parameters.sliceDistance = 3.0f;
    volume.parameters.sliceAngle = 90;
    // The plane's centre 5 mm off the curve plane shifts every section by it.
    volume.parameters.slicePlanes[2].centre = Point(0, 5, 0);
    std::vector<PanoramicSection> sections;
    volume.GetPanoramicSections(sections);
    ASSERT_EQ(6u, sections.size());
    for (const PanoramicSection& s : sections) {
        // Turned by 90 degrees the section runs (nearly) along the curve.
        EXPECT_GT(s.across.x, 0.9999f);
        EXPECT_NEAR(5.0f, s.centre.y, 1e-5f);
    }
}

TEST(PanoramicSectionsTest, ClippedOutline)
{
    LayerContainer empty;
    const auto rectangle = [](float x0, float x1, float y0, float y1, float z) {
        OutlineTriangle first;
        first.corners[0] = Point(x0, y0, z);
        first.corners[1] = Point(x1, y0, z);
        first.corners[2] = Point(x1, y1, z);
        first.ids[0] = 0;
        first.ids[1] = 1;
        first.ids[2] = 2;
        OutlineTriangle second;
        second.corners[0] = Point(x1, y1, z);
        second.corners[1] = Point(x0, y1, z);
        second.corners[2] = Point(x0, y0, z);
        second.ids[0] = 2;
        second.ids[1] = 3;
        second.ids[2] = 0;
        return std::vector<OutlineTriangle>{first, second};
    };
    EXPECT_TRUE(empty.GetClippedOutline(rectangle(-1, 1, -1, 1, 0)).empty());

    // A 10 x 10 x 10 box of 1 mm voxels: x, y and z from -5 to 5.
    LayerContainer volume;
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(volume.AddLayer()->Resize(10, 10, 16));
    volume.SetVoxelSize(1, 1, 1);

    const struct
    {
        const char* name;
        std::vector<OutlineTriangle> triangles;
        int edges; // -1: not counted
        float perimeter;
    } cases[] = {
        {"inside", rectangle(-3, 3, -2, 2, 1), 4, 20.0f},
        {"outside", rectangle(6, 8, -2, 2, 1), 0, 0.0f},
        {"behind", rectangle(-3, 3, -2, 2, 7), 0, 0.0f},
        // Cut at x = 5: the cut side is split where the diagonal met it; the
        // diagonal itself is never drawn.
        {"crossing", rectangle(-3, 8, -3, 3, 2), 5, 28.0f},
        {"covering", rectangle(-9, 9, -9, 9, 0), -1, 40.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto edges = volume.GetClippedOutline(c.triangles);
        if (c.edges >= 0) {
            EXPECT_EQ(static_cast<size_t>(c.edges), edges.size());
        }
        float perimeter = 0.0f;
        for (const auto& edge : edges) {
            perimeter += Math::Distance(edge.first, edge.second);
            for (const Point* p : {&edge.first, &edge.second}) {
                // x and z come out negated.
                EXPECT_LE(std::fabs(p->x), 5.0f + 1e-5f);
                EXPECT_LE(std::fabs(p->y), 5.0f + 1e-5f);
                EXPECT_NEAR(-c.triangles[0].corners[0].z, p->z, 1e-6f);
            }
            // Every edge lies on a side of the clipped rectangle: no diagonal.
            EXPECT_TRUE(std::fabs(edge.first.x - edge.second.x) < 1e-4f
                        || std::fabs(edge.first.y - edge.second.y) < 1e-4f);
        }
        EXPECT_NEAR(c.perimeter, perimeter, 1e-4f);
    }
    // "crossing" in negated x: the outline spans x from -5 to 3.
    float lowest = 0.0f;
    for (const auto& edge : volume.GetClippedOutline(rectangle(-3, 8, -3, 3, 2)))
        lowest = std::min({lowest, edge.first.x, edge.second.x});
    EXPECT_FLOAT_EQ(-5.0f, lowest);
}

TEST(PanoramicSectionsTest, ClipTrianglesKeepsThePositiveSide)
{
    OutlineTriangle t;
    t.corners[0] = Point(-1, 0, 0);
    t.corners[1] = Point(1, 0, 0);
    t.corners[2] = Point(1, 1, 0);
    t.ids[0] = 0;
    t.ids[1] = 1;
    t.ids[2] = 2;
    Math::Plane plane;
    plane.Set(Point(0, 0, 0), Point(1, 0, 0));
    VertexIdMap ids;
    ids.nextId = 4;
    const std::vector<OutlineTriangle> out = LayerContainer::ClipTriangles({t, t}, plane, ids);
    ASSERT_FALSE(out.empty());
    for (const OutlineTriangle& part : out)
        for (const Point& p : part.corners)
            EXPECT_GE(p.x, -1e-6f);
    // The second copy reuses the cut vertices of the first.
    int32_t highest = 0;
    for (const OutlineTriangle& part : out)
        for (int32_t id : part.ids)
            highest = std::max(highest, id);
    EXPECT_EQ(5, highest);
}

} // namespace
} // namespace Layers
} // namespace Vreo
