// Geometry: the motion appliances of the first molars: picking, the handle
// test of the selected one, its drag and the setters of the motion tab.
#include "geometry/geometry.h"

#include "geometry/brackets/motion.h"
#include "geometry/history/historycommandgeometry.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"

namespace Vreo {
namespace Geometry {

namespace {

using History::Geometry::HistoryCommandGeometry;

} // namespace

// Looks up with find, so asking for a tooth without a motion adds no empty entry to the map;
// callers get null and must test for it.
Brackets::Motion* Geometry::GetMotionOfTooth(int32_t toothIndex) const
{
    const auto found = motions.find(toothIndex);
    return found != motions.end() ? found->second : nullptr;
}

// Writes both outputs even when it returns false, and either may then be null, so callers use them
// only after a true result.
bool Geometry::SelectedMotionOnVisibleTooth(Brackets::Motion*& motion, GeometryObject*& tooth) const
{
    motion = GetMotionOfTooth(parameters.selectedMotionTooth);
    tooth = GetGeometryObjectOfTooth(parameters.selectedMotionTooth);
    return motion != nullptr && tooth != nullptr && tooth->IsVisible();
}

bool Geometry::PickMotion(float x, float y, const Math::Matrix& view)
{
    if (!IsMotionShown())
        return false;
    float best = 10000.0f;
    for (const auto& entry : motions) {
        Brackets::Motion* motion = entry.second;
        GeometryObject* tooth = GetGeometryObjectOfTooth(entry.first);
        if (motion == nullptr || tooth == nullptr || !tooth->IsVisible())
            continue;
        // A fresh copy for each tooth: Multiply changes the matrix in place, so reusing one would
        // pile the teeth's matrices on top of each other.
        Math::Matrix screen = view;
        screen.Multiply(GetGeometryObjectMatrix(tooth->GetTypeCode()));
        Math::GeometryObjectPoint hit;
        if (!motion->HitTestHead(x, y, screen, best, hit))
            continue;
        // Picking works as a toggle: with tooth 5 selected, a hit on tooth 2's motion selects 2,
        // and a second hit on it clears the selection.
        if (parameters.selectedMotionTooth != entry.first) {
            parameters.selectedMotionTooth = entry.first;
        } else {
            // The command is made while the parameters still hold the old selection, so it must
            // stay ahead of the assignment below.
            History::HistoryManager::Instance().AddCommand(
                new HistoryCommandGeometry(nullptr, HistoryCommandGeometry::kParameters, this, &parameters));
            parameters.selectedMotionTooth = GeometryParameters::kNoToothSelected;
        }
        ObjectsRepaint();
        ComponentsChanged();
        return true;
    }
    return false;
}

// When the motions are hidden or the selected tooth has none or is not visible, this returns early
// and leaves depth as the caller set it.
bool Geometry::HitMotionDragTarget(float x, float y, const Math::Matrix& modelView, float& depth)
{
    if (!IsMotionShown())
        return false;
    Brackets::Motion* motion = nullptr;
    GeometryObject* tooth = nullptr;
    if (!SelectedMotionOnVisibleTooth(motion, tooth))
        return false;
    // The tooth's screen matrix of the drag: the view, then the tooth's own matrix.
    Math::Matrix global = parameters.globalMatrix;
    // Inverts a local copy, so the stored global matrix stays as it is. The inverse cancels the
    // global matrix carried by modelView: V * G * inverse(G) * T leaves V * T, the form that
    // DragMotionOnTooth builds from its view matrix.
    global.Invert();
    Math::Matrix screen = modelView;
    screen.Multiply(global);
    screen.Multiply(GetGeometryObjectMatrix(tooth->GetTypeCode()));
    return motion->HitTestHandles(screen, Math::Point(x, y, 0.0f), depth) != 0;
}

// Looks up the selection again on each call, so a drag stops having effect once the tooth is
// hidden or deselected.
void Geometry::DragMotionOnTooth(const Math::Matrix& viewMatrix, const Math::Point& previous,
                                 const Math::Point& current, bool firstMove)
{
    Brackets::Motion* motion = nullptr;
    GeometryObject* tooth = nullptr;
    if (!SelectedMotionOnVisibleTooth(motion, tooth))
        return;
    Math::Matrix screen = viewMatrix;
    screen.Multiply(GetGeometryObjectMatrix(tooth->GetTypeCode()));
    motion->Drag(tooth, screen, previous, current, firstMove);
}

// Stores the index unchecked; for a tooth without a motion the lookups give null and the other
// setters return early.
void Geometry::SetSelectedMotionTooth(int32_t toothIndex)
{
    parameters.selectedMotionTooth = toothIndex;
}

// Needs no visible tooth, unlike the drag, so the motion of a hidden tooth can be changed too.
void Geometry::SetSelectedMotionAngulation(float value, bool record)
{
    Brackets::Motion* motion = GetMotionOfTooth(parameters.selectedMotionTooth);
    if (motion == nullptr)
        return;
    motion->SetAngulation(GetGeometryObjectOfTooth(parameters.selectedMotionTooth), value, record);
}

void Geometry::SetSelectedMotionLength(int32_t length)
{
    Brackets::Motion* motion = GetMotionOfTooth(parameters.selectedMotionTooth);
    // Leaves before Modified, so a call without a selected motion does not mark the document as
    // changed.
    if (motion == nullptr)
        return;
    motion->SetLength(length, GetGeometryObjectOfTooth(parameters.selectedMotionTooth));
    Repaint();
    ComponentsChanged();
    Modified();
}

void Geometry::LayMotionOnTooth(int32_t toothIndex, double distance, bool record)
{
    GeometryObject* tooth = GetGeometryObjectOfTooth(toothIndex);
    if (tooth == nullptr)
        return;
    Brackets::Motion* motion = GetMotionOfTooth(toothIndex);
    // Only the placing depends on visibility and a motion; the updates below run for any tooth
    // that exists.
    if (tooth->IsVisible() && motion != nullptr) {
        motion->Place(tooth, distance, record, nullptr, true);
    }
    ComponentsChanged();
    Repaint();
    Modified();
}

} // namespace Geometry
} // namespace Vreo
