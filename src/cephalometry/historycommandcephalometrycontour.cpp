/*
 * Exchanges saved state with the live contour or help line, so the same swap serves undo and redo.
 * Each command names its target by position and looks it up again at every swap, doing nothing
 * when the position is out of range. The copy is taken in the constructor, so a command for a
 * removed or changed item has to be made before the edit. After a swap, After asks the analysis's
 * owner, if it has one, to refresh. The analysis must outlive its commands.
 */
#include "cephalometry/historycommandcephalometrycontour.h"

#include "cephalometry/cephalometryowner.h"

#include <utility>

namespace Vreo {
namespace History {
namespace Cephalometry {

namespace {

void Repaint(const Vreo::Cephalometry::Cephalometry* c)
{
    if (c != nullptr && c->owner != nullptr) {
        c->owner->ComponentsChanged();
        c->owner->ObjectsRepaint();
    }
}

} // namespace

HistoryCommandCephalometryContour::HistoryCommandCephalometryContour(HistorySet* owner, int32_t mode,
                                                                     Vreo::Cephalometry::Cephalometry* cephalometry,
                                                                     int32_t contour, int32_t index)
    : HistoryCommand(owner), m_mode(mode), m_cephalometry(cephalometry), m_contour(contour), m_index(index)
{
    // Contour() already works here because the initialiser list has set the analysis and the
    // position. A contour that is not found leaves the copies at their defaults.
    if (const Vreo::Cephalometry::CephalometryContour* c = Contour()) {
        if (index >= 0 && static_cast<size_t>(index) < c->points.size())
            m_point = c->points[static_cast<size_t>(index)];
        m_transform = c->transform;
        m_ringCentre = c->ringCentre;
    }
}

Vreo::Cephalometry::CephalometryContour* HistoryCommandCephalometryContour::Contour() const
{
    if (m_cephalometry == nullptr || m_contour < 0 ||
        static_cast<size_t>(m_contour) >= m_cephalometry->contours.size())
        return nullptr;
    return &m_cephalometry->contours[static_cast<size_t>(m_contour)];
}

void HistoryCommandCephalometryContour::Swap()
{
    Vreo::Cephalometry::CephalometryContour* c = Contour();
    if (c == nullptr)
        return;
    auto& points = c->points;
    const bool inside = m_index >= 0 && static_cast<size_t>(m_index) < points.size();
    switch (m_mode) {
    case kPointRemoved:
        // An index equal to the size is valid here, unlike in the other modes: with 5 points left,
        // index 5 puts the last one back.
        if (m_index >= 0 && static_cast<size_t>(m_index) <= points.size()) {
            points.insert(points.begin() + m_index, m_point);
            m_mode = kPointAdded;
        }
        break;
    case kPointAdded:
        if (inside) {
            // Saved before the erase, so that the next swap can insert the same point again.
            m_point = points[static_cast<size_t>(m_index)];
            points.erase(points.begin() + m_index);
            m_mode = kPointRemoved;
        }
        break;
    case kPointChanged:
        // An exchange is its own inverse, so the mode stays as it is.
        if (inside)
            std::swap(points[static_cast<size_t>(m_index)], m_point);
        break;
    case kPlacement:
        std::swap(c->transform, m_transform);
        std::swap(c->ringCentre, m_ringCentre);
        break;
    default:
        break;
    }
}

void HistoryCommandCephalometryContour::After()
{
    Repaint(m_cephalometry);
}

HistoryCommandCephalometryHelpLine::HistoryCommandCephalometryHelpLine(HistorySet* owner, int32_t mode,
                                                                       Vreo::Cephalometry::Cephalometry* cephalometry,
                                                                       int32_t line)
    : HistoryCommand(owner), m_mode(mode), m_cephalometry(cephalometry), m_line(line)
{
    if (cephalometry != nullptr && line >= 0 && static_cast<size_t>(line) < cephalometry->helpLines.size())
        m_copy = cephalometry->helpLines[static_cast<size_t>(line)];
}

void HistoryCommandCephalometryHelpLine::Swap()
{
    // Only mode 0 exchanges anything; with another mode the swap leaves the line alone.
    if (m_mode != 0 || m_cephalometry == nullptr || m_line < 0 ||
        static_cast<size_t>(m_line) >= m_cephalometry->helpLines.size())
        return;
    std::swap(m_cephalometry->helpLines[static_cast<size_t>(m_line)], m_copy);
}

void HistoryCommandCephalometryHelpLine::After()
{
    Repaint(m_cephalometry);
}

} // namespace Cephalometry
} // namespace History
} // namespace Vreo
