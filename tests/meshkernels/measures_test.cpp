// Volume and areas of closed meshes.
#include "meshkernels/meshmeasures.h"

#include "meshfixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

using MeshFixtures::Mesh;
using Vreo::Geometry::MeshFace;
using Vreo::Geometry::MeshKernels::FaceArea;
using Vreo::Geometry::MeshKernels::MeshSurfaceArea;
using Vreo::Geometry::MeshKernels::MeshVolume;
using Vreo::Math::Point;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kUnitRoundoff = 5.9604644775390625e-8; // 2^-24

float Volume(const Mesh& mesh)
{
    return MeshVolume(mesh.vertices.data(), mesh.faces.data(), mesh.FaceCount());
}

float Area(const Mesh& mesh)
{
    return MeshSurfaceArea(mesh.vertices.data(), mesh.faces.data(), mesh.FaceCount());
}

void ReverseWindings(Mesh& mesh)
{
    for (MeshFace& f : mesh.faces)
        std::swap(f.vertices[0], f.vertices[2]);
}

// Bound on the single-precision error of the volume sum: each triple product
// is good to a few units of roundoff of its own terms, and summing n of them
// adds at most n units of the running sums (a standard bound for recursive
// summation, taken over the sum of the absolute products).
double VolumeRoundingBound(const Mesh& mesh)
{
    double absolute = 0.0;
    for (uint32_t f = 0; f < mesh.FaceCount(); ++f) {
        const Point a = mesh.Corner(f, 0), b = mesh.Corner(f, 1), c = mesh.Corner(f, 2);
        absolute += std::fabs(a.x) * (std::fabs(b.y * c.z) + std::fabs(b.z * c.y))
            + std::fabs(a.y) * (std::fabs(b.z * c.x) + std::fabs(b.x * c.z))
            + std::fabs(a.z) * (std::fabs(b.x * c.y) + std::fabs(b.y * c.x));
    }
    return (mesh.FaceCount() + 8) * kUnitRoundoff * absolute / 6.0;
}

TEST(MeshMeasures, ClosedPolyhedraHaveTheirVolumeAndAreaInEitherWinding)
{
    struct Case
    {
        std::string name;
        Mesh mesh;
        double volume;
        double area;
    };
    const Case cases[] = {
        {"unit cube", MeshFixtures::Cube(), 1.0, 6.0},
        {"cube of side 2.5 off the origin", MeshFixtures::Cube(2.5f, Point(-4, 7, 1)), 15.625, 37.5},
        {"cube far from the origin", MeshFixtures::Cube(1.0f, Point(120, -80, 45)), 1.0, 6.0},
        {"tetrahedron", MeshFixtures::Tetrahedron(), 1.0 / 6.0, 1.5 + std::sqrt(3.0) / 2.0},
    };
    for (const Case& c : cases) {
        for (bool reversed : {false, true}) {
            SCOPED_TRACE(c.name + (reversed ? ", inward" : ", outward"));
            Mesh mesh = c.mesh;
            if (reversed)
                ReverseWindings(mesh);
            const double volumeTolerance = VolumeRoundingBound(mesh) + kUnitRoundoff * c.volume;
            EXPECT_NEAR(c.volume, Volume(mesh), volumeTolerance);
            EXPECT_NEAR(c.area, Area(mesh), 8 * kUnitRoundoff * c.area);
        }
    }
    // Small integer corners: every product and sum is exact.
    EXPECT_EQ(1.0f, Volume(MeshFixtures::Cube()));
    EXPECT_EQ(6.0f, Area(MeshFixtures::Cube()));
}

TEST(MeshMeasures, IcosphereLiesBetweenItsInscribedAndCircumscribedBalls)
{
    // Every vertex is on the sphere of radius r, so the convex polyhedron lies
    // inside that ball and contains the ball of radius r_in, the least
    // distance from the centre to a face plane. Volume and area (both
    // monotone on convex bodies) are bracketed by those of the two balls,
    // widened by the rounding of the sums.
    const Point centre(1, 2, 3);
    const float radius = 10.0f;
    for (int levels : {1, 2, 3, 4}) {
        SCOPED_TRACE(levels);
        const Mesh sphere = MeshFixtures::Icosphere(levels, radius, centre);
        double inner = std::numeric_limits<double>::max();
        double outer = 0.0;
        for (const auto& v : sphere.vertices)
            outer = std::max(outer, static_cast<double>(Vreo::Math::Distance(v.position, centre)));
        for (uint32_t f = 0; f < sphere.FaceCount(); ++f) {
            const Point a = sphere.Corner(f, 0) - centre, b = sphere.Corner(f, 1) - centre,
                        c = sphere.Corner(f, 2) - centre;
            Point n = (b - a).Cross(c - a);
            n.Normalize();
            inner = std::min(inner, static_cast<double>(std::fabs(n.Dot(a))));
        }
        const double rounding = VolumeRoundingBound(sphere);
        const float volume = Volume(sphere);
        EXPECT_GE(volume, 4.0 / 3.0 * kPi * inner * inner * inner - rounding);
        EXPECT_LE(volume, 4.0 / 3.0 * kPi * outer * outer * outer + rounding);
        const float area = Area(sphere);
        EXPECT_GE(area, 4.0 * kPi * inner * inner * (1 - 8 * kUnitRoundoff));
        EXPECT_LE(area, 4.0 * kPi * outer * outer * (1 + 8 * kUnitRoundoff));
        // From level 3 the band is within 1 % of the sphere.
        if (levels >= 3) {
            EXPECT_NEAR(4.0 / 3.0 * kPi * 1000.0, volume, 0.01 * 4.0 / 3.0 * kPi * 1000.0);
        }
    }
}

TEST(MeshMeasures, FaceAreaIsHalfTheCrossProduct)
{
    struct Case
    {
        Point a, b, c;
        float area;
    };
    const Case cases[] = {
        {{0, 0, 0}, {3, 0, 0}, {0, 4, 0}, 6.0f},   // 3-4-5 right triangle
        {{0, 0, 0}, {0, 4, 0}, {3, 0, 0}, 6.0f},   // either winding
        {{1, 1, 1}, {1, 1, 3}, {1, 5, 1}, 4.0f},   // plane x = 1
        {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, 0.0f},   // collinear
    };
    for (const Case& c : cases) {
        Mesh mesh;
        mesh.AddTriangle(c.a, c.b, c.c);
        EXPECT_FLOAT_EQ(c.area, FaceArea(mesh.vertices.data(), mesh.faces[0]));
    }
}

TEST(MeshMeasures, MeshWithoutFacesHasNoVolumeOrArea)
{
    Mesh mesh;
    mesh.AddVertex(Point(1, 2, 3));
    EXPECT_EQ(0.0f, Volume(mesh));
    EXPECT_EQ(0.0f, Area(mesh));
}

} // namespace
