/*
 * Keeps one object's matrices by set id. Lookups that can refuse a call run before the snapshot is
 * recorded, and the snapshot before the change, so a refused call leaves nothing in the history.
 */
#include "namedmatrices/namedmatrixmap.h"

#include "history/historyset.h"
#include "namedmatrices/historycommandnamedmatrices.h"

#include <utility>

namespace Vreo {
namespace NamedMatrices {

NamedMatrixMap::NamedMatrixMap() = default;

void NamedMatrixMap::Record(History::HistorySet* pSet)
{
    if (pSet != nullptr) {
        pSet->Add(new HistoryCommandNamedMatrices(pSet, 0, this, this));
    }
}

void NamedMatrixMap::SetMatrix(int32_t id, const Math::Matrix& matrix, History::HistorySet* pSet)
{
    Record(pSet);
    m_matrices[id] = matrix;
}

void NamedMatrixMap::CopyMatrix(int32_t sourceId, int32_t targetId, History::HistorySet* pSet)
{
    // A missing source still creates the target: with only id 1 stored, copying 5 to 2 makes entry
    // 2 an identity.
    const Math::Matrix source = GetMatrix(sourceId);
    Record(pSet);
    m_matrices[targetId] = source;
}

Math::Matrix NamedMatrixMap::GetMatrix(int32_t id) const
{
    const auto it = m_matrices.find(id);
    return it == m_matrices.end() ? Math::Matrix() : it->second;
}

bool NamedMatrixMap::RemoveMatrix(int32_t id, History::HistorySet* pSet)
{
    const auto it = m_matrices.find(id);
    if (it == m_matrices.end()) {
        return false;
    }
    Record(pSet);
    m_matrices.erase(it);
    return true;
}

bool NamedMatrixMap::ReplaceMatrix(int32_t id, const Math::Matrix& matrix, History::HistorySet* pSet)
{
    const auto it = m_matrices.find(id);
    if (it == m_matrices.end()) {
        return false;
    }
    Record(pSet);
    it->second = matrix;
    return true;
}

bool NamedMatrixMap::SwapMatrices(int32_t idA, int32_t idB, History::HistorySet* pSet)
{
    const auto a = m_matrices.find(idA);
    const auto b = m_matrices.find(idB);
    if (a == m_matrices.end() || b == m_matrices.end()) {
        return false;
    }
    Record(pSet);
    // The keys stay and only the matrices trade places. With idA equal to idB nothing changes, yet
    // a snapshot is recorded and true returned.
    std::swap(a->second, b->second);
    return true;
}

} // namespace NamedMatrices
} // namespace Vreo
