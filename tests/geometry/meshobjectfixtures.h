#pragma once

// The fixture meshes put into mesh objects.

#include "geometry/objects/geometryobject.h"
#include "meshkernels/meshfixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace MeshFixtures {

// New vertex and face arrays of the object holding the mesh's records (a
// failed allocation fails the test); nothing else of the object is touched.
inline void FillObject(Vreo::Geometry::GeometryObject& object, const Mesh& mesh)
{
    ASSERT_TRUE(object.CreateVertices(mesh.VertexCount()));
    ASSERT_TRUE(object.CreateFaces(mesh.FaceCount()));
    std::copy(mesh.vertices.begin(), mesh.vertices.end(), object.vertices.get());
    std::copy(mesh.faces.begin(), mesh.faces.end(), object.faces.get());
}

} // namespace MeshFixtures
