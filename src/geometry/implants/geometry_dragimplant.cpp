// Geometry: the implant drag of the views, one undo step per drag.
#include "geometry/geometry.h"

#include "applicationsettings/settings.h"

#include "geometry/implants/implant.h"
#include "history/historymanager.h"
#include "history/historyset.h"

namespace Vreo {
namespace Geometry {

Implants::Implant* Geometry::GetDraggedImplant() const
{
    if (drag.index < 0 || static_cast<size_t>(drag.index) >= implants.size())
        return nullptr;
    return implants[static_cast<size_t>(drag.index)];
}

int Geometry::HitImplantHandles(const Math::Matrix& view, float x, float y, bool)
{
    if (!ApplicationSettings::Settings::GetInstance()->MoveAndRotateImplantsIn3DView)
        return 0;
    Implants::Implant* implant = GetSelectedImplant();
    if (implant == nullptr)
        return 0;
    // The implant turns with Shift about the view axis: only its arrows are
    // offered, never the rings.
    implant->CalculateAxes();
    Math::Matrix screen = view;
    screen.Multiply(parameters.globalMatrix);
    const float depth = Math::Point(0.0f, 0.0f, 0.0f).Transform(view).z;
    const uint32_t handle = implant->HitTestHandles(screen, Math::Point(x, y, depth), false);
    if (handle == 0)
        return 0;
    drag.kind = kImplantDrag;
    drag.index = parameters.selectedImplant;
    drag.submode = 0;
    return static_cast<int>(handle);
}

void Geometry::DragImplant(const Math::Matrix& viewMatrix, const Math::Point& previous, const Math::Point& current,
                           bool firstMove)
{
    Implants::Implant* implant = GetDraggedImplant();
    if (implant == nullptr || IsImplantsLocked())
        return;
    Math::Matrix screen = viewMatrix;
    screen.Multiply(parameters.globalMatrix);
    Math::Matrix toModel = screen;
    toModel.Invert();
    const Math::Vector movement = current.Transform(toModel) - previous.Transform(toModel);
    if (firstMove) {
        Math::Matrix placed = implant->GetTransform();
        placed.Multiply(parameters.globalMatrix);
        placed.GetEulerAngles(implant->drag.startRotation);
        implant->drag.startTranslation = Math::Point(static_cast<float>(placed.m[12]),
                                                     static_cast<float>(placed.m[13]),
                                                     static_cast<float>(placed.m[14]));
    }
    // The step that chooses the submode records: a key pressed after the
    // first move still gives the drag its undo step.
    // The submode chosen stays to the release, whatever key is held later.
    const bool starting = drag.submode == 0;
    if (starting && drag.controlHeld)
        drag.submode = 1;
    else if (starting && drag.shiftHeld)
        drag.submode = 2;
    if (drag.submode == 0)
        return;
    History::HistorySet* set = starting ? new History::HistorySet() : nullptr;
    if (drag.submode == 1) {
        implant->drag.dragging = true;
        implant->Translate(movement, starting, set, false);
    } else {
        implant->drag.rotating = true;
        implant->DragRotateAroundFrameAxis(screen, previous, current, starting, set);
    }
    if (set != nullptr) {
        History::HistoryManager::Instance().AddSet(set);
        ComponentsChanged();
    }
}

} // namespace Geometry
} // namespace Vreo
