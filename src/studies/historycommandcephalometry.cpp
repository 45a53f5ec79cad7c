/*
 * Keeps one piece of a cephalometry's state, taken before a change, and exchanges it with the live
 * state. Swap leaves the former live state in the command, so the same call serves undo and redo.
 * A constructor stores what its mode needs, and Make does so for the document's X-ray picture.
 * Swap and After look the live record up anew through CurrentSlot, as mode 3 may replace the
 * record itself. The contour and help line modes move an element between list and command and
 * change the mode with it.
 */
#include "studies/historycommandcephalometry.h"

#include "geometry/geometry.h"
#include "geometry/pictures/geometrypictures.h"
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

// The held element goes into the list at the index (the end included).
template <typename T>
bool PutBack(std::vector<T>& list, int32_t index, std::unique_ptr<T>& held)
{
    // An element taken from the end returns at index == size, so a list of 3 accepts 0 to 3. An
    // empty holder or an index past the end changes nothing, and the caller then keeps its mode.
    if (held == nullptr || index < 0 || static_cast<size_t>(index) > list.size())
        return false;
    list.insert(list.begin() + index, std::move(*held));
    // The insert leaves a moved-from object behind; an empty holder marks that the element is in
    // the list.
    held.reset();
    return true;
}

// The element at the index leaves the list into held.
template <typename T>
bool TakeOut(std::vector<T>& list, int32_t index, std::unique_ptr<T>& held)
{
    if (!InList(list, index))
        return false;
    // Moved out before the erase, which destroys the slot and shifts the later elements down.
    held = std::make_unique<T>(std::move(list[static_cast<size_t>(index)]));
    list.erase(list.begin() + index);
    return true;
}

} // namespace

// The removed modes copy the element from the live record, so the command must be made while the
// element is still in the list. The added modes need the index alone: the first Swap fetches the
// element with TakeOut.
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
        if (mode == kContourRemoved && current != nullptr && InList(current->contours, index))
            m_contour = std::make_unique<Vreo::Cephalometry::CephalometryContour>(
                current->contours[static_cast<size_t>(index)]);
        break;
    case kHelpLineRemoved:
    case kHelpLineAdded:
        m_helpLineIndex = index;
        if (mode == kHelpLineRemoved && current != nullptr && InList(current->helpLines, index))
            m_helpLine =
                std::make_unique<Vreo::Cephalometry::CephalometryHelpLine>(current->helpLines[static_cast<size_t>(index)]);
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

// The live record stays with its picture, so a clone is stored. Without a record m_whole stays
// null, and a Swap then takes away an analysis added since.
HistoryCommandCephalometry::HistoryCommandCephalometry(HistorySet* owner, int32_t mode, Studies::Study* study)
    : HistoryCommand(owner)
    , m_mode(mode)
    , m_study(study)
{
    if (const CephalometryRecord* current = Current())
        m_whole = current->Clone();
}

HistoryCommandCephalometry::HistoryCommandCephalometry(HistorySet* owner, int32_t mode, Studies::Study* study,
                                                       const std::pair<int32_t, int32_t>& helpLineChoice)
    : HistoryCommand(owner)
    , m_mode(mode)
    , m_study(study)
    , m_helpLineChoice(helpLineChoice)
{
}

// Reads the document's pointer at construction, so the command has to be made before the new one
// is set, as SetCompareCephalometry does.
HistoryCommandCephalometry::HistoryCommandCephalometry(HistorySet* owner, int32_t mode,
                                                       Vreo::Geometry::Geometry* geometry)
    : HistoryCommand(owner)
    , m_mode(mode)
    , m_study(nullptr)
    , m_geometry(geometry)
    , m_compare(geometry != nullptr ? geometry->GetCompareCephalometry() : nullptr)
{
}

// With m_picture set, CurrentSlot goes to this picture and m_study stays null. The values come
// from the live record here, not from the caller, so the command has to be made before the change.
HistoryCommandCephalometry::HistoryCommandCephalometry(HistorySet* owner, int32_t mode,
                                                       Vreo::Images::InternalImage* picture, int32_t index)
    : HistoryCommand(owner)
    , m_mode(mode)
    , m_picture(picture)
{
    const CephalometryRecord* current = Current();
    switch (mode) {
    case kCurrentPoint:
        m_pointIndex = index;
        break;
    case kPoint:
        m_recordIndex = index;
        if (current != nullptr && InList(current->points, index))
            m_point = current->points[static_cast<size_t>(index)];
        break;
    case kPointList:
        if (current != nullptr)
            m_points = current->points;
        break;
    case kWalk:
        if (current != nullptr) {
            m_pointIndex = current->currentPointIndex;
            // One flag a point, in list order: placed, not placed, placed gives 1, 0, 1.
            for (const CephalometryPoint& p : current->points)
                m_placed.push_back(p.placed ? 1 : 0);
        }
        break;
    case kWhole:
        if (current != nullptr)
            m_whole = current->Clone();
        break;
    case kHelpLineChoice:
        if (current != nullptr)
            m_helpLineChoice = std::make_pair(current->currentHelpLineIndex, current->moveAlongHelpLine ? 1 : 0);
        break;
    case kContourRemoved:
    case kContourAdded:
        m_contourIndex = index;
        if (mode == kContourRemoved && current != nullptr && InList(current->contours, index))
            m_contour = std::make_unique<Vreo::Cephalometry::CephalometryContour>(
                current->contours[static_cast<size_t>(index)]);
        break;
    case kHelpLineRemoved:
    case kHelpLineAdded:
        m_helpLineIndex = index;
        if (mode == kHelpLineRemoved && current != nullptr && InList(current->helpLines, index))
            m_helpLine = std::make_unique<Vreo::Cephalometry::CephalometryHelpLine>(
                current->helpLines[static_cast<size_t>(index)]);
        break;
    default:
        break;
    }
}

