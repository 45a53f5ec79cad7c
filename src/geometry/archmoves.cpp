// The view's moves of the arch wires and arch curves, with their undo; they
// notify the model document that owns them.
#include "arches/arch.h"
#include "arches/archcurve.h"
#include "geometry/geometry.h"
#include "geometry/historycommandarch.h"
#include "geometry/historycommandgeometry.h"
#include "history/historymanager.h"
#include "history/historyset.h"

namespace Vreo {
namespace Arches {

void Arch::Drag(const Math::Matrix& /*toView*/, int32_t picked, const Math::Point& delta, bool record)
{
    // The tooth spaces need the teeth laid out on the wire shape.
    if (picked != kWire)
        return;
    if (record) {
        auto* set = new History::HistorySet();
        set->Add(new History::Arches::HistoryCommandArch(set, 0, this, nullptr));
        // The dragged arch becomes the model's current one in the same step.
        if (m_owner != nullptr && m_owner->parameters.currentArch != this) {
            set->Add(new History::Geometry::HistoryCommandGeometry(
                set, History::Geometry::HistoryCommandGeometry::kParameters, m_owner, &m_owner->parameters));
            m_owner->parameters.currentArch = this;
        }
        History::HistoryManager::Instance().AddSet(set);
    }
    position = position + delta;
    if (m_owner != nullptr) {
        m_owner->ObjectsRepaint();
        m_owner->Modified();
    }
}

void ArchCurve::MoveControlPoint(const Math::Matrix& /*toView*/, int32_t index, const Math::Point& delta,
                                 bool record)
{
    if (index < 0 || static_cast<size_t>(index) >= controlPoints.size())
        return;
    if (record) {
        History::HistoryManager::Instance().AddCommand(
            new History::Arches::HistoryCommandArchCurve(nullptr, 0, this, nullptr));
        if (owner != nullptr)
            owner->ComponentsChanged();
    }
    controlPoints[static_cast<size_t>(index)] = controlPoints[static_cast<size_t>(index)] + delta;
    if (owner != nullptr && owner->drag.shiftHeld) {
        const int32_t partners[] = {4, 3, -1, 1, 0};
        const int32_t partner = index < 5 ? partners[index] : -1;
        if (partner >= 0 && static_cast<size_t>(partner) < controlPoints.size()) {
            Math::Point& mirrored = controlPoints[static_cast<size_t>(partner)];
            mirrored = Math::Point(mirrored.x - delta.x, mirrored.y + delta.y, mirrored.z + delta.z);
        }
    }
    if (owner != nullptr) {
        owner->ObjectsRepaint();
        owner->Modified();
    }
}

} // namespace Arches
} // namespace Vreo
