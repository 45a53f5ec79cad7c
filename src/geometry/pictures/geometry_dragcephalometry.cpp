// Geometry: the drags of the cephalometric points, soft-tissue points and
// help lines on the X-ray picture. One drag is one undo step.
#include "geometry/geometry.h"

#include "cephalometry/cephalometry.h"
#include "geometry/history/cephalometryhistory.h"
#include "history/historycommand.h"
#include "history/historyset.h"

#include <cmath>

namespace Vreo {
namespace Geometry {

namespace {

constexpr int32_t kSoftTissueMode = 33;
constexpr int32_t kLinePointMode = 34;
// Modes of the cephalometry command: one point record, the whole analysis.
constexpr int32_t kPointRecord = 1;
constexpr int32_t kWholeAnalysis = 3;
// A hit this near the origin is no point on the picture.
constexpr float kOriginTolerance = 0.001f;

// The drag's step opens the pending set of the press, with the first move
// that reaches the picture.
void RecordPending(Geometry& document, int32_t mode, int32_t index)
{
    if (document.drag.pendingSet != nullptr)
        return;
    auto* set = new History::HistorySet();
    if (History::HistoryCommand* command = MakeCephalometryCommand(set, document, mode, index)) {
        set->Add(command);
        document.drag.pendingSet = set;
    } else {
        delete set;
    }
}

template <typename T>
T* At(std::vector<T>& list, int32_t index)
{
    return index >= 0 && static_cast<size_t>(index) < list.size() ? &list[static_cast<size_t>(index)] : nullptr;
}

} // namespace

bool Geometry::PickXRayDragHit(const Math::Matrix& viewMatrix, const Math::Point& current,
                               Math::GeometryObjectPoint& hit)
{
    // A grab only asks where the X-ray plane lies under the pointer.
    Math::Point point;
    if (!IntersectXRayPlane(current.x, current.y, viewMatrix, point, true))
        return false;
    hit.point = point;
    return true;
}

void Geometry::DragCephalometryOnPicture(const Math::GeometryObjectPoint& hit)
{
    Cephalometry::Cephalometry* cephalometry = GetCurrentXRayImage();
    if (cephalometry == nullptr)
        return;
    const bool help = drag.kind == kCephalometryHelpDrag;
    const int32_t mode = parameters.interactionMode;
    if (!help && mode != kSoftTissueMode) {
        if (mode == kLinePointMode || hit.point.Length() < kOriginTolerance)
            return;
        if (drag.index < 0 || static_cast<size_t>(drag.index) >= cephalometry->points.size())
            return;
        RecordPending(*this, kPointRecord, drag.index);
        cephalometry->SetPointPosition(drag.index, hit.point, false);
        TabValueChanged2(1);
        return;
    }

    // A soft-tissue point or a help line end: the element moves to the hit
    // and its line becomes the current one.
    Math::Point* target = nullptr;
    if (help) {
        if (Cephalometry::CephalometryHelpLine* line = At(cephalometry->helpLines, drag.line))
            target = drag.element == 0 ? &line->first : (drag.element == 1 ? &line->second : nullptr);
    } else if (Cephalometry::CephalometryContour* contour = At(cephalometry->contours, drag.line)) {
        if (Cephalometry::CephalometryContour::ContourPoint* point = At(contour->points, drag.element))
            target = &point->position;
    }
    if (target == nullptr)
        return;
    // The element's own undo commands are not there: the analysis as it was
    // is the drag's step.
    RecordPending(*this, kWholeAnalysis, 0);
    *target = hit.point;
    if (help)
        cephalometry->currentHelpLineIndex = drag.line;
    else
        cephalometry->currentContourIndex = drag.line;
    ComponentsChanged();
    ObjectsRepaint();
}

} // namespace Geometry
} // namespace Vreo