HistoryCommandCephalometry::~HistoryCommandCephalometry() = default;

// The compare mode needs no picture. Mode 3 needs the picture but accepts an empty slot, since
// adding an analysis is undone by emptying the slot again. The rest need a record, and mode 1 also
// a point at the index. Contour and help line indices are not tested here; InList, PutBack and
// TakeOut deal with those outside the list.
HistoryCommand* HistoryCommandCephalometry::Make(HistorySet* owner, Vreo::Geometry::Geometry& document, int32_t mode,
                                                 int32_t index)
{
    if (mode == kCompare)
        return new HistoryCommandCephalometry(owner, mode, &document);
    Images::InternalImage* picture = Vreo::Geometry::GetXRayPicture(document);
    if (picture == nullptr)
        return nullptr;
    if (mode == kWhole)
        return new HistoryCommandCephalometry(owner, mode, picture, index);
    const CephalometryRecord* current = picture->cephalometry.get();
    if (current == nullptr)
        return nullptr;
    if (mode == kPoint && !InList(current->points, index))
        return nullptr;
    return new HistoryCommandCephalometry(owner, mode, picture, index);
}

// Gives the address of the picture's unique_ptr, not the record, so that Swap can exchange
// ownership of the whole analysis. A command bound to a picture keeps to it; one bound to a study
// follows the study's current index at the time of the call.
std::unique_ptr<CephalometryRecord>* HistoryCommandCephalometry::CurrentSlot() const
{
    if (m_picture != nullptr)
        return &m_picture->cephalometry;
    if (m_study == nullptr)
        return nullptr;
    const std::vector<Images::InternalImage*> pictures = m_study->CephalometryPictureList();
    if (!InList(pictures, m_study->load.currentCephalometryIndex))
        return nullptr;
    Images::InternalImage* picture = pictures[static_cast<size_t>(m_study->load.currentCephalometryIndex)];
    return picture == nullptr ? nullptr : &picture->cephalometry;
}

CephalometryRecord* HistoryCommandCephalometry::Current() const
{
    std::unique_ptr<CephalometryRecord>* slot = CurrentSlot();
    return slot == nullptr ? nullptr : slot->get();
}

void HistoryCommandCephalometry::Swap()
{
    if (m_mode == kCompare) {
        if (m_geometry != nullptr)
            std::swap(m_geometry->compareCephalometry, m_compare);
        return;
    }
    if (m_mode == kWhole) {
        // The picture's slot is the subject: an analysis added or removed
        // whole comes and goes with it.
        if (std::unique_ptr<CephalometryRecord>* slot = CurrentSlot())
            std::swap(*slot, m_whole);
        return;
    }
    // Tested only after modes 9 and 3, which work without a live record.
    CephalometryRecord* current = Current();
    if (current == nullptr)
        return;
    switch (m_mode) {
    case kCurrentPoint:
        // With 2 stored and 5 live, the swap makes 2 live and stores 5; the next one turns it
        // back.
        std::swap(current->currentPointIndex, m_pointIndex);
        break;
    case kPoint:
        if (InList(current->points, m_recordIndex))
            std::swap(current->points[static_cast<size_t>(m_recordIndex)], m_point);
        break;
    case kPointList:
        current->points.swap(m_points);
        break;
    case kWalk:
        std::swap(current->currentPointIndex, m_pointIndex);
        // The shorter of the two lists sets the end, so points appended since the capture keep
        // their flags.
        for (size_t i = 0; i < m_placed.size() && i < current->points.size(); ++i) {
            // The live flag is a bool and the stored one a char, so std::swap does not fit and the
            // value goes through a local.
            const bool live = current->points[i].placed;
            current->points[i].placed = m_placed[i] != 0;
            m_placed[i] = live ? 1 : 0;
        }
        break;
    case kHelpLineChoice: {
        const std::pair<int32_t, int32_t> live{current->currentHelpLineIndex, current->moveAlongHelpLine ? 1 : 0};
        current->currentHelpLineIndex = m_helpLineChoice.first;
        current->moveAlongHelpLine = m_helpLineChoice.second != 0;
        m_helpLineChoice = live;
        break;
    }
    case kContourRemoved:
        // The mode changes only when the element has moved, so mode and holder stay in step and
        // the next Swap does the reverse.
        if (PutBack(current->contours, m_contourIndex, m_contour))
            m_mode = kContourAdded;
        break;
    case kContourAdded:
        if (TakeOut(current->contours, m_contourIndex, m_contour))
            m_mode = kContourRemoved;
        break;
    case kHelpLineRemoved:
        if (PutBack(current->helpLines, m_helpLineIndex, m_helpLine))
            m_mode = kHelpLineAdded;
        break;
    case kHelpLineAdded:
        if (TakeOut(current->helpLines, m_helpLineIndex, m_helpLine))
            m_mode = kHelpLineRemoved;
        break;
    default:
        break;
    }
}

void HistoryCommandCephalometry::After()
{
    if (m_mode == kCompare) {
        if (m_geometry != nullptr) {
            m_geometry->ComponentsChanged();
            m_geometry->ObjectsRepaint();
        }
        return;
    }
    const CephalometryRecord* current = Current();
    if (current == nullptr || current->owner == nullptr)
        return;
    current->owner->ComponentsChanged();
    current->owner->ObjectsRepaint();
}

// Drops the stored state. No Swap may follow: in mode 3 it would exchange the picture's record for
// null.
void HistoryCommandCephalometry::Discard()
{
    // The compare cephalometry belongs to its picture.
    m_compare = nullptr;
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
