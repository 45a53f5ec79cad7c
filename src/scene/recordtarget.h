#pragma once

#include "history/historymanager.h"
#include "history/historyset.h"

#include <memory>

namespace Vreo {
namespace Geometry {

// The HistorySet the records of one edit go to: the caller's, or one of our
// own (made when first asked for) that Commit hands to the HistoryManager as
// a single undo step.
class RecordTarget
{
public:
    explicit RecordTarget(History::HistorySet* pSet) : m_set(pSet) {}

    RecordTarget(const RecordTarget&) = delete;
    RecordTarget& operator=(const RecordTarget&) = delete;

    History::HistorySet* Get()
    {
        if (m_set == nullptr) {
            m_own = std::make_unique<History::HistorySet>();
            m_set = m_own.get();
        }
        return m_set;
    }

    // Hands a set of our own to the manager, which drops an empty one. False
    // when there is none: the caller's set, or Get was never called.
    bool Commit()
    {
        if (m_own == nullptr)
            return false;
        History::HistoryManager::Instance().AddSet(m_own.release());
        return true;
    }

private:
    History::HistorySet* m_set;
    std::unique_ptr<History::HistorySet> m_own;
};

} // namespace Geometry
} // namespace Vreo
