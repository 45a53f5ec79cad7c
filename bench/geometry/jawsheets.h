/*
 * Builds square height-field meshes and turns meshes into objects of a document. Sheet lays out a
 * grid and asks the given function for the height at each vertex. AddObject copies a finished mesh
 * into a new object, derives its normals and bounds, and then registers it with the document.
 */
#pragma once

// Generated jaw sheets for the occlusion benchmarks.

#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "meshkernels/meshfixtures.h"

#include <algorithm>
#include <cstdint>

namespace JawSheets {

using Vreo::Geometry::Geometry;
using Vreo::Geometry::GeometryObject;
using Vreo::Math::Point;

// A sheet of n x n vertices over size x size mm at height z(x, y); faces up,
// or down when flipped.
template <typename Height>
inline MeshFixtures::Mesh Sheet(int n, float size, const Point& corner, bool flipped, Height height)
{
    MeshFixtures::Mesh mesh;
    // n vertices span n - 1 steps, so n must be at least 2. With 500 vertices over 100 mm the step
    // is about 0.2 mm.
    const float step = size / static_cast<float>(n - 1);
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
            const float x = corner.x + step * i;
            const float y = corner.y + step * j;
            mesh.AddVertex(Point(x, y, corner.z + height(x, y)));
        }
    }
    for (int j = 0; j + 1 < n; ++j) {
        for (int i = 0; i + 1 < n; ++i) {
            // Vertices are stored row by row: for n = 500, j = 1 and i = 2 the cell's corners are
            // 502, 503, 1002 and 1003.
            const uint32_t a = j * n + i;
            const uint32_t b = a + 1;
            const uint32_t c = a + n;
            const uint32_t d = c + 1;
            if (flipped) {
                // Swapping two corners reverses the winding, which turns the face normal over.
                mesh.AddFace(a, c, b);
                mesh.AddFace(b, c, d);
            } else {
                mesh.AddFace(a, b, c);
                mesh.AddFace(b, d, c);
            }
        }
    }
    return mesh;
}

inline GeometryObject* AddObject(Geometry& document, int32_t code, const MeshFixtures::Mesh& mesh)
{
    auto* object = new GeometryObject(&document, false);
    object->SetTypeCode(code);
    // The arrays must exist at the mesh's size before the copies below write into them.
    object->CreateVertices(mesh.VertexCount());
    object->CreateFaces(mesh.FaceCount());
    std::copy(mesh.vertices.begin(), mesh.vertices.end(), object->vertices.get());
    std::copy(mesh.faces.begin(), mesh.faces.end(), object->faces.get());
    object->CalculateNormals();
    object->ResetBoundBox();
    object->CalculateBoundBox();
    object->AddObserver(&document);
    document.objects.push_back(object);
    return object;
}

} // namespace JawSheets
