#pragma once

// Small hand-made meshes for the geometry tests (and the mesh benchmarks):
// a unit cube, a tetrahedron, an icosphere, a closed torus grid, and the
// three-records-per-face form in which STL files arrive. All closed meshes
// wind counter-clockwise seen from outside.

#include "scene/meshface.h"
#include "scene/meshvertex.h"
#include "math/point.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace MeshFixtures {

using Vreo::Geometry::MeshFace;
using Vreo::Geometry::MeshVertex;
using Vreo::Math::Point;

struct Mesh
{
    std::vector<MeshVertex> vertices;
    std::vector<MeshFace> faces;

    uint32_t VertexCount() const { return static_cast<uint32_t>(vertices.size()); }
    uint32_t FaceCount() const { return static_cast<uint32_t>(faces.size()); }

    uint32_t AddVertex(const Point& p)
    {
        MeshVertex v;
        v.position = p;
        vertices.push_back(v);
        return VertexCount() - 1;
    }
    uint32_t AddFace(uint32_t a, uint32_t b, uint32_t c, uint8_t flags = MeshFace::kSmooth)
    {
        MeshFace f;
        f.vertices[0] = a;
        f.vertices[1] = b;
        f.vertices[2] = c;
        f.flags = flags;
        faces.push_back(f);
        return FaceCount() - 1;
    }
    // Three new vertex records (added in this order) and a face on them.
    uint32_t AddTriangle(const Point& a, const Point& b, const Point& c, uint8_t flags = MeshFace::kSmooth)
    {
        const uint32_t first = AddVertex(a);
        AddVertex(b);
        AddVertex(c);
        return AddFace(first, first + 1, first + 2, flags);
    }
    Point Corner(uint32_t face, int corner) const { return vertices[faces[face].vertices[corner]].position; }
};

