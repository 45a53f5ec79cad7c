#pragma once

#include "math/matrix.h"

#include <cstddef>
#include <cstdint>
#include <map>

namespace Vreo {
namespace History {
class HistorySet;
}

namespace NamedMatrices {

// Stored placements of one object, by matrix set id (ascending). A missing id
// reads as the identity. Each operation that changes the map and is given a
// set first records a snapshot of the whole map into it.
class NamedMatrixMap
{
public:
    using Matrices = std::map<int32_t, Math::Matrix>;

    NamedMatrixMap();

    // Inserts or replaces.
    void SetMatrix(int32_t id, const Math::Matrix& matrix, History::HistorySet* pSet);
    // Target = source (identity when the source is missing); inserts or replaces.
    void CopyMatrix(int32_t sourceId, int32_t targetId, History::HistorySet* pSet);
    Math::Matrix GetMatrix(int32_t id) const;
    // False, recording nothing, when the id is missing.
    bool RemoveMatrix(int32_t id, History::HistorySet* pSet);
    // False, recording nothing, when the id is missing.
    bool ReplaceMatrix(int32_t id, const Math::Matrix& matrix, History::HistorySet* pSet);
    // False, recording nothing, when either id is missing.
    bool SwapMatrices(int32_t idA, int32_t idB, History::HistorySet* pSet);

    bool HasMatrix(int32_t id) const { return m_matrices.count(id) != 0; }
    bool IsEmpty() const { return m_matrices.empty(); }
    std::size_t GetCount() const { return m_matrices.size(); }
    const Matrices& GetMatrices() const { return m_matrices; }

    // Exchanges the whole contents (undo of the map).
    void Exchange(NamedMatrixMap& other) { m_matrices.swap(other.m_matrices); }

    bool operator==(const NamedMatrixMap& other) const { return m_matrices == other.m_matrices; }
    bool operator!=(const NamedMatrixMap& other) const { return !(*this == other); }

private:
    void Record(History::HistorySet* pSet);

    Matrices m_matrices;
};

} // namespace NamedMatrices
} // namespace Vreo
