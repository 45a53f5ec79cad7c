/*
 * Trades the whole scoring record of a PAR index analysis with the one held by the command. Each
 * exchange leaves the replaced record in the command, so a second Swap brings it back. The
 * document is reached through the analysis, so with a null analysis none of the steps does
 * anything.
 */
#include "geometry/history/historycommandparindexanalyse.h"

#include "geometry/geometry.h"
#include "geometry/geometrymute.h"
#include "geometry/measurements/parindexanalyse.h"

#include <utility>

namespace Vreo {
namespace History {
namespace Measurements {

using Vreo::Measurements::PARIndexAnalyse;

HistoryCommandPARIndexAnalyse::HistoryCommandPARIndexAnalyse(HistorySet* owner, PARIndexAnalyse* analysis,
                                                             const Vreo::Measurements::PARIndexRecord& settings)
    : HistoryCommand(owner), m_analysis(analysis), m_settings(settings)
{
}

void HistoryCommandPARIndexAnalyse::Before()
{
    if (m_analysis != nullptr)
        Vreo::Geometry::MuteGeometry(m_analysis->GetOwner());
}

void HistoryCommandPARIndexAnalyse::Swap()
{
    if (m_mode != 0 || m_analysis == nullptr)
        return;
    std::swap(m_analysis->record, m_settings);
    // The owner is optional here: without one the record is still exchanged and only the
    // notification is dropped.
    if (m_analysis->GetOwner() != nullptr)
        m_analysis->GetOwner()->NotifyModified();
}

void HistoryCommandPARIndexAnalyse::After()
{
    if (m_analysis != nullptr)
        Vreo::Geometry::UnmuteGeometry(m_analysis->GetOwner());
}

} // namespace Measurements
} // namespace History
} // namespace Vreo
