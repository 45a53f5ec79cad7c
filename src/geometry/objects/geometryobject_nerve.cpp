// GeometryObject: the nerve tube built from the state's path and radius, its
// editing, and the surface points picked on an object.
#include "geometry/objects/geometryobject.h"

#include "geometry/history/historycommandgeometryobject.h"
#include "geometry/objects/collisiontrees.h"
#include "history/historymanager.h"
#include "meshkernels/nervetube.h"
#include "utils/log.h"

#include <limits>
#include <utility>

namespace Vreo {
namespace Geometry {

namespace {

using History::Geometry::HistoryCommandGeometryObject;

// A picked point list holds at most three points; the fourth starts it anew.
constexpr size_t kMaxSurfacePoints = 3;

// The editing operations of EditNervePoint.
enum NervePointOperation {
    kRemovePoint = 0,
    kInsertBefore = 1,
    kInsertAfter = 2,
};

Math::Point Midpoint(const Math::Point& a, const Math::Point& b)
{
    return (a + b) * 0.5f;
}

// Arrays made aside before they replace the object's own.
class TubeArrays : public Renderable
{
public:
    Math::Matrix GetRenderMatrix() const override { return Math::Matrix(); }
};

} // namespace

void GeometryObject::BuildNerveTube()
{
    if (!m_nerve)
        return;
    const std::vector<Math::Point>& path = m_state.nervePath;

    const uint64_t rings = MeshKernels::NerveRingCount(path, m_state.nerveRadius);
    if (path.size() < 2 || rings == 0) {
        if (path.size() >= 2)
            Log("GeometryObject::BuildNerveTube radius %g makes no tube", static_cast<double>(m_state.nerveRadius));
        if (CreateVertices(0) && CreateFaces(0)) {
            CreateTextureCooridnates(0);
            m_meshBuilt = false;
            // The cells name faces that are gone.
            RefreshMesh();
        }
        return;
    }

    const uint64_t nv = uint64_t{MeshKernels::kNerveRingVertices} * rings + 2;
    const uint64_t nf = uint64_t{2 * MeshKernels::kNerveRingVertices} * rings;
    if (nv > std::numeric_limits<uint32_t>::max() || nf > std::numeric_limits<uint32_t>::max()) {
        Log("GeometryObject::BuildNerveTube memory error [%llu rings]", static_cast<unsigned long long>(rings));
        return;
    }
    // Made aside: when an array cannot be had the old tube stays whole (a
    // new vertex array under the old faces could leave them pointing past it).
    TubeArrays tube;
    if (!tube.CreateVertices(static_cast<uint32_t>(nv)) || !tube.CreateFaces(static_cast<uint32_t>(nf)))
        return;
    const bool built = MeshKernels::BuildNerveTubeMesh(path, m_state.nerveRadius, tube.vertices.get(),
                                                       tube.vertexCount, tube.faces.get(), tube.faceCount);
    // Nothing derived from the old mesh survives.
    CreateTextureCooridnates(0);
    m_meshBuilt = false;
    ClearConcavity();
    m_boundBox = Math::Box(Math::Point(), Math::Point(), 0);
    m_boundBoxCellsBuilt = false;
    DropPickTree();
    CollisionTrees::Drop(this);
    m_bufferDirty = true;
    if (!built) {
        Log("GeometryObject::BuildNerveTube array overflow");
        CreateVertices(0);
        CreateFaces(0);
        return;
    }
    std::swap(vertices, tube.vertices);
    std::swap(vertexCount, tube.vertexCount);
    std::swap(faces, tube.faces);
    std::swap(faceCount, tube.faceCount);
    CalculateNormals();
    ResetBoundBox();
}

bool GeometryObject::AddSurfacePoint(const Math::GeometryObjectPoint& point)
{
    RecordHistory(nullptr);
    std::vector<Math::GeometryObjectPoint>& points = m_state.surfacePoints;
    if (points.size() >= kMaxSurfacePoints)
        points.clear();
    points.push_back(point);
    BuildNerveTube();
    NotifyModified();
    NotifyObjectsRepaint();
    NotifyComponentsChanged();
    return true;
}

void GeometryObject::SetNerveRadius(float radius)
{
    if (!m_nerve)
        return;
    History::HistoryManager::Instance().AddCommand(
        new HistoryCommandGeometryObject(nullptr, HistoryCommandGeometryObject::kNerveData, m_owner, this, &m_state));
    m_state.nerveRadius = radius;
    BuildNerveTube();
    NotifyModified();
    NotifyRepaint();
    NotifyLayersChanged();
    NotifyComponentsChanged();
}

uint32_t GeometryObject::EditNervePoint(uint32_t index, int operation)
{
    std::vector<Math::Point>& path = m_state.nervePath;
    if (!m_nerve || index >= path.size() || operation < kRemovePoint || operation > kInsertAfter)
        return static_cast<uint32_t>(path.size());
    History::HistoryManager::Instance().AddCommand(
        new HistoryCommandGeometryObject(nullptr, HistoryCommandGeometryObject::kNerveData, m_owner, this, &m_state));
    switch (operation) {
    case kRemovePoint:
        path.erase(path.begin() + index);
        break;
    case kInsertBefore: {
        const Math::Point inserted = index == 0 ? path[0] : Midpoint(path[index - 1], path[index]);
        path.insert(path.begin() + index, inserted);
        break;
    }
    case kInsertAfter: {
        const Math::Point inserted = index + 1 == path.size() ? path[index] : Midpoint(path[index], path[index + 1]);
        path.insert(path.begin() + index + 1, inserted);
        break;
    }
    }
    BuildNerveTube();
    NotifyModified();
    NotifyRepaint();
    NotifyLayersChanged();
    NotifyComponentsChanged();
    return static_cast<uint32_t>(path.size());
}

} // namespace Geometry
} // namespace Vreo
