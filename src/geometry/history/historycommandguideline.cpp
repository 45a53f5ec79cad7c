/*
 * Undoes and redoes a guide line's data change, addition or removal. Before mutes the document,
 * Swap exchanges the data or moves the line in or out of the list, and After unmutes it again. The
 * mode records which side owns the line, and Discard relies on it.
 */
#include "geometry/history/historycommandguideline.h"

#include "geometry/geometry.h"
#include "geometry/geometrymute.h"
#include "geometry/measurements/guideline.h"
#include "geometry/objects/listmembership.h"

#include <utility>

namespace Vreo {
namespace History {
namespace Measurements {

using Vreo::Measurements::GuideLine;

HistoryCommandGuideLine::HistoryCommandGuideLine(HistorySet* owner, int32_t mode, Vreo::Geometry::Geometry* geometry,
                                                 GuideLine* line, int32_t index)
    : HistoryCommand(owner)
    , m_geometry(geometry)
    , m_line(line)
    , m_mode(mode)
    , m_index(index)
{
}

HistoryCommandGuideLine::HistoryCommandGuideLine(HistorySet* owner, int32_t mode, Vreo::Geometry::Geometry* geometry,
                                                 GuideLine* line, const Vreo::Measurements::GuideLineData* data)
    : HistoryCommand(owner)
    , m_geometry(geometry)
    , m_line(line)
    , m_mode(mode)
    , m_index(-1)
{
    if (data != nullptr)
        m_data = *data;
}

HistoryCommandGuideLine::~HistoryCommandGuideLine() = default;

void HistoryCommandGuideLine::Before()
{
    // The check also accepts mode 0, so a plain data exchange runs muted too.
    if (IsListMode())
        Vreo::Geometry::MuteGeometry(m_geometry);
}

void HistoryCommandGuideLine::Swap()
{
    switch (m_mode) {
    case kState:
        if (m_line != nullptr)
            std::swap(m_line->data, m_data);
        break;
    case kRemoved:
    case kAdded:
        if (m_line == nullptr || m_geometry == nullptr)
            return;
        // The result says whether the line is now listed, and the new mode follows from it: 1
        // becomes 2 after an insertion.
        m_mode = Vreo::Geometry::SwapListMembership(m_geometry->guideLines, m_line, m_mode == kAdded, m_index) ? kAdded
                                                                                                              : kRemoved;
        break;
    default:
        break;
    }
}

void HistoryCommandGuideLine::After()
{
    if (IsListMode())
        Vreo::Geometry::UnmuteGeometry(m_geometry);
}

void HistoryCommandGuideLine::Discard()
{
    // In mode 2 the line belongs to the document and must survive the command.
    if (m_mode == kRemoved)
        delete m_line;
    m_line = nullptr;
}

} // namespace Measurements
} // namespace History
} // namespace Vreo
