// Cephalometry: the walk through the points to place, with its undo.
#include "cephalometry/cephalometry.h"

#include "cephalometry/cephalometryowner.h"
#include "history/historycommand.h"
#include "history/historymanager.h"
#include "history/historyset.h"

#include <algorithm>

namespace Vreo {
namespace Cephalometry {

namespace {

// The command modes of the walk.
constexpr int32_t kCurrentPointRecord = 0;
constexpr int32_t kPointRecord = 1;
constexpr int32_t kPointListRecord = 2;
// The index and the placed flags, so that derived points placed on the way
// are unplaced again by undo.
constexpr int32_t kWalkRecord = 28;

} // namespace

// Collects the commands of one operation: into the given set, or into a set
// of its own that becomes one undo step; nothing when record is off.
class Cephalometry::Recorder
{
public:
    Recorder(const Cephalometry& c, History::HistorySet* set, bool record) : m_c(c), m_set(set), m_record(record) {}
    // Hands over the set made here, if there is one, when the recorder goes out of scope. The
    // methods below close that scope before they change anything, so the undo step is in the
    // history before the change and its notifications.
    ~Recorder()
    {
        if (m_own)
            History::HistoryManager::Instance().AddSet(m_own.release());
    }

    // Callers add their records before the change, while the old state is still in place. Without
    // an owner nothing can make a command, so nothing is recorded.
    void Add(int32_t mode, int32_t index)
    {
        if (!m_record || m_c.owner == nullptr)
            return;
        History::HistorySet* target = m_set;
        if (target == nullptr) {
            // Made on the first record, so an operation that records nothing adds no undo step.
            if (!m_own)
                m_own = std::make_unique<History::HistorySet>();
            target = m_own.get();
        }
        if (History::HistoryCommand* command = m_c.owner->MakeCephalometryCommand(target, mode, index))
            target->Add(command);
    }

private:
    const Cephalometry& m_c;
    History::HistorySet* m_set;
    bool m_record;
    std::unique_ptr<History::HistorySet> m_own;
};

void Cephalometry::NotifyCurrentPoint()
{
    if (owner != nullptr)
        owner->TabValueChanged(1);
}

void Cephalometry::NotifyRepaint()
{
    if (owner != nullptr)
        owner->ObjectsRepaint();
}

// Moves to the next point that has to be placed by hand. Points with a function above 0 are marked
// placed on the way, and points already placed are skipped. From index 0, with point 1 derived, 2
// placed and 3 open, the index becomes 3. When none is left it becomes the number of points, which
// stands for the end of the walk.
void Cephalometry::GoToNextPoint(History::HistorySet* set, bool record)
{
    const auto n = static_cast<int32_t>(points.size());
    {
        Recorder recorder(*this, set, record);
        recorder.Add(kWalkRecord, currentPointIndex);
    }
    // A reference, so the loop moves the member itself.
    int32_t& c = currentPointIndex;
    if (c < n - 1) {
        for (++c; c < n; ++c) {
            CephalometryPoint& p = points[static_cast<size_t>(c)];
            if (p.function > 0)
                p.placed = true;
            else if (!p.placed)
                break;
        }
        if (c < n)
            NotifyCurrentPoint();
    } else {
        c = n;
    }
    NotifyRepaint();
}

void Cephalometry::GoToPreviousPoint(History::HistorySet* set, bool record)
{
    int32_t& c = currentPointIndex;
    int32_t j = -1;
    // Finds in advance the point the step back will land on, because its record has to be taken
    // before the loop below unplaces it. The limit covers an index past the last point.
    for (int32_t i = std::min(c, static_cast<int32_t>(points.size())) - 1; i >= 0; --i) {
        if (points[static_cast<size_t>(i)].function <= 0) {
            j = i;
            break;
        }
    }
    {
        Recorder recorder(*this, set, record);
        recorder.Add(kCurrentPointRecord, c);
        if (j >= 0)
            recorder.Add(kPointRecord, j);
    }
    if (c > 0) {
        c = std::min(c, static_cast<int32_t>(points.size()));
        // Derived points are passed over and stay placed; the first other point is unplaced, ready
        // to be set again. If just derived points come before, the index ends at -1.
        for (--c; c >= 0; --c) {
            CephalometryPoint& p = points[static_cast<size_t>(c)];
            if (p.function > 0) {
                p.placed = true;
            } else {
                p.placed = false;
                break;
            }
        }
    }
    if (GetPoint(c) != nullptr)
        NotifyCurrentPoint();
    NotifyRepaint();
}

// An index outside the list changes no point and records nothing, but the owner is still told to
// refresh.
void Cephalometry::SetPointPosition(int32_t index, float x, float y, float z, History::HistorySet* set, bool record)
{
    if (index >= 0 && static_cast<size_t>(index) < points.size()) {
        {
            Recorder recorder(*this, set, record);
            recorder.Add(kPointRecord, index);
        }
        CephalometryPoint& p = points[static_cast<size_t>(index)];
        p.position = Math::Point(x, y, z);
        p.placed = true;
    }
    if (owner != nullptr) {
        owner->ComponentsChanged();
        owner->Repaint();
    }
    NotifyRepaint();
}

void Cephalometry::SetPointPosition(int32_t index, const Math::Point& position, bool record)
{
    // With no set given, a recorded move becomes an undo step of its own.
    SetPointPosition(index, position.x, position.y, position.z, nullptr, record);
}

// Makes a point current and unplaces it, so that it can be set again. The index is limited to -1
// up to the number of points: with 5 points, 9 becomes 5 and -4 becomes -1, and neither touches a
// placed flag.
void Cephalometry::SetCurrentPointIndex(int32_t index, History::HistorySet* set, bool record)
{
    const auto n = static_cast<int32_t>(points.size());
    {
        Recorder recorder(*this, set, record);
        recorder.Add(kCurrentPointRecord, currentPointIndex);
        if (index >= 0 && index < n)
            recorder.Add(kPointRecord, index);
    }
    if (index < 0) {
        currentPointIndex = -1;
    } else {
        currentPointIndex = std::min(index, n);
        if (index < n)
            points[static_cast<size_t>(index)].placed = false;
    }
    if (GetPoint(currentPointIndex) != nullptr)
        NotifyCurrentPoint();
    NotifyRepaint();
}

void Cephalometry::ResetPoints(History::HistorySet* set)
{
    // The whole list is recorded into the caller's set, before the loop below clears the
    // positions.
    if (set != nullptr) {
        Recorder recorder(*this, set, true);
        recorder.Add(kPointListRecord, 0);
    }
    for (CephalometryPoint& p : points) {
        p.placed = false;
        p.position = Math::Point();
        p.showIt = true;
    }
    for (CephalometryLine& l : lines)
        l.showIt = true;
    highlightKind = -1;
    // Runs last and with the same set, so the change of the index joins the caller's undo step.
    SetCurrentPointIndex(0, set, true);
}

// Changes the order in which the walk visits the points. It neither records nor repaints, which is
// left to the caller, and an index outside the list makes it do nothing.
void Cephalometry::SwapPoints(int32_t i, int32_t j)
{
    const auto n = static_cast<int32_t>(points.size());
    if (i >= 0 && j >= 0 && i < n && j < n)
        std::swap(points[static_cast<size_t>(i)], points[static_cast<size_t>(j)]);
}

// Swaps two entries without recording or repainting. The conclusion numbers its rows in list
// order, so a swap can also change which special rules a function gets there.
void Cephalometry::SwapFunctions(int32_t i, int32_t j)
{
    const auto n = static_cast<int32_t>(functions.size());
    if (i >= 0 && j >= 0 && i < n && j < n)
        std::swap(functions[static_cast<size_t>(i)], functions[static_cast<size_t>(j)]);
}

} // namespace Cephalometry
} // namespace Vreo
