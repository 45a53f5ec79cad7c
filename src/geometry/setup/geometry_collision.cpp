// Geometry: whether two objects, as they are placed, intersect.
#include "geometry/geometry.h"

#include "geometry/objects/collisiontrees.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/objects/geometryobjectindirectmatrix.h"
#include "meshkernels/meshcollision.h"

namespace Vreo {
namespace Geometry {

// Places two objects with their full world matrices and hands their triangles, bound box trees and
// collision trees to the mesh kernel, whose answer is returned unchanged. MeasureCollision calls
// it as the finer test once the boxes are found to meet. A null object collides with nothing.
bool Geometry::IsObjectsColliding(GeometryObject* a, GeometryObject* b)
{
    if (a == nullptr || b == nullptr)
        return false;
    const GeometryObjectIndirectMatrix indirect(this, GeometryObjectIndirectMatrix::kAll);
    const auto placed = [&](GeometryObject* object) {
        Math::Matrix m = indirect.GetMatrixForObject(object);
        m.Multiply(parameters.globalMatrix);
        m.Multiply(object->GetTransform());
        return m;
    };
    const Math::Matrix matrixA = placed(a);
    const Math::Matrix matrixB = placed(b);
    // Both boxes are calculated before their trees are read for the placed meshes below.
    a->CalculateBoundBox();
    b->CalculateBoundBox();
    // These locals hold the collision trees until the return, because the placed meshes get only
    // raw pointers.
    const auto treeA = CollisionTrees::Of(*a);
    const auto treeB = CollisionTrees::Of(*b);
    const MeshKernels::PlacedMesh meshA{a->GetBoundBoxTree(), a->vertices.get(), a->vertexCount, a->faces.get(),
                                        a->faceCount, matrixA, treeA.get()};
    const MeshKernels::PlacedMesh meshB{b->GetBoundBoxTree(), b->vertices.get(), b->vertexCount, b->faces.get(),
                                        b->faceCount, matrixB, treeB.get()};
    return MeshKernels::IsMeshColliding(meshA, meshB);
}

} // namespace Geometry
} // namespace Vreo
