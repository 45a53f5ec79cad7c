#pragma once

// Operands of the mesh boolean tests.
#include "meshfixtures.h"
#include "meshkernels/meshboolean.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <utility>
#include <vector>

namespace BooleanFixtures {

// The program's meshes as imported: x mirrored, so the faces wind inwards.
inline MeshFixtures::Mesh Mirrored(MeshFixtures::Mesh mesh)
{
    for (auto& v : mesh.vertices)
        v.position.x = -v.position.x;
    return mesh;
}

inline MeshFixtures::Mesh Box(float sx, float sy, float sz, const Vreo::Math::Point& origin)
{
    MeshFixtures::Mesh mesh = MeshFixtures::Cube(1.0f, Vreo::Math::Point());
    for (auto& v : mesh.vertices)
        v.position = Vreo::Math::Point(origin.x + v.position.x * sx, origin.y + v.position.y * sy,
                                       origin.z + v.position.z * sz);
    return Mirrored(mesh);
}

// Closed cylinder around the z axis through centre, from centre.z - height / 2 to
// centre.z + height / 2, `segments` faces around, wound outwards like the other fixtures.
inline MeshFixtures::Mesh Cylinder(int segments, float radius, float height, const Vreo::Math::Point& centre)
{
    MeshFixtures::Mesh mesh;
    const double pi = 3.14159265358979323846;
    const uint32_t bottom = mesh.AddVertex(centre + Vreo::Math::Point(0, 0, -height / 2));
    const uint32_t top = mesh.AddVertex(centre + Vreo::Math::Point(0, 0, height / 2));
    for (int i = 0; i < segments; ++i) {
        const double a = 2.0 * pi * i / segments;
        const float x = static_cast<float>(radius * std::cos(a));
        const float y = static_cast<float>(radius * std::sin(a));
        mesh.AddVertex(centre + Vreo::Math::Point(x, y, -height / 2));
        mesh.AddVertex(centre + Vreo::Math::Point(x, y, height / 2));
    }
    const auto low = [segments](int i) { return static_cast<uint32_t>(2 + 2 * (i % segments)); };
    for (int i = 0; i < segments; ++i) {
        mesh.AddFace(bottom, low(i + 1), low(i));
        mesh.AddFace(top, low(i) + 1, low(i + 1) + 1);
        mesh.AddFace(low(i), low(i + 1), low(i + 1) + 1);
        mesh.AddFace(low(i), low(i + 1) + 1, low(i) + 1);
    }
    return mesh;
}

// The two meshes as one (b's vertices after a's).
inline MeshFixtures::Mesh Joined(MeshFixtures::Mesh a, const MeshFixtures::Mesh& b)
{
    const uint32_t offset = a.VertexCount();
    a.vertices.insert(a.vertices.end(), b.vertices.begin(), b.vertices.end());
    for (Vreo::Geometry::MeshFace f : b.faces) {
        for (uint32_t& v : f.vertices)
            v += offset;
        a.faces.push_back(f);
    }
    return a;
}

// The mesh turned so that its z axis becomes the x axis (y stays), about the origin.
inline MeshFixtures::Mesh TurnedToX(MeshFixtures::Mesh mesh)
{
    for (auto& v : mesh.vertices)
        v.position = Vreo::Math::Point(v.position.z, v.position.y, -v.position.x);
    return mesh;
}

// The mesh with every coordinate moved one float step up, down or not at all (a fixed
// sequence), as a copy that went through another program's arithmetic comes back.
inline MeshFixtures::Mesh WithOneStepNoise(MeshFixtures::Mesh mesh, uint32_t seed = 12345u)
{
    uint32_t state = seed;
    const auto nudge = [&state](float c) {
        state = state * 1664525u + 1013904223u;
        switch ((state >> 16) % 3) {
        case 0:
            return std::nextafter(c, -std::numeric_limits<float>::infinity());
        case 1:
            return std::nextafter(c, std::numeric_limits<float>::infinity());
        default:
            return c;
        }
    };
    for (auto& v : mesh.vertices)
        v.position = Vreo::Math::Point(nudge(v.position.x), nudge(v.position.y), nudge(v.position.z));
    return mesh;
}

// A tooth-like ellipsoid: an icosphere stretched by the radii around centre.
inline MeshFixtures::Mesh Ellipsoid(int levels, const Vreo::Math::Point& radii, const Vreo::Math::Point& centre)
{
    MeshFixtures::Mesh mesh = MeshFixtures::Icosphere(levels, 1.0f);
    for (auto& v : mesh.vertices)
        v.position = Vreo::Math::Point(centre.x + radii.x * v.position.x, centre.y + radii.y * v.position.y,
                                       centre.z + radii.z * v.position.z);
    return mesh;
}

// Volume enclosed by inward-wound faces.
inline double InwardVolume(const std::vector<Vreo::Geometry::MeshVertex>& vertices,
                           const std::vector<Vreo::Geometry::MeshFace>& faces)
{
    double sum = 0.0;
    for (const Vreo::Geometry::MeshFace& f : faces) {
        const Vreo::Math::Point& a = vertices[f.vertices[0]].position;
        const Vreo::Math::Point& b = vertices[f.vertices[1]].position;
        const Vreo::Math::Point& c = vertices[f.vertices[2]].position;
        sum += static_cast<double>(a.x) * (static_cast<double>(b.y) * c.z - static_cast<double>(b.z) * c.y) +
               static_cast<double>(a.y) * (static_cast<double>(b.z) * c.x - static_cast<double>(b.x) * c.z) +
               static_cast<double>(a.z) * (static_cast<double>(b.x) * c.y - static_cast<double>(b.y) * c.x);
    }
    return -sum / 6.0;
}

inline Vreo::Geometry::MeshKernels::BooleanOperandMesh Operand(const MeshFixtures::Mesh& mesh)
{
    Vreo::Geometry::MeshKernels::BooleanOperandMesh operand;
    operand.vertices = mesh.vertices.data();
    operand.vertexCount = mesh.VertexCount();
    operand.faces = mesh.faces.data();
    operand.faceCount = mesh.FaceCount();
    return operand;
}

// Every edge walked as often one way as the other: a closed surface, which may touch
// itself along an edge (boxes joined along an edge).
inline bool IsClosedSurface(const std::vector<Vreo::Geometry::MeshFace>& faces)
{
    std::map<std::pair<uint32_t, uint32_t>, int> balance;
    for (const Vreo::Geometry::MeshFace& f : faces) {
        for (int k = 0; k < 3; ++k) {
            const uint32_t p = f.vertices[k];
            const uint32_t q = f.vertices[(k + 1) % 3];
            if (p == q)
                return false;
            balance[std::minmax(p, q)] += p < q ? 1 : -1;
        }
    }
    return std::all_of(balance.begin(), balance.end(), [](const auto& entry) { return entry.second == 0; });
}

// One of the three booleans a test runs on a pair: its name, operands, operation code and
// the volume its result must have.
struct OperationRun
{
    const char* name;
    const MeshFixtures::Mesh* first;
    const MeshFixtures::Mesh* second;
    int operation;
    double volume;
};

// The union, A - B and B - A of a pair.
inline std::array<OperationRun, 3> UnionAndDifferences(const MeshFixtures::Mesh& a, const MeshFixtures::Mesh& b,
                                                       double unionVolume, double aMinusB, double bMinusA)
{
    return {{{"union", &a, &b, 0, unionVolume}, {"A - B", &a, &b, 1, aMinusB}, {"B - A", &b, &a, 1, bMinusA}}};
}

// Edges on other than two faces.
inline int EdgesNotOnTwoFaces(const std::vector<Vreo::Geometry::MeshFace>& faces)
{
    std::map<std::pair<uint32_t, uint32_t>, int> uses;
    for (const Vreo::Geometry::MeshFace& f : faces) {
        for (int k = 0; k < 3; ++k)
            ++uses[std::minmax(f.vertices[k], f.vertices[(k + 1) % 3])];
    }
    return static_cast<int>(std::count_if(uses.begin(), uses.end(), [](const auto& use) { return use.second != 2; }));
}

} // namespace BooleanFixtures
