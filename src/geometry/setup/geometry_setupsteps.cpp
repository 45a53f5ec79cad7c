// Geometry: choosing the shown set-up stage and step.
#include "geometry/geometry.h"

#include "geometry/objects/geometryobject.h"
#include "math/geometryobjecttypes.h"
#include "geometry/history/historycommandgeometry.h"
#include "geometry/setup/setupblend.h"
#include "history/historymanager.h"
#include "history/historyset.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Vreo {
namespace Geometry {

namespace {

using History::Geometry::HistoryCommandGeometry;

// Both setters below end here. With record, one history set gathers the changes and goes to the
// history manager as a single undo step; without it, set stays null and the jaw update gets a null
// set.
void ChangeSetupSteps(Geometry& document, int32_t stage, int32_t step, bool record)
{
    std::unique_ptr<History::HistorySet> set;
    GeometryParameters& parameters = document.parameters;
    if (record) {
        set = std::make_unique<History::HistorySet>();
        document.AddToHistoryParameters(set.get());
        document.RecordParameters(set.get());
        // The step record joins the set while it still holds the old stage and step, so this has
        // to stay ahead of the assignments below.
        set->Add(new HistoryCommandGeometry(set.get(), &document, document.setup.stepRecord));
        // Only a recorded change switches the occlusion display off, and only after the parameters
        // have gone into the set.
        if (parameters.occlusionDisplay) {
            parameters.occlusionDisplay = false;
            parameters.occlusionMode = 0;
        }
        document.ReplaceGeometryObjects(set.get(), true);
    }
    parameters.automaticOcclusionUpdate = false;
    document.setup.stepRecord.stage = stage;
    document.setup.stepRecord.step = step;
    // Stage and step must both be set before this call, and the jaws are updated after it because
    // they follow the teeth.
    document.setup.ApplyStepRecord();
    document.UpdateJawObjectsFromTeeth(true, true, set.get(), record);
    // The final stage shows how far each tooth moved.
    if (stage == kFinalSetupStage) {
        // The three ranges are dropped here: the call is made because it also fills
        // gapLabels.movementRanges.
        Geometry::SetupMovementRange upper, lower, selected;
        document.GetSetupMovementRanges(upper, lower, selected);
    } else {
        document.gapLabels.movementRanges.clear();
    }
    // release hands the set over, so nothing may be added to it after this point.
    if (set != nullptr)
        History::HistoryManager::Instance().AddSet(set.release());
    parameters.toothContacts.Clear();
    document.Repaint();
    document.ObjectsRepaint();
    document.ComponentsChanged();
}

} // namespace

void Geometry::SetSetupStage(int32_t step, bool record)
{
    // One number serves as both stage and step: stage 3 is shown at step 3.
    ChangeSetupSteps(*this, step, step, record);
}

void Geometry::SetSetupStep(int32_t step, bool record)
{
    ChangeSetupSteps(*this, setup.stepRecord.stage, step, record);
}

int32_t Geometry::GetSetupStage() const
{
    return setup.stepRecord.stage;
}

int32_t Geometry::GetSetupStep() const
{
    return setup.stepRecord.step;
}

bool Geometry::HasAlignerData() const
{
    return !setup.alignerStepNames[0].empty() || !setup.alignerStepNames[1].empty();
}

// Each tooth with a bracket entry is posed at stage 0 and again at the present stage by changing
// the shared step record, and its two transforms are compared. An early return inside the loop
// would leave the set-up at the wrong step.
void Geometry::GetSetupMovementRanges(SetupMovementRange& upper, SetupMovementRange& lower,
                                      SetupMovementRange& selected)
{
    // Larger than a dot of unit normals can be, so the first tooth measured replaces it; if it is
    // still there at the end, no tooth was measured and the result is 0.
    constexpr float kNoDot = 100000.0f;
    float upperDot = kNoDot;
    float lowerDot = kNoDot;
    float selectedDot = kNoDot;
    upper = lower = selected = SetupMovementRange();
    gapLabels.movementRanges.clear();
    const GeometryObject* selectedObject = GetSelectedGeometryObject();

    // Both transforms read the progress values; they are put back afterwards.
    const int32_t stage = setup.stepRecord.stage;
    const GeometrySetupState::StepRecord keptRecord = setup.stepRecord;
    const int32_t keptProgress = setup.setupProgress;
    const int32_t keptSecond = setup.secondProgress;
    for (const auto& entry : brackets) {
        const GeometryObject* tooth = GetGeometryObjectOfTooth(entry.first);
        if (tooth == nullptr || !GeometryObjectTypes::IsTooth(tooth->GetTypeCode()))
            continue;
        const Brackets::Bracket& record = entry.second;
        setup.stepRecord.stage = setup.stepRecord.step = 0;
        setup.ApplyStepRecord();
        const Math::Matrix start = tooth->GetTransform();
        // The step takes the stage's number too: at stage 4, step 2, the movement is still
        // measured up to step 4.
        setup.stepRecord.stage = setup.stepRecord.step = stage;
        setup.ApplyStepRecord();
        const Math::Matrix now = tooth->GetTransform();

        float distance = 0.0f;
        const int pointCount = record.ToothPointsNeeded();
        for (int k = 0; k < pointCount; ++k) {
            const Math::Point p = record.GetToothPoint(k);
            // The same tooth point goes through both transforms, so turning counts as well as
            // shifting; the farthest moved point decides.
            distance = std::max(distance, (p.Transform(start) - p.Transform(now)).Length());
        }
        // A record without a ready axis keeps 1, which gives an angle of 0.
        float dot = 1.0f;
        if (record.IsAxisReady())
            dot = AxisPlaneNormal(record, start).Dot(AxisPlaneNormal(record, now));
        const int32_t code = tooth->GetTypeCode();
        // A dot rounded above 1 is no turn.
        const float angle = dot >= 1.0f ? 0.0f
                                        : static_cast<float>(std::acos(std::max(-1.0, static_cast<double>(dot))) *
                                                             180.0 / 3.1415);
        // The angle is in degrees: a dot of 0.5 gives about 60.
        gapLabels.movementRanges[code] = std::make_pair(distance, angle);

        SetupMovementRange& jaw = GeometryObjectTypes::IsMaxilla(code) ? upper : lower;
        float& jawDot = GeometryObjectTypes::IsMaxilla(code) ? upperDot : lowerDot;
        jaw.largestDistance = std::max(jaw.largestDistance, distance);
        // The smallest dot belongs to the largest turn: of 0.9 and 0.5, 0.5 stays.
        jawDot = std::min(jawDot, dot);
        if (tooth == selectedObject) {
            selected.largestDistance = std::max(selected.largestDistance, distance);
            selectedDot = std::min(selectedDot, dot);
        }
    }
    // The progress values are put back directly, not through ApplyStepRecord, so they return
    // exactly as they were found.
    setup.stepRecord = keptRecord;
    setup.setupProgress = keptProgress;
    setup.secondProgress = keptSecond;
    upper.smallestDot = upperDot == kNoDot ? 0.0f : upperDot;
    lower.smallestDot = lowerDot == kNoDot ? 0.0f : lowerDot;
    selected.smallestDot = selectedDot == kNoDot ? 0.0f : selectedDot;
}

} // namespace Geometry
} // namespace Vreo
