/*
 * Undoes and redoes changes of an implant: its parameters, its definition, or its place in the
 * document's list. Each execution leaves the command holding the opposite side, so the same Swap
 * runs backwards and forwards. Before and After bracket it by muting and unmuting the document,
 * and Discard ends the command's hold on whatever it still owns.
 */
#include "geometry/history/historycommandimplant.h"

#include "geometry/geometry.h"
#include "geometry/geometrymute.h"
#include "geometry/implants/implant.h"
#include "geometry/objects/listmembership.h"

#include <utility>

namespace Vreo {
namespace History {
namespace Implants {

using Vreo::Implants::Implant;
using Vreo::Implants::ImplantDefinition;
using Vreo::Implants::ImplantParameters;

HistoryCommandImplant::HistoryCommandImplant(HistorySet* owner, int32_t mode, Vreo::Geometry::Geometry* geometry,
                                             Implant* implant, int32_t index)
    : HistoryCommand(owner)
    , m_geometry(geometry)
    , m_implant(implant)
    , m_mode(mode)
    , m_index(index)
{
}

HistoryCommandImplant::HistoryCommandImplant(HistorySet* owner, int32_t mode, Vreo::Geometry::Geometry* geometry,
                                             Implant* implant, const ImplantParameters* parameters)
    : HistoryCommand(owner)
    , m_geometry(geometry)
    , m_implant(implant)
    , m_mode(mode)
    , m_index(-1)
{
    if (parameters != nullptr)
        m_parameters = *parameters;
}

// Ownership of the definition passes to the command here, so the caller must not delete it
// afterwards.
HistoryCommandImplant::HistoryCommandImplant(HistorySet* owner, int32_t mode, Vreo::Geometry::Geometry* geometry,
                                             Implant* implant, ImplantDefinition* definition)
    : HistoryCommand(owner)
    , m_geometry(geometry)
    , m_implant(implant)
    , m_mode(mode)
    , m_index(-1)
    , m_definition(definition)
{
}

HistoryCommandImplant::~HistoryCommandImplant() = default;

void HistoryCommandImplant::Before()
{
    if (IsKnownMode())
        Vreo::Geometry::MuteGeometry(m_geometry);
}

void HistoryCommandImplant::Swap()
{
    if (m_implant == nullptr)
        return;
    switch (m_mode) {
    case kState:
        std::swap(m_implant->parameters, m_parameters);
        break;
    case kRemoved:
    case kAdded:
        if (m_geometry == nullptr)
            return;
        // The mode is set from where the implant ended up, since Discard decides by it whether to
        // delete.
        m_mode = Vreo::Geometry::SwapListMembership(m_geometry->implants, m_implant, m_mode == kAdded, m_index)
                     ? kAdded
                     : kRemoved;
        break;
    case kDefinition:
        // Only the owning pointers change hands; neither definition is copied or freed, and either
        // may be null.
        std::swap(m_implant->definition, m_definition);
        break;
    default:
        break;
    }
}

void HistoryCommandImplant::After()
{
    if (IsKnownMode())
        Vreo::Geometry::UnmuteGeometry(m_geometry);
}

void HistoryCommandImplant::Discard()
{
    if (m_mode == kRemoved)
        delete m_implant;
    m_implant = nullptr;
    // This frees the definition not in use by the implant, whichever side of the exchange that is
    // at this moment.
    m_definition.reset();
}

} // namespace Implants
} // namespace History
} // namespace Vreo
