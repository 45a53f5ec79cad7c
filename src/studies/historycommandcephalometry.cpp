#include "studies/historycommandcephalometry.h"

#include "geometry/geometry.h"
#include "images/internalimage.h"
#include "studies/study.h"

#include <utility>

namespace Vreo {
namespace History {
namespace Cephalometry {

using Vreo::Cephalometry::CephalometryPoint;
using CephalometryRecord = Vreo::Cephalometry::Cephalometry;

namespace {

template <typename T>
bool InList(const std::vector<T>& list, int32_t index)
{
    return index >= 0 && static_cast<size_t>(index) < list.size();
}

} // namespace

HistoryCommandCephalometry::HistoryCommandCephalometry(HistorySet* owner, int32_t mode, Studies::Study* study,
                                                       int32_t index)
    : HistoryCommand(owner)
    , m_mode(mode)
    , m_study(study)
{
    CephalometryRecord* current = Current();
    switch (mode) {
    case kCurrentPoint:
        m_pointIndex = index;
        break;
    case kContourRemoved:
    case kContourAdded:
        m_contourIndex = index;
        if (mode == kContourRemoved && current != nullptr && InList(current->softTissues, index))
            m_contour = std::make_unique<Vreo::Cephalometry::SoftTissueContour>(
                current->softTissues[static_cast<size_t>(index)]);
        break;
    case kHelpLineRemoved:
    case kHelpLineAdded:
        m_helpLineIndex = index;
        if (mode == kHelpLineRemoved && current != nullptr && InList(current->helpLines, index))
            m_helpLine =
                std::make_unique<Vreo::Cephalometry::HelpLine>(current->helpLines[static_cast<size_t>(index)]);
        break;
    default:
        break;
    }
}

HistoryCommandCephalometry::HistoryCommandCephalometry(HistorySet* owner, int32_t mode, Studies::Study* study,
                                                       const CephalometryPoint& point, int32_t index)
    : HistoryCommand(owner)
    , m_mode(mode)
    , m_study(study)
    , m_recordIndex(index)
    , m_point(point)
{
}

HistoryCommandCephalometry::HistoryCommandCephalometry(HistorySet* owner, int32_t mode, Studies::Study* study,
                                                       const std::vector<CephalometryPoint>& points)
    : HistoryCommand(owner)
    , m_mode(mode)
    , m_study(study)
    , m_points(points)
{
}

HistoryCommandCephalometry::HistoryCommandCephalometry(HistorySet* owner, int32_t mode, Studies::Study* study)
    : HistoryCommand(owner)
    , m_mode(mode)
    , m_study(study)
{
    if (const CephalometryRecord* current = Current())
        m_whole = std::make_unique<CephalometryRecord>(*current, current->owner);
}

HistoryCommandCephalometry::~HistoryCommandCephalometry() = default;

std::unique_ptr<CephalometryRecord>* HistoryCommandCephalometry::CurrentSlot() const
{
    if (m_study == nullptr)
        return nullptr;
    const std::vector<Images::InternalImage*> pictures = m_study->CephalometryPictureList();
    if (!InList(pictures, m_study->cephalometryPictureIndex))
        return nullptr;
    Images::InternalImage* picture = pictures[static_cast<size_t>(m_study->cephalometryPictureIndex)];
    return picture == nullptr ? nullptr : &picture->cephalometry;
}

CephalometryRecord* HistoryCommandCephalometry::Current() const
{
    std::unique_ptr<CephalometryRecord>* slot = CurrentSlot();
    return slot == nullptr ? nullptr : slot->get();
}

void HistoryCommandCephalometry::Swap()
{
    if (m_mode == kWhole) {
        // The picture's slot is the subject: an analysis added or removed
        // whole comes and goes with it.
        if (std::unique_ptr<CephalometryRecord>* slot = CurrentSlot())
            std::swap(*slot, m_whole);
        return;
    }
    CephalometryRecord* current = Current();
    if (current == nullptr)
        return;
    switch (m_mode) {
    case kCurrentPoint:
        std::swap(current->currentPointIndex, m_pointIndex);
        break;
    case kPoint:
        if (InList(current->points, m_recordIndex))
            std::swap(current->points[static_cast<size_t>(m_recordIndex)], m_point);
        break;
    case kPointList:
        current->points.swap(m_points);
        break;
    case kContourRemoved:
        if (m_contour == nullptr || m_contourIndex < 0 ||
            static_cast<size_t>(m_contourIndex) > current->softTissues.size())
            return;
        current->softTissues.insert(current->softTissues.begin() + m_contourIndex, std::move(*m_contour));
        m_contour.reset();
        m_mode = kContourAdded;
        break;
    case kContourAdded:
        if (!InList(current->softTissues, m_contourIndex))
            return;
        m_contour = std::make_unique<Vreo::Cephalometry::SoftTissueContour>(
            std::move(current->softTissues[static_cast<size_t>(m_contourIndex)]));
        current->softTissues.erase(current->softTissues.begin() + m_contourIndex);
        m_mode = kContourRemoved;
        break;
    case kHelpLineRemoved:
        if (m_helpLine == nullptr || m_helpLineIndex < 0 ||
            static_cast<size_t>(m_helpLineIndex) > current->helpLines.size())
            return;
        current->helpLines.insert(current->helpLines.begin() + m_helpLineIndex, std::move(*m_helpLine));
        m_helpLine.reset();
        m_mode = kHelpLineAdded;
        break;
    case kHelpLineAdded:
        if (!InList(current->helpLines, m_helpLineIndex))
            return;
        m_helpLine = std::make_unique<Vreo::Cephalometry::HelpLine>(
            std::move(current->helpLines[static_cast<size_t>(m_helpLineIndex)]));
        current->helpLines.erase(current->helpLines.begin() + m_helpLineIndex);
        m_mode = kHelpLineRemoved;
        break;
    default:
        break;
    }
}

void HistoryCommandCephalometry::After()
{
    const CephalometryRecord* current = Current();
    if (current == nullptr || current->owner == nullptr)
        return;
    current->owner->ComponentsChanged();
    current->owner->ObjectsRepaint();
}

void HistoryCommandCephalometry::Discard()
{
    if (m_whole != nullptr) {
        m_whole->Clear();
        m_whole.reset();
    }
    m_points.clear();
    m_contour.reset();
    m_helpLine.reset();
}

} // namespace Cephalometry
} // namespace History
} // namespace Vreo