// Axis-aligned cube from origin to origin + (size, size, size): 8 vertices, 12 faces.
inline Mesh Cube(float size = 1.0f, const Point& origin = Point())
{
    static const float corners[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                        {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    static const uint32_t faces[12][3] = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                                          {1, 2, 6}, {1, 6, 5}, {2, 3, 7}, {2, 7, 6}, {3, 0, 4}, {3, 4, 7}};
    Mesh mesh;
    for (const auto& c : corners)
        mesh.AddVertex(origin + Point(c[0], c[1], c[2]) * size);
    for (const auto& f : faces)
        mesh.AddFace(f[0], f[1], f[2]);
    return mesh;
}

// The tetrahedron (0,0,0), (1,0,0), (0,1,0), (0,0,1): volume 1/6.
inline Mesh Tetrahedron()
{
    Mesh mesh;
    mesh.AddVertex(Point(0, 0, 0));
    mesh.AddVertex(Point(1, 0, 0));
    mesh.AddVertex(Point(0, 1, 0));
    mesh.AddVertex(Point(0, 0, 1));
    mesh.AddFace(0, 2, 1);
    mesh.AddFace(0, 1, 3);
    mesh.AddFace(0, 3, 2);
    mesh.AddFace(1, 2, 3);
    return mesh;
}

// Icosahedron subdivided `levels` times, every vertex on the sphere of the
// radius around centre: 10 * 4^levels + 2 vertices, 20 * 4^levels faces.
inline Mesh Icosphere(int levels, float radius = 1.0f, const Point& centre = Point())
{
    const double t = (1.0 + std::sqrt(5.0)) / 2.0;
    std::vector<std::array<double, 3>> unit = {{-1, t, 0}, {1, t, 0},   {-1, -t, 0}, {1, -t, 0},
                                               {0, -1, t}, {0, 1, t},   {0, -1, -t}, {0, 1, -t},
                                               {t, 0, -1}, {t, 0, 1},   {-t, 0, -1}, {-t, 0, 1}};
    for (auto& p : unit) {
        const double len = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
        for (double& c : p)
            c /= len;
    }
    std::vector<std::array<uint32_t, 3>> tris = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                                 {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                                 {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                                 {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
    for (int level = 0; level < levels; ++level) {
        std::map<std::pair<uint32_t, uint32_t>, uint32_t> midpoints;
        const auto midpoint = [&](uint32_t a, uint32_t b) {
            const auto key = std::make_pair(std::min(a, b), std::max(a, b));
            const auto found = midpoints.find(key);
            if (found != midpoints.end())
                return found->second;
            std::array<double, 3> m;
            for (int k = 0; k < 3; ++k)
                m[k] = (unit[a][k] + unit[b][k]) / 2.0;
            const double len = std::sqrt(m[0] * m[0] + m[1] * m[1] + m[2] * m[2]);
            for (double& c : m)
                c /= len;
            unit.push_back(m);
            const uint32_t index = static_cast<uint32_t>(unit.size() - 1);
            midpoints.emplace(key, index);
            return index;
        };
        std::vector<std::array<uint32_t, 3>> finer;
        finer.reserve(tris.size() * 4);
        for (const auto& tri : tris) {
            const uint32_t ab = midpoint(tri[0], tri[1]);
            const uint32_t bc = midpoint(tri[1], tri[2]);
            const uint32_t ca = midpoint(tri[2], tri[0]);
            finer.push_back({tri[0], ab, ca});
            finer.push_back({tri[1], bc, ab});
            finer.push_back({tri[2], ca, bc});
            finer.push_back({ab, bc, ca});
        }
        tris.swap(finer);
    }
    Mesh mesh;
    for (const auto& p : unit)
        mesh.AddVertex(Point(static_cast<float>(centre.x + radius * p[0]), static_cast<float>(centre.y + radius * p[1]),
                             static_cast<float>(centre.z + radius * p[2])));
    for (const auto& tri : tris)
        mesh.AddFace(tri[0], tri[1], tri[2]);
    return mesh;
}

// UV sphere wound outwards (faces around each pole meet in one vertex): rings - 1
// circles of `segments` vertices and 2 * segments * (rings - 1) faces.
inline Mesh UvSphere(int segments, int rings, float radius, const Point& centre)
{
    Mesh mesh;
    const double pi = 3.14159265358979323846;
    mesh.AddVertex(centre + Point(0, 0, radius));
    for (int r = 1; r < rings; ++r) {
        const double polar = pi * r / rings;
        for (int i = 0; i < segments; ++i) {
            const double a = 2.0 * pi * i / segments;
            mesh.AddVertex(centre + Point(static_cast<float>(radius * std::sin(polar) * std::cos(a)),
                                          static_cast<float>(radius * std::sin(polar) * std::sin(a)),
                                          static_cast<float>(radius * std::cos(polar))));
        }
    }
    const uint32_t south = mesh.AddVertex(centre + Point(0, 0, -radius));
    const auto ring = [&](int r, int i) { return static_cast<uint32_t>(1 + (r - 1) * segments + (i % segments)); };
    for (int i = 0; i < segments; ++i)
        mesh.AddFace(0, ring(1, i), ring(1, i + 1));
    for (int r = 1; r + 1 < rings; ++r) {
        for (int i = 0; i < segments; ++i) {
            mesh.AddFace(ring(r, i), ring(r + 1, i), ring(r + 1, i + 1));
            mesh.AddFace(ring(r, i), ring(r + 1, i + 1), ring(r, i + 1));
        }
    }
    for (int i = 0; i < segments; ++i)
        mesh.AddFace(ring(rings - 1, i), south, ring(rings - 1, i + 1));
    return mesh;
}

// Closed torus around the z axis: `around` segments of the ring, `tube`
// segments of the tube; around * tube vertices, 2 * around * tube faces.
inline Mesh TorusGrid(uint32_t around, uint32_t tube, float majorRadius = 20.0f, float minorRadius = 6.0f,
                      const Point& centre = Point())
{
    Mesh mesh;
    mesh.vertices.reserve(static_cast<size_t>(around) * tube);
    mesh.faces.reserve(2 * static_cast<size_t>(around) * tube);
    const double kTwoPi = 6.283185307179586;
    for (uint32_t i = 0; i < around; ++i) {
        const double u = kTwoPi * i / around;
        for (uint32_t j = 0; j < tube; ++j) {
            const double v = kTwoPi * j / tube;
            const double r = majorRadius + minorRadius * std::cos(v);
            mesh.AddVertex(Point(static_cast<float>(centre.x + r * std::cos(u)),
                                 static_cast<float>(centre.y + r * std::sin(u)),
                                 static_cast<float>(centre.z + minorRadius * std::sin(v))));
        }
    }
    const auto index = [around, tube](uint32_t i, uint32_t j) { return (i % around) * tube + (j % tube); };
    for (uint32_t i = 0; i < around; ++i) {
        for (uint32_t j = 0; j < tube; ++j) {
            const uint32_t a = index(i, j), b = index(i + 1, j), c = index(i + 1, j + 1), d = index(i, j + 1);
            mesh.AddFace(a, b, c);
            mesh.AddFace(a, c, d);
        }
    }
    return mesh;
}

// The mesh as an STL file delivers it: three vertex records per face, in face
// order, the face's corners 3f, 3f + 1, 3f + 2. Flags are kept.
inline Mesh StlSoup(const Mesh& indexed)
{
    Mesh soup;
    soup.vertices.reserve(3 * indexed.faces.size());
    soup.faces.reserve(indexed.faces.size());
    for (const MeshFace& face : indexed.faces) {
        const uint32_t first = soup.VertexCount();
        for (int c = 0; c < 3; ++c)
            soup.AddVertex(indexed.vertices[face.vertices[c]].position);
        soup.AddFace(first, first + 1, first + 2, face.flags);
    }
    return soup;
}

// The stored geometry buffer of a mesh: uint32 n, n x 3 float positions,
// uint32 m, m x 3 uint32 indices, little-endian (the test hosts are).
inline std::vector<char> StoredBuffer(const Mesh& mesh)
{
    std::vector<char> buffer;
    const auto append = [&buffer](const void* data, size_t size) {
        const char* bytes = static_cast<const char*>(data);
        buffer.insert(buffer.end(), bytes, bytes + size);
    };
    const uint32_t n = mesh.VertexCount();
    const uint32_t m = mesh.FaceCount();
    buffer.reserve(8 + 12 * (static_cast<size_t>(n) + m));
    append(&n, 4);
    for (const MeshVertex& v : mesh.vertices) {
        const float xyz[3] = {v.position.x, v.position.y, v.position.z};
        append(xyz, 12);
    }
    append(&m, 4);
    for (const MeshFace& f : mesh.faces)
        append(f.vertices, 12);
    return buffer;
}

} // namespace MeshFixtures

namespace MeshFixtures {

// A closed, consistently wound surface: every directed edge (a, b) of the
// faces occurs once and is matched by exactly one (b, a). Degenerate faces
// (a repeated corner) fail.
inline bool IsClosedAndConsistent(const MeshFace* faces, uint32_t faceCount)
{
    std::map<std::pair<uint32_t, uint32_t>, int> directed;
    for (uint32_t f = 0; f < faceCount; ++f) {
        const uint32_t* c = faces[f].vertices;
        if (c[0] == c[1] || c[1] == c[2] || c[2] == c[0])
            return false;
        for (int k = 0; k < 3; ++k) {
            if (++directed[std::make_pair(c[k], c[(k + 1) % 3])] != 1)
                return false;
        }
    }
    for (const auto& edge : directed) {
        if (directed.count(std::make_pair(edge.first.second, edge.first.first)) != 1)
            return false;
    }
    return true;
}

} // namespace MeshFixtures
