// The model commands behind the segmentation tab's buttons.
#include "geometry/brackets/bracket.h"
#include "geometry/contours/toothcontour.h"
#include "geometry/geometry.h"
#include "geometry/history/historycommandgeometry.h"
#include "geometry/history/segmentationtabcommands.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/geometryobjecttypes.h"

#include <QCoreApplication>
#include <QDebug>

#include <algorithm>
#include <map>
#include <memory>

namespace Vreo {
namespace Geometry {

namespace {

// Interaction modes for adding and removing contour points; both are entered through
// StartContourPointMode and differ only in this number.
constexpr int32_t kAddContourPoints = 19;
constexpr int32_t kRemoveContourPoints = 20;

// Enters a point mode with nothing picked. The undo step is complete and handed over before any
// parameter is touched, so it is made from the state before the mode.
void StartContourPointMode(Geometry& model, int32_t mode)
{
    auto set = std::make_unique<History::HistorySet>();
    model.ReplaceGeometryObjects(set.get(), true);
    model.RecordParameters(set.get());
    History::HistoryManager::Instance().AddSet(set.release());
    GeometryParameters& parameters = model.parameters;
    // Points left from an earlier mode would otherwise be taken as part of the new polygon.
    parameters.pickedPoints.clear();
    parameters.secondPickedPoints.clear();
    parameters.thirdPickedPoints.clear();
    parameters.polygonPoints.clear();
    parameters.polygonValues[0] = 10.0f;
    parameters.polygonValues[1] = 1.0f;
    parameters.polygonValues[2] = 2.0f;
    parameters.interactionMode = mode;
    model.ComponentsChanged();
    model.ObjectsRepaint();
}

// Null is tested first, so callers can pass entries of the object list unchecked. Reference copies
// are left out, which keeps a tooth from being handled twice.
bool IsPlainTooth(const GeometryObject* object)
{
    return object != nullptr && GeometryObjectTypes::IsTooth(object->GetTypeCode()) && !object->IsReferenceCopy();
}

} // namespace

void StartAddingContourPoints(Geometry& model) { StartContourPointMode(model, kAddContourPoints); }

void StartRemovingContourPoints(Geometry& model) { StartContourPointMode(model, kRemoveContourPoints); }

// Leaves whichever mode is active, recording first as StartContourPointMode does. The picked
// points stay; they are cleared when a point mode is next entered.
void ClearInteractionMode(Geometry& model)
{
    auto set = std::make_unique<History::HistorySet>();
    model.ReplaceGeometryObjects(set.get(), true);
    model.RecordParameters(set.get());
    History::HistoryManager::Instance().AddSet(set.release());
    model.parameters.interactionMode = 0;
    model.Modified();
    model.ObjectsRepaint();
    model.ComponentsChanged();
}

void GoToPreviousRequiredStep(Geometry& model)
{
    // Parameters and step record go into one set while the model still shows the current stage;
    // the display and the stage change only afterwards.
    auto set = std::make_unique<History::HistorySet>();
    model.AddToHistoryParameters(set.get());
    model.RecordParameters(set.get());
    set->Add(new History::Geometry::HistoryCommandGeometry(set.get(), &model, model.setup.stepRecord));
    if (model.parameters.occlusionDisplay) {
        model.parameters.occlusionDisplay = false;
        model.parameters.occlusionMode = 0;
    }
    History::HistoryManager::Instance().AddSet(set.release());
    const int32_t stage = model.GetSetupStage();
    // Finds the last required step below the current stage, and relies on setupSteps being in
    // ascending order, as the loop ends at the first step that is not below. With steps 5, 12 and
    // 20, stage 20 leads to 12 and stage 13 also to 12. If no step lies below, the result is 0.
    int32_t previous = 0;
    for (int32_t step : model.parameters.setupSteps) {
        if (step >= stage)
            break;
        previous = step;
    }
    model.SetSetupStage(previous, false);
    model.Modified();
    model.Repaint();
    model.ComponentsChanged();
}

// Adds a matrix set and fills it with the present transform of each plain tooth, so the new set
// starts from the positions the teeth have now. Creating and filling share one undo step. The
// returned id names the new set.
int32_t AddNewIntermediateMatrix(Geometry& model)
{
    auto set = std::make_unique<History::HistorySet>();
    const int32_t id =
        model.AddMatrixSet(QCoreApplication::translate("QObject", "Intermediate").toStdWString(), set.get());
    qDebug() << "Nowa macierz z ID: " << id;
    for (GeometryObject* object : model.objects) {
        if (IsPlainTooth(object))
            model.SetOwnerMatrix(object, id, object->GetTransform(), set.get());
    }
    History::HistoryManager::Instance().AddSet(set.release());
    model.Repaint();
    model.ObjectsRepaint();
    model.ComponentsChanged();
    return id;
}

// Closes contour picking: saves a snapshot, empties the unfinished contours, drops both selections
// and enters state 3. It repaints even when the set is given, but committing that set is left to
// the caller.
void AcceptToothContours(Geometry& model, History::HistorySet* pSet)
{
    std::unique_ptr<History::HistorySet> own;
    if (pSet == nullptr) {
        own = std::make_unique<History::HistorySet>();
        pSet = own.get();
    }
    std::map<int32_t, Contours::ToothContour*>& snapshot = model.savedContours[1];
    // The snapshot owns its copies, so those of an earlier acceptance are deleted before the map
    // is filled again.
    for (auto& entry : snapshot)
        delete entry.second;
    snapshot.clear();
    // Copied before the unfinished contours are emptied, so RestoreContoursFromSnapshot can bring
    // their points back as well.
    for (const auto& entry : model.toothContours) {
        if (entry.second != nullptr)
            snapshot[entry.first] = new Contours::ToothContour(*entry.second);
    }
    model.RecordParameters(pSet);
    // Contours that were never completed lose their points but keep their map entries.
    // RebuildContourOrder then passes them over in state 3, where at least one point is needed.
    for (const auto& entry : model.toothContours) {
        if (entry.second != nullptr && !entry.second->created)
            entry.second->ClearPoints(pSet);
    }
    model.parameters.contourTooth = GeometryParameters::kNoToothSelected;
    model.parameters.axisTooth = GeometryParameters::kNoToothSelected;
    model.parameters.segmentationState = 3;
    if (own != nullptr)
        History::HistoryManager::Instance().AddSet(own.release());
    model.Modified();
    model.ObjectsRepaint();
    model.ComponentsChanged();
}

// Compares a tooth's transform at (0, 0) with the one at the given translation and rotation. It
// yields the largest distance moved by a reference point and the cosine of the angle by which the
// axis turned.
void MeasureToothMotion(const Geometry& model, int32_t typeCode, int32_t translation, int32_t rotation,
                        float& displacement, float& cosine)
{
    // These values mean no motion, and they are what the caller gets when the tooth, its bracket,
    // the reference points or the axis are not available.
    displacement = 0.0f;
    cosine = 1.0f;
    const GeometryObject* tooth = model.GetGeometryObjectOfType(typeCode);
    const Brackets::Bracket* record = model.GetBracketOfType(typeCode);
    if (tooth == nullptr || record == nullptr || !record->HasAllReferencePoints() || !record->IsAxisReady())
        return;
    const Math::Matrix initial = tooth->GetSetupTransform(0, 0);
    const Math::Matrix moved = tooth->GetSetupTransform(translation, rotation);
    // The largest of the four distances counts: 0.2, 0.5, 0.3 and 0.1 give 0.5.
    for (int i = 0; i < 4; ++i) {
        const Math::Point p = record->GetReferencePoint(i);
        displacement = std::max(displacement, (p.Transform(moved) - p.Transform(initial)).Length());
    }
    // The axis runs from derived point 0 to derived point 1. Subtracting the transformed points
    // cancels the shift, so a tooth that only slides keeps a cosine of 1.
    Math::Point before = record->GetDerivedPoint(1).Transform(initial) - record->GetDerivedPoint(0).Transform(initial);
    Math::Point after = record->GetDerivedPoint(1).Transform(moved) - record->GetDerivedPoint(0).Transform(moved);
    before.Normalize();
    after.Normalize();
    // An axis of no length has no direction, and the cosine then stays 1. The clamp catches
    // rounding: a product of 1.0000001 would be outside the range of an arc cosine. A turn of 60
    // degrees gives 0.5.
    if (before.Length() > 0.0f && after.Length() > 0.0f)
        cosine = std::min(1.0f, std::max(-1.0f, before.Dot(after)));
}

// Gathers the smallest and largest movement and the strongest turn for each jaw, and the same
// figures for the selected tooth. Teeth without a complete bracket record are skipped and do not
// affect the result.
SetupDeviations GetSetupDeviations(const Geometry& model)
{
    SetupDeviations result;
    // Marks the jaws that already have a tooth, so that the first one sets the minimum outright
    // and is not compared with a starting value.
    bool seen[2] = {false, false};
    const GeometryObject* selected = model.GetSelectedGeometryObject();
    for (const GeometryObject* tooth : model.objects) {
        if (!IsPlainTooth(tooth))
            continue;
        const int32_t code = tooth->GetTypeCode();
        const Brackets::Bracket* record = model.GetBracketOfType(code);
        if (record == nullptr || !record->HasAllReferencePoints() || !record->IsAxisReady())
            continue;
        const Math::Matrix initial = tooth->GetSetupTransform(0, 0);
        // The same pair of arguments goes to MeasureToothMotion below, so distances and cosine
        // describe the same motion.
        const Math::Matrix moved = tooth->GetSetupTransform(1000, 1000);
        float low = 0.0f;
        float high = 0.0f;
        for (int i = 0; i < 4; ++i) {
            const Math::Point p = record->GetReferencePoint(i);
            const float d = (p.Transform(moved) - p.Transform(initial)).Length();
            // The first point sets the minimum; compared with the initial 0 it would never rise
            // above it.
            low = i == 0 ? d : std::min(low, d);
            high = std::max(high, d);
        }
        float displacement = 0.0f;
        float cosine = 1.0f;
        MeasureToothMotion(model, code, 1000, 1000, displacement, cosine);
        const int jaw = GeometryObjectTypes::IsMandible(code) ? 1 : 0;
        result.jawMin[jaw] = seen[jaw] ? std::min(result.jawMin[jaw], low) : low;
        result.jawMax[jaw] = std::max(result.jawMax[jaw], high);
        // The lowest cosine belongs to the largest turn: of 0.99 and 0.95 the jaw keeps 0.95.
        result.jawCosine[jaw] = std::min(result.jawCosine[jaw], cosine);
        seen[jaw] = true;
        if (tooth == selected) {
            result.toothMin = low;
            result.toothMax = high;
            result.toothCosine = cosine;
        }
    }
    return result;
}

// ---- Set-up options ----

namespace {

// One path for several on/off options, with the option passed as a pointer to member. An unchanged
// value returns before anything is recorded, and a real change is recorded before it is written.
void SetOptionWithUndo(Geometry& model, bool GeometryParameters::*option, bool value, bool repaint)
{
    if (model.parameters.*option == value)
        return;
    model.RecordParameters(nullptr);
    model.parameters.*option = value;
    model.ComponentsChanged();
    if (repaint)
        model.ObjectsRepaint();
}

} // namespace

void SetToothPositionFromMeasurements(Geometry& model, bool fromMeasurements)
{
    // The last argument leaves out the object repaint; the two curve options below ask for it.
    SetOptionWithUndo(model, &GeometryParameters::toothPositionFromMeasurements, fromMeasurements, false);
}

void SetShowArchCurves(Geometry& model, bool shown)
{
    SetOptionWithUndo(model, &GeometryParameters::showCurves, shown, true);
}

void SetShowArchCurvesInGlobalScope(Geometry& model, bool global)
{
    SetOptionWithUndo(model, &GeometryParameters::showCurvesInGlobalScope, global, true);
}

// Unlike the options above, this is set without a record or a notification.
void SetMovementRestriction(Geometry& model, bool restricted) { model.parameters.movementRestriction = restricted; }

void SetSetupPictureIndex(Geometry& model, int32_t index, bool record, bool refresh, History::HistorySet* pSet)
{
    // Compared before the call below, because afterwards the index may already be the new one and
    // the change could no longer be seen.
    const bool changed = model.parameters.segmentationPicturePlane.pictureIndex != index;
    model.SetXRayPlaneIndex(index, record, refresh, pSet);
    if (changed && !record) {
        model.ComponentsChanged();
        model.ObjectsRepaint();
    }
}

} // namespace Geometry
} // namespace Vreo
