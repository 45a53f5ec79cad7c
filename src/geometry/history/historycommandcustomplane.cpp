/*
 * Undoes changes to a custom plane, either by exchanging its data with a copy or by moving the
 * plane into or out of the document's list. For list changes m_mode records where the plane is
 * now, which sets both the direction of the next swap and who deletes the plane.
 */
#include "geometry/history/historycommandcustomplane.h"

#include "geometry/geometry.h"
#include "geometry/geometrymute.h"
#include "geometry/measurements/customplane.h"
#include "geometry/objects/listmembership.h"

#include <utility>

namespace Vreo {
namespace History {
namespace Measurements {

using Vreo::Measurements::CustomPlane;

HistoryCommandCustomPlane::HistoryCommandCustomPlane(HistorySet* owner, int32_t mode,
                                                     Vreo::Geometry::Geometry* geometry, CustomPlane* plane,
                                                     int32_t index)
    : HistoryCommand(owner)
    , m_geometry(geometry)
    , m_plane(plane)
    , m_mode(mode)
    , m_index(index)
{
    if (mode == kState && plane != nullptr)
        m_data = plane->data;
}

HistoryCommandCustomPlane::~HistoryCommandCustomPlane() = default;

void HistoryCommandCustomPlane::Before()
{
    Vreo::Geometry::MuteGeometry(m_geometry);
}

void HistoryCommandCustomPlane::Swap()
{
    if (m_plane == nullptr)
        return;
    if (m_mode == kState) {
        std::swap(m_plane->data, m_data);
        return;
    }
    if (m_geometry == nullptr || (m_mode != kRemoved && m_mode != kAdded))
        return;
    // The new mode comes from the membership that the helper reports, so a swap from kAdded
    // normally ends in kRemoved and the next one goes back.
    const bool inList = Vreo::Geometry::SwapListMembership(m_geometry->customPlanes, m_plane, m_mode == kAdded, m_index);
    m_mode = inList ? kAdded : kRemoved;
}

void HistoryCommandCustomPlane::After()
{
    Vreo::Geometry::UnmuteGeometry(m_geometry);
}

void HistoryCommandCustomPlane::Discard()
{
    // In the other modes the plane is not the command's to delete.
    if (m_mode == kRemoved)
        delete m_plane;
    m_plane = nullptr;
}

} // namespace Measurements
} // namespace History
} // namespace Vreo
