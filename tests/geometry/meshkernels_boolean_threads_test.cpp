// Mesh boolean: small operands on one thread, large ones on several.
#include "geometry/meshkernels/meshboolean.h"
#include "geometry/meshfixtures.h"

#include <gtest/gtest.h>

#include <QThread>

namespace {

using namespace Vreo::Geometry::MeshKernels;
using MeshFixtures::Mesh;
using Vreo::Math::Point;

// Runs the boolean on a small and on a large pair of overlapping meshes and checks which threads
// took part. The meshes come from the fixtures, pass through Mirrored and reach the kernel as
// operands that borrow their arrays. Both runs must also succeed.
constexpr double kFineTolerance = 1.1920928955078125e-7; // 2^-23

Mesh Mirrored(Mesh mesh)
{
    // Negating x alone leaves the order of the face corners as it was, so the orientation of the
    // triangles flips.
    for (auto& v : mesh.vertices)
        v.position.x = -v.position.x;
    return mesh;
}

Mesh Box(float sx, float sy, float sz, const Point& origin)
{
    Mesh mesh = MeshFixtures::Cube(1.0f, Point());
    for (auto& v : mesh.vertices)
        v.position = Point(origin.x + v.position.x * sx, origin.y + v.position.y * sy, origin.z + v.position.z * sz);
    return Mirrored(mesh);
}

// The operand holds raw pointers into the mesh, so the mesh must outlive Run; do not pass a
// temporary.
BooleanOperandMesh Operand(const Mesh& mesh)
{
    BooleanOperandMesh operand;
    operand.vertices = mesh.vertices.data();
    operand.vertexCount = mesh.VertexCount();
    operand.faces = mesh.faces.data();
    operand.faceCount = mesh.FaceCount();
    return operand;
}

TEST(MeshBooleanThreads, SmallOperandsStayOnTheCallingThread)
{
    const Mesh a = Box(1, 1, 1, Point(0, 0, 0));
    const Mesh b = Box(1, 1, 1, Point(0.5f, 0.5f, 0.5f));
    MeshBoolean small(kFineTolerance);
    small.SetParameters(Operand(a), Operand(b), 0);
    small.Run(nullptr);
    EXPECT_TRUE(small.Succeeded());
    EXPECT_FALSE(small.ResultFaces().empty());
    EXPECT_FALSE(small.UsedOtherThreads());

    // A single core cannot show that several threads are used, so the large case is left out
    // there.
    if (QThread::idealThreadCount() < 2)
        return;
    const Mesh s1 = Mirrored(MeshFixtures::Icosphere(4, 10.0f));
    const Mesh s2 = Mirrored(MeshFixtures::Icosphere(4, 10.0f, Point(7, 1, 2)));
    ASSERT_GE(s1.FaceCount() + s2.FaceCount(), MeshBoolean::kOneThreadFaceLimit);
    MeshBoolean large(kFineTolerance);
    large.SetParameters(Operand(s1), Operand(s2), 0);
    large.Run(nullptr);
    EXPECT_TRUE(large.Succeeded());
    EXPECT_TRUE(large.UsedOtherThreads());
}

} // namespace
