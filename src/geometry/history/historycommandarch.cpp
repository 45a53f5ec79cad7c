/*
 * Undo commands that each hold a second copy of an arch's or a curve's data and exchange it with
 * the live one. Since a swap leaves the previous data in the command, the same step serves undo
 * and redo. After then refreshes the document that owns the arch or curve. The pointers are held
 * raw, so the arch or curve must still exist whenever its command runs.
 */
#include "geometry/history/historycommandarch.h"

#include "geometry/geometry.h"

#include <utility>

namespace Vreo {
namespace History {
namespace Arches {

namespace {

void Refresh(Vreo::Geometry::Geometry* geometry)
{
    if (geometry == nullptr)
        return;
    geometry->ComponentsChanged();
    geometry->ObjectsRepaint();
}

} // namespace

HistoryCommandArch::HistoryCommandArch(HistorySet* owner, int32_t mode, Vreo::Arches::Arch* arch,
                                       const Vreo::Arches::ArchState* state)
    : HistoryCommand(owner)
    , m_mode(mode)
    , m_arch(arch)
{
    // A given state is taken instead of the live one, so the arch may already have been changed
    // when the command is made.
    if (state != nullptr)
        m_state = *state;
    else if (arch != nullptr)
        m_state = *arch;
}

void HistoryCommandArch::Swap()
{
    // Other modes exchange nothing, though After still refreshes.
    if (m_mode != 0 || m_arch == nullptr)
        return;
    std::swap(static_cast<Vreo::Arches::ArchState&>(*m_arch), m_state);
}

void HistoryCommandArch::After()
{
    if (m_arch != nullptr)
        Refresh(m_arch->GetOwner());
}

HistoryCommandArchCurve::HistoryCommandArchCurve(HistorySet* owner, int32_t mode, Vreo::Arches::ArchCurve* curve,
                                                 const Vreo::Arches::ArchCurve* source)
    : HistoryCommand(owner)
    , m_mode(mode)
    , m_curve(curve)
{
    if (source == nullptr)
        source = curve;
    if (source != nullptr)
        m_data = *source;
}

void HistoryCommandArchCurve::Swap()
{
    if (m_mode != 0 || m_curve == nullptr)
        return;
    std::swap(static_cast<Vreo::Arches::ArchCurveData&>(*m_curve), m_data);
}

void HistoryCommandArchCurve::After()
{
    if (m_curve != nullptr)
        Refresh(m_curve->owner);
}

} // namespace Arches
} // namespace History
} // namespace Vreo
