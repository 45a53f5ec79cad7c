/*
 * Undoes and redoes edits to a tooth contour: a point's value, a point inserted or erased at an
 * index, or the contour's created flag. The contour is looked up by tooth in each Swap, so nothing
 * happens while it is absent. Insert and erase flip the mode, letting one command run both ways,
 * and Before and After mute and unmute the document around it.
 */
#include "geometry/history/historycommandtoothcontourpoint.h"

#include "geometry/contours/toothcontour.h"
#include "geometry/geometry.h"
#include "geometry/geometrymute.h"

#include <utility>

namespace Vreo {
namespace History {
namespace Contours {

HistoryCommandToothContourPoint::HistoryCommandToothContourPoint(HistorySet* owner, int32_t mode,
                                                                 Vreo::Geometry::Geometry* geometry, int32_t tooth,
                                                                 int32_t index, const Math::GeometryObjectPoint& point)
    : HistoryCommand(owner)
    , m_geometry(geometry)
    , m_mode(mode)
    , m_tooth(tooth)
    , m_index(index)
    , m_point(point)
{
}

// The index is set to 0 so that the negative-index test in Swap lets a flag step through.
HistoryCommandToothContourPoint::HistoryCommandToothContourPoint(HistorySet* owner, Vreo::Geometry::Geometry* geometry,
                                                                 int32_t tooth, int32_t mode, uint8_t state)
    : HistoryCommand(owner)
    , m_geometry(geometry)
    , m_mode(mode)
    , m_tooth(tooth)
    , m_index(0)
    , m_state(state)
{
}

void HistoryCommandToothContourPoint::Before()
{
    Vreo::Geometry::MuteGeometry(m_geometry);
}

void HistoryCommandToothContourPoint::Swap()
{
    if (m_geometry == nullptr || m_index < 0)
        return;
    const auto found = m_geometry->toothContours.find(m_tooth);
    if (found == m_geometry->toothContours.end() || found->second == nullptr)
        return;
    if (m_mode == kState) {
        const uint8_t live = found->second->created ? 1 : 0;
        found->second->created = m_state != 0;
        m_state = live;
        return;
    }
    std::vector<Math::GeometryObjectPoint>& points = found->second->points;
    // The sign was tested above, so the cast cannot turn -1 into a huge index.
    const auto index = static_cast<size_t>(m_index);
    switch (m_mode) {
    case kPoint:
        if (index < points.size())
            std::swap(points[index], m_point);
        break;
    case kRemoved:
        // The end position is allowed: with 4 points, index 4 appends, while index 5 leaves list
        // and mode untouched.
        if (index <= points.size()) {
            points.insert(points.begin() + m_index, m_point);
            m_mode = kAdded;
        }
        break;
    case kAdded:
        if (index < points.size()) {
            // Takes the current value, which may differ from the one given at construction, so the
            // next Swap puts the point back as it was.
            m_point = points[index];
            points.erase(points.begin() + m_index);
            m_mode = kRemoved;
        }
        break;
    default:
        break;
    }
}

void HistoryCommandToothContourPoint::After()
{
    Vreo::Geometry::UnmuteGeometry(m_geometry);
}

} // namespace Contours
} // namespace History
} // namespace Vreo
