// The nerve canal tube: sample counts, array sizes, the closed surface, the
// rings around the path and the frame of awkward first directions.
#include "meshkernels/meshmeasures.h"
#include "meshkernels/nervetube.h"

#include "meshfixtures.h"
#include "scene/meshface.h"
#include "scene/meshvertex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using Vreo::Geometry::MeshFace;
using Vreo::Geometry::MeshVertex;
using Vreo::Geometry::MeshKernels::BuildNerveTubeMesh;
using Vreo::Geometry::MeshKernels::kNerveRingVertices;
using Vreo::Geometry::MeshKernels::NerveRingCount;
using Vreo::Geometry::MeshKernels::NerveSegmentSamples;
using Vreo::Math::Point;

namespace {

struct Tube
{
    std::vector<MeshVertex> vertices;
    std::vector<MeshFace> faces;
    bool built = false;

    // The centre of ring k (the mean of its 18 vertices).
    Point RingCentre(size_t ring) const
    {
        Point sum;
        for (uint32_t j = 0; j < kNerveRingVertices; ++j)
            sum += vertices[1 + ring * kNerveRingVertices + j].position;
        return sum / static_cast<float>(kNerveRingVertices);
    }
    size_t RingCount() const { return (vertices.size() - 2) / kNerveRingVertices; }
};

Tube Build(const std::vector<Point>& path, float radius)
{
    Tube tube;
    const uint64_t rings = NerveRingCount(path, radius);
    tube.vertices.resize(kNerveRingVertices * rings + 2);
    tube.faces.resize(2 * kNerveRingVertices * rings);
    tube.built = BuildNerveTubeMesh(path, radius, tube.vertices.data(), static_cast<uint32_t>(tube.vertices.size()),
                                    tube.faces.data(), static_cast<uint32_t>(tube.faces.size()));
    return tube;
}

float DistanceToXAxis(const Point& p)
{
    return std::sqrt(p.y * p.y + p.z * p.z);
}

TEST(NerveTube, SegmentSamplesRoundTheLengthOverTheRadius)
{
    const struct
    {
        float length;
        float radius;
        bool twoPoints;
        uint32_t samples;
    } cases[] = {
        {1.0f, 1.5f, true, 2},   // trunc(1.17) = 1, raised on a two-point path
        {1.0f, 1.5f, false, 1},  // not raised on a longer path
        {0.0f, 1.0f, false, 1},  // at least one
        {0.0f, 1.0f, true, 2},
        {2.49f, 1.0f, false, 2}, // trunc(2.99)
        {2.5f, 1.0f, false, 3},  // trunc(3.0)
        {10.0f, 1.5f, true, 7},  // trunc(7.17)
        {10.0f, 0.5f, true, 20}, // a thinner nerve gets more rings
        {1e30f, 1e-30f, false, 0xFFFFFFFFu},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.length << " / " << c.radius);
        EXPECT_EQ(NerveSegmentSamples(c.length, c.radius, c.twoPoints), c.samples);
    }
}

