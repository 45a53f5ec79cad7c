// Geometry: the virtual articulator's values, the placement of the X-ray
// pictures, the item list selection and the set-up step navigation.
#include "geometry/geometry.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/history/historycommandgeometry.h"
#include "history/historymanager.h"
#include "history/historyset.h"

#include <cmath>
#include <memory>

namespace Vreo {
namespace Geometry {

namespace {

constexpr float kXRayTolerance = 0.001f;

// Ends an occlusion display (flag and mode).
void EndOcclusionDisplay(Geometry& document)
{
    // The mode is reset only together with a display that is on; with the display off, a stored
    // mode stays as it is.
    if (document.parameters.occlusionDisplay) {
        document.parameters.occlusionDisplay = false;
        document.parameters.occlusionMode = 0;
    }
}

// The articulator family: with record one undo step of the occlusion entry
// and the parameter record, the occlusion display ended; then the value.
template <typename T>
void SetArticulatorValue(Geometry& document, T& field, T value, bool record, bool active)
{
    // Both records are taken before the display ends and before the field is written, so that they
    // hold the old values. Without record no undo step is made and an occlusion display stays on.
    if (record) {
        auto set = std::make_unique<History::HistorySet>();
        document.AddToHistoryParameters(set.get());
        document.RecordParameters(set.get());
        EndOcclusionDisplay(document);
        // The set is complete here; release hands it to the manager, and until then the unique_ptr
        // frees it should recording throw.
        History::HistoryManager::Instance().AddSet(set.release());
    }
    // The field is a reference into the document's parameters. Equal values are not filtered, so
    // setting the same value again with record still adds an undo step.
    field = value;
    if (active)
        document.articulatorActive = true;
    document.Modified();
    document.Repaint();
    document.ComponentsChanged();
}

// The X-ray placement family: changes within the tolerance are ignored.
void SetXRayValue(Geometry& document, float& field, float value, bool record)
{
    // The comparison is with the stored value, so an ignored change leaves no undo step and no
    // notification, and small changes do not add up unless the caller sums them.
    if (std::fabs(value - field) < kXRayTolerance)
        return;
    if (record)
        document.RecordParameters(nullptr);
    field = value;
    document.Modified();
    document.ComponentsChanged();
    document.ObjectsRepaint();
}

} // namespace

void Geometry::SetArticulatorFrame(int32_t frame, bool record)
{
    // Frame and movement pass false for active: choosing them does not switch the articulator on,
    // while the protrusion, condyle rotation and eminence angle setters do.
    SetArticulatorValue(*this, parameters.articulatorFrame, frame, record, false);
}

bool Geometry::SetArticulatorMovement(int32_t movement, bool record)
{
    SetArticulatorValue(*this, parameters.articulatorMovement, movement, record, false);
    return true;
}

void Geometry::SetArticulatorProtrusion(float value, bool record)
{
    SetArticulatorValue(*this, parameters.protrusion, value, record, true);
}

void Geometry::SetRotationAroundCondyles(float value, bool record)
{
    SetArticulatorValue(*this, parameters.rotationAroundCondyles, value, record, true);
}

void Geometry::SetRotationAroundLeftCondyle(float value, bool record)
{
    SetArticulatorValue(*this, parameters.rotationAroundLeftCondyle, value, record, true);
}

void Geometry::SetRotationAroundRightCondyle(float value, bool record)
{
    SetArticulatorValue(*this, parameters.rotationAroundRightCondyle, value, record, true);
}

void Geometry::SetLeftCondyleEminenceAngle(float value, bool record)
{
    SetArticulatorValue(*this, parameters.leftEminenceAngle, value, record, true);
}

void Geometry::SetRightCondyleEminenceAngle(float value, bool record)
{
    SetArticulatorValue(*this, parameters.rightEminenceAngle, value, record, true);
}

void Geometry::SetXRayPositionY(float value, bool record)
{
    // Slots of the side placement: 0 is Y, 1 is Z, 2 is the rotation.
    SetXRayValue(*this, parameters.sideXRayPlacement[0], value, record);
}

void Geometry::SetXRayPositionZ(float value, bool record)
{
    SetXRayValue(*this, parameters.sideXRayPlacement[1], value, record);
}

void Geometry::SetXRayRotation(float value, bool record)
{
    SetXRayValue(*this, parameters.sideXRayPlacement[2], value, record);
}

void Geometry::SetFrontXRayPositionX(float value, bool record)
{
    // The front placement has an X slot first, so its slots are shifted against the side one: 0 is
    // X, 1 is Y, 2 is Z, 3 is the rotation.
    SetXRayValue(*this, parameters.frontXRayPlacement[0], value, record);
}

void Geometry::SetFrontXRayPositionY(float value, bool record)
{
    SetXRayValue(*this, parameters.frontXRayPlacement[1], value, record);
}

void Geometry::SetFrontXRayPositionZ(float value, bool record)
{
    SetXRayValue(*this, parameters.frontXRayPlacement[2], value, record);
}

void Geometry::SetFrontXRayRotation(float value, bool record)
{
    SetXRayValue(*this, parameters.frontXRayPlacement[3], value, record);
}

int32_t Geometry::SetFrontXRayIndex(int32_t index, bool record)
{
    // Returns 0 for no change and the new index otherwise, so choosing index 0 returns 0 as well.
    if (parameters.frontXRayIndex == index)
        return 0;
    if (record)
        RecordParameters(nullptr);
    parameters.frontXRayIndex = index;
    MarkForTextureRefresh();
    Modified();
    ComponentsChanged();
    ObjectsRepaint();
    return index;
}

int32_t Geometry::SetVirtualArticulatorCondyle(int32_t mode, History::HistorySet* pSet, bool record)
{
    if (parameters.condyleMode == mode)
        return 0;
    if (record)
        RecordParameters(pSet);
    parameters.condyleMode = mode;
    // Notifies only when the change is an undo step of its own. With a caller's set, or without
    // record, refreshing the views is left to the caller.
    if (record && pSet == nullptr) {
        ComponentsChanged();
        ObjectsRepaint();
    }
    return mode;
}

void Geometry::SelectItemByIndex(int32_t index)
{
    const auto groupCount = static_cast<int32_t>(groups.size());
    const auto objectCount = static_cast<int32_t>(objects.size());
    // The list shows the groups first and the objects after them: with 3 groups, index 4 is
    // objects[1]. An index outside the list keeps the selection but still repaints.
    if (index >= 0 && index < groupCount + objectCount) {
        bool isObject = false;
        int32_t id = -1;
        if (index < groupCount) {
            id = groups[static_cast<size_t>(index)] != nullptr ? groups[static_cast<size_t>(index)]->GetId() : -1;
        } else {
            const GeometryObject* object = objects[static_cast<size_t>(index - groupCount)];
            isObject = true;
            id = object != nullptr ? object->GetTypeCode() : -1;
        }
        // Current means the same kind and the same id; the ids of the two kinds are stored apart,
        // so comparing the id alone would confuse a group with an object.
        const bool current = parameters.objectSelectionMode == isObject &&
                             (isObject ? parameters.selectedObjectId : parameters.selectedGroupId) == id;
        if (current)
            return;
        RecordParameters(nullptr);
        // Only the id of the chosen kind is written; the other kind keeps its last id while the
        // mode decides which one counts.
        parameters.objectSelectionMode = isObject;
        if (isObject)
            parameters.selectedObjectId = id;
        else
            parameters.selectedGroupId = id;
    }
    ObjectsRepaint();
    ComponentsChanged();
}

int32_t Geometry::StrippingMovingTooth(int32_t from, int32_t to)
{
    // Only from decides: 0 to 7 and 16 to 23 give to, all else gives from. For example (3, 4)
    // gives 4 and (10, 11) gives 10.
    return (from >= 0 && from <= 7) || (from >= 16 && from <= 23) ? to : from;
}

void Geometry::GetSetupStepPosition(int32_t& position, int32_t& count) const
{
    const std::vector<int32_t>& steps = parameters.setupSteps;
    count = static_cast<int32_t>(steps.size());
    // The position counts from 1, and 0 means that the current stage is not in the list. With
    // steps 2, 5, 9 and stage 5 the result is position 2 of 3.
    position = 0;
    const int32_t stage = GetSetupStage();
    for (size_t i = 0; i < steps.size(); ++i) {
        if (steps[i] == stage) {
            position = static_cast<int32_t>(i) + 1;
            break;
        }
    }
}

void Geometry::NextRequiredSetupStep()
{
    auto set = std::make_unique<History::HistorySet>();
    AddToHistoryParameters(set.get());
    RecordParameters(set.get());
    // The stage lives in the step record: recorded too, so undo brings it back.
    set->Add(new History::Geometry::HistoryCommandGeometry(set.get(), this, setup.stepRecord));
    EndOcclusionDisplay(*this);
    History::HistoryManager::Instance().AddSet(set.release());
    const std::vector<int32_t>& steps = parameters.setupSteps;
    int32_t next = 0;
    if (!steps.empty()) {
        const int32_t stage = GetSetupStage();
        // The last step is the fallback when no entry lies above the stage. With steps 2, 5, 9,
        // stage 5 goes to 9 and stage 9 stays there; an empty list gives 0. The loop takes the
        // first larger entry, which is the nearest one only while the list ascends.
        next = steps.back();
        for (int32_t step : steps) {
            if (step > stage) {
                next = step;
                break;
            }
        }
    }
    SetSetupStage(next, false);
    Modified();
    Repaint();
    ComponentsChanged();
}

void Geometry::SetRequiredMaxDistance(float value, bool record)
{
    // No tolerance here, unlike the X-ray placement: each call with record makes an undo step,
    // even for an equal value.
    if (record)
        RecordParameters(nullptr);
    parameters.maxDistancePerStep = value;
    Modified();
    Repaint();
    ComponentsChanged();
}

void Geometry::SetRequiredMaxRotation(float value, bool record)
{
    if (record)
        RecordParameters(nullptr);
    parameters.maxRotationPerStep = value;
    Modified();
    Repaint();
    ComponentsChanged();
}

} // namespace Geometry
} // namespace Vreo
