/*
 * Moves one object between matrix sets by trading its live placement for a stored one, and finds
 * its placement in the initial set. The manager supplies the role ids, the map the stored
 * matrices.
 */
#include "namedmatrices/namedmatricesowner.h"

#include "history/historyset.h"
#include "namedmatrices/historycommandlivematrix.h"
#include "namedmatrices/namedmatricesmanager.h"

namespace Vreo {
namespace NamedMatrices {

NamedMatricesOwner::NamedMatricesOwner(NamedMatricesManager* manager)
    : m_manager(manager)
{
}

void NamedMatricesOwner::ApplyMatrixSet(int32_t id, History::HistorySet* pSet)
{
    // Read before anything changes: the set the live placement belongs to.
    const int32_t current = m_manager != nullptr ? m_manager->GetCurrentMatrixSetId() : -1;
    const Math::Matrix stored = m_matrices.GetMatrix(id);
    if (pSet != nullptr) {
        pSet->Add(new HistoryCommandLiveMatrix(pSet, this));
    }
    Math::Matrix previous;
    SetLiveMatrix(previous, stored, pSet);
    // Without an entry for the old set this changes nothing, and the map does not keep the
    // outgoing placement.
    m_matrices.ReplaceMatrix(current, previous, pSet);
}

Math::Matrix NamedMatricesOwner::GetInitialMatrix() const
{
    const int32_t initial = m_manager != nullptr ? m_manager->GetInitialMatrixSetId() : -1;
    const int32_t current = m_manager != nullptr ? m_manager->GetCurrentMatrixSetId() : -1;
    // The live placement stands for the current set, so its map entry may be out of date.
    if (initial == current) {
        Math::Matrix live;
        GetLiveMatrix(live);
        return live;
    }
    return m_matrices.GetMatrix(initial);
}

} // namespace NamedMatrices
} // namespace Vreo
