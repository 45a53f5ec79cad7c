#pragma once

#include "math/matrix.h"
#include "namedmatrices/namedmatricesstate.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Vreo {
namespace History {
class HistorySet;
}

namespace NamedMatrices {

class NamedMatricesOwner;

// The matrix sets of one model: their names, the initial (reference) set and
// the current set, whose matrices are the owners' live placements.
//
// History: an operation given a set records into it and notifies nothing.
// Given none, it makes its own set, records it as one undo step and then
// notifies modified, repaint and components, in that order. Every such
// operation first records a snapshot of the names and role ids; the owners'
// map and placement commands follow in the same set.
class NamedMatricesManager
{
public:
    static constexpr int32_t kNoMatrixSet = -1;

    NamedMatricesManager();

    // The owners whose sets are managed, in model order; null entries are skipped.
    virtual void GetOwners(std::vector<NamedMatricesOwner*>& owners) = 0;
    virtual void NotifyUpdateComponents() = 0;
    virtual void NotifyRepaint() = 0;
    virtual void NotifyModified() = 0;

    // No check that the id exists.
    virtual void SetInitialMatrixSet(int32_t id, History::HistorySet* pSet);
    // Makes the id current and loads its matrices into the owners, without
    // undo or notification; each owner's live placement and its stored matrix
    // of the id are exchanged.
    virtual void ShowMatrixSet(int32_t id);
    // Writes the live placements back into the old current set and loads the
    // stored matrices of the id (identity when missing). No check that the id exists.
    virtual void SetCurrentMatrixSet(int32_t id, History::HistorySet* pSet);
    // Each owner's entry of the current set becomes its live placement; no undo.
    virtual void StoreCurrentMatrices();
    // True when some set holds a placement that differs from the initial set's
    // in some owner; a missing entry counts as the identity. Changes nothing.
    virtual bool HasChangedMatrixSets();
    virtual int32_t GetInitialMatrixSetId() const;
    virtual int32_t GetCurrentMatrixSetId() const;

    // New id: one more than the largest existing id (the first set gets 1).
    int32_t AddMatrixSet(const std::wstring& name, History::HistorySet* pSet);
    // A new set with the matrices of the source (the live placements when the
    // source is current).
    bool CopyMatrixSet(int32_t sourceId, const std::wstring& name, History::HistorySet* pSet);
    // False without effect when fewer than two sets exist. A removed initial or
    // current role moves to the lowest other id.
    bool RemoveMatrixSet(int32_t id, History::HistorySet* pSet);
    bool RenameMatrixSet(int32_t id, const std::wstring& name, History::HistorySet* pSet);
    // Exchanges the matrices of a and b in every owner and moves the roles;
    // records an undo step but notifies nothing.
    bool SwapMatrixSets(int32_t idA, int32_t idB, bool moveInitial, History::HistorySet* pSet);

    // "Initial position" and "Manual setup" when no role is set; otherwise the
    // two entries for owners whose map is empty. No undo step, no notification.
    void InitDefaultMatrixSets();
    // Removes every set and the owners' entries of them. No undo step, no notification.
    bool ClearMatrixSets();

    // Nothing for a null owner.
    void SetOwnerMatrix(NamedMatricesOwner* owner, int32_t id, const Math::Matrix& matrix, History::HistorySet* pSet);

    const NamedMatricesState& GetNamedMatricesState() const { return m_state; }
    const std::map<int32_t, std::wstring>& GetMatrixSetNames() const { return m_state.names; }
    int GetMatrixSetCount() const { return static_cast<int>(m_state.names.size()); }
    bool HasMatrixSet(int32_t id) const { return m_state.names.count(id) != 0; }
    // Empty when the set does not exist.
    std::wstring GetMatrixSetName(int32_t id) const;

    // Replaces the state without undo or notification (study loading).
    void SetNamedMatricesState(const NamedMatricesState& state) { m_state = state; }
    // Exchanges the whole state (undo of the manager).
    void ExchangeNamedMatricesState(NamedMatricesState& other);

    // The translated default names.
    static std::wstring GetInitialPositionName();
    static std::wstring GetManualSetupName();

protected:
    // Not deleted through this base.
    ~NamedMatricesManager() = default;
    NamedMatricesManager(const NamedMatricesManager&) = default;
    NamedMatricesManager& operator=(const NamedMatricesManager&) = default;

    void RecordState(History::HistorySet* pSet);

private:
    std::vector<NamedMatricesOwner*> CollectOwners();
    int32_t NextMatrixSetId() const;
    // Lowest existing id other than the given one; -1 when there is none.
    int32_t LowestOtherId(int32_t id) const;

    NamedMatricesState m_state;
};

} // namespace NamedMatrices
} // namespace Vreo
