// Geometry: the drags of single points and labels, and the point drags on
// model surfaces. A point drag of one press is one undo step.
#include "geometry/geometry.h"
#include "geometry/measurements/macroprograms.h"
#include "geometry/measurements/symetry.h"

#include "geometry/arches/arch.h"
#include "geometry/arches/archcurve.h"
#include "geometry/brackets/bracket.h"
#include "geometry/contours/toothcontour.h"
#include "geometry/dragaxis.h"
#include "geometry/history/historycommandbracketsettings.h"
#include "geometry/history/historycommandgeometry.h"
#include "geometry/history/historycommandguideline.h"
#include "geometry/history/historycommandregionnote.h"
#include "geometry/measurements/guideline.h"
#include "geometry/notes/regionnote.h"
#include "geometry/objects/bigimagewithmatrix.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/objects/selection.h"
#include "geometry/objects/toothobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/geometryobjecttypes.h"

#include <iterator>

namespace Vreo {
namespace Geometry {

namespace {

using History::Geometry::HistoryCommandGeometry;

// Most of these constants are values of drag.pointTarget, which tells MoveGeometryObjectPoint what
// the press took hold of. The ones named as modes are compared with parameters.interactionMode
// instead, and the contour point element with dragTargets.elementKind.
constexpr int32_t kMeasurementPoint = 1;
constexpr int32_t kSymmetryPoint = 4;
constexpr int32_t kGuideLinePoint = 5;
constexpr int32_t kMacroPoint = 6;
constexpr int32_t kRegionStroke = 8;
constexpr int32_t kRegionPaintingMode = 21;
constexpr int32_t kPolygonPoint = 9;
constexpr int32_t kBrushSelection = 10;
// In these interaction modes a move counts as handled while the segmentation is shown, even if the
// pick misses.
constexpr int32_t kContourModes[] = {19, 20};
constexpr int32_t kBrushMode = 31;
constexpr int32_t kContourPointElement = 7;


} // namespace

// Makes the set on first demand and hands out the same one afterwards, so that the moves of one
// drag gather in a single undo step. A set in drag.pendingSet therefore also means that the drag
// has already recorded something, which the guide line branch relies on.
History::HistorySet* Geometry::GetPendingSet()
{
    if (drag.pendingSet == nullptr)
        drag.pendingSet = new History::HistorySet();
    return drag.pendingSet;
}

// Shifts the label by the pointer's movement instead of placing it under the pointer, so it keeps
// its distance from the spot where it was grabbed.
void Geometry::DragRegionNoteLabel(const Math::Point& previous, const Math::Point& current, bool firstMove)
{
    if (drag.index < 0 || static_cast<size_t>(drag.index) >= regions.size())
        return;
    // The index counts the notes in the container's own order and is not a key, so the entry is
    // reached by stepping from the beginning.
    Notes::RegionNote& note = std::next(regions.begin(), drag.index)->second;
    if (firstMove) {
        // The state is taken before the position changes, so the undo step holds the label's place
        // before the drag.
        const Notes::RegionNoteState state = note.GetState();
        History::HistoryManager::Instance().AddCommand(new History::Notes::HistoryCommandRegionNote(
            nullptr, History::Notes::HistoryCommandRegionNote::kState, this, &note, &state));
    }
    Math::Point moved = note.position + (current - previous);
    // The label has only a place in the plane, so any depth carried by the pointer positions is
    // dropped.
    moved.z = 0.0f;
    note.position = moved;
}

// Serves two kinds of points. Axis points belong to the bracket of parameters.axisTooth and move
// in the global frame. Derived points belong to the tooth that is selected in the segmentation, or
// is current while brackets are shown, and move in that tooth's own frame.
void Geometry::DragBracketPoint(const Math::Vector& movement, bool firstMove, bool derived)
{
    int32_t tooth = parameters.axisTooth;
    Math::Matrix frame = parameters.globalMatrix;
    if (derived) {
        GeometryObject* object = nullptr;
        if (IsSegmentationShown())
            object = GetGeometryObjectOfType(parameters.selectedObjectId);
        else if (display.bracketsShown != 0)
            object = ToothObjectOfIndex(*this, parameters.currentToothObject);
        // Reached with no object as well when neither the segmentation nor the brackets are shown.
        // A hidden tooth is refused too, since its points could not be seen moving.
        if (object == nullptr || !object->IsVisible())
            return;
        tooth = GetToothNumberIndex(object->GetTypeCode());
        frame = GetGeometryObjectMatrix(object->GetTypeCode());
    }
    // Looks the bracket up without creating one, so a drag on a tooth that has none does nothing.
    const auto found = brackets.find(tooth);
    if (found == brackets.end())
        return;
    Brackets::Bracket& bracket = found->second;
    // Two derived points, two axis points.
    const int32_t count = 2;
    // The index is checked against both ends because it goes straight into the point arrays.
    // Derived points are usable only once the bracket's axis is ready.
    if (drag.index < 0 || drag.index >= count || (derived && !bracket.IsAxisReady()))
        return;
    // Recorded after the checks above and before the point is written, so a refused move leaves no
    // undo step and the command is given the settings as they were.
    if (firstMove) {
        bracket.owner = this;
        History::HistoryManager::Instance().AddCommand(
            new History::Brackets::HistoryCommandBracketSettings(nullptr, &bracket, &bracket.settings));
    }
    Math::Point& point =
        derived ? bracket.settings.derivedPoints[drag.index].point : bracket.settings.axisPoints[drag.index].point;
    point = MoveAlongDragAxis(point, drag.axis, movement, frame);
}

// The drag kind decides the jaw and the curve flag decides whether a control point of the curve or
// the arch itself moves. A jaw whose render option is off, 0 for the upper and 1 for the lower,
// takes no drag.
void Geometry::DragArchPoint(const Math::Matrix& viewMatrix, const Math::Point& previous, const Math::Point& current,
                             const Math::Vector& movement, bool firstMove, bool curve)
{
    const bool lower = drag.kind == kLowerArchDrag || drag.kind == kLowerArchCurveDrag;
    if (!display.renderOptions[lower ? 1 : 0])
        return;
    // The lower arch is drawn with the mandible's transform, so its handles have to be compared
    // with the pointer through the same matrix.
    const Math::Matrix view = lower ? GetTransformOfMandible(viewMatrix) : viewMatrix;
    if (curve) {
        Arches::ArchCurve* archCurve = lower ? lowerArchCurve.get() : upperArchCurve.get();
        if (archCurve != nullptr && IsTeethDistancesDisplayOn())
            archCurve->MoveControlPoint(view, drag.index, movement, firstMove);
        // Leaves here even when no control point moved, so that a curve drag cannot go on to move
        // the arch.
        return;
    }
    Arches::Arch* arch = lower ? lowerArch.get() : upperArch.get();
    if (arch == nullptr)
        return;
    Math::Vector delta = movement;
    // For the lower arch the given movement is replaced. Both pointer positions are taken back
    // through the inverse of view and global matrix, and their difference is the movement in model
    // coordinates.
    if (lower) {
        Math::Matrix toModel = viewMatrix;
        toModel.Multiply(parameters.globalMatrix);
        toModel.Invert();
        delta = current.Transform(toModel) - previous.Transform(toModel);
    }
    arch->Drag(view, drag.index, delta, firstMove);
}

// Needs both a tooth object with its visible flag set and an existing bracket for the current
// tooth; otherwise the drag is ignored.
void Geometry::DragBracketOnTooth(const Math::Matrix& viewMatrix, const Math::Point& previous,
                                  const Math::Point& current, bool firstMove)
{
    GeometryObject* tooth = ToothObjectOfIndex(*this, parameters.currentToothObject);
    const auto found = brackets.find(parameters.currentToothObject);
    if (tooth == nullptr || !tooth->GetVisibleFlag() || found == brackets.end())
        return;
    // The tooth's own matrix is joined to the view, so that the bracket can relate the pointer
    // positions to the tooth as it is drawn.
    Math::Matrix screen = viewMatrix;
    screen.Multiply(GetGeometryObjectMatrix(tooth->GetTypeCode()));
    found->second.owner = this;
    found->second.MoveOnTooth(tooth, screen, previous, current, firstMove, false);
}

void Geometry::DragPicturePlane(const Math::Vector& movement, bool firstMove)
{
    if (drag.index < 0 || static_cast<size_t>(drag.index) >= picturePlanes.size())
        return;
    // Only the part of the movement along the grabbed axis is passed on, so the plane does not
    // drift sideways when the pointer does.
    const Math::Point step = DragAxisPart(drag.axis, movement);
    picturePlanes[static_cast<size_t>(drag.index)]->Translate(step.x, step.y, step.z, firstMove, 0);
}

void Geometry::DragPolygonPoint(const Math::Matrix& viewMatrix, const Math::Point& current, bool firstMove)
{
    if (drag.index < 0 || static_cast<size_t>(drag.index) >= parameters.polygonPoints.size())
        return;
    Math::GeometryObjectPoint hit;
    Math::Point model;
    // A pointer beside the models, or a hit that yields no model point, leaves the polygon point
    // at its last good place. The drag goes on with the next move that hits.
    if (!PickPoint(current.x, current.y, viewMatrix, hit) || !GetObjectPoint(hit, model))
        return;
    // Recorded with the first move that hits: a drag whose first move misses
    // is still one step.
    RecordPendingParameters();
    parameters.polygonPoints[static_cast<size_t>(drag.index)] = model;
    if (firstMove) {
        ObjectsRepaint();
        ComponentsChanged();
    }
}

// Moves whatever the press took hold of to the surface point under the pointer. One pick serves
// all the branches, and drag.pointTarget together with what is shown picks among them. The result
// tells whether the move was used.
bool Geometry::MoveGeometryObjectPoint(float x, float y, const Math::Matrix& view, uint32_t low, uint32_t high)
{
    Math::GeometryObjectPoint hit;
    const bool picked = PickOnObjects(x, y, view, hit, low, high);
    bool taken = false;

    if (picked && (IsMeasurementsShown(0) || IsTeethAnalysesShown()) && drag.pointTarget == kMeasurementPoint)
        taken = MoveMeasurementPoint(hit);

    if (picked && IsPolygonToolOn() && drag.pointTarget == kPolygonPoint && drag.pointIndex >= 0 &&
        static_cast<size_t>(drag.pointIndex) < parameters.polygonPoints.size()) {
        Math::Point model;
        // The polygon keeps plain model points, so the hit is converted first. If that fails,
        // nothing is recorded and the point stays.
        if (GetObjectPoint(hit, model)) {
            RecordPendingParameters();
            parameters.polygonPoints[static_cast<size_t>(drag.pointIndex)] = model;
            Repaint();
            taken = true;
        }
    }

    if (picked && (IsMeasurementsShown(0) || IsMeasurementsShown(1)) && drag.pointTarget == kGuideLinePoint) {
        Measurements::GuideLine* line = GetGuideLine(drag.pointList);
        if (line != nullptr && drag.pointIndex >= 0 && static_cast<size_t>(drag.pointIndex) < line->data.points.size()) {
            // An empty pending set marks the first successful move of this drag. Later moves find
            // the set and skip the recording, so undo returns to the line before the drag and not
            // to a stop on the way.
            if (drag.pendingSet == nullptr) {
                History::HistorySet* set = GetPendingSet();
                set->Add(new History::Measurements::HistoryCommandGuideLine(
                    set, History::Measurements::HistoryCommandGuideLine::kState, this, line, &line->data));
            }
            // Guide lines keep the surface hit itself, unlike the polygon above, which keeps a
            // converted point.
            line->data.points[static_cast<size_t>(drag.pointIndex)] = hit;
            taken = true;
        }
    }

    // A region painting stroke goes on under the mouse (its step is the pending set).
    if (picked && IsNotesShown() && drag.pointTarget == kRegionStroke &&
        parameters.interactionMode == kRegionPaintingMode)
        taken = PaintRegion(hit) || taken;

    // Their undo steps were recorded by the hit tests of the press.
    if (picked && IsTeethAnalysesShown() && drag.pointTarget == kSymmetryPoint && symmetry != nullptr) {
        symmetry->SetPoint(drag.pointIndex, hit);
        taken = true;
    }
    if (picked && IsMeasurementsShown(1) && drag.pointTarget == kMacroPoint && macroPrograms != nullptr) {
        macroPrograms->SetPoint(drag.pointIndex, hit);
        taken = true;
    }

    // The contour is looked up again by tooth and compared with the pointer kept from the press.
    // If it has been removed or replaced since, the kept pointer is not followed. The pick is not
    // part of this test, because completing the selection below needs no surface hit.
    if (IsSegmentationShown() && dragTargets.elementKind == kContourPointElement &&
        dragTargets.pickedContourPoint >= 0 && GetContourOfTooth(dragTargets.pickedContourTooth) != nullptr &&
        GetContourOfTooth(dragTargets.pickedContourTooth) == dragTargets.pickedContour) {
        // The first move only completes the selection; the press recorded the drag's undo step.
        if (dragTargets.pickedContourFlag) {
            // Clearing the flag lets the next move reach the contour point; without it each move
            // would only select the tooth again.
            dragTargets.pickedContourFlag = false;
            parameters.axisTooth = dragTargets.pickedContourTooth;
            parameters.contourTooth = dragTargets.pickedContourTooth;
            SetFocusedTooth(dragTargets.pickedContourTooth);
            ComponentsChanged();
            return true;
        }
        // On a miss the point stays where it is, and control goes on to the mode tests below.
        if (picked) {
            dragTargets.pickedContour->MoveGeometryObjectPoint(dragTargets.pickedContourPoint,
                                                               dragTargets.contourNeighbours, hit);
            return true;
        }
    }

    // Returns ahead of the brush, whatever the branches above found. In mode 19, for example, a
    // pointer beside the models still gives true.
    if (IsSegmentationShown()) {
        for (int32_t mode : kContourModes) {
            if (parameters.interactionMode == mode)
                return true;
        }
    }

    if (picked && parameters.interactionMode == kBrushMode && selection != nullptr) {
        selection->SelectAroundPoint(hit, false);
        // None of the branches above tests for this target, so once the brush has started, the
        // following moves cannot drag a point as well.
        drag.pointTarget = kBrushSelection;
        taken = true;
    }
    return taken;
}

bool Geometry::EndObjectPointDrag()
{
    // Either flag alone marks a drag in progress. With neither set, the release belongs to
    // something else and false lets the caller know.
    if (!drag.objectPointDrag && !dragTargets.markedPointDrag)
        return false;
    // Both flags are cleared together, so a second call for the same release returns false and
    // commits nothing.
    drag.objectPointDrag = false;
    dragTargets.markedPointDrag = false;
    // The moves of the drag become one undo step here when the release did
    // not commit them already.
    if (drag.pendingSet != nullptr)
        CommitPendingHistory();
    ComponentsChanged();
    return true;
}

bool Geometry::MoveObjectPoint(float x, float y, const Math::Matrix& view, uint32_t low, uint32_t high)
{
    // The index is checked again on each move, because it is kept between events while the list of
    // points may have become shorter.
    if (!drag.objectPointDrag || drag.objectPointIndex < 0 ||
        static_cast<size_t>(drag.objectPointIndex) >= parameters.objectPoints.size())
        return false;
    Math::GeometryObjectPoint hit;
    // A miss keeps the last hit, so the point stays on the surface when the pointer leaves the
    // model. The result is false in either case and does not tell whether the point moved.
    if (PickOnObjects(x, y, view, hit, low, high)) {
        parameters.objectPoints[static_cast<size_t>(drag.objectPointIndex)] = hit;
        Repaint();
    }
    return false;
}

} // namespace Geometry
} // namespace Vreo
