#include "namedmatrices/historycommandnamedmatricesmanager.h"

#include "namedmatrices/namedmatricesmanager.h"

namespace Vreo {
namespace NamedMatrices {

HistoryCommandNamedMatricesManager::HistoryCommandNamedMatricesManager(History::HistorySet* owner, int32_t mode,
    NamedMatricesManager* subject, const NamedMatricesState* source)
    : HistoryCommand(owner)
    , m_mode(mode)
    , m_subject(subject)
{
    if (source != nullptr) {
        m_state = *source;
    }
}

void HistoryCommandNamedMatricesManager::Swap()
{
    // A change of the current set is not re-applied here: the live placements
    // and the maps that the change touched have commands of their own in the
    // same step, and those restore them in the right order.
    if (m_mode == 0 && m_subject != nullptr) {
        m_subject->ExchangeNamedMatricesState(m_state);
    }
}

void HistoryCommandNamedMatricesManager::After()
{
    if (m_mode == 0 && m_subject != nullptr) {
        m_subject->NotifyRepaint();
        m_subject->NotifyUpdateComponents();
    }
}

} // namespace NamedMatrices
} // namespace Vreo
