/*
 * Exchanges the upper and lower tooth tables of an arch with held copies and recalculates the arch
 * from them, so repeated swaps alternate between two sets of tables.
 */
#include "geometry/history/historycommandfiorelliarch.h"

#include "geometry/arches/fiorelliarch.h"

#include <utility>

namespace Vreo {
namespace History {
namespace Arches {

HistoryCommandFiorelliArch::HistoryCommandFiorelliArch(HistorySet* owner, int32_t mode,
                                                       Vreo::Arches::FiorelliArch* arch,
                                                       const Vreo::Arches::FiorelliArch* source)
    : HistoryCommand(owner), m_mode(mode), m_arch(arch)
{
    if (source == nullptr)
        source = arch;
    if (source != nullptr) {
        m_upper = source->maxillaTable;
        m_lower = source->mandibleTable;
    }
}

void HistoryCommandFiorelliArch::Swap()
{
    if (m_mode != 0 || m_arch == nullptr)
        return;
    std::swap(m_arch->maxillaTable, m_upper);
    std::swap(m_arch->mandibleTable, m_lower);
    // Recalculated only once both tables are in place, so the result never mixes an old table with
    // a restored one.
    m_arch->Recalculate();
}

} // namespace Arches
} // namespace History
} // namespace Vreo
