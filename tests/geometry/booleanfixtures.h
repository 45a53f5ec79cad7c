/*
 * Makes box operands for the boolean tests: a unit cube is scaled, shifted and mirrored, then
 * wrapped as plain pointers and counts.
 */
#pragma once

// Operands of the mesh boolean tests.
#include "geometry/meshfixtures.h"
#include "geometry/meshkernels/meshboolean.h"

namespace BooleanFixtures {

// The program's meshes as imported: x mirrored, so the faces wind inwards.
inline MeshFixtures::Mesh Mirrored(MeshFixtures::Mesh mesh)
{
    // The face indices stay as they are; negating x alone reverses the winding.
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
    // Mirroring comes last, so origin.x is negated too.
    return Mirrored(mesh);
}

inline Vreo::Geometry::MeshKernels::BooleanOperandMesh Operand(const MeshFixtures::Mesh& mesh)
{
    Vreo::Geometry::MeshKernels::BooleanOperandMesh operand;
    // Points into the mesh's vectors, so the mesh must outlive the operand.
    operand.vertices = mesh.vertices.data();
    operand.vertexCount = mesh.VertexCount();
    operand.faces = mesh.faces.data();
    operand.faceCount = mesh.FaceCount();
    return operand;
}

} // namespace BooleanFixtures
