#pragma once

#include "meshkernels/facecollisiontree.h"

#include <memory>

namespace Vreo {
namespace Geometry {

class GeometryObject;

// The face box trees of the collision test, one per mesh object: made at
// the first test after a change of the object's arrays and dropped with the
// object's cells or with the object. Safe to call from several threads.
class CollisionTrees
{
public:
    static std::shared_ptr<const MeshKernels::FaceCollisionTree> Of(const GeometryObject& object);
    static void Drop(const GeometryObject* object);
};

} // namespace Geometry
} // namespace Vreo
