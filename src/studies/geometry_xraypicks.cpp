// Geometry: the compare cephalometry and the picks on the X-ray plane, whose
// undo steps record the study's cephalometry (here beside its command).
#include "geometry/geometry.h"

#include "cephalometry/cephalometry.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "studies/historycommandcephalometry.h"
#include "studies/study.h"

namespace Vreo {
namespace Geometry {

namespace {

using History::Cephalometry::HistoryCommandCephalometry;

constexpr int32_t kSoftTissueMode = 33;
constexpr int32_t kMode34 = 34;
constexpr int32_t kCalibrationMode = 32;

// The current point takes the position and is placed; then the walk moves
// on past derived and already placed points to the next point to place (the
// end of the list when none is left). Both recorded into the set.
void PlaceCurrentPoint(Cephalometry::Cephalometry& cephalometry, Geometry& document, const Math::Point& position,
                       History::HistorySet* set)
{
    const auto n = static_cast<int32_t>(cephalometry.points.size());
    int32_t& c = cephalometry.currentPointIndex;
    Cephalometry::CephalometryPoint& point = cephalometry.points[static_cast<size_t>(c)];
    set->Add(HistoryCommandCephalometry::Make(set, document, HistoryCommandCephalometry::kPointList, 0));
    point.position = position;
    point.placed = true;
    set->Add(HistoryCommandCephalometry::Make(set, document, HistoryCommandCephalometry::kCurrentPoint, c));
    if (c >= n - 1) {
        c = n;
        return;
    }
    for (++c; c < n; ++c) {
        Cephalometry::CephalometryPoint& next = cephalometry.points[static_cast<size_t>(c)];
        if (next.function > 0)
            next.placed = true;
        else if (!next.placed)
            break;
    }
}

} // namespace

void Geometry::SetCompareCephalometry(Cephalometry::Cephalometry* cephalometry)
{
    History::HistoryManager::Instance().AddCommand(
        HistoryCommandCephalometry::Make(nullptr, *this, HistoryCommandCephalometry::kCompare, 0));
    compareCephalometry = cephalometry;
    ComponentsChanged();
}

bool Geometry::PickOnXRayPlanes(float x, float y, const Math::Matrix& viewMatrix, Math::GeometryObjectPoint& point,
                                bool grab, bool, bool noAction, bool)
{
    Math::Point hit;
    if (!IntersectXRayPlane(x, y, viewMatrix, hit, true))
        return false;
    point.point = hit;
    const int32_t mode = parameters.interactionMode;
    const bool ownAction = mode == kSoftTissueMode || mode == kMode34 || mode == kCalibrationMode;
    // The soft-tissue, mode-34 and calibration actions belong to the
    // cephalometry tools; without no-action they take the click.
    if (ownAction && !noAction)
        return true;
    Cephalometry::Cephalometry* cephalometry = GetCurrentXRayImage();
    if (grab || cephalometry == nullptr || cephalometry->currentPointIndex < 0 ||
        static_cast<size_t>(cephalometry->currentPointIndex) >= cephalometry->points.size())
        return true;
    // The undo commands reach the study's current cephalometry: only that one is edited.
    if (m_study == nullptr || m_study->CurrentCephalometry() != cephalometry)
        return true;
    auto* set = new History::HistorySet();
    PlaceCurrentPoint(*cephalometry, *this, hit, set);
    History::HistoryManager::Instance().AddSet(set);
    ComponentsChanged();
    return true;
}

} // namespace Geometry
} // namespace Vreo
