// Implant: the movable item of an implant and its undo recording.
#include "geometry/implants/implant.h"

#include "geometry/geometry.h"
#include "geometry/history/historycommandimplant.h"
#include "history/commandsset.h"
#include "history/historymanager.h"

namespace Vreo {
namespace Implants {

using History::Implants::HistoryCommandImplant;

Implant::Implant(Geometry::Geometry* owner) : Geometry::Moveable(owner), definition(std::make_unique<ImplantDefinition>())
{
}

Implant::~Implant() = default;

void Implant::NotifyRepaint()
{
    if (m_owner != nullptr)
        m_owner->Repaint();
}

void Implant::NotifyLayersChanged()
{
    if (m_owner != nullptr)
        m_owner->LayersChanged();
}

void Implant::NotifyObjectsRepaint()
{
    if (m_owner != nullptr)
        m_owner->ObjectsRepaint();
}

void Implant::NotifyComponentsChanged()
{
    if (m_owner != nullptr)
        m_owner->ComponentsChanged();
}

void Implant::NotifyModified()
{
    if (m_owner != nullptr)
        m_owner->Modified();
}

void Implant::RecordHistory(History::HistorySet* pSet)
{
    // The command is built with the set it goes into, or with null when it becomes a step of its
    // own. Nothing here deletes it after it is handed over.
    auto* command = new HistoryCommandImplant(pSet, HistoryCommandImplant::kState, m_owner, this, &parameters);
    if (pSet != nullptr)
        pSet->Add(command);
    else
        History::HistoryManager::Instance().AddCommand(command);
}

uint32_t Implant::HitTestHandles(const Math::Matrix& screen, const Math::Point& pick, bool rings)
{
    const bool active = IsVisible() && m_owner != nullptr && m_owner->GetManipulationActive();
    // The result is stored as well as returned, so a test on a hidden or inactive implant also
    // clears the handle picked before.
    drag.pickedHandle = active ? Moveable::HitTestHandles(screen, pick, rings) : 0;
    return drag.pickedHandle;
}

void Implant::CalculateAxes()
{
    axes.axial = Math::Point(0.0f, 0.0f, 20.0f);
    axes.sagittal = Math::Point(-20.0f, 0.0f, 0.0f);
    axes.coronal = Math::Point(0.0f, -20.0f, 0.0f);
}

void Implant::Transform(const Math::Matrix& matrix, bool record)
{
    History::CommandsSet scope(record);
    // Made while the parameters still hold the old placement; after SetMatrix they would hold the
    // new one.
    scope.Add(new HistoryCommandImplant(&scope, HistoryCommandImplant::kState, m_owner, this, &parameters));
    // d becomes the step from the present transform to the new matrix, so GetTransform has to be
    // read before SetMatrix. Going from a shift of 2 along x to one of 7, d is a shift of 5 and
    // the centre moves by 5; if the matrix equals the present transform, the centre stays.
    Math::Matrix change = GetTransform();
    change.Invert();
    Math::Matrix d = matrix;
    d.Multiply(change);
    Math::Point& centre = parameters.GetCurrentRotationCentre();
    centre = centre.Transform(d);
    SetMatrix(matrix);
    scope.RequestUpdate0();
    scope.RequestUpdate5();
}

} // namespace Implants
} // namespace Vreo
