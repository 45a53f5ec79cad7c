// Geometry: what a drag in the 3D view takes hold of.
#include "geometry/geometry.h"

#include "cephalometry/cephalometry.h"
#include "geometry/arches/arch.h"
#include "geometry/arches/archcurve.h"
#include "geometry/brackets/motion.h"
#include "geometry/contours/toothcontour.h"
#include "geometry/implants/implant.h"
#include "geometry/measurements/analyse.h"
#include "geometry/measurements/customplane.h"
#include "geometry/measurements/guideline.h"
#include "geometry/measurements/macroprograms.h"
#include "geometry/measurements/overbitemeasurement.h"
#include "geometry/measurements/overjetmeasurement.h"
#include "geometry/measurements/symetry.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/objects/geometryobjectindirectmatrix.h"
#include "geometry/objects/toothobject.h"
#include "math/geometryobjecttypes.h"

#include <iterator>

namespace Vreo {
namespace Geometry {

namespace {

// Used for the picked ray points and the articulator points; the tooth reference points use the
// shorter arm below.
constexpr float kRayPointArm = 21.5f;
constexpr float kReferencePointArm = 7.0f;
// The nearest ray hit starts here; each object's own search at kObjectSearch.
constexpr float kNearestStart = 100000.0f;
// The bracket, motion and implant picks start from this depth too. It is smaller than
// kNearestStart, so a hit within it beats a search that has found nothing yet.
constexpr float kObjectSearch = 10000.0f;
// A cephalometry point or line within this of the picture point.
constexpr float kPictureTolerance = 1.0f;
constexpr int32_t kWholeCurve = 99999;
constexpr int32_t kFinalSetupStep = 1000;
constexpr int32_t kSegmentedState = 5;
constexpr int32_t kCalibrationMode = 32;
constexpr int32_t kSoftTissueMode = 33;
constexpr int32_t kMode34 = 34;
constexpr int32_t kInsertContourPointMode = 19;
constexpr int32_t kRemoveContourPointMode = 20;
constexpr int32_t kSymmetryAnalysis = 8; // its place among the analyses
constexpr int32_t kTeeth = 32;
// Tooth indexes 0 to 15 follow the upper jaw's render option, 16 to 31 the lower jaw's.
constexpr int32_t kUpperTeeth = 16;
// A handle this near behind the surface under the cursor (mm) is drawn.
constexpr float kOnSurface = 0.05f;
// A contour point on the surface the ray hit lies at that depth: it counts.
constexpr float kSurfaceDepthSlack = 0.01f;

// One pair of functions serves every document. While they are null, TextWidthOf answers 0 and
// TextBoxOf answers false.
Geometry::TextWidthFunction g_textWidth = nullptr;
Geometry::TextBoxFunction g_textBox = nullptr;

// Visible and unlocked, as is its outermost group.
bool IsFreeToPick(const Geometry& document, GeometryObject* object)
{
    if (!object->IsVisible() || object->IsLocked())
        return false;
    if (!object->IsInGroup())
        return true;
    const Moveable* root = document.GetRootItem(object);
    // No root, or the object as its own root, adds no condition, because the object itself passed
    // above. A different root must be visible and unlocked as well.
    return root == nullptr || root == object || (root->IsVisible() && !root->IsLocked());
}

// The object's own ray search, from kObjectSearch, under view x indirect x global.
bool ObjectRayHit(GeometryObject& object, const GeometryObjectIndirectMatrix& indirect, const Math::Matrix& global,
                  float x, float y, const Math::Matrix& viewMatrix, float& distance, Math::GeometryObjectPoint& hit)
{
    // The order of the factors matters, since matrix products do not commute: the object's own
    // matrix stands between view and global.
    Math::Matrix m = viewMatrix;
    m.Multiply(indirect.GetMatrixForObject(&object));
    m.Multiply(global);
    // Each object starts from the full range again, so the callers have to compare distances
    // themselves. The value is also overwritten on a miss, so it means something only when the
    // result is true.
    distance = kObjectSearch;
    return object.Pick(x, y, m, distance, hit, GeometryObject::PickFilter());
}

} // namespace

void Geometry::SetTextWidthFunction(TextWidthFunction function)
{
    g_textWidth = function;
}

int Geometry::TextWidthOf(const std::wstring& text)
{
    return g_textWidth != nullptr ? g_textWidth(text) : 0;
}

void Geometry::SetTextBoxFunction(TextBoxFunction function)
{
    g_textBox = function;
}

bool Geometry::TextBoxOf(const std::wstring& text, float& width, float& above, float& below)
{
    // With no function set, the call is skipped and the three output values stay as the caller
    // left them.
    return g_textBox != nullptr && g_textBox(text, width, above, below);
}

namespace {

// Of the shown contours the one with the point nearest to (x, y) within
// reach, in front of depth: neighbouring teeth's points lie within reach of
// each other. -1 none.
int32_t NearestContourTooth(const Geometry& model, float x, float y, const Math::Matrix& viewMatrix, float depth)
{
    int32_t closest = -1;
    // Has no meaning while closest is still -1, so the comparison below asks for closest < 0
    // first.
    float closestDistance = 0.0f;
    for (int32_t tooth = 0; tooth < kTeeth; ++tooth) {
        // A hidden jaw's contours cannot be picked. Tooth 20, for example, looks at
        // renderOptions[1].
        if (!model.display.renderOptions[tooth < kUpperTeeth ? 0 : 1])
            continue;
        const auto found = model.toothContours.find(tooth);
        const Contours::ToothContour* contour = found != model.toothContours.end() ? found->second : nullptr;
        float distance = 0.0f;
        if (contour != nullptr && contour->NearestPointAt(x, y, depth, viewMatrix, distance) >= 0 &&
            (closest < 0 || distance < closestDistance)) {
            // The comparison is strict, so of two equally distant contours the lower tooth index
            // stays.
            closest = tooth;
            closestDistance = distance;
        }
    }
    return closest;
}

} // namespace

// Lowers the given nearest to the depth of the closest visible object, or returns it unchanged
// when nothing closer is hit, so a caller detects a miss by comparing with its own start value.
// Locked objects count as well, since they still cover what lies behind them.
float Geometry::NearestVisibleObjectHit(float x, float y, const Math::Matrix& viewMatrix, float nearest) const
{
    // Built once for the whole loop; the cast is there because this method is const and the helper
    // takes a document it could change.
    const GeometryObjectIndirectMatrix indirect(const_cast<Geometry*>(this), GeometryObjectIndirectMatrix::kAll);
    for (GeometryObject* object : objects) {
        if (object == nullptr || !object->IsVisible())
            continue;
        float distance = 0.0f;
        Math::GeometryObjectPoint hit;
        if (ObjectRayHit(*object, indirect, parameters.globalMatrix, x, y, viewMatrix, distance, hit) &&
            distance < nearest)
            nearest = distance;
    }
    return nearest;
}

bool Geometry::DrawnInFront(float x, float y, const Math::Matrix& viewMatrix, float depth) const
{
    const float surface = NearestVisibleObjectHit(x, y, viewMatrix, kNearestStart);
    // Equal depths count as in front. With no object under the cursor, surface stays at
    // kNearestStart and any smaller depth passes.
    if (!(depth > surface))
        return true;
    // A handle lying on the surface is drawn wherever it is not behind it
    // by more than the depth buffer tells apart.
    Math::Matrix back = viewMatrix;
    // Without an inverse the distance cannot be measured, and the handle then counts as hidden.
    if (!back.Invert())
        return false;
    // Depth values do not measure length, so both points are taken back through the inverse view
    // and compared there. A handle 0.03 behind the surface still passes, one 0.08 behind does not.
    const Math::Point handle = Math::Point(x, y, depth).Transform(back);
    const Math::Point hit = Math::Point(x, y, surface).Transform(back);
    return (handle - hit).Length() <= kOnSurface;
}

// The tests run in a fixed order and the first hit ends the search, so where handles overlap the
// earlier block wins. Kind and part are reset on every call, even when testing; index keeps its
// old value until a hit is recorded.
bool Geometry::PickDragTarget(float x, float y, const Math::Matrix& viewMatrix, int width, int height,
                              bool testOnly)
{
    dragTargets.kind = DragTargetState::kOtherObject;
    dragTargets.part = 0;
    Math::Matrix modelView = viewMatrix;
    // View x global, for everything kept in model coordinates. The tooth handles further down
    // start from viewMatrix again and multiply in their tooth's own matrix.
    modelView.Multiply(GetGlobalMatrix());
    const Math::Point cursor(x, y, 0.0f);
    // Kinds 9, 10, 11, 13 and 17 are recorded even when only testing.
    const auto record = [this, testOnly](int32_t kind, int32_t index, int32_t part, bool always = false) {
        if (!testOnly || always) {
            dragTargets.kind = kind;
            dragTargets.index = index;
            dragTargets.part = part;
        }
        // True also when nothing was written: a plain test learns that something is there while
        // kind remains kOtherObject.
        return true;
    };
    // A curve or arch answer: -1 none, 99999 the whole curve (part 0), else a point (part 2).
    const auto curveAnswer = [&record](int32_t kind, int32_t answer) {
        // Answer 4 gives index 4 with part 2, and 99999 gives index 99999 with part 0. A negative
        // answer stops before record, so a miss leaves the target alone.
        return answer >= 0 && record(kind, answer, answer == kWholeCurve ? 0 : 2);
    };

    // The picked ray points, with their axis arms.
    if (parameters.pickedPoints.size() >= 3) {
        // Fewer than three points offer no handles, and points after the third are not tested.
        for (int i = 0; i < 3; ++i) {
            // An arm of 0 is a miss; any other value says which piece of the handle was hit and
            // becomes the part.
            const int arm = HitTestPointHandle(modelView, parameters.pickedPoints[static_cast<size_t>(i)], x, y,
                                               kRayPointArm);
            if (arm != 0) {
                return record(DragTargetState::kRayPoint, i, arm);
            }
        }
    }

    // The articulator points while the articulator is edited; the incisal
    // point only with a recorded jaw motion. They are kept in world
    // coordinates.
    if (interaction.articulatorDisplay) {
        // modelView already contains the global matrix, so the world points first go through its
        // inverse. The two cancel out and the points are tested under the view alone.
        Math::Matrix toModel = GetGlobalMatrix();
        toModel.Invert();
        const Math::Point points[3] = {parameters.firstCondylePoint, parameters.secondCondylePoint,
                                       parameters.articulatorReferencePoint};
        // The incisal point stands last in the array, so a count of 2 leaves it out.
        const int count = virtualArticulator != nullptr ? 3 : 2;
        for (int i = 0; i < count; ++i) {
            const int arm = HitTestPointHandle(modelView, points[i].Transform(toModel), x, y, kRayPointArm);
            if (arm != 0) {
                return record(DragTargetState::kArticulatorPoint, i, arm);
            }
        }
    }

    // Region notes, the last drawn (on top) first.
    if (IsNotesShown()) {
        int position = 0;
        // The position counts from the end of regions: of three notes the last one is 0 and the
        // first one 2. Whoever reads the recorded index has to count the same way.
        for (auto note = regions.rbegin(); note != regions.rend(); ++note, ++position) {
            if (note->second.HitTest(cursor, width, height, &TextWidthOf)) {
                return record(DragTargetState::kRegionNote, position, 0);
            }
        }
    }

    // Each jaw's curve or wire while its jaw is drawn, the upper jaw first.
    const auto testJaws = [&](int32_t upperKind, const auto* upper, const auto* lower) {
        // The lower jaw's kind is the upper one's plus one, so the two constants of each pair must
        // stay neighbours. The lower jaw is tested only when the upper one gave no hit.
        return (display.renderOptions[0] && upper != nullptr &&
                curveAnswer(upperKind, upper->HitTest(cursor, modelView))) ||
               (display.renderOptions[1] && lower != nullptr &&
                curveAnswer(upperKind + 1, lower->HitTest(cursor, modelView)));
    };
    // The arch curves of the segmentation while no Fiorelli arch is complete.
    if (IsTeethDistancesDisplayOn() && !IsFiorelliArchComplete() &&
        testJaws(DragTargetState::kUpperArchCurve, upperArchCurve.get(), lowerArchCurve.get())) {
        return true;
    }
    // The arch wires.
    if ((IsArchesShown() || (dragTargets.segmentationWire && dragTargets.studyWire)) &&
        testJaws(DragTargetState::kUpperArch, upperArch.get(), lowerArch.get())) {
        return true;
    }

    // The reference points of the current contour tooth's record while its axis is edited.
    const int32_t contourTooth = parameters.contourTooth;
    // Both maps are searched with find, because operator[] would add an entry for a tooth that has
    // none.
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

    // The reference points of the selected tooth (segmentation) or of the
    // current bracket tooth, placed with the tooth.
    GeometryObject* pointTooth = nullptr;
    // The selection takes precedence: in segmentation with object selection the current bracket
    // tooth is not considered, even when nothing is selected.
    if (IsSegmentationShown() && parameters.objectSelectionMode) {
        pointTooth = GetSelectedGeometryObject();
    } else if (GetBracketsShown() != 0) {
        pointTooth = ToothObjectOfIndex(*this, parameters.currentToothObject);
    }
    if (pointTooth != nullptr && display.renderFlag && pointTooth->IsVisible()) {
        const Brackets::Bracket* toothRecord = GetBracketOfType(pointTooth->GetTypeCode());
        // Both points must be set; a record with just one of them offers no handle at all.
        if (toothRecord != nullptr && toothRecord->settings.referenceSet[0] && toothRecord->settings.referenceSet[1]) {
            Math::Matrix m = viewMatrix;
            // The record's points move with the tooth, so they are tested under the tooth's matrix
            // and not under modelView.
            m.Multiply(GetGeometryObjectMatrix(pointTooth->GetTypeCode()));
            for (int i = 0; i < 2; ++i) {
                const int arm = HitTestPointHandle(m, toothRecord->GetReferencePoint(i), x, y, kReferencePointArm);
                if (arm != 0) {
                    return record(DragTargetState::kReferencePoint, i, arm);
                }
            }
        }
    }

    // The bracket of the current bracket tooth where its handle is drawn in
    // front of the surface under the cursor.
    if ((GetBracketsShown() != 0 && !IsArchesShown()) || (dragTargets.wireBracketsMode && dragTargets.studyWire)) {
        GeometryObject* tooth = ToothObjectOfIndex(*this, parameters.currentToothObject);
        Brackets::Bracket* bracket = tooth != nullptr ? GetBracketOfType(tooth->GetTypeCode()) : nullptr;
        // bracket is null whenever tooth is, so this order also keeps the visibility test from
        // using a null tooth.
        if (bracket != nullptr && tooth->IsVisible()) {
            Math::Matrix m = viewMatrix;
            m.Multiply(GetGeometryObjectMatrix(tooth->GetTypeCode()));
            float depth = kObjectSearch;
            const int32_t handle = bracket->PickHandle(m, cursor, depth);
            // PickHandle puts the handle's depth into depth, which DrawnInFront then compares with
            // the surface. The surface search goes through all objects, so it runs only after a
            // handle was hit.
            if (handle != 0 && DrawnInFront(x, y, viewMatrix, depth)) {
                return record(DragTargetState::kBracket, 0, handle);
            }
        }
    }

    // The motion appliance, the same way.
    if (IsMotionShown()) {
        float depth = kObjectSearch;
        // HitMotionDragTarget has to come first, because it supplies the depth for the second
        // test.
        if (HitMotionDragTarget(x, y, modelView, depth) && DrawnInFront(x, y, viewMatrix, depth)) {
            // The hit test only says yes or no; which handle it was is read from the selected
            // tooth's motion, with part 0 if there is none.
            const Brackets::Motion* motion = GetMotionOfTooth(parameters.selectedMotionTooth);
            return record(DragTargetState::kMotion, 0, motion != nullptr ? motion->pickedHandle : 0);
        }
    }

    // The cephalometry on the X-ray picture.
    if (IsCephalometryShown() && !dragTargets.cephalometryHidden && PickCephalometryOnPicture(x, y, viewMatrix)) {
        // The helper has already written the target, whatever testOnly says.
        return true;
    }

    // The selected tooth or implant of a segmented final set-up, with Shift or Control.
    if (GetSetupStep() == kFinalSetupStep && parameters.segmentationState == kSegmentedState &&
        drag.shiftHeld != drag.controlHeld && !parameters.bracketsOnWires && GetBracketsShown() == 0 &&
        !IsArchesShown() && parameters.pickedPoints.size() < 3 && PickSelectedToothOrImplant(x, y, viewMatrix)) {
        // The two key flags must differ, so holding both Shift and Control, or neither, does not
        // reach the helper.
        return true;
    }

    // The X-ray image plane handles.
    static const int32_t kPlaneParts[4] = {0, 1, 2, 4};
    // The table turns handles 1, 2 and 3 into parts 1, 2 and 4. Entry 0 only fills the place of a
    // miss, which the range test below rejects.
    for (int plane = 0; plane < 4; ++plane) {
        // A negative entry means that no picture is assigned to this plane.
        if (parameters.imagePlanePictures[plane] < 0)
            continue;
        const int handle = HitTestImagePlaneHandles(plane, viewMatrix, x, y);
        if (handle >= 1 && handle <= 3) {
            return record(DragTargetState::kImagePlaneHandle, plane, kPlaneParts[handle], true);
        }
    }
    return false;
}

bool Geometry::PickCephalometryOnPicture(float x, float y, const Math::Matrix& viewMatrix)
{
    Math::Point onPicture;
    // Gives the place on the picture under the cursor; the distances below are measured from
    // there, on the picture and not on the screen.
    if (!IntersectXRayPlane(x, y, viewMatrix, onPicture, true))
        return false;
    Cephalometry::Cephalometry* cephalometry = GetCurrentXRayImage();
    if (cephalometry == nullptr)
        return false;
    const auto record = [this](int32_t kind, int32_t index) {
        dragTargets.kind = kind;
        dragTargets.index = index;
        dragTargets.part = 0;
        return true;
    };
    for (size_t i = 0; i < cephalometry->points.size(); ++i) {
        const Cephalometry::CephalometryPoint& point = cephalometry->points[i];
        // The first placed and shown point within tolerance ends the search. Points are tested
        // before the contour and help lines, so they win in each mode.
        if (point.placed && point.showIt && (point.position - onPicture).Length() < kPictureTolerance) {
            return record(DragTargetState::kCephalometryPoint, static_cast<int32_t>(i));
        }
    }
    const int32_t mode = parameters.interactionMode;
    int32_t line = -1;
    int32_t element = -1;
    if ((mode == kSoftTissueMode || mode == kMode34) &&
        cephalometry->FindNearestContourPoint(onPicture, kPictureTolerance, line, element)) {
        // The drag target has room for one index, the element's, so the contour it belongs to is
        // remembered in the cephalometry itself.
        cephalometry->currentContourIndex = line;
        return record(DragTargetState::kCephalometryPoint, element);
    }
    // Help line ends can be taken hold of in this mode alone.
    if (mode == kCalibrationMode &&
        cephalometry->FindNearestHelpLineEnd(onPicture, kPictureTolerance, line, element)) {
        return record(DragTargetState::kCephalometryLine, element);
    }
    return false;
}

// Looks for the nearest pickable object or implant and accepts it only if it is the selected one.
// Anything else that is free to pick and lies in front therefore blocks the drag.
bool Geometry::PickSelectedToothOrImplant(float x, float y, const Math::Matrix& viewMatrix)
{
    const GeometryObjectIndirectMatrix indirect(this, GeometryObjectIndirectMatrix::kAll);
    float nearest = kNearestStart;
    int32_t kind = DragTargetState::kOtherObject;
    int32_t index = 0;
    for (GeometryObject* object : objects) {
        if (object == nullptr || !IsFreeToPick(*this, object))
            continue;
        float distance = 0.0f;
        Math::GeometryObjectPoint hit;
        if (!ObjectRayHit(*object, indirect, parameters.globalMatrix, x, y, viewMatrix, distance, hit) ||
            distance >= nearest)
            continue;
        nearest = distance;
        // The selection is either one object, compared by type code, or a whole group, compared by
        // group id.
        const bool selected = parameters.objectSelectionMode
                                  ? object->GetTypeCode() == parameters.selectedObjectId
                                  : object->IsInGroup() && object->GetGroupId() == parameters.selectedGroupId;
        const bool candidate = selected && (object->IsTooth() || object->IsReferenceCopy());
        // Written for every nearer hit, selected or not. With the selected tooth at depth 40 and
        // another object at 30, kind ends as kOtherObject and the method answers false.
        kind = candidate ? DragTargetState::kSelectedTooth : DragTargetState::kOtherObject;
        index = candidate ? hit.objectType : 0;
    }
    // Implants are tested under view x global, without an indirect matrix. They compete with the
    // objects through the same nearest value.
    Math::Matrix modelView = viewMatrix;
    modelView.Multiply(parameters.globalMatrix);
    for (size_t i = 0; i < implants.size(); ++i) {
        const Implants::Implant* implant = implants[i];
        if (implant == nullptr || !implant->IsVisible() || implant->IsLocked())
            continue;
        float distance = kObjectSearch;
        if (!implant->Pick(x, y, modelView, distance) || distance >= nearest)
            continue;
        nearest = distance;
        const bool current = static_cast<int32_t>(i) == parameters.selectedImplant;
        kind = current ? DragTargetState::kImplant : DragTargetState::kOtherObject;
        index = current ? static_cast<int32_t>(i) : 0;
    }
    if (kind == DragTargetState::kOtherObject)
        return false;
    // The drag target is touched only from here on, so a miss leaves it as PickDragTarget reset
    // it.
    dragTargets.kind = kind;
    dragTargets.index = index;
    // PickDragTarget calls this with exactly one of the two keys held, so 1 stands for Shift and 2
    // for Control.
    dragTargets.part = drag.shiftHeld ? 1 : 2;
    Repaint();
    return true;
}

// The first hit wins, and elementKind says where it was found: 1 measurement, 2 custom plane, 3
// tooth measurement, 4 symmetry, 5 guide line, 6 macro program item, 7 contour point. Without
// commit the element fields stay untouched.
bool Geometry::PickMeasurementElement(float x, float y, const Math::Matrix& viewMatrix, bool commit)
{
    // Cleared first, so that a press that hits nothing does not keep the element of the previous
    // one.
    if (commit)
        dragTargets.elementKind = 0;
    const auto element = [this, commit](int32_t kind, int32_t list, int32_t key, int32_t index) {
        if (commit) {
            dragTargets.elementKind = kind;
            dragTargets.elementList = list;
            dragTargets.elementKey = key;
            dragTargets.elementIndex = index;
        }
        return true;
    };
    const int32_t measurement = parameters.selectedMeasurement;
    const int32_t plane = parameters.selectedCustomPlane;

    if (IsMeasurementsShown(0)) {
        // The current measurement, then the current custom plane.
        if (Measurements::Measurement* current = GetMeasurement(measurement)) {
            const int32_t hit = PickMeasurementPoint(current, x, y, viewMatrix, commit);
            if (hit >= 0)
                return element(1, measurement, 0, hit);
        }
        if (Measurements::CustomPlane* current = GetCustomPlane(plane)) {
            const int32_t hit = current->Pick(x, y, viewMatrix, commit);
            if (hit >= 0)
                return element(2, plane, 0, hit);
        }
    } else if (IsTeethAnalysesShown()) {
        // Without the measurements the analyses still reach an overjet or overbite.
        Measurements::Measurement* current = GetMeasurement(measurement);
        // A dynamic_cast of a null pointer gives null, so a missing measurement fails both tests
        // without a check of its own.
        if (dynamic_cast<Measurements::OverjetMeasurement*>(current) != nullptr ||
            dynamic_cast<Measurements::OverbiteMeasurement*>(current) != nullptr) {
            const int32_t hit = PickMeasurementPoint(current, x, y, viewMatrix, commit);
            if (hit >= 0)
                return element(1, measurement, 0, hit);
        }
    }

    // The current analysis: its tooth measurement, or the symmetry.
    Measurements::Analyse* analysis = parameters.currentAnalysis;
    if (IsTeethAnalysesShown() && analysis != nullptr) {
        const int32_t key = parameters.toothMeasurementKind;
        const auto found = toothMeasurements.find(key);
        // The current analysis must use this kind of tooth measurement; having one stored is not
        // enough.
        if (analysis->UsesToothMeasurement(key) && found != toothMeasurements.end() && found->second != nullptr) {
            const int32_t hit = PickMeasurementPoint(found->second, x, y, viewMatrix, commit);
            if (hit >= 0)
                return element(3, 0, key, hit);
        }
        // The size is checked before the entry is read: index 8 needs at least nine analyses.
        if (analyses.size() > static_cast<size_t>(kSymmetryAnalysis) && analysis == analyses[kSymmetryAnalysis] &&
            symmetry != nullptr) {
            const int32_t hit = symmetry->HitTest(x, y, viewMatrix, commit);
            if (hit >= 0)
                return element(4, 0, 0, hit);
        }
    }

    // The guide lines, then the macro program's current item.
    if (IsMeasurementsShown(0) || IsMeasurementsShown(1)) {
        for (size_t i = 0; i < guideLines.size(); ++i) {
            // An empty place in the list counts as a miss.
            const int32_t hit = guideLines[i] != nullptr ? guideLines[i]->Pick(x, y, viewMatrix, commit) : -1;
            if (hit >= 0)
                return element(5, static_cast<int32_t>(i), 0, hit);
        }
        if (IsMeasurementsShown(1) && macroPrograms != nullptr) {
            const int32_t hit = macroPrograms->HitTest(x, y, viewMatrix, commit);
            if (hit >= 0)
                return element(6, macroPrograms->currentItem, 0, hit);
        }
    }

    // The contour points of the segmentation, on the surface the ray hits.
    if (!IsSegmentationShown() || parameters.segmentationState >= 3)
        return false;
    const float nearest = NearestVisibleObjectHit(x, y, viewMatrix, kNearestStart);
    // The value is still the start value, so the cursor is beside all visible objects and there is
    // no surface to hold a contour point.
    if (nearest >= kNearestStart)
        return false;
    // The slack keeps points lying on the surface itself: with a hit at depth 0.5, points down to
    // 0.51 count.
    const int32_t tooth = NearestContourTooth(*this, x, y, viewMatrix, nearest + kSurfaceDepthSlack);
    if (tooth < 0) {
        dragTargets.pickedContourPoint = -1;
        return false;
    }
    const int32_t mode = parameters.interactionMode;
    const bool editsPoint = mode == kRemoveContourPointMode || mode == kInsertContourPointMode;
    // The search cannot fail here, because NearestContourTooth returns only teeth that have a
    // contour in this map.
    Contours::ToothContour* contour = toothContours.find(tooth)->second;
    // The hit test selects the drag tooth: this contour's, not the last drag's
    // (a lower contour's point would show the upper jaw alone).
    dragTargets.pickedContourTooth = tooth;
    // The last argument is true only for a press that starts a drag, not for hovering or for a
    // press that inserts or removes a point.
    const int32_t point = contour->FindPointAt(x, y, nearest + kSurfaceDepthSlack, viewMatrix,
                                               dragTargets.contourNeighbours, commit && !editsPoint);
    if (point < 0) {
        dragTargets.pickedContourPoint = -1;
        return false;
    }
    // Kept for hovering as well as for a press; the commit test comes after these lines.
    dragTargets.pickedContour = contour;
    dragTargets.pickedContourPoint = point;
    dragTargets.pickedContourFlag = true;
    if (!commit)
        return true;
    if (editsPoint) {
        // Inserting or removing works for one press, after which the mode returns to 0.
        parameters.interactionMode = 0;
        if (mode == kRemoveContourPointMode)
            contour->RemovePoint(point);
        else
            contour->InsertPoint(point);
        // The contour's points have just been edited, so the index found before may no longer mean
        // the same point. elementKind stays 0 although the method answers true.
        dragTargets.pickedContourPoint = -1;
    } else {
        // The tooth becomes the contour tooth on the drag's first move.
        dragTargets.contourCompanion = tooth;
        dragTargets.elementKind = 7;
    }
    return true;
}

// Finds the tooth under the same conditions as the contour part of PickMeasurementElement, but
// changes no drag state. The answer is -1 outside contour editing, beside the surface or away from
// a contour.
int32_t Geometry::ContourToothAt(float x, float y, const Math::Matrix& viewMatrix) const
{
    if (!IsSegmentationShown() || parameters.segmentationState >= 3)
        return -1;
    const float nearest = NearestVisibleObjectHit(x, y, viewMatrix, kNearestStart);
    if (nearest >= kNearestStart)
        return -1;
    return NearestContourTooth(*this, x, y, viewMatrix, nearest + kSurfaceDepthSlack);
}

bool Geometry::PicksContourPointAt(float x, float y, const Math::Matrix& viewMatrix) const
{
    if (!IsPickingContourPoints())
        return false;
    const int32_t tooth = ContourToothAt(x, y, viewMatrix);
    // Only a contour of another tooth gives false here; an empty place counts as belonging to the
    // current contour tooth.
    return tooth < 0 || tooth == parameters.contourTooth;
}

} // namespace Geometry
} // namespace Vreo
