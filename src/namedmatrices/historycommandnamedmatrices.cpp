#include "namedmatrices/historycommandnamedmatrices.h"

namespace Vreo {
namespace NamedMatrices {

HistoryCommandNamedMatrices::HistoryCommandNamedMatrices(History::HistorySet* owner, int32_t mode,
    NamedMatrixMap* subject, const NamedMatrixMap* source)
    : HistoryCommand(owner)
    , m_mode(mode)
    , m_subject(subject)
{
    if (source != nullptr) {
        m_matrices = *source;
    }
}

void HistoryCommandNamedMatrices::Swap()
{
    if (m_mode == 0 && m_subject != nullptr) {
        m_subject->Exchange(m_matrices);
    }
}

} // namespace NamedMatrices
} // namespace Vreo
