// Geometry: the queries the 3D views ask while they fit, pick and paint,
// and the pick requests of the view layouts.
#include "geometry/geometry.h"
#include "geometry/measurements/macroprograms.h"
#include "geometry/measurements/symetry.h"

#include "geometry/contours/toothcontour.h"
#include "geometry/history/historycommandgeometry.h"
#include "geometry/history/historycommandtoothcontour.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/objects/geometryobjectindirectmatrix.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/geometryobjecttypes.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <memory>

namespace Vreo {
namespace Geometry {

namespace {

constexpr int32_t kRayPointMode = 1;
constexpr int32_t kContourPointMode = 23;
constexpr int32_t kPolygonMode = 26;
constexpr int32_t kSelectionBrushMode = 31;
constexpr size_t kMaxRayPoints = 3;

bool InRange(int32_t code, uint32_t low, uint32_t high)
{
    // As unsigned, a negative code becomes a very large number: -1 turns into 4294967295 and lies
    // outside the range unless high reaches that far.
    const auto c = static_cast<uint32_t>(code);
    return c >= low && c <= high;
}

// A visible object whose group, when one is found, is visible too.
bool IsShown(const Geometry& model, const GeometryObject& object)
{
    if (!object.IsVisible())
        return false;
    if (object.IsInGroup()) {
        if (const GeometryGroup* group = model.GetGeometryGroup(object.GetGroupId()))
            return group->IsVisible();
    }
    return true;
}

// The first point replaces the box instead of extending it. Otherwise the origin that the callers
// start from would stay inside every result, even for objects far away from it.
void Grow(Math::Box& box, bool& started, const Math::Point& p)
{
    if (!started) {
        box.SetPoint(p);
        started = true;
    } else {
        box.Include(p);
    }
}

} // namespace

// Transforms just the eight bounding box corners of each shown object in the type range, so the
// box is cheap but can be looser than the one GetProjectedBounds takes from the vertices. When
// count comes back as 0, the box is a single point at the origin and holds no real extent.
void Geometry::GetVisibleBounds(Math::Box& box, uint32_t low, uint32_t high, int& count, const Math::Matrix& m) const
{
    box.min = box.max = Math::Point(0.0f, 0.0f, 0.0f);
    bool started = false;
    count = 0;
    const GeometryObjectIndirectMatrix indirect(const_cast<Geometry*>(this), GeometryObjectIndirectMatrix::kAll);
    for (const GeometryObject* object : objects) {
        if (object == nullptr || !InRange(object->GetTypeCode(), low, high) || !IsShown(*this, *object))
            continue;
        // The factors are appended from the outside in, so a corner goes through the object's own
        // transform first, then the global matrix, the indirect matrix and last m. The order
        // matters, as matrix products do not commute.
        Math::Matrix world = m;
        world.Multiply(indirect.GetMatrixForObject(object));
        world.Multiply(parameters.globalMatrix);
        world.Multiply(object->GetTransform());
        Math::Point corners[8];
        object->GetBoundBoxTree().GetCorners(corners);
        for (const Math::Point& corner : corners)
            Grow(box, started, corner.Transform(world));
        ++count;
    }
}

// The case of one matrix. The list passed on has one entry, so boxes.front() exists even when no
// object matched; the box is then at the origin and count is 0.
void Geometry::GetProjectedBounds(Math::Box& box, uint32_t low, uint32_t high, int& count, const Math::Matrix& m) const
{
    std::vector<Math::Box> boxes;
    GetProjectedBoundsForMatrices(boxes, low, high, count, std::vector<Math::Matrix>{m});
    box.min = boxes.front().min;
    box.max = boxes.front().max;
}

// Fits one box per matrix, in the order of matrices, from the actual vertices. All boxes are
// filled in a single pass over the objects, so asking for several views together saves repeating
// the visibility tests and placements.
void Geometry::GetProjectedBoundsForMatrices(std::vector<Math::Box>& boxes, uint32_t low, uint32_t high, int& count,
                                             const std::vector<Math::Matrix>& matrices) const
{
    const size_t n = matrices.size();
    boxes.assign(n, Math::Box(Math::Point(0.0f, 0.0f, 0.0f), Math::Point(0.0f, 0.0f, 0.0f), 0));
    std::vector<bool> started(n, false);
    count = 0;
    const GeometryObjectIndirectMatrix indirect(const_cast<Geometry*>(this), GeometryObjectIndirectMatrix::kAll);
    std::vector<Math::Matrix> worlds(n);
    for (const GeometryObject* object : objects) {
        if (object == nullptr || !InRange(object->GetTypeCode(), low, high) || !IsShown(*this, *object))
            continue;
        // Counted before the vertex test, so an object without vertices adds to count but not to
        // the boxes. A count above 0 therefore does not prove that a box was filled.
        ++count;
        if (object->vertices == nullptr)
            continue;
        // This part is the same for every matrix, so it is built once per object. Each entry of
        // worlds then needs one further product, and the vertex loop is left with one transform
        // per vertex and matrix.
        Math::Matrix placement = indirect.GetMatrixForObject(object);
        placement.Multiply(parameters.globalMatrix);
        placement.Multiply(object->GetTransform());
        for (size_t i = 0; i < n; ++i) {
            worlds[i] = matrices[i];
            worlds[i].Multiply(placement);
        }
        const MeshVertex* vertices = object->vertices.get();
        for (uint32_t v = 0; v < object->vertexCount; ++v) {
            const Math::Point& p = vertices[v].position;
            for (size_t i = 0; i < n; ++i) {
                const Math::Point q = p.Transform(worlds[i]);
                if (!started[i]) {
                    boxes[i].SetPoint(q);
                    started[i] = true;
                } else {
                    boxes[i].Include(q);
                }
            }
        }
    }
}

bool Geometry::PickObjectPointInRange(float x, float y, const Math::Matrix& viewMatrix,
                                      Math::GeometryObjectPoint& point, uint32_t low, uint32_t high) const
{
    // One best value and one point are handed to each Pick in turn. Starting from the largest
    // float keeps the initial value from ruling out a hit at an ordinary distance.
    float best = std::numeric_limits<float>::max();
    bool found = false;
    const GeometryObjectIndirectMatrix indirect(const_cast<Geometry*>(this), GeometryObjectIndirectMatrix::kAll);
    for (GeometryObject* object : objects) {
        if (object == nullptr || !InRange(object->GetTypeCode(), low, high) || !IsShown(*this, *object))
            continue;
        Math::Matrix m = viewMatrix;
        // The matrix stops at the global one: the object's own transform, which the bounds methods
        // multiply in, is not part of what Pick receives.
        m.Multiply(indirect.GetMatrixForObject(object));
        m.Multiply(parameters.globalMatrix);
        if (object->Pick(x, y, m, best, point, GeometryObject::PickFilter()))
            found = true;
    }
    return found;
}

bool Geometry::IsPickingPoints() const
{
    return parameters.interactionMode == kRayPointMode;
}

bool Geometry::IsPickingContourPoints() const
{
    return parameters.interactionMode == kContourPointMode && IsInteractionReady();
}

bool Geometry::IsMeasurementMode() const
{
    // Modes 5 and 6 are left out; 6 is the one in which DispatchPickedPoint splits an object. The
    // tools of modes 11 and up do not count here either.
    const int32_t mode = parameters.interactionMode;
    return (mode >= 2 && mode <= 4) || (mode >= 7 && mode <= 10);
}

bool Geometry::GetBracketsShowMode() const
{
    return parameters.segmentationTabShown;
}

bool Geometry::GetToothAxisEditing() const
{
    return parameters.toothAxisEditing;
}

float Geometry::GetViewTilt() const
{
    return parameters.segmentationPicturePlane.angle;
}

bool Geometry::IsPendingModeOne() const
{
    // The mode alone is not enough: occlusionMode has a meaning here only while the occlusion
    // display is on.
    return parameters.occlusionDisplay && parameters.occlusionMode == 1;
}

bool Geometry::IsPendingModeTwo() const
{
    return parameters.occlusionDisplay && parameters.occlusionMode == 2;
}

GeometryObject* Geometry::GetSelectedGeometryObject() const
{
    bool isObject = false;
    int32_t id = 0;
    GetCurrentObjectId(isObject, id);
    // The id is either an object's type code or a group id, as isObject tells. This method and
    // GetSelectedGeometryGroup test the flag in opposite ways, so for one selection at most one of
    // them returns an item.
    return isObject ? GetGeometryObjectOfType(id) : nullptr;
}

GeometryGroup* Geometry::GetSelectedGeometryGroup() const
{
    bool isObject = false;
    int32_t id = 0;
    GetCurrentObjectId(isObject, id);
    return isObject ? nullptr : GetGeometryGroup(id);
}

Moveable* Geometry::GetSelectedItem() const
{
    // A null object also covers a selected group, so the group is asked next. The result is null
    // when neither lookup finds anything, and callers must allow for that.
    if (GeometryObject* object = GetSelectedGeometryObject())
        return object;
    return GetSelectedGeometryGroup();
}

bool Geometry::GetGroupTransformValues(const GeometryGroup* group, Math::Point& angles, Math::Point& translation) const
{
    return GetGroupPose(group, angles, translation);
}

void Geometry::PickRayPoint(const Math::Point& point, const Math::Vector& /*direction*/)
{
    // With three points already picked, a further one is ignored without a history record or a
    // repaint.
    if (!IsPickingPoints() || parameters.pickedPoints.size() >= kMaxRayPoints)
        return;
    // Recorded before the push, while the list still lacks the new point.
    RecordParameters(nullptr);
    parameters.pickedPoints.push_back(point);
    parameters.lastRayPoint = point;
    ObjectsRepaint();
    ComponentsChanged();
}

// The grabbed ray point keeps its depth in the view and follows the cursor;
// the state before the first move is the drag's one undo step.
bool Geometry::DragRayPoint(const Math::Matrix& view, const Math::Point& start, const Math::Vector& /*direction*/)
{
    if (!interaction.rayHandleGrabbed)
        return false;
    size_t index = 0;
    // Each point has its own bit, starting at 8: points 0, 1 and 2 answer to 8, 16 and 32. A mask
    // of 16 stops the loop at index 1; a mask with no bit or several bits set matches no point,
    // and the drag is refused.
    while (index < parameters.pickedPoints.size() && (8 << index) != interaction.pickedHandleMask)
        ++index;
    if (index >= parameters.pickedPoints.size())
        return false;
    Math::Matrix inverse = view;
    if (!inverse.Invert())
        return false;
    const Math::Point cursor = start.Transform(view);
    const Math::Point screen = parameters.pickedPoints[index].Transform(view);
    // Takes x and y from the cursor and z from the point, all in view space, then goes back
    // through the inverse. With the cursor at (5, 2, 9) and the point at (1, 1, 4), the new view
    // position is (5, 2, 4).
    const Math::Point moved = Math::Point(cursor.x, cursor.y, screen.z).Transform(inverse);
    // Still reported as handled, but no pending set is made, so a grab without movement leaves no
    // undo step.
    if (moved == parameters.pickedPoints[index])
        return true;
    if (drag.pendingSet == nullptr) {
        // The set stays in drag.pendingSet across the following moves, which skip this block,
        // until EndRayPointDrag commits it.
        drag.pendingSet = new History::HistorySet();
        RecordParameters(drag.pendingSet);
    }
    parameters.pickedPoints[index] = moved;
    parameters.lastRayPoint = moved;
    ObjectsRepaint();
    return true;
}

bool Geometry::EndRayPointDrag()
{
    if (!interaction.rayHandleGrabbed)
        return false;
    interaction.rayHandleGrabbed = false;
    interaction.pickedHandleMask = 0;
    // Read before the commit, which deals with the pending set. A set exists only if some move
    // changed the point, so a plain click on a handle needs no repaint.
    const bool moved = drag.pendingSet != nullptr;
    CommitPendingHistory();
    if (moved)
        ObjectsRepaint();
    return true;
}

void Geometry::InsertPolygonPoint(const Math::Point& point)
{
    if (parameters.interactionMode != kPolygonMode)
        return;
    RecordParameters(nullptr);
    parameters.polygonPoints.push_back(point);
    ObjectsRepaint();
    ComponentsChanged();
}

bool Geometry::PickPointInSpace(const Math::Point& point)
{
    // Points off the surfaces: the articulator axis, and the measurements that
    // may hold points in space.
    switch (parameters.interactionMode) {
    case 3:
    case 4:
        // The point is used as given; for the same two modes DispatchPickedPoint first has to
        // convert a surface point with GetObjectPoint.
        return AddArticulatorAxisPoint(point);
    case 7:
    case 8:
    case 9:
    case 10:
        break;
    default:
        return false;
    }
    Math::GeometryObjectPoint inSpace;
    inSpace.point = point;
    // Marks the point as lying on no object, so that the measurement methods do not receive a type
    // code belonging to a real one.
    inSpace.objectType = GeometryObjectTypes::NoTypeCode();
    return DispatchPickedPoint(inSpace);
}

bool Geometry::AddToothContourPoint(const Math::GeometryObjectPoint& point)
{
    const int32_t tooth = parameters.contourTooth;
    if (!IsUpperToothIndex(tooth) && !IsLowerToothIndex(tooth))
        return false;
    // Only a point on an object of the contour tooth's jaw.
    const bool upperJaw = IsUpperToothIndex(tooth);
    // Both refusals come before the set and the contour are created, so a rejected point changes
    // nothing. For an upper tooth, a point on a mandible object is turned down.
    if (upperJaw ? !GeometryObjectTypes::IsMaxilla(point.objectType)
                 : !GeometryObjectTypes::IsMandible(point.objectType))
        return false;
    auto set = std::make_unique<History::HistorySet>();
    Contours::ToothContour* contour = GetContourOfTooth(tooth);
    // The contour is made on demand with the tooth's first point. It is entered in toothContours,
    // and the command that records its insertion goes into the same set as the point.
    if (contour == nullptr) {
        contour = new Contours::ToothContour(this);
        contour->SetToothIndex(tooth);
        toothContours[tooth] = contour;
        set->Add(new History::Contours::HistoryCommandToothContour(
            set.get(), History::Contours::HistoryCommandToothContour::kIn, this, contour, tooth));
    }
    // Only state 0 is moved on to 2; any other state is kept. The change shares the set, so it
    // belongs to the same undo step as the point.
    if (parameters.segmentationState == 0)
        SetSegmentationState(2, set.get());
    // The new contour and its first point are one undo step.
    contour->AppendPoint(point, true, set.release());
    return true;
}

bool Geometry::AddPickedPoint(const Math::GeometryObjectPoint& point)
{
    if (!IsInteractionReady())
        return false;
    // Contour points lie on a face of the surface, never in space.
    if (parameters.interactionMode == kContourPointMode)
        return AddToothContourPoint(point);
    return DispatchPickedPoint(point);
}

bool Geometry::DispatchPickedPoint(const Math::GeometryObjectPoint& point)
{
    // Hands the point to the tool of the current mode and returns that tool's answer. A mode
    // without a case, such as 5 or 19, gives false. The contour mode, 23, has no case either
    // because AddPickedPoint handles it before coming here.
    switch (parameters.interactionMode) {
    case 3:
    case 4: {
        Math::Point model;
        // The conversion must run first, since it fills model; if it fails, the axis point is not
        // added.
        return GetObjectPoint(point, model) && AddArticulatorAxisPoint(model);
    }
    case 6:
        SplitObject(point);
        // Reports the pick as handled whatever the split did, as no result of SplitObject is
        // looked at.
        return true;
    case 7:
        return AddPointToPointMeasurement(point);
    case 8:
        return AddSegmentMeasurement(point);
    case 9:
        return AddSegmentAreaMeasurement(point);
    case 10:
        return AddAngleMeasurement(point);
    case 11:
        return AddPointToPlaneMeasurement(point);
    case 12:
    case 13:
    case 14:
        return AddCustomPlane(point);
    case 15:
        return AddToothMeasurementPoint(point);
    case 16:
        // Without a symmetry object the pick counts as not handled; the null test has to stand
        // first. Mode 24 does the same for macroPrograms.
        return symmetry != nullptr && symmetry->AddPoint(point);
    case 17:
        return AddOverbiteMeasurement(point);
    case 18:
        return AddOverjetMeasurement(point);
    case 21:
        return PaintRegion(point);
    case 22:
        return AddGuideLinePoint(point);
    case 24:
        return macroPrograms != nullptr && macroPrograms->AddPickedPoint(point);
    case 25:
        return AddReferencePointMeasurement(point);
    default:
        return false;
    }
}

void Geometry::FinishSelectionPick()
{
    // In other modes this does nothing, so it can be called at the end of a pick without checking
    // the mode first.
    if (parameters.interactionMode == kSelectionBrushMode)
        ClearSelectionBrush();
}

} // namespace Geometry
} // namespace Vreo
