// The pick handlers that belong to no measurement kind: the articulator axis
// points (modes 3 and 4) and the painting of a note's region (mode 21).
#include "geometry/geometry.h"

#include "geometry/geometryobject.h"
#include "geometry/historycommandgeometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "notes/regionnote.h"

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
    // The point is in the object's local co-ordinates, as the faces are. Each
    // vertex is tested once, then the faces read the marks.
    const Math::Point& p = point.point;
    const float limit = kPaintRadius * kPaintRadius;
    std::vector<uint8_t> near(object->vertexCount, 0);
    for (uint32_t v = 0; v < object->vertexCount; ++v) {
        const Math::Point d = object->vertices[v].position - p;
        near[v] = d.x * d.x + d.y * d.y + d.z * d.z < limit ? 1 : 0;
    }
    for (uint32_t f = 0; f < object->faceCount; ++f) {
        MeshFace& face = object->faces[f];
        bool touched = false;
        for (uint32_t corner : face.vertices)
            touched = touched || (corner < object->vertexCount && near[corner] != 0);
        if (!touched || ((face.flags & MeshFace::kRegion) != 0 && face.region == key))
            continue;
        command->AddFaceState(f);
        face.flags = static_cast<uint8_t>(face.flags | MeshFace::kRegion);
        face.region = key;
    }
    object->MarkColorsDirty();
    ObjectsRepaint();
    return true;
}

} // namespace Geometry
} // namespace Vreo
