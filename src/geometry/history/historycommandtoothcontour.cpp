/*
 * Moves a tooth contour in and out of the document's map by pointer, and frees it if the step is
 * discarded while the contour is out. The mode changes only once the map is in the matching state,
 * so it keeps telling whether the command owns the contour.
 */
#include "geometry/history/historycommandtoothcontour.h"

#include "geometry/contours/toothcontour.h"
#include "geometry/geometry.h"

namespace Vreo {
namespace History {
namespace Contours {

HistoryCommandToothContour::HistoryCommandToothContour(HistorySet* owner, int32_t mode,
                                                       Vreo::Geometry::Geometry* geometry,
                                                       Vreo::Contours::ToothContour* contour, int32_t key)
    : HistoryCommand(owner), m_mode(mode), m_geometry(geometry), m_contour(contour), m_key(key)
{
}

void HistoryCommandToothContour::Swap()
{
    if (m_geometry == nullptr || m_contour == nullptr)
        return;
    auto& map = m_geometry->toothContours;
    if (m_mode == kOut) {
        // A contour that took the key meanwhile is not dropped silently:
        // only an empty key is filled.
        if (map.count(m_key) != 0 && map[m_key] != m_contour)
            return;
        map[m_key] = m_contour;
        m_mode = kIn;
    } else if (m_mode == kIn) {
        const auto found = map.find(m_key);
        // Another contour may now sit under the key; erasing it would lose an entry this command
        // does not own.
        if (found == map.end() || found->second != m_contour)
            return;
        map.erase(found);
        m_mode = kOut;
    }
}

void HistoryCommandToothContour::Discard()
{
    // Deleting is limited to kOut because in kIn the map may still hold this pointer.
    if (m_mode == kOut && m_contour != nullptr) {
        m_contour->Clear();
        delete m_contour;
    }
    m_contour = nullptr;
}

} // namespace Contours
} // namespace History
} // namespace Vreo
