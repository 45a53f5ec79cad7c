/*
 * Moves a tooth contour between the model's map and the command, with m_mode telling which of the
 * two holds it and so whether Discard has to delete it.
 */
#include "geometry/historycommandtoothcontour.h"

#include "contours/toothcontour.h"
#include "geometry/geometry.h"

#include <utility>

namespace Vreo {
namespace History {
namespace Contours {

HistoryCommandToothContour::HistoryCommandToothContour(HistorySet* owner, int32_t mode,
                                                       Vreo::Geometry::Geometry* geometry,
                                                       Vreo::Contours::ToothContour* contour, int32_t key)
    : HistoryCommand(owner)
    , m_geometry(geometry)
    , m_mode(mode)
    , m_contour(contour)
    , m_key(key)
{
}

void HistoryCommandToothContour::Swap()
{
    if (m_geometry == nullptr)
        return;
    auto& map = m_geometry->toothContours;
    if (m_mode == kRemoved) {
        if (m_contour == nullptr)
            return;
        auto found = map.find(m_key);
        // An entry with a null contour counts as free and is simply overwritten below.
        if (found != map.end() && found->second != nullptr) {
            // The key is taken: the two contours change places, nothing is lost.
            std::swap(found->second, m_contour);
            // The mode stays kRemoved, because the command now owns the contour it displaced and
            // must put it back or delete it.
            return;
        }
        map[m_key] = m_contour;
        m_contour = nullptr;
        m_mode = kAdded;
        return;
    }
    auto found = map.find(m_key);
    // Nothing was taken out, so the mode stays kAdded and Discard deletes nothing.
    if (found == map.end())
        return;
    m_contour = found->second;
    map.erase(found);
    m_mode = kRemoved;
}

void HistoryCommandToothContour::Discard()
{
    if (m_mode == kRemoved)
        delete m_contour;
    m_contour = nullptr;
}

} // namespace Contours
} // namespace History
} // namespace Vreo
