// The pick handlers that belong to no measurement kind: the articulator axis
// points (modes 3 and 4) and the painting of a note's region (mode 21).
#include "geometry/geometry.h"

#include "geometry/history/historycommandgeometryobject.h"
#include "geometry/notes/regionnote.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "meshkernels/raypicktree.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace Vreo {
namespace Geometry {

namespace {

constexpr int32_t kAxisPointAMode = 3;
constexpr int32_t kAxisPointBMode = 4;
constexpr float kPaintRadius = 1.5f;
constexpr int32_t kRegionStroke = 8; // the drag's point target while a stroke runs

} // namespace

bool Geometry::AddArticulatorAxisPoint(const Math::Point& point)
{
    const int32_t mode = parameters.interactionMode;
    if (mode != kAxisPointAMode && mode != kAxisPointBMode)
        return false;
    auto* set = new History::HistorySet();
    AddToHistoryParameters(set);
    RecordParameters(set);
    parameters.occlusionMode = 0;
    parameters.occlusionDisplay = false;
    History::HistoryManager::Instance().AddSet(set);
    if (mode == kAxisPointAMode) {
        parameters.articulatorAxisA = point;
        parameters.interactionMode = kAxisPointBMode;
    } else {
        parameters.articulatorAxisB = point;
        parameters.interactionMode = kAxisPointAMode;
    }
    // Outside the parameter record: undo does not hide the articulator.
    interaction.articulatorDisplay = true;
    Modified();
    ObjectsRepaint();
    ComponentsChanged();
    return true;
}

bool Geometry::PaintRegion(const Math::GeometryObjectPoint& point)
{
    const uint8_t key = parameters.currentRegionKey;
    const auto region = regions.find(key);
    if (region != regions.end() && !region->second.shown)
        return false;
    GeometryObject* object = GetGeometryObjectOfType(point.objectType);
    if (object == nullptr)
        return false;
    History::HistorySet* stroke = GetPendingSet();
    drag.pointTarget = kRegionStroke;

    using History::Geometry::HistoryCommandGeometryObject;
    HistoryCommandGeometryObject*& command = regionStrokeCommands[object];
    if (command == nullptr) {
        command = new HistoryCommandGeometryObject(stroke, HistoryCommandGeometryObject::kFaceStates, this, object,
                                                   nullptr);
        stroke->Add(command);
    }
    // The point is in the object's local co-ordinates, as the faces are. A
    // face is painted when one of its corners lies in the ball.
    const Math::Point& p = point.point;
    const float limit = kPaintRadius * kPaintRadius;
    const auto inBall = [&p, limit, object](uint32_t corner) {
        if (corner >= object->vertexCount)
            return false;
        const Math::Point d = object->vertices[corner].position - p;
        return d.x * d.x + d.y * d.y + d.z * d.z < limit;
    };
    const auto paint = [object, command, key](uint32_t f) {
        MeshFace& face = object->faces[f];
        if ((face.flags & MeshFace::kRegion) != 0 && face.region == key)
            return;
        command->AddFaceState(f);
        face.flags = static_cast<uint8_t>(face.flags | MeshFace::kRegion);
        face.region = key;
    };
    // The pick that led here made the face box tree: only the faces of the
    // leaves whose boxes meet the ball's box are tested, in index order.
    const MeshKernels::RayPickTree* tree = object->GetPickTree();
    if (tree != nullptr && !tree->Empty() &&
        tree->IsFor(object->vertices.get(), object->vertexCount, object->faces.get(), object->faceCount) &&
        tree->order.size() == object->faceCount) {
        const float centre[3] = {p.x, p.y, p.z};
        float lo[3];
        float hi[3];
        for (int a = 0; a < 3; ++a) {
            const float reach = kPaintRadius * 1.001f + std::fabs(centre[a]) * 1e-5f;
            lo[a] = centre[a] - reach;
            hi[a] = centre[a] + reach;
        }
        std::vector<uint32_t> candidates;
        std::vector<uint32_t> stack;
        MeshKernels::VisitRayPickTree(
            *tree, stack,
            [&](const float boxLo[3], const float boxHi[3]) {
                return !(boxLo[0] > hi[0] || boxHi[0] < lo[0] || boxLo[1] > hi[1] || boxHi[1] < lo[1] ||
                         boxLo[2] > hi[2] || boxHi[2] < lo[2]);
            },
            [&](uint32_t i) {
                const uint32_t f = tree->Face(i);
                const MeshFace& face = object->faces[f];
                if (inBall(face.vertices[0]) || inBall(face.vertices[1]) || inBall(face.vertices[2]))
                    candidates.push_back(f);
            });
        std::sort(candidates.begin(), candidates.end());
        for (uint32_t f : candidates)
            paint(f);
    } else {
        // Each vertex is tested once, then the faces read the marks.
        std::vector<uint8_t> near(object->vertexCount, 0);
        for (uint32_t v = 0; v < object->vertexCount; ++v)
            near[v] = inBall(v) ? 1 : 0;
        for (uint32_t f = 0; f < object->faceCount; ++f) {
            bool touched = false;
            for (uint32_t corner : object->faces[f].vertices)
                touched = touched || (corner < object->vertexCount && near[corner] != 0);
            if (touched)
                paint(f);
        }
    }
    object->MarkColorsDirty();
    ObjectsRepaint();
    return true;
}

} // namespace Geometry
} // namespace Vreo
