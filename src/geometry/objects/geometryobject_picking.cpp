// GeometryObject: the pick ray, through the face box tree.
#include "geometry/objects/geometryobject.h"

#include "meshkernels/raypicktree.h"
#include "scene/trianglemesh/raypick.h"

namespace Vreo {
namespace Geometry {

const MeshKernels::RayPickTree* GeometryObject::GetPickTree() const
{
    if (m_pickTreeBuild)
        return m_pickTreeBuild->ReadyTree();
    return m_pickTree.get();
}

void GeometryObject::StartPickTree()
{
    if (vertices == nullptr || faces == nullptr || faceCount < kPickTreeWorkerFaces)
        return;
    const auto isFor = [this](const auto& tree) {
        return tree && tree->IsFor(vertices.get(), vertexCount, faces.get(), faceCount);
    };
    if (isFor(m_pickTree) || isFor(m_pickTreeBuild))
        return;
    m_pickTree.reset();
    m_pickTreeBuild = std::make_unique<MeshKernels::RayPickTreeBuild>(vertices.get(), vertexCount, faces.get(),
                                                                      faceCount);
}

void GeometryObject::DropPickTree()
{
    m_pickTree.reset();
    m_pickTreeBuild.reset();
}

bool GeometryObject::Pick(float x, float y, const Math::Matrix& viewMatrix, float& bestDistance,
                          Math::GeometryObjectPoint& hit, const PickFilter& filter)
{
    if (!IsVisible())
        return false;
    Math::Matrix toPick = viewMatrix;
    toPick.Multiply(GetTransform());

    // The tree queued for this mesh is waited for; without one it is made
    // here, so that a click tests only the faces near the ray.
    if (m_pickTreeBuild) {
        if (m_pickTreeBuild->IsFor(vertices.get(), vertexCount, faces.get(), faceCount))
            m_pickTree = m_pickTreeBuild->Wait();
        m_pickTreeBuild.reset();
    }
    if (!m_pickTree || !m_pickTree->IsFor(vertices.get(), vertexCount, faces.get(), faceCount)) {
        auto tree = std::make_shared<MeshKernels::RayPickTree>();
        MeshKernels::BuildRayPickTree(*tree, vertices.get(), vertexCount, faces.get(), faceCount);
        m_pickTree = tree;
    }

    MeshKernels::RayPickHit found;
    if (!MeshKernels::PickRayTree(x, y, bestDistance, toPick, *m_pickTree, vertices.get(), vertexCount, faces.get(),
                                  faceCount, filter, found))
        return false;
    Math::Matrix back = toPick;
    back.Invert();
    hit.point = found.point.Transform(back);
    hit.objectType = m_typeCode;
    hit.faceIndex = static_cast<int32_t>(found.face);
    return true;
}

} // namespace Geometry
} // namespace Vreo
