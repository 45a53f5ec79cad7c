#pragma once

// Box meshes put into document objects, for the mesh job tests.
#include "geometry/implants/implantlayer.h"
#include "geometry/objects/geometryobject.h"
#include "math/point.h"
#include "meshkernels/meshfixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace MeshJobFixtures {

// An axis-aligned box with its faces wound inwards, as imported meshes are.
inline MeshFixtures::Mesh Box(const Vreo::Math::Point& low, const Vreo::Math::Point& high)
{
    MeshFixtures::Mesh mesh = MeshFixtures::Cube();
    for (auto& v : mesh.vertices) {
        const Vreo::Math::Point& p = v.position;
        v.position = Vreo::Math::Point(low.x + p.x * (high.x - low.x), low.y + p.y * (high.y - low.y),
                                       low.z + p.z * (high.z - low.z));
    }
    for (auto& f : mesh.faces) {
        std::swap(f.vertices[1], f.vertices[2]);
    }
    return mesh;
}

inline void SetMesh(Vreo::Geometry::GeometryObject& object, const MeshFixtures::Mesh& mesh)
{
    ASSERT_TRUE(object.CreateVertices(mesh.VertexCount()));
    ASSERT_TRUE(object.CreateFaces(mesh.FaceCount()));
    std::copy(mesh.vertices.begin(), mesh.vertices.end(), object.vertices.get());
    std::copy(mesh.faces.begin(), mesh.faces.end(), object.faces.get());
}

// The layer's mesh made the mesh's copy (an implant layer as a cutter).
inline void SetLayerMesh(Vreo::Implants::ImplantLayer& layer, const MeshFixtures::Mesh& mesh)
{
    ASSERT_TRUE(layer.CreateVertices(mesh.VertexCount()));
    ASSERT_TRUE(layer.CreateFaces(mesh.FaceCount()));
    std::copy(mesh.vertices.begin(), mesh.vertices.end(), layer.vertices.get());
    std::copy(mesh.faces.begin(), mesh.faces.end(), layer.faces.get());
}

} // namespace MeshJobFixtures
