// Geometry: the compare cephalometry and the picks on the X-ray plane, whose
// undo steps record the study's cephalometry (here beside its command).
#include "geometry/geometry.h"

#include "cephalometry/cephalometry.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "studies/historycommandcephalometry.h"
#include "studies/study.h"

#include <memory>

namespace Vreo {
namespace Geometry {

namespace {

using History::Cephalometry::HistoryCommandCephalometry;

constexpr int32_t kSoftTissueMode = 33;
constexpr int32_t kMode34 = 34;
constexpr int32_t kCalibrationMode = 32;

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
    // The point placed and the step to the next one are one undo step.
    auto set = std::make_unique<History::HistorySet>();
    cephalometry->SetPointPosition(cephalometry->currentPointIndex, hit.x, hit.y, hit.z, set.get(), true);
    cephalometry->GoToNextPoint(set.get(), true);
    History::HistoryManager::Instance().AddSet(set.release());
    ComponentsChanged();
    return true;
}

} // namespace Geometry
} // namespace Vreo