TEST(NerveTube, RingCountsGiveTheArraySizes)
{
    // N by hand from the rule; the mesh has 18 N + 2 vertices and 36 N faces.
    const struct
    {
        const char* name;
        std::vector<Point> path;
        float radius;
        uint64_t rings;
    } cases[] = {
        {"two points 1 apart", {{0, 0, 0}, {1, 0, 0}}, 1.5f, 2},
        {"two points 10 apart", {{0, 0, 0}, {0, 10, 0}}, 1.5f, 7},
        {"the same, radius 0.5", {{0, 0, 0}, {0, 10, 0}}, 0.5f, 20},
        {"two segments 3 and 4", {{0, 0, 0}, {3, 0, 0}, {3, 4, 0}}, 1.0f, 3 + 4},
        {"a short first segment is not raised", {{0, 0, 0}, {0.4f, 0, 0}, {0.4f, 5, 0}}, 1.5f, 1 + 3},
        {"three collinear segments", {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {6, 0, 0}}, 2.0f, 1 + 1 + 1},
        {"a repeated point", {{0, 0, 0}, {5, 0, 0}, {5, 0, 0}, {10, 0, 0}}, 1.0f, 5 + 1 + 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NerveRingCount(c.path, c.radius), c.rings);
        const Tube tube = Build(c.path, c.radius);
        ASSERT_TRUE(tube.built);
        EXPECT_EQ(tube.vertices.size(), 18 * c.rings + 2);
        EXPECT_EQ(tube.faces.size(), 36 * c.rings);
        // Every vertex and every face was written: a closed surface uses them all.
        EXPECT_TRUE(MeshFixtures::IsClosedAndConsistent(tube.faces.data(), static_cast<uint32_t>(tube.faces.size())));
        size_t smooth = 0;
        for (const MeshFace& face : tube.faces) {
            for (uint32_t corner : face.vertices)
                EXPECT_LT(corner, tube.vertices.size());
            EXPECT_TRUE(face.flags == 0 || face.flags == MeshFace::kSmooth);
            smooth += face.flags == MeshFace::kSmooth ? 1 : 0;
        }
        // The 36 cap faces carry no flag, the faces between the rings are smooth.
        EXPECT_EQ(smooth, 36 * c.rings - 36);
        EXPECT_EQ(tube.vertices.front().position, c.path.front());
        EXPECT_EQ(tube.vertices.back().position, c.path.back());
    }
}

TEST(NerveTube, NoTubeForShortPathsOrUnusableRadii)
{
    EXPECT_EQ(NerveRingCount({}, 1.5f), 0u);
    EXPECT_EQ(NerveRingCount({Point(1, 2, 3)}, 1.5f), 0u);
    const std::vector<Point> path = {{0, 0, 0}, {1, 0, 0}};
    for (float radius : {0.0f, -1.0f, INFINITY, NAN})
        EXPECT_EQ(NerveRingCount(path, radius), 0u) << radius;
}

TEST(NerveTube, TooSmallArraysAreRefused)
{
    const std::vector<Point> path = {{0, 0, 0}, {0, 10, 0}};
    const uint64_t rings = NerveRingCount(path, 1.5f);
    std::vector<MeshVertex> vertices(18 * rings + 2);
    std::vector<MeshFace> faces(36 * rings);
    EXPECT_FALSE(BuildNerveTubeMesh(path, 1.5f, vertices.data(), static_cast<uint32_t>(vertices.size() - 1),
                                    faces.data(), static_cast<uint32_t>(faces.size())));
    EXPECT_FALSE(BuildNerveTubeMesh(path, 1.5f, vertices.data(), static_cast<uint32_t>(vertices.size()), faces.data(),
                                    static_cast<uint32_t>(faces.size() - 1)));
    EXPECT_FALSE(BuildNerveTubeMesh({Point()}, 1.5f, vertices.data(), static_cast<uint32_t>(vertices.size()),
                                    faces.data(), static_cast<uint32_t>(faces.size())));
}

TEST(NerveTube, CollinearPointsGiveAStraightTubeOfTheRadius)
{
    // The plane through collinear points has no normal: the inner tangents
    // are zero and the curve runs straight through the middle points.
    const Tube tube = Build({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {6, 0, 0}}, 2.0f);
    ASSERT_TRUE(tube.built);
    for (size_t v = 1; v + 1 < tube.vertices.size(); ++v) {
        const Point& p = tube.vertices[v].position;
        EXPECT_NEAR(DistanceToXAxis(p), 2.0f, 1e-4f) << v;
        EXPECT_GE(p.x, -1e-5f);
        EXPECT_LE(p.x, 6.0f + 1e-5f);
    }
    // A ring is centred at each sample but the last, whose place the end
    // ring at the last point takes: here x = 0, 2 and 6.
    ASSERT_EQ(tube.RingCount(), 3u);
    const float expectedX[] = {0, 2, 6};
    for (size_t ring = 0; ring < tube.RingCount(); ++ring) {
        const Point centre = tube.RingCentre(ring);
        EXPECT_NEAR(centre.x, expectedX[ring], 1e-4f) << ring;
        EXPECT_NEAR(DistanceToXAxis(centre), 0.0f, 1e-3f) << ring;
    }
}

