/*
 * Undoes and redoes changes to a symmetry record: its settings, points added to or removed from
 * one of three lists, and the value of a single point. One number encodes both list and operation,
 * and adding or removing moves it by one so that the next Swap does the reverse. Before and After
 * mute and unmute the owning document around the exchange.
 */
#include "geometry/history/historycommandsymetry.h"

#include "geometry/geometrymute.h"
#include "geometry/measurements/symetry.h"

#include <utility>
#include <vector>

namespace Vreo {
namespace History {
namespace Measurements {

using Vreo::Measurements::Symetry;

namespace {

// The list (0..2) of a point mode and its step within the list's three modes
// (0 removed, 1 added, 2 value).
int32_t ListOfMode(int32_t mode)
{
    // Mode 5 gives (5 - 1) / 3 = 1, the second list, and in StepOfMode 4 % 3 = 1, the added step.
    // Mode 0 must be sorted out first: its step would be -1 % 3 = -1, which is none of the three.
    return (mode - 1) / 3;
}

int32_t StepOfMode(int32_t mode)
{
    return (mode - 1) % 3;
}

} // namespace

HistoryCommandSymetry::HistoryCommandSymetry(HistorySet* owner, Symetry* symmetry)
    : HistoryCommand(owner), m_symmetry(symmetry), m_mode(kState)
{
    if (symmetry != nullptr)
        m_state = symmetry->state;
}

HistoryCommandSymetry::HistoryCommandSymetry(HistorySet* owner, int32_t mode, Symetry* symmetry,
                                             const Math::GeometryObjectPoint* point)
    : HistoryCommand(owner), m_symmetry(symmetry), m_mode(mode)
{
    if (point == nullptr)
        return;
    m_hasPoint = true;
    m_point = *point;
    if (mode < kFirstRemoved || mode > kThirdValue || StepOfMode(mode) != 2 || symmetry == nullptr)
        return;
    const std::vector<Math::GeometryObjectPoint>& list = symmetry->points[ListOfMode(mode)];
    for (size_t i = 0; i < list.size(); ++i) {
        // Compares addresses, not values, so the point must be the list's own element; a copy
        // leaves the index at -1 and Swap then does nothing.
        if (&list[i] == point) {
            m_pointIndex = static_cast<int32_t>(i);
            break;
        }
    }
}

void HistoryCommandSymetry::Before()
{
    if (m_symmetry != nullptr)
        Vreo::Geometry::MuteGeometry(m_symmetry->owner);
}

void HistoryCommandSymetry::Swap()
{
    if (m_symmetry == nullptr || m_mode < kState || m_mode > kThirdValue)
        return;
    if (m_mode == kState) {
        std::swap(m_symmetry->state, m_state);
        return;
    }
    std::vector<Math::GeometryObjectPoint>& list = m_symmetry->points[ListOfMode(m_mode)];
    switch (StepOfMode(m_mode)) {
    case 0: // out of the list: append
        if (!m_hasPoint)
            return;
        list.push_back(m_point);
        ++m_mode;
        break;
    case 1: // in the list: take the last one out
        if (list.empty())
            return;
        // Reading the live point before it is removed keeps its current value for the next Swap.
        m_point = list.back();
        m_hasPoint = true;
        list.pop_back();
        --m_mode;
        break;
    default: // the value of one point
        if (!m_hasPoint || m_pointIndex < 0 || static_cast<size_t>(m_pointIndex) >= list.size())
            return;
        std::swap(list[static_cast<size_t>(m_pointIndex)], m_point);
        break;
    }
}

void HistoryCommandSymetry::After()
{
    if (m_symmetry != nullptr)
        Vreo::Geometry::UnmuteGeometry(m_symmetry->owner);
}

} // namespace Measurements
} // namespace History
} // namespace Vreo
