/*
 * Keeps one face tree per mesh object in a process-wide table guarded by a mutex. Of returns the
 * kept tree while it still matches the object's arrays and counts and rebuilds it otherwise; Drop
 * removes the entry.
 */
#include "geometry/objects/collisiontrees.h"

#include "geometry/objects/geometryobject.h"

#include <mutex>
#include <unordered_map>

namespace Vreo {
namespace Geometry {

namespace {

struct Table
{
    std::mutex mutex;
    std::unordered_map<const GeometryObject*, std::shared_ptr<const MeshKernels::FaceCollisionTree>> trees;
};

Table& TheTable()
{
    // Never deleted, so a Drop made during static destruction still finds the table.
    static Table* table = new Table;
    return *table;
}

} // namespace

std::shared_ptr<const MeshKernels::FaceCollisionTree> CollisionTrees::Of(const GeometryObject& object)
{
    Table& table = TheTable();
    // Held through the build as well, so two threads asking for one object build its tree once.
    const std::lock_guard<std::mutex> lock(table.mutex);
    std::shared_ptr<const MeshKernels::FaceCollisionTree>& kept = table.trees[&object];
    if (!kept || !kept->IsFor(object.vertices.get(), object.vertexCount, object.faces.get(), object.faceCount)) {
        auto tree = std::make_shared<MeshKernels::FaceCollisionTree>();
        MeshKernels::BuildFaceCollisionTree(*tree, object.vertices.get(), object.vertexCount, object.faces.get(),
                                            object.faceCount);
        // Callers still holding the previous tree keep it alive through their own shared pointer.
        kept = tree;
    }
    return kept;
}

void CollisionTrees::Drop(const GeometryObject* object)
{
    Table& table = TheTable();
    const std::lock_guard<std::mutex> lock(table.mutex);
    table.trees.erase(object);
}

} // namespace Geometry
} // namespace Vreo
