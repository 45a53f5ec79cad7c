// Geometry: what a drag in the 3D view takes hold of.
#include "geometry/geometry.h"

#include "contours/toothcontour.h"
#include "geometry/geometryobject.h"

namespace Vreo {
namespace Geometry {

namespace {

constexpr float kRayPointArm = 21.5f;
constexpr float kReferencePointArm = 7.0f;

} // namespace

bool Geometry::PickDragTarget(float x, float y, const Math::Matrix& viewMatrix, int /*width*/, int /*height*/,
                              bool testOnly)
{
    dragTargets.kind = DragTargetState::kOtherObject;
    dragTargets.part = 0;
    Math::Matrix modelView = viewMatrix;
    modelView.Multiply(GetGlobalMatrix());
    const auto record = [this, testOnly](int32_t kind, int32_t index, int32_t part) {
        if (!testOnly) {
            dragTargets.kind = kind;
            dragTargets.index = index;
            dragTargets.part = part;
        }
        return true;
    };

    // The picked ray points, with their axis arms.
    if (parameters.pickedPoints.size() >= 3) {
        for (int i = 0; i < 3; ++i) {
            const int arm = HitTestPointHandle(modelView, parameters.pickedPoints[static_cast<size_t>(i)], x, y,
                                               kRayPointArm);
            if (arm != 0) {
                return record(DragTargetState::kRayPoint, i, arm);
            }
        }
    }

    // The reference points of the current contour tooth's record while its axis is edited.
    const int32_t contourTooth = parameters.contourTooth;
    const auto contour = toothContours.find(contourTooth);
    const auto contourRecord = brackets.find(contourTooth);
    if (IsSegmentationShown() && parameters.segmentationState == 3 && contour != toothContours.end() &&
        contour->second != nullptr && contourRecord != brackets.end()) {
        for (int i = 0; i < 2; ++i) {
            const int arm = HitTestPointHandle(modelView, contourRecord->second.GetReferencePoint(i), x, y,
                                               kReferencePointArm);
            if (arm != 0) {
                return record(DragTargetState::kContourReferencePoint, i, arm);
            }
        }
    }

    // The reference points of the selected tooth, placed with the tooth.
    GeometryObject* selected =
        IsSegmentationShown() && parameters.objectSelectionMode ? GetSelectedGeometryObject() : nullptr;
    if (selected != nullptr && display.renderFlag && selected->IsVisible()) {
        const Brackets::Bracket* toothRecord = GetBracketOfType(selected->GetTypeCode());
        if (toothRecord != nullptr && toothRecord->HasToothPoints()) {
            Math::Matrix m = viewMatrix;
            m.Multiply(GetGeometryObjectMatrix(selected->GetTypeCode()));
            for (int i = 0; i < 2; ++i) {
                const int arm = HitTestPointHandle(m, toothRecord->GetReferencePoint(i), x, y, kReferencePointArm);
                if (arm != 0) {
                    return record(DragTargetState::kReferencePoint, i, arm);
                }
            }
        }
    }
    return false;
}

} // namespace Geometry
} // namespace Vreo
