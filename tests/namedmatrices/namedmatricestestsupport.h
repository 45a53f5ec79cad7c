/*
 * Fixtures the matrix set tests share: an owner and a manager that can be inspected, a comparable
 * snapshot and a base test class. The manager under test calls into the overridden operations, and
 * each of those appends an entry to one event list, so a test can check which calls came and in
 * what order. Taking a snapshot before an edit and another after its undo shows whether state,
 * maps and live placements all came back. The undo history is a single shared object, so the base
 * class empties it around each test.
 */
#pragma once

// A manager and owners for the matrix set tests: owners keep their live
// placement in a plain matrix; the manager writes its notifications and the
// calls of its overridable operations into an event list.

#include "history/commandsset.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "history/historyupdatenotifier.h"
#include "math/matrix.h"
#include "namedmatrices/namedmatricesmanager.h"
#include "namedmatrices/namedmatricesowner.h"
#include "namedmatrices/namedmatrixmap.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace NamedMatricesTest {

using Vreo::Math::Matrix;
using Vreo::NamedMatrices::NamedMatricesManager;
using Vreo::NamedMatrices::NamedMatricesOwner;
using Vreo::NamedMatrices::NamedMatricesState;
using Vreo::NamedMatrices::NamedMatrixMap;
using Events = std::vector<std::string>;

// A placement told apart by its translation.
inline Matrix At(float x, float y = 0.0f)
{
    Matrix m;
    m.Translate(x, y, 0.0f);
    return m;
}

class FakeOwner final : public NamedMatricesOwner
{
public:
    explicit FakeOwner(NamedMatricesManager* manager)
        : NamedMatricesOwner(manager)
    {
    }

    // Hands out the old placement before overwriting it, so previous and matrix must be different
    // objects. The history set is ignored: this owner records nothing itself.
    void SetLiveMatrix(Matrix& previous, const Matrix& matrix, Vreo::History::HistorySet*) override
    {
        previous = live;
        live = matrix;
    }
    void GetLiveMatrix(Matrix& matrix) const override { matrix = live; }

    Matrix live;
};

class FakeManager final : public NamedMatricesManager
{
public:
    // Owners live on the heap, so the returned reference stays valid when the vector grows. The
    // placement is assigned directly and leaves no event.
    FakeOwner& AddOwner(const Matrix& live = Matrix())
    {
        owners.push_back(std::make_unique<FakeOwner>(this));
        owners.back()->live = live;
        return *owners.back();
    }

    void GetOwners(std::vector<NamedMatricesOwner*>& out) override
    {
        events.push_back("GetOwners");
        for (const std::unique_ptr<FakeOwner>& owner : owners) {
            out.push_back(owner.get());
            // Puts a null after each owner, the last one included: two owners give A, null, B,
            // null. This tests that callers skip null entries.
            if (nullBetweenOwners) {
                out.push_back(nullptr);
            }
        }
    }
    void NotifyUpdateComponents() override { events.push_back("components"); }
    void NotifyRepaint() override { events.push_back("repaint"); }
    void NotifyModified() override
    {
        events.push_back("modified");
        // Taken at the moment of the call, so a test can tell whether the undo step was already in
        // the history when the notification came.
        undoStepsAtModified = Vreo::History::HistoryManager::Instance().GetUndoCount();
    }

    void SetCurrentMatrixSet(int32_t id, Vreo::History::HistorySet* pSet) override
    {
        // Logged before the base class runs, so events raised inside the change follow this entry.
        events.push_back("SetCurrentMatrixSet " + std::to_string(id) + (pSet != nullptr ? " with set" : ""));
        NamedMatricesManager::SetCurrentMatrixSet(id, pSet);
    }

    // Notifications only (what the observers of the model would see).
    Events Notifications() const
    {
        Events out;
        for (const std::string& e : events) {
            if (e == "components" || e == "repaint" || e == "modified") {
                out.push_back(e);
            }
        }
        return out;
    }

    std::vector<std::unique_ptr<FakeOwner>> owners;
    Events events;
    bool nullBetweenOwners = false;
    std::size_t undoStepsAtModified = 0;
};

// Everything the matrix sets of a model consist of.
struct Snapshot
{
    NamedMatricesState state;
    std::vector<NamedMatrixMap> maps;
    std::vector<Matrix> lives;

    // Maps and placements are compared by position, so the owners must also match in number and
    // order.
    bool operator==(const Snapshot& o) const { return state == o.state && maps == o.maps && lives == o.lives; }
};

inline Snapshot Take(const FakeManager& manager)
{
    Snapshot s;
    s.state = manager.GetNamedMatricesState();
    // Both lists grow together, so index i means the same owner in each; PrintTo relies on that.
    for (const std::unique_ptr<FakeOwner>& owner : manager.owners) {
        s.maps.push_back(owner->GetNamedMatrices());
        s.lives.push_back(owner->live);
    }
    return s;
}

inline void PrintTo(const Matrix& m, std::ostream* os)
{
    *os << "(" << m.m[12] << "," << m.m[13] << "," << m.m[14] << ")";
}

// GoogleTest finds this overload through the namespace of Snapshot and uses it when a comparison
// fails.
inline void PrintTo(const Snapshot& s, std::ostream* os)
{
    *os << "initial " << s.state.initialSetId << " current " << s.state.currentSetId << " names";
    for (const auto& n : s.state.names) {
        *os << " " << n.first;
    }
    for (std::size_t i = 0; i < s.maps.size(); ++i) {
        *os << " | owner " << i << " live ";
        PrintTo(s.lives[i], os);
        for (const auto& e : s.maps[i].GetMatrices()) {
            *os << " " << e.first << ":";
            PrintTo(e.second, os);
        }
    }
}

// Starts and ends each test with an empty history and no open scope.
class HistoryReset : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Reset();
        // A scope left open elsewhere stops the test here, before its body runs.
        ASSERT_EQ(Vreo::History::CommandsSet::GetNestingCount(), 0);
    }
    void TearDown() override { Reset(); }

    static void Reset()
    {
        History().Clear();
        History().DiscardCurrentSet();
        Vreo::History::HistoryUpdateNotifier::Instance().ClearQueuedUpdates();
    }

    static Vreo::History::HistoryManager& History() { return Vreo::History::HistoryManager::Instance(); }
};

} // namespace NamedMatricesTest
