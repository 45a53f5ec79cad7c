#include "namedmatrices/historycommandlivematrix.h"

#include "namedmatrices/namedmatricesowner.h"

namespace Vreo {
namespace NamedMatrices {

HistoryCommandLiveMatrix::HistoryCommandLiveMatrix(History::HistorySet* owner, NamedMatricesOwner* subject)
    : HistoryCommand(owner)
    , m_subject(subject)
{
    if (m_subject != nullptr) {
        m_subject->GetLiveMatrix(m_matrix);
    }
}

void HistoryCommandLiveMatrix::Swap()
{
    if (m_subject != nullptr) {
        Math::Matrix previous;
        m_subject->SetLiveMatrix(previous, m_matrix, nullptr);
        m_matrix = previous;
    }
}

} // namespace NamedMatrices
} // namespace Vreo
