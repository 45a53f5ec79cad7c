#pragma once

#include "math/matrix.h"
#include "namedmatrices/namedmatrixmap.h"

#include <cstdint>

namespace Vreo {
namespace History {
class HistorySet;
}

namespace NamedMatrices {

class NamedMatricesManager;

// One object's share of the matrix sets: its stored placement per set id and
// access to its live placement, which belongs to the manager's current set.
class NamedMatricesOwner
{
public:
    explicit NamedMatricesOwner(NamedMatricesManager* manager);

    // Replaces the live placement and hands back the one it replaced.
    virtual void SetLiveMatrix(Math::Matrix& previous, const Math::Matrix& matrix, History::HistorySet* pSet) = 0;
    virtual void GetLiveMatrix(Math::Matrix& matrix) const = 0;

    // Loads the stored matrix of the id as the live placement and writes the
    // outgoing live placement back into the set that was current (when this
    // owner has an entry for it). With a set, the live placement and the map
    // are recorded into it first.
    void ApplyMatrixSet(int32_t id, History::HistorySet* pSet);

    // The live placement while the initial set is the current one, else the
    // stored matrix of the initial set (identity when missing).
    Math::Matrix GetInitialMatrix() const;

    NamedMatricesManager* GetNamedMatricesManager() const { return m_manager; }
    void SetNamedMatricesManager(NamedMatricesManager* manager) { m_manager = manager; }

    NamedMatrixMap& GetNamedMatrices() { return m_matrices; }
    const NamedMatrixMap& GetNamedMatrices() const { return m_matrices; }

protected:
    // Not deleted through this base.
    ~NamedMatricesOwner() = default;
    NamedMatricesOwner(const NamedMatricesOwner&) = default;
    NamedMatricesOwner& operator=(const NamedMatricesOwner&) = default;

private:
    NamedMatricesManager* m_manager; // not owned, may be null
    NamedMatrixMap m_matrices;
};

} // namespace NamedMatrices
} // namespace Vreo
