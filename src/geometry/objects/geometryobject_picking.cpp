// GeometryObject: the pick ray, through the face box tree.
#include "geometry/objects/geometryobject.h"

#include "meshkernels/raypicktree.h"
#include "scene/trianglemesh/raypick.h"

namespace Vreo {
namespace Geometry {

namespace {

// The pick matrix of a view matrix and an object's transform, and its
// inverse when asked: the last ones are kept per thread, as the rays of a
// view and the objects that share a transform ask for the same.
class PickMatrices
{
public:
    const Math::Matrix& ToPick(const Math::Matrix& view, const Math::Matrix& transform)
    {
        if (!m_made || !Same(m_view, view) || !Same(m_transform, transform)) {
            m_view = view;
            m_transform = transform;
            m_toPick = view;
            m_toPick.Multiply(transform);
            m_made = true;
            m_inverted = false;
        }
        return m_toPick;
    }
    // The inverse of a pick matrix (the last ToPick's, kept).
    const Math::Matrix& Back(const Math::Matrix& toPick)
    {
        if (!Same(m_toPick, toPick)) {
            m_made = false;
            m_toPick = toPick;
            m_inverted = false;
        }
        if (!m_inverted) {
            m_back = m_toPick;
            m_back.Invert();
            m_inverted = true;
        }
        return m_back;
    }

private:
    static bool Same(const Math::Matrix& a, const Math::Matrix& b) { return a.SameBits(b); }

    Math::Matrix m_view;
    Math::Matrix m_transform;
    Math::Matrix m_toPick;
    Math::Matrix m_back;
    bool m_made = false;
    bool m_inverted = false;
};

thread_local PickMatrices t_pickMatrices;

} // namespace

const MeshKernels::RayPickTree* GeometryObject::GetPickTree() const
{
    if (m_pickTree)
        return m_pickTree.get();
    return m_pickTreeBuild ? m_pickTreeBuild->ReadyTree() : nullptr;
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

[[gnu::hot]] bool GeometryObject::Pick(float x, float y, const Math::Matrix& viewMatrix, float& bestDistance,
                                       Math::GeometryObjectPoint& hit, const PickFilter& filter)
{
    if (!IsVisible())
        return false;
    // A copy: a filter may pick again with other matrices.
    const Math::Matrix toPick = t_pickMatrices.ToPick(viewMatrix, GetTransform());

    // The tree queued for this mesh is taken (waited for while it is made);
    // without one it is made here, so that a click tests only the faces near
    // the ray. A build for this mesh stays until the next one replaces it:
    // freeing it here would cost the first ray.
    if (!m_pickTree || !m_pickTree->IsFor(vertices.get(), vertexCount, faces.get(), faceCount)) {
        if (m_pickTreeBuild && m_pickTreeBuild->IsFor(vertices.get(), vertexCount, faces.get(), faceCount))
            m_pickTree = m_pickTreeBuild->Wait();
        else
            m_pickTreeBuild.reset();
        if (!m_pickTree || !m_pickTree->IsFor(vertices.get(), vertexCount, faces.get(), faceCount)) {
            auto tree = std::make_shared<MeshKernels::RayPickTree>();
            MeshKernels::BuildRayPickTree(*tree, vertices.get(), vertexCount, faces.get(), faceCount);
            m_pickTree = tree;
        }
    }

    MeshKernels::RayPickHit found;
    if (!MeshKernels::PickRayTree(x, y, bestDistance, toPick, *m_pickTree, vertices.get(), vertexCount, faces.get(),
                                  faceCount, filter, found))
        return false;
    hit.point = found.point.Transform(t_pickMatrices.Back(toPick));
    hit.objectType = m_typeCode;
    hit.faceIndex = static_cast<int32_t>(found.face);
    return true;
}

} // namespace Geometry
} // namespace Vreo