TEST(NerveTube, CurvedPathRingsSurroundTheInnerPoint)
{
    const float radius = 1.0f;
    const Point corner(3, 0, 0);
    const Tube tube = Build({{0, 0, 0}, corner, {3, 4, 0}}, radius);
    ASSERT_TRUE(tube.built);
    bool ringAtCorner = false;
    for (size_t ring = 0; ring < tube.RingCount(); ++ring) {
        const Point centre = tube.RingCentre(ring);
        for (uint32_t j = 0; j < kNerveRingVertices; ++j) {
            const Point& p = tube.vertices[1 + ring * kNerveRingVertices + j].position;
            // The angles step by 20 degrees of 3.1415 / 180: the ring closes
            // nearly, not exactly, so its mean is a little off its centre.
            EXPECT_NEAR((p - centre).Length(), radius, 2e-3f) << ring << " " << j;
        }
        ringAtCorner = ringAtCorner || (centre - corner).Length() < 2e-3f;
    }
    EXPECT_TRUE(ringAtCorner);
}

TEST(NerveTube, EveryFirstDirectionGetsAFrame)
{
    // Along -z the reference axis (0, 0, 1) is parallel to the direction;
    // along +z the rule picks (1, 0, 0); along x and y it picks (0, 0, 1).
    const struct
    {
        Point end;
        Point firstRingVertex; // ring vertex 0 lies along F
    } cases[] = {
        {{0, 0, -5}, {1, 0, 0}},
        {{0, 0, 5}, {1, 0, 0}},
        {{5, 0, 0}, {0, 0, 1}},
        {{0, 5, 0}, {0, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.end.x << " " << c.end.y << " " << c.end.z);
        const Tube tube = Build({Point(), c.end}, 1.0f);
        ASSERT_TRUE(tube.built);
        EXPECT_NEAR((tube.vertices[1].position - c.firstRingVertex).Length(), 0.0f, 1e-5f);
        Point axis = c.end;
        axis.Normalize();
        for (size_t v = 1; v + 1 < tube.vertices.size(); ++v) {
            const Point& p = tube.vertices[v].position;
            const Point off = p - axis * axis.Dot(p);
            EXPECT_NEAR(off.Length(), 1.0f, 1e-4f) << v;
        }
    }
}

TEST(NerveTube, ARepeatedPathPointDoesNotCollapseTheRestOfTheTube)
{
    const Tube tube = Build({{0, 0, 0}, {5, 0, 0}, {5, 0, 0}, {10, 0, 0}}, 1.0f);
    ASSERT_TRUE(tube.built);
    for (size_t v = 1; v + 1 < tube.vertices.size(); ++v)
        EXPECT_NEAR(DistanceToXAxis(tube.vertices[v].position), 1.0f, 1e-4f) << v;
}

} // namespace

TEST(NerveTube, FacesPointOutwards)
{
    // A closed tube wound outwards has a positive signed volume.
    const std::vector<std::vector<Point>> paths = {
        {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {6, 0, 0}},
        {{0, 0, 0}, {3, 1, 0}, {6, 0, 1}, {9, -1, 2}},
    };
    for (const auto& path : paths) {
        const Tube tube = Build(path, 1.0f);
        ASSERT_TRUE(tube.built);
        const float volume = Vreo::Geometry::MeshKernels::MeshVolume(
            tube.vertices.data(), tube.faces.data(), static_cast<uint32_t>(tube.faces.size()));
        EXPECT_GT(volume, 0.0f);
    }
}
