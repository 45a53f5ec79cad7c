#include "namedmatrices/namedmatricesmanager.h"

#include "history/historymanager.h"
#include "history/historyset.h"
#include "namedmatrices/historycommandnamedmatricesmanager.h"
#include "namedmatrices/namedmatricesowner.h"

#include <QCoreApplication>

#include <memory>
#include <utility>

namespace Vreo {
namespace NamedMatrices {

namespace {

// The set an operation records into: the caller's, or one of its own that
// becomes an undo step when the operation ends.
class OperationStep
{
public:
    OperationStep(NamedMatricesManager& manager, History::HistorySet* given)
        : m_manager(manager)
        , m_set(given)
    {
        if (m_set == nullptr) {
            m_own = std::make_unique<History::HistorySet>();
            m_set = m_own.get();
        }
    }

    History::HistorySet* Set() const { return m_set; }

    void Finish(bool notify)
    {
        if (m_own == nullptr) {
            return;
        }
        History::HistoryManager::Instance().AddSet(m_own.release());
        if (notify) {
            m_manager.NotifyModified();
            m_manager.NotifyRepaint();
            m_manager.NotifyUpdateComponents();
        }
    }

private:
    NamedMatricesManager& m_manager;
    History::HistorySet* m_set;
    std::unique_ptr<History::HistorySet> m_own;
};

} // namespace

NamedMatricesManager::NamedMatricesManager() = default;

std::wstring NamedMatricesManager::GetInitialPositionName()
{
    return QCoreApplication::translate("QLabel", "Initial position").toStdWString();
}

std::wstring NamedMatricesManager::GetManualSetupName()
{
    return QCoreApplication::translate("QLabel", "Manual setup").toStdWString();
}

std::wstring NamedMatricesManager::GetMatrixSetName(int32_t id) const
{
    const auto it = m_state.names.find(id);
    return it == m_state.names.end() ? std::wstring() : it->second;
}

void NamedMatricesManager::ExchangeNamedMatricesState(NamedMatricesState& other)
{
    std::swap(m_state, other);
}

void NamedMatricesManager::RecordState(History::HistorySet* pSet)
{
    if (pSet != nullptr) {
        pSet->Add(new HistoryCommandNamedMatricesManager(pSet, 0, this, &m_state));
    }
}

std::vector<NamedMatricesOwner*> NamedMatricesManager::CollectOwners()
{
    std::vector<NamedMatricesOwner*> owners;
    GetOwners(owners);
    std::vector<NamedMatricesOwner*> present;
    present.reserve(owners.size());
    for (NamedMatricesOwner* owner : owners) {
        if (owner != nullptr) {
            present.push_back(owner);
        }
    }
    return present;
}

int32_t NamedMatricesManager::NextMatrixSetId() const
{
    return m_state.names.empty() ? 1 : m_state.names.rbegin()->first + 1;
}

int32_t NamedMatricesManager::LowestOtherId(int32_t id) const
{
    for (const auto& entry : m_state.names) {
        if (entry.first != id) {
            return entry.first;
        }
    }
    return kNoMatrixSet;
}

int32_t NamedMatricesManager::GetInitialMatrixSetId() const
{
    return m_state.initialSetId;
}

int32_t NamedMatricesManager::GetCurrentMatrixSetId() const
{
    return m_state.currentSetId;
}

void NamedMatricesManager::SetInitialMatrixSet(int32_t id, History::HistorySet* pSet)
{
    OperationStep step(*this, pSet);
    RecordState(step.Set());
    m_state.initialSetId = id;
    step.Finish(true);
}

void NamedMatricesManager::ShowMatrixSet(int32_t id)
{
    m_state.currentSetId = id;
    for (NamedMatricesOwner* owner : CollectOwners()) {
        owner->ApplyMatrixSet(id, nullptr);
    }
}

void NamedMatricesManager::SetCurrentMatrixSet(int32_t id, History::HistorySet* pSet)
{
    OperationStep step(*this, pSet);
    RecordState(step.Set());
    // The owners read the old current id to write their live placement back.
    for (NamedMatricesOwner* owner : CollectOwners()) {
        owner->ApplyMatrixSet(id, step.Set());
    }
    m_state.currentSetId = id;
    step.Finish(true);
}

void NamedMatricesManager::StoreCurrentMatrices()
{
    for (NamedMatricesOwner* owner : CollectOwners()) {
        Math::Matrix live;
        owner->GetLiveMatrix(live);
        owner->GetNamedMatrices().SetMatrix(m_state.currentSetId, live, nullptr);
    }
}

bool NamedMatricesManager::HasChangedMatrixSets()
{
    if (m_state.names.size() <= 1) {
        return false;
    }
    const int32_t initial = m_state.initialSetId;
    const std::vector<NamedMatricesOwner*> owners = CollectOwners();
    for (const auto& entry : m_state.names) {
        const int32_t id = entry.first;
        if (id == initial) {
            continue;
        }
        for (const NamedMatricesOwner* owner : owners) {
            const NamedMatrixMap& matrices = owner->GetNamedMatrices();
            if (matrices.GetMatrix(initial) != matrices.GetMatrix(id)) {
                return true;
            }
        }
    }
    return false;
}

int32_t NamedMatricesManager::AddMatrixSet(const std::wstring& name, History::HistorySet* pSet)
{
    OperationStep step(*this, pSet);
    RecordState(step.Set());
    const int32_t id = NextMatrixSetId();
    m_state.names[id] = name;
    step.Finish(true);
    return id;
}

bool NamedMatricesManager::CopyMatrixSet(int32_t sourceId, const std::wstring& name, History::HistorySet* pSet)
{
    OperationStep step(*this, pSet);
    RecordState(step.Set());
    const std::vector<NamedMatricesOwner*> owners = CollectOwners();
    if (sourceId == m_state.currentSetId) {
        // The stored matrices of the current set lag behind the live placements.
        for (NamedMatricesOwner* owner : owners) {
            Math::Matrix live;
            owner->GetLiveMatrix(live);
            owner->GetNamedMatrices().ReplaceMatrix(m_state.currentSetId, live, step.Set());
        }
    }
    const int32_t id = NextMatrixSetId();
    m_state.names[id] = name;
    for (NamedMatricesOwner* owner : owners) {
        owner->GetNamedMatrices().CopyMatrix(sourceId, id, step.Set());
    }
    step.Finish(true);
    return true;
}

bool NamedMatricesManager::RemoveMatrixSet(int32_t id, History::HistorySet* pSet)
{
    if (m_state.names.size() < 2) {
        return false;
    }
    OperationStep step(*this, pSet);
    RecordState(step.Set());
    const int32_t other = LowestOtherId(id);
    if (id == m_state.initialSetId) {
        m_state.initialSetId = other;
    }
    if (id == m_state.currentSetId) {
        // Also writes the live placements back into the set being removed.
        SetCurrentMatrixSet(other, step.Set());
    }
    m_state.names.erase(id);
    for (NamedMatricesOwner* owner : CollectOwners()) {
        owner->GetNamedMatrices().RemoveMatrix(id, step.Set());
    }
    step.Finish(true);
    return true;
}

bool NamedMatricesManager::RenameMatrixSet(int32_t id, const std::wstring& name, History::HistorySet* pSet)
{
    OperationStep step(*this, pSet);
    RecordState(step.Set());
    const auto it = m_state.names.find(id);
    if (it != m_state.names.end()) {
        it->second = name;
    }
    step.Finish(true);
    return true;
}

bool NamedMatricesManager::SwapMatrixSets(int32_t idA, int32_t idB, bool moveInitial, History::HistorySet* pSet)
{
    OperationStep step(*this, pSet);
    RecordState(step.Set());
    for (NamedMatricesOwner* owner : CollectOwners()) {
        owner->GetNamedMatrices().SwapMatrices(idA, idB, step.Set());
    }
    const int32_t initial = m_state.initialSetId;
    const int32_t current = m_state.currentSetId;
    if (initial == current) {
        m_state.initialSetId = idB;
        m_state.currentSetId = idB;
    } else if (moveInitial) {
        m_state.initialSetId = idB;
        if (current == idB) {
            m_state.currentSetId = idA;
        }
    } else {
        m_state.currentSetId = idB;
        if (initial == idB) {
            m_state.initialSetId = idA;
        }
    }
    step.Finish(false);
    return true;
}

void NamedMatricesManager::InitDefaultMatrixSets()
{
    // Throw-away set: nothing of this can be undone.
    History::HistorySet discarded;
    const std::vector<NamedMatricesOwner*> owners = CollectOwners();
    const bool fresh = m_state.initialSetId == kNoMatrixSet && m_state.currentSetId == kNoMatrixSet;
    if (fresh) {
        m_state.initialSetId = AddMatrixSet(GetInitialPositionName(), &discarded);
        m_state.currentSetId = AddMatrixSet(GetManualSetupName(), &discarded);
    }
    for (NamedMatricesOwner* owner : owners) {
        NamedMatrixMap& matrices = owner->GetNamedMatrices();
        if (!fresh && !matrices.IsEmpty()) {
            continue;
        }
        Math::Matrix live;
        owner->GetLiveMatrix(live);
        matrices.SetMatrix(m_state.initialSetId, Math::Matrix(), &discarded);
        matrices.SetMatrix(m_state.currentSetId, live, &discarded);
    }
}

bool NamedMatricesManager::ClearMatrixSets()
{
    History::HistorySet discarded;
    const std::vector<NamedMatricesOwner*> owners = CollectOwners();
    for (const auto& entry : m_state.names) {
        for (NamedMatricesOwner* owner : owners) {
            owner->GetNamedMatrices().RemoveMatrix(entry.first, &discarded);
        }
    }
    m_state.names.clear();
    m_state.initialSetId = kNoMatrixSet;
    m_state.currentSetId = kNoMatrixSet;
    return true;
}

void NamedMatricesManager::SetOwnerMatrix(NamedMatricesOwner* owner, int32_t id, const Math::Matrix& matrix,
    History::HistorySet* pSet)
{
    if (owner != nullptr) {
        owner->GetNamedMatrices().SetMatrix(id, matrix, pSet);
    }
}

} // namespace NamedMatrices
} // namespace Vreo
